/*
 * Animates newly discarded cards to their places in the discard area, then rebuilds the area from
 * the client discard order. Fresh reads the pending discard record, has GetSelCard put each card
 * at its start point, and flies it to the world position of its index. Each landing calls
 * ForceFresh, which sets the final parent, order, scale and position and clears the record. A
 * rebuild skips the flight and goes straight to ForceFresh.
 */
#include "client/rummy500/Rummy500DiscardFre.h"

#include <memory>
#include <vector>

#include "client/core/role/RoleInfo.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "client/table/TableMotion.h"
#include "client/ui/UiSound.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr const char* kStockRole = "-1";

engine::GameObject* ObOf(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

}  // namespace

Rummy500DiscardFre::Rummy500DiscardFre() {
    ENGINE_SLOT_CTOR(Rummy500DiscardFre);
}

// Index 0 gives (36.75, -63.2) and index 20 gives x = 20 * 21.5 + 36.75 = 466.75; index 21 starts
// the second row at (36.75, -204.6).
glm::vec3 Rummy500DiscardFre::GetCardLocalPos(int32_t n) {
    ENGINE_SLOT_STATIC(Rummy500DiscardFre, GetCardLocalPos, n);
    // No third row: from 42 on the second row runs on to the right.
    if (n < kRowLength) return {static_cast<float>(n) * kStep + kLeft, kTopRow, 0.f};
    return {static_cast<float>(n - kRowLength) * kStep + kLeft, kBottomRow, 0.f};
}

glm::vec3 Rummy500DiscardFre::GetDiscardPosInWord(int32_t n) {
    ENGINE_SLOT_STATIC(Rummy500DiscardFre, GetDiscardPosInWord, n);
    rummy500_view* view = Rummy500FreshUtil::View("place a discard");
    // Without a view the local position comes back unconverted, so the caller still gets a value.
    if (view == nullptr || view->discard_tr == nullptr) return GetCardLocalPos(n);
    return view->discard_tr->TransformPoint(GetCardLocalPos(n));
}

// Moves the card's table object to the fly node and puts it at the start of its flight, chosen by
// role: the stock, another player's head or the own hand. The result can be null, which Fresh
// skips.
engine::GameObject* Rummy500DiscardFre::GetSelCard(int32_t card, const std::string& role) {
    ENGINE_SLOT(Rummy500DiscardFre, GetSelCard, card, role);
    rummy500_view* view = Rummy500FreshUtil::View("fly a discard");
    engine::GameObject* ob = TableCardSingleGet::Instance().GetSingleCard(card, nullptr);
    auto* rt = engine::RectTransform::Of(ob);
    if (view == nullptr || rt == nullptr) return ob;
    rt->anchorMin = rt->anchorMax = glm::vec2(0.5f);
    // Keeping the world pose matters for the own discard, which gets no new position below and
    // would otherwise jump when its parent changes.
    TableMotion::SetParentKeepWorld(ob, ObOf(view->flyNode_tr));
    if (role == kStockRole) {
        rt->localScale = glm::vec3(kStockScale);
        if (view->pilecardPos_tr) rt->SetPosition(view->pilecardPos_tr->position());
    } else if (!RoleInfo::Instance().isSelfId(role)) {
        rt->localScale = glm::vec3(kAreaScale);
        const Rummy500Data* data = Rummy500DataUtil::mData();
        engine::ObjectRef head = data ? data->GetHeadObjByRoleId(role) : engine::ObjectRef();
        if (auto* headRt = engine::RectTransform::Of(head.Get())) rt->SetPosition(headRt->position());
    }
    // The own discard leaves from where it is in the hand.
    return ob;
}

