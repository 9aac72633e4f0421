/*
 * Draws queued changes of the table's card groups onto the slot views. Fresh takes the records one
 * by one: a growing group has its new cards gathered by a flight effect, and a timer then hands
 * the item to the slot's view; a shrinking one ends that slot's flights and has the view drop the
 * cards. When the data is marked as a rebuild, ForceFresh applies the same records with no flight.
 * Effects and timers are kept per slot index so they can be stopped, and views join _controllers
 * when they first receive a group.
 */
#include "client/malay/MalayRyTableGroupFre.h"

#include <algorithm>
#include <any>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyCardController.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHeadUi.h"
#include "client/malay/MalayRyMidLayerEffect.h"
#include "client/malay/MalayRyTableFormatFre.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/malayRy_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

using Kind = FreshTableItemData::eFreshEnum;

}  // namespace

// The timers capture this object as a raw pointer, so they have to be killed before it goes.
MalayRyTableGroupFre::~MalayRyTableGroupFre() { ReleaseTween(); }

bool MalayRyTableGroupFre::Init() {
    ENGINE_SLOT(MalayRyTableGroupFre, Init);
    // A failed search leaves _isInit false, so the next call tries again; after a success the
    // slots are not searched for anymore.
    if (!_isInit) _isInit = MalayRyTableFormatFre::FindSlots(_groupsList);
    return _isInit;
}

// Returns the view for a zero-based slot index, creating it on first use. A bad index or a list
// not yet found is logged, while an empty list entry gives null silently.
MalayRyTableGroupController* MalayRyTableGroupFre::SlotView(int32_t groupIndex) const {
    ENGINE_SLOT(MalayRyTableGroupFre, SlotView, groupIndex);
    if (groupIndex < 0 || groupIndex >= MalayRyTableData::kSlotCount || !_isInit) {
        CustomDebug::LogError(CompositeFormatArgs("failed to draw table group {0}: no such slot", groupIndex));
        return nullptr;
    }
    engine::RectTransform* slot = _groupsList[static_cast<size_t>(groupIndex)];
    return slot ? MalayRyTableGroupController::Get(slot->gameObject()) : nullptr;
}

// Old {5, 6, 7} against now {6, 7} gives {5}. The order of the old list is kept, and cards only
// present in the new one are ignored.
std::vector<int32_t> MalayRyTableGroupFre::Left(const std::vector<int32_t>& old, const std::vector<int32_t>& now) {
    ENGINE_SLOT_STATIC(MalayRyTableGroupFre, Left, old, now);
    std::vector<int32_t> out;
    for (int32_t v : old)
        if (std::find(now.begin(), now.end(), v) == now.end()) out.push_back(v);
    return out;
}

// An explicit add or remove decides by itself; other kinds compare card counts. From 3 to 4 grows,
// 3 to 3 does not, and a missing old list counts as 0. The record must have an item, as it is read
// without a check.
bool MalayRyTableGroupFre::Grows(const FreshTableItemData& record) {
    ENGINE_SLOT_STATIC(MalayRyTableGroupFre, Grows, record);
    if (record._freshType == Kind::eAdd) return true;
    if (record._freshType == Kind::eRemove) return false;
    const size_t before = record._oldDatas ? record._oldDatas->size() : 0;
    return record._tabItem->Cards().size() > before;
}

void MalayRyTableGroupFre::Fresh() {
    ENGINE_SLOT(MalayRyTableGroupFre, Fresh);
    // Held: a handler of a post below may replace the round's data.
    const std::shared_ptr<MalayRyData> data = MalayRyDataUtil::Shared();
    if (!data) return;
    Init();
    // A rebuild consumes the whole queue through ForceFresh and sends no tip message from here.
    if (data->mIsReBuild) {
        ForceFresh();
        return;
    }
    auto& queue = data->mUiData.GetFreshTableItemDatas();
    // An empty queue is taken as the end of the round of turns: the player flags go and the cards
    // stay.
    if (queue.empty()) {
        UpdateGroupWhenRoundEnd();
        return;
    }
    while (!queue.empty()) {
        // Off the queue before it is drawn: drawing may queue more.
        const MalayRyUi::TableRecord record = queue.front();
        queue.erase(queue.begin());
        if (record && record->_tabItem) {
            const MalayRyItemPtr& item = record->_tabItem;
            // For a remove record the item's cards are the ones leaving. For the other kinds they
            // are what the slot holds now, so the leaving cards must be worked out from the old
            // list.
            if (record->_freshType == Kind::eRemove)
                UpdateGroupWhenRemove(item->Cards(), item->GetGroupIndex());
            else if (Grows(*record))
                UpdateGroupWhenAdd(record);
            else
                UpdateGroupWhenRemove(Left(record->_oldDatas ? *record->_oldDatas : std::vector<int32_t>{}, item->Cards()),
                                      item->GetGroupIndex());
        }
        // Sent after each record, even one without an item. If a handler queues more, the loop
        // picks it up, because it tests the live queue again.
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eMalayRyUI::eTableGroupTip);
    }
}

