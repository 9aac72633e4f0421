#pragma once

#include <memory>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace poke {

// The discard pile's pull on a dragged hand card: the nearer the card's
// projection on the table comes to the pile, the more it lies like the
// pile's top card. The pile, the table height and the two ranges are read
// once, at construction. Main thread.
class ThrowCardRange {
public:
    struct Placement {
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    };
    struct Projection {
        glm::vec3 point{0.f};
        float distance = 0.f;
    };

    // pile: the discard pile (ThrowCardParent_tr); pileCard: the closed
    // pile's card (pileCard_tr), whose height is the table's and whose
    // rotation a card on the pile takes. An effect range of 0 or less pulls
    // nothing.
    ThrowCardRange(engine::Camera* camera, engine::RectTransform* pile, engine::RectTransform* pileCard,
                   float throwRange, float effectRange);
    // With the ranges of the view effects ("throwRange", "effectRange").
    static std::shared_ptr<ThrowCardRange> FromViewEffects(engine::Camera* camera, engine::RectTransform* pile,
                                                           engine::RectTransform* pileCard);

    void SetPos(engine::RectTransform* rt) const;
    // None when the card has no projection on the table (seen level from
    // the camera, or the table not beyond it): it keeps its placement.
    std::optional<Placement> GetPosRotate(const engine::RectTransform* rt, glm::vec2 center, float rangeArgInv) const;
    std::optional<Projection> CircleRadio(const engine::RectTransform* rt, glm::vec2 center) const;
    bool isInThrowRange(const engine::RectTransform* rt) const;

    glm::vec2 ThrowCenter() const;
    float ThrowY() const;

private:
    engine::Handle<engine::Camera> mCam_;
    glm::vec2 mThrowCenter{0.f};
    float mThrowY = 0.f;
    engine::Handle<engine::RectTransform> mPileCard_;
    float mThrowRange = 0.f;
    float mEffectRangeInv = 0.f;
};

}  // namespace poke
