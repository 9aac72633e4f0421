/*
 * Casts a line from the camera through a dragged card onto the level plane at the closed pile's
 * height, and measures how far from the pile it lands. CircleRadio does this projection for both
 * uses: isInThrowRange compares the distance with the throw range, and GetPosRotate turns it into
 * a blend between the card's own placement and the pile's, which SetPos applies.
 */
#include "client/table/ThrowCardRange.h"

#include <algorithm>
#include <cmath>

#include "client/content/lua/XLuaMgr.h"
#include "client/content/lua/view_effect.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace poke {

ThrowCardRange::ThrowCardRange(engine::Camera* camera, engine::RectTransform* pile, engine::RectTransform* pileCard,
                               float throwRange, float effectRange)
    : mCam_(camera), mPileCard_(pileCard), mThrowRange(throwRange) {
    ENGINE_SLOT_CTOR(ThrowCardRange, camera, pile, pileCard, throwRange, effectRange);
    if (pile) {
        const glm::vec3 p = pile->position();
        // The table is level, so its plane is x and z; y is the height.
        mThrowCenter = {p.x, p.z};
    }
    if (pileCard) mThrowY = pileCard->position().y;
    // Zero stands for no range and avoids a division by zero.
    mEffectRangeInv = effectRange > 0.f ? 1.f / effectRange : 0.f;
}

std::shared_ptr<ThrowCardRange> ThrowCardRange::FromViewEffects(engine::Camera* camera, engine::RectTransform* pile,
                                                                engine::RectTransform* pileCard) {
    ENGINE_SLOT_STATIC(ThrowCardRange, FromViewEffects, camera, pile, pileCard);
    // If the effects can't be reached both ranges stay 0: nothing is pulled, and no distance is
    // below the throw range.
    float throwRange = 0.f, effectRange = 0.f;
    if (XLuaMgr::HasInstance())
        if (auto effects = XLuaMgr::Instance().mViewEffect()) {
            throwRange = effects->GetFloat("throwRange");
            effectRange = effects->GetFloat("effectRange");
        }
    return std::make_shared<ThrowCardRange>(camera, pile, pileCard, throwRange, effectRange);
}

std::optional<ThrowCardRange::Projection> ThrowCardRange::CircleRadio(const engine::RectTransform* rt,
                                                                      glm::vec2 center) const {
    ENGINE_SLOT(ThrowCardRange, CircleRadio, rt, center);
    const engine::Camera* cam = mCam_.Get();
    if (!rt || !cam) return std::nullopt;
    const glm::vec3 p = rt->position();
    const glm::vec3 d = p - cam->position();
    // Seen level, or with the table not beyond the card: no point on the table.
    if (std::abs(d.y) < 1e-6f) return std::nullopt;
    // Counted in camera-to-card steps past the card. Camera at height 10, card at 6, table at 0:
    // d.y is -4 and t is 1.5.
    const float t = (mThrowY - p.y) / d.y;
    // Written as a negation so that NaN is refused too.
    if (!(t > 0.f) || !std::isfinite(t)) return std::nullopt;
    Projection out;
    out.point = {p.x + d.x * t, mThrowY, p.z + d.z * t};
    out.distance = glm::length(glm::vec2(out.point.x, out.point.z) - center);
    return out;
}

std::optional<ThrowCardRange::Placement> ThrowCardRange::GetPosRotate(const engine::RectTransform* rt,
                                                                      glm::vec2 center, float rangeArgInv) const {
    ENGINE_SLOT(ThrowCardRange, GetPosRotate, rt, center, rangeArgInv);
    const std::optional<Projection> q = CircleRadio(rt, center);
    if (!q) return std::nullopt;
    // No range: the card keeps its own placement.
    const float r = rangeArgInv > 0.f ? std::clamp(q->distance * rangeArgInv, 0.f, 1.f) : 1.f;
    Placement out;
    const glm::vec3 p = rt->position();
    // Stays on the camera's line through the card, so the card changes depth but not its place on
    // screen.
    out.position = q->point + (p - q->point) * r;
    const engine::RectTransform* pileCard = mPileCard_.Get();
    glm::quat from = pileCard ? pileCard->rotation() : rt->rotation();
    const glm::quat to = rt->rotation();
    // q and -q are the same turn; flipping the sign makes the blend take the short way and keeps
    // the sum from cancelling out.
    if (glm::dot(from, to) < 0.f) from = -from;
    out.rotation = glm::normalize(from * (1.f - r) + to * r);
    return out;
}

void ThrowCardRange::SetPos(engine::RectTransform* rt) const {
    ENGINE_SLOT(ThrowCardRange, SetPos, rt);
    const std::optional<Placement> placed = GetPosRotate(rt, mThrowCenter, mEffectRangeInv);
    if (!placed) return;
    rt->SetPosition(placed->position);
    rt->SetRotation(placed->rotation);
}

bool ThrowCardRange::isInThrowRange(const engine::RectTransform* rt) const {
    ENGINE_SLOT(ThrowCardRange, isInThrowRange, rt);
    const std::optional<Projection> q = CircleRadio(rt, mThrowCenter);
    // A distance equal to the range is outside, and so is a card without a projection.
    return q && q->distance < mThrowRange;
}

glm::vec2 ThrowCardRange::ThrowCenter() const {
    ENGINE_SLOT(ThrowCardRange, ThrowCenter);
    return mThrowCenter;
}

float ThrowCardRange::ThrowY() const {
    ENGINE_SLOT(ThrowCardRange, ThrowY);
    return mThrowY;
}

}  // namespace poke
