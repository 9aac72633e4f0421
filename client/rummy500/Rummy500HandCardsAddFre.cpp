/*
 * Plays one pick record from the table's UI data: a card drawn from the stock or cards taken from
 * the pile. Fresh places the cards, starts their flights and then clears the record, so that a
 * pick plays once; during a rebuild it hands over to ForceFresh, which skips sound and flight. The
 * own path moves the whole hand as listed in mClientCards, so that list must already hold the new
 * cards. The fan layout comes through Rummy500FreshHooks, and the class keeps no state of its own
 * between calls.
 */
#include "client/rummy500/Rummy500HandCardsAddFre.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "client/core/role/RoleInfo.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "client/table/TableMotion.h"
#include "client/ui/UiSound.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// The identity rotation; glm takes w first, so the 1 is w and not x.
const glm::quat kNoTurn{1.f, 0.f, 0.f, 0.f};

engine::GameObject* ObOf(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

// CreateNewCards places the object of a card value and FlyOwn asks for it again by the same value,
// so both rely on getting the same object.
engine::GameObject* CardOb(int32_t v) { return TableCardSingleGet::Instance().GetSingleCard(v, nullptr); }

// The hook may still be unset, in which case nothing is laid out.
void RefreshFan() {
    if (const auto& refresh = Rummy500FreshHooks::Get().refreshCardList) refresh();
}

void ReleaseCards(const std::vector<int32_t>& cards) {
    for (int32_t v : cards) TableCardSingleGet::Instance().ReleaseCard(v);
}

}  // namespace

// Puts drawn cards at the stock before they fly. An own card gets its real object; a rival's draw
// uses the one shared mUnKnowCard, so several values in the record still place a single back.
void Rummy500HandCardsAddFre::CreateNewCards(const PickCardMoveData& record, bool own) {
    ENGINE_SLOT(Rummy500HandCardsAddFre, CreateNewCards, record, own);
    rummy500_view* view = Rummy500FreshUtil::View("place a drawn card");
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (view == nullptr || data == nullptr) return;
    for (int32_t v : record.mOrgData) {
        engine::GameObject* ob = own ? CardOb(v) : ObOf(data->mUnKnowCard.Get());
        auto* rt = engine::RectTransform::Of(ob);
        if (rt == nullptr) continue;
        // The parent is set before position, scale and rotation, so that the start pose is applied
        // under the parent the card will fly in.
        if (own) ob->SetParent(ObOf(view->HandCards_tr));
        if (view->pilecardPos_tr) rt->SetPosition(view->pilecardPos_tr->position());
        rt->localScale = glm::vec3(1.f);
        rt->SetRotation(kNoTurn);
    }
}

// Gives cards taken from the pile the hand size, 105 by 152, before FlyOwn moves them. Only the
// size changes, so they still start from where they lie.
void Rummy500HandCardsAddFre::ResetCards(const PickCardMoveData& record) {
    ENGINE_SLOT(Rummy500HandCardsAddFre, ResetCards, record);
    for (int32_t v : record.mOrgData)
        if (auto* rt = engine::RectTransform::Of(CardOb(v))) {
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, kHandCardSize.x);
            rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, kHandCardSize.y);
        }
}

// Moves every card of the hand, not just the new ones, because each added card changes the slot of
// the others. A card in the record but missing from mClientCards does not fly.
void Rummy500HandCardsAddFre::FlyOwn(const PickCardMoveData& record) {
    ENGINE_SLOT(Rummy500HandCardsAddFre, FlyOwn, record);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    rummy500_view* view = Rummy500FreshUtil::View("fly a drawn card");
    if (data == nullptr || view == nullptr || !data->mHandCardsData.mClientCards) return;
    const std::vector<int32_t>& hand = *data->mHandCardsData.mClientCards;
    const auto n = static_cast<int32_t>(hand.size());
    const auto& fanSlot = Rummy500FreshHooks::Get().fanSlot;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = hand[static_cast<size_t>(i)];
        glm::vec3 pos(0.f);
        glm::quat rot = kNoTurn;
        // The slot depends on the index and the full count, so an eighth card moves the first
        // seven too. Without the hook the target stays at zero with no turn.
        if (fanSlot) fanSlot(i, n, pos, rot);
        engine::GameObject* ob = CardOb(v);
        if (ob == nullptr) continue;
        const bool picked = std::find(record.mOrgData.begin(), record.mOrgData.end(), v) != record.mOrgData.end();
        // Pile cards still hang under another parent; they change to the hand here with their
        // world position kept, so the flight starts at the pile without a jump. Drawn cards were
        // already put there by CreateNewCards.
        if (picked && record.mBeginPosType == CardStartPos::Dis)
            TableMotion::SetParentKeepWorld(ob, ObOf(view->HandCards_tr));
        // The index comes back to the callback: with 8 cards the flights carry 0 to 7, and only 7
        // triggers the layout.
        Rummy500FreshUtil::FlyCard(ob, pos, glm::vec3(1.f), rot, static_cast<float>(kFlyTime), i,
                                   [n](int32_t idx) {
                                       // The last card in lays the whole fan out.
                                       if (idx == n - 1) RefreshFan();
                                   });
    }
}