void Rummy500DiscardFre::Fresh() {
    ENGINE_SLOT(Rummy500DiscardFre, Fresh);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    if (data->mIsReBuild) {
        ForceFresh();
        return;
    }
    // No pending record means nothing to fly. The shared pointer keeps the record alive through
    // the loop even if the table drops its own.
    const std::shared_ptr<RecordDisCardData> record = data->mUiData.GetRecordDisCardData();
    if (!record) return;
    rummy500_view* view = Rummy500FreshUtil::View("fly a discard");
    if (view == nullptr) return;
    UiSound::Play(kSound);
    const glm::quat areaRot = view->discard_tr ? view->discard_tr->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
    engine::Handle<engine::RectTransform> area(view->discard_tr);
    std::weak_ptr<int> alive = mAlive;
    // Runs once per card on arrival. The weak pointer is tested before this is used, because a
    // tween can outlive the refresher; the handle covers an area destroyed during the flight.
    auto land = [this, alive, area](engine::GameObject* ob) {
        if (alive.expired()) return;
        if (ob && area) ob->SetParent(area->gameObject());
        ForceFresh();
    };
    for (int32_t card : record->mCardsValue) {
        engine::GameObject* ob = GetSelCard(card, record->mRoleId);
        auto* rt = engine::RectTransform::Of(ob);
        if (rt == nullptr) continue;
        const glm::vec3 target = GetDiscardPosInWord(data->mDisCardsData.GetCardOrder(card));
        engine::ObjectRef ref(ob);
        if (record->mRoleId == kStockRole) {
            // The deal's first card turns and grows on its way from the stock.
            engine::Handle<engine::RectTransform> h(rt);
            const glm::quat from = rt->rotation();
            const glm::quat to = areaRot * from;
            // Position, rotation and scale run as three tweens with the same time and ease, so
            // they stay in step; only this one reports the landing, so land runs once.
            engine::Tweens::To([h] { return h ? h->position() : glm::vec3(0.f); },
                               [h](glm::vec3 p) {
                                   if (h) h->SetPosition(p);
                               },
                               target, kFlyTime)
                .SetEase(engine::Ease::OutQuart)
                .SetLink(ob)
                .OnComplete([land, ref] { land(ref.Get()); });
            // The tween runs a plain 0 to 1 and slerp turns that into a rotation, so t = 0.5 is
            // halfway between from and to.
            engine::Tweens::Value(0.f, 1.f, kFlyTime,
                                  [h, from, to](float t) {
                                      if (h) h->SetRotation(glm::slerp(from, to, t));
                                  })
                .SetEase(engine::Ease::OutQuart)
                .SetLink(ob);
            engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                               [h](glm::vec3 s) {
                                   if (h) h->localScale = s;
                               },
                               glm::vec3(kAreaScale), kFlyTime)
                .SetEase(engine::Ease::OutQuart)
                .SetLink(ob);
        } else {
            Rummy500FreshUtil::FlyCard(ob, target, glm::vec3(kAreaScale), areaRot, static_cast<float>(kFlyTime), -1,
                                       [land, ref](int32_t) { land(ref.Get()); });
        }
    }
}

void Rummy500DiscardFre::ForceFresh() {
    ENGINE_SLOT(Rummy500DiscardFre, ForceFresh);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    rummy500_view* view = Rummy500FreshUtil::View("lay out the discard area");
    engine::GameObject* area = view ? ObOf(view->discard_tr) : nullptr;
    const std::vector<int32_t>& order = data->mDisCardsData.mClientCards;
    if (area != nullptr) {
        // Last to first, each made the first child: the oldest card is drawn under the later ones.
        for (int32_t i = static_cast<int32_t>(order.size()) - 1; i >= 0; --i) {
            engine::GameObject* ob = TableCardSingleGet::Instance().GetSingleCard(order[static_cast<size_t>(i)], nullptr);
            auto* rt = engine::RectTransform::Of(ob);
            if (rt == nullptr) continue;
            ob->SetParent(area);
            rt->localScale = glm::vec3(kAreaScale);
            // For the order [a, b, c] the loop puts c first, then b before it, then a, which
            // leaves the children as a, b, c.
            ob->SetSiblingIndex(0);
            rt->SetLocalPosition(GetCardLocalPos(i));
            rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        }
    }
    // Cleared even when there is no area, so the next Fresh does not fly the same discard again.
    data->mUiData.ClearRecordDisCardData();
}

void Rummy500DiscardFre::Dispose() {
    ENGINE_SLOT(Rummy500DiscardFre, Dispose);
}

}  // namespace poke