// Gathers the cards that are not on the slot yet, then lets a timer finish the work when the
// flight is over. Cards without an object or controller are left out.
void MalayRyTableGroupFre::UpdateGroupWhenAdd(const MalayRyUi::TableRecord& record) {
    ENGINE_SLOT(MalayRyTableGroupFre, UpdateGroupWhenAdd, record);
    const MalayRyItemPtr item = record ? record->_tabItem : nullptr;
    if (!item) return;
    const int32_t slot = item->GetGroupIndex();
    MalayRyTableGroupController* view = SlotView(slot);
    if (!view) return;
    std::vector<engine::RectTransform*> flights;
    for (int32_t v : item->Cards()) {
        engine::RectTransform* ob = MalayRyTableGroupController::CardObject(v);
        MalayRyCardController* card = ob ? MalayRyCardController::Get(ob->gameObject()) : nullptr;
        if (!card) continue;
        // Done for the cards already on the slot too, so the whole group carries its table values
        // and counts as moving before any card is laid.
        card->InitTableGroup(v);
        card->mIsMoving = true;
        if (view->IsContain(card)) continue;
        // The flight owns the card from here: no move of its own runs on.
        card->EndAni();
        flights.push_back(ob);
    }
    if (flights.empty()) {
        // Every card lies on the slot already: nothing to gather.
        UpdateGroupImmediately(record);
        return;
    }
    // Must precede BeginAni, so that a rival's cards already stand at their starting point when
    // the flight begins.
    InitStickCardsState(flights, item->GetRoleID());
    std::vector<engine::Handle<engine::RectTransform>> handles(flights.begin(), flights.end());
    auto effect = std::make_shared<MalayRyMidLayerEffect>(std::move(handles));
    const MalayRyData* data = MalayRyDataUtil::mData();
    engine::RectTransform* layer = data && data->mView ? data->mView->midderLayer_tr : nullptr;
    // The effect reports how long it runs, and the timer below uses exactly that time, so the view
    // takes the cards as the flight ends.
    const float duration = effect->BeginAni(std::any(layer));
    // The record is captured by copy and so stays alive until landing. UpdateGroupImmediately then
    // asks Grows again, going by the item as it is at that moment.
    const uint64_t timer = engine::Tweens::DelayedCall(duration, [this, record] { UpdateGroupImmediately(record); });
    // Effect and timer are filed under the same slot, so a removal there can stop both without
    // touching flights to other slots.
    mAnis[slot].push_back(std::move(effect));
    mTweens[slot].push_back(timer);
}