// Pile cards are known, so each flies as itself and is released on arrival. A stock draw shows
// only the shared back, which is hidden again at the end and not released.
void Rummy500HandCardsAddFre::FlyRival(const PickCardMoveData& record) {
    ENGINE_SLOT(Rummy500HandCardsAddFre, FlyRival, record);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    engine::ObjectRef head = data->GetHeadObjByRoleId(record.mTargetRoleId);
    const auto* headRt = engine::RectTransform::Of(head.Get());
    const glm::vec3 target = headRt ? headRt->position() : glm::vec3(0.f);
    const glm::vec3 scale(kRivalScale);
    if (record.mBeginPosType == CardStartPos::Dis) {
        for (size_t i = 0; i < record.mOrgData.size(); ++i) {
            const int32_t v = record.mOrgData[i];
            Rummy500FreshUtil::FlyCard(CardOb(v), target, scale, kNoTurn, static_cast<float>(kFlyTime),
                                       static_cast<int32_t>(i),
                                       [v](int32_t) { TableCardSingleGet::Instance().ReleaseCard(v); });
        }
        return;
    }
    engine::GameObject* back = ObOf(data->mUnKnowCard.Get());
    if (back == nullptr) return;
    back->SetActive(true);
    // The callback runs after the flight, when the back may be gone with its table; the reference
    // is checked then instead of keeping a raw pointer.
    engine::ObjectRef ref(back);
    Rummy500FreshUtil::FlyCard(back, target, scale, kNoTurn, static_cast<float>(kFlyTime), -1, [ref](int32_t) {
        if (engine::GameObject* ob = ref.Get()) ob->SetActive(false);
    });
}

void Rummy500HandCardsAddFre::Fresh() {
    ENGINE_SLOT(Rummy500HandCardsAddFre, Fresh);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    if (data->mIsReBuild) {
        ForceFresh();
        return;
    }
    UiSound::Play(kSound);
    const std::shared_ptr<PickCardMoveData> record = data->mUiData.GetPickCardsMoveData();
    if (record) {
        const bool own = RoleInfo::Instance().isSelfId(record->mTargetRoleId);
        // Placing and sizing must come before the flights below, which start from the pose the
        // cards have at that moment.
        if (record->mBeginPosType == CardStartPos::Pick) CreateNewCards(*record, own);
        if (record->mBeginPosType == CardStartPos::Dis && own) ResetCards(*record);
        if (own) {
            FlyOwn(*record);
        } else {
            FlyRival(*record);
        }
    }
    data->mUiData.ClearPickMoveCardsData();
}

// With no flight there is no arrival callback to release a rival's pile cards, so it is done here.
// Own cards stay, since the fan shows them.
void Rummy500HandCardsAddFre::ForceFresh() {
    ENGINE_SLOT(Rummy500HandCardsAddFre, ForceFresh);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    RefreshFan();
    const std::shared_ptr<PickCardMoveData> record = data->mUiData.GetPickCardsMoveData();
    if (record && record->mBeginPosType == CardStartPos::Dis && !RoleInfo::Instance().isSelfId(record->mTargetRoleId))
        ReleaseCards(record->mOrgData);
    data->mUiData.ClearPickMoveCardsData();
}

void Rummy500HandCardsAddFre::Dispose() {
    ENGINE_SLOT(Rummy500HandCardsAddFre, Dispose);
}

}  // namespace poke