void MalayRyTableGroupFre::InitStickCardsState(const std::vector<engine::RectTransform*>& cards,
                                               const std::string& role) {
    ENGINE_SLOT(MalayRyTableGroupFre, InitStickCardsState, cards, role);
    // The player's own cards fly from where they are; only other roles' cards are moved to a
    // starting point.
    if (RoleInfo::Instance().isSelfId(role)) return;
    const MalayRyData* data = MalayRyDataUtil::mData();
    engine::RectTransform* layer = data && data->mView ? data->mView->midderLayer_tr : nullptr;
    if (!layer) {
        CustomDebug::LogError("failed to place a rival's cards: no middle layer");
        return;
    }
    const auto player = data->mPlayer.GetPlayerByID(role);
    MalayRyHeadUiItem* head = player && data->mHeadUi ? data->mHeadUi->GetHeadByPos(player->mPos) : nullptr;
    engine::RectTransform* headRect = head ? engine::RectTransform::Of(head->gameObject()) : nullptr;
    // No head for the role: from the middle of the table.
    const glm::vec3 from = headRect ? layer->InverseTransformPoint(headRect->position()) : glm::vec3(0.f);
    for (engine::RectTransform* card : cards) {
        if (!card) continue;
        // The parent changes first, because position, scale and rotation are all set relative to
        // the middle layer. Scale 0 makes the cards start with no visible size.
        card->gameObject()->SetParent(layer->gameObject());
        card->SetLocalPosition(from);
        card->localScale = glm::vec3(0.f);
        card->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

void MalayRyTableGroupFre::UpdateGroupWhenRemove(const std::vector<int32_t>& cards, int32_t groupIndex) {
    ENGINE_SLOT(MalayRyTableGroupFre, UpdateGroupWhenRemove, cards, groupIndex);
    // Flights go first: a timer left running would later lay the group on a slot that has just
    // lost cards.
    ReleaseTweenWhenStickFailed(groupIndex);
    // Only a view that has received a group is found here, so a removal on an untouched slot does
    // nothing and creates no view.
    if (MalayRyTableGroupController* view = GetController(groupIndex)) view->FreshGroupWhenRemove(cards);
}

// The step without a flight, shared by the landing timer, a group with no card to gather, and
// ForceFresh. It sorts records just as Fresh does but lays a growing group at once.
void MalayRyTableGroupFre::UpdateGroupImmediately(const MalayRyUi::TableRecord& record) {
    ENGINE_SLOT(MalayRyTableGroupFre, UpdateGroupImmediately, record);
    if (!record || !record->_tabItem) return;
    const MalayRyItemPtr& item = record->_tabItem;
    if (record->_freshType == Kind::eRemove) {
        UpdateGroupWhenRemove(item->Cards(), item->GetGroupIndex());
    } else if (!Grows(*record)) {
        UpdateGroupWhenRemove(Left(record->_oldDatas ? *record->_oldDatas : std::vector<int32_t>{}, item->Cards()),
                              item->GetGroupIndex());
    } else {
        UpdateTableGroupDataWhenAddImmediately(item);
    }
}

void MalayRyTableGroupFre::UpdateTableGroupDataWhenAddImmediately(const MalayRyItemPtr& item) {
    ENGINE_SLOT(MalayRyTableGroupFre, UpdateTableGroupDataWhenAddImmediately, item);
    if (!item) return;
    MalayRyTableGroupController* view = SlotView(item->GetGroupIndex());
    if (!view) return;
    engine::Handle<MalayRyTableGroupController> held(view);
    // Each view is listed once, however many times its slot grows. Being listed is what lets later
    // removals, the round end and Dispose reach it.
    if (std::none_of(_controllers.begin(), _controllers.end(), [view](const auto& c) { return c.Get() == view; }))
        _controllers.push_back(held);
    view->FreshGroupWhenAdd(*item);
}

void MalayRyTableGroupFre::UpdateGroupWhenRoundEnd() {
    ENGINE_SLOT(MalayRyTableGroupFre, UpdateGroupWhenRoundEnd);
    for (const auto& view : _controllers)
        if (view) view->FreshPlayerFlagWhenRoundEnd();
}

// Looks only among listed views and compares their own mGroupIndex, which comes from the slot's
// name; SlotView goes by position in the slot list instead.
MalayRyTableGroupController* MalayRyTableGroupFre::GetController(int32_t groupIndex) const {
    ENGINE_SLOT(MalayRyTableGroupFre, GetController, groupIndex);
    for (const auto& view : _controllers)
        if (view && view->mGroupIndex == groupIndex) return view.Get();
    return nullptr;
}

void MalayRyTableGroupFre::ReleaseTweenWhenStickFailed(int32_t groupIndex) {
    ENGINE_SLOT(MalayRyTableGroupFre, ReleaseTweenWhenStickFailed, groupIndex);
    // Uses find instead of the index operator, so asking about a slot that never had a flight adds
    // no empty entry.
    if (auto it = mAnis.find(groupIndex); it != mAnis.end())
        for (const auto& effect : it->second)
            if (effect) effect->EndAni();
    if (auto it = mTweens.find(groupIndex); it != mTweens.end())
        for (uint64_t id : it->second) engine::Tweens::Kill(id);
}

// Stops the flights and timers of every slot and empties both maps. With nothing pending it does
// nothing, so repeated calls are harmless.
void MalayRyTableGroupFre::ReleaseTween() {
    ENGINE_SLOT(MalayRyTableGroupFre, ReleaseTween);
    for (const auto& [slot, effects] : mAnis)
        for (const auto& effect : effects)
            if (effect) effect->EndAni();
    mAnis.clear();
    for (const auto& [slot, timers] : mTweens)
        for (uint64_t id : timers) engine::Tweens::Kill(id);
    mTweens.clear();
}

void MalayRyTableGroupFre::ForceFresh() {
    ENGINE_SLOT(MalayRyTableGroupFre, ForceFresh);
    const std::shared_ptr<MalayRyData> data = MalayRyDataUtil::Shared();
    if (!data) return;
    // Repeated here because ForceFresh can also be called directly, without passing through Fresh.
    Init();
    auto& queue = data->mUiData.GetFreshTableItemDatas();
    if (queue.empty()) {
        UpdateGroupWhenRoundEnd();
        return;
    }
    while (!queue.empty()) {
        // Copied before the erase, which would otherwise destroy the queue's entry while it is
        // still being drawn.
        const MalayRyUi::TableRecord record = queue.front();
        queue.erase(queue.begin());
        UpdateGroupImmediately(record);
    }
}

void MalayRyTableGroupFre::Dispose() {
    ENGINE_SLOT(MalayRyTableGroupFre, Dispose);
    // Comes before the views are disposed, so no landing timer can lay cards on a view that has
    // just forgotten them.
    ReleaseTween();
    for (const auto& view : _controllers)
        if (view) view->Dispose();
    // The slot list and _isInit stay as they are, so a later Fresh can draw again and list the
    // views anew.
    _controllers.clear();
}

}  // namespace poke
