/*
 * Fits the table slots to the number of groups and marks the slots that the queued tips point at.
 * One refresher opens the used slots plus a free one; when the count reaches another grid it
 * rescales the content, publishes the new card format in the round's data and then has the group
 * views lay out again from it. The other releases the marks of its last run, sets those of the
 * queued list and empties the list. Both look up their slots once, on the first refresh that has a
 * table view.
 */
#include "client/malay/MalayRyTableFormatFre.h"

#include <memory>
#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/malayRy_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

// Fills the caller's array in place. A missing slot leaves a null entry, so users must test each
// one even after a true result.
bool MalayRyTableFormatFre::FindSlots(std::array<engine::RectTransform*, MalayRyTableData::kSlotCount>& slots) {
    ENGINE_SLOT_STATIC(MalayRyTableFormatFre, FindSlots, slots);
    const MalayRyData* data = MalayRyDataUtil::mData();
    engine::RectTransform* content = data && data->mView ? data->mView->tableContent_tr : nullptr;
    if (!content) {
        CustomDebug::LogError("failed to find the table slots: no table view");
        return false;
    }
    for (int32_t i = 0; i < MalayRyTableData::kSlotCount; ++i) {
        const std::string name = "tabItem_" + std::to_string(i);
        engine::GameObject* node = content->gameObject()->Find(name);
        slots[static_cast<size_t>(i)] = node ? node->GetComponent<engine::RectTransform>() : nullptr;
        if (!slots[static_cast<size_t>(i)])
            CustomDebug::LogError(CompositeFormatArgs("failed to find the table slot {0}: missing", name));
    }
    return true;
}

MalayRyTableFormatFre::MalayRyTableFormatFre() {
    ENGINE_SLOT_CTOR(MalayRyTableFormatFre);
}

eTableWide MalayRyTableFormatFre::GetWideEnum(int32_t count) {
    ENGINE_SLOT_STATIC(MalayRyTableFormatFre, GetWideEnum, count);
    return MalayRyFormat::WideFor(count);
}

// Marked done only after the slots were found, so a refresh before the view exists fails and the
// next one tries again.
bool MalayRyTableFormatFre::Init() {
    ENGINE_SLOT(MalayRyTableFormatFre, Init);
    if (_isInit) return true;
    if (!MalayRyTableFormatFre::FindSlots(mGroupsTransList)) return false;
    // The share of the 3x3 frame each grid keeps: for 4x4, 193.88 / 262 = 0.74 across and 69.972 /
    // 98 = 0.714 down. Times the frame rate of MalayRyFormat it is about 1 (0.74 * 1.35 = 0.999),
    // so both tables must change together.
    _formatRates = {{eTableWide::_3x3, {1.f, 1.f}},
                    {eTableWide::_3x4, {0.74f, 1.f}},
                    {eTableWide::_4x4, {0.74f, 0.714f}},
                    {eTableWide::_4x5, {0.58f, 0.714f}},
                    {eTableWide::_4x6, {0.51f, 0.714f}}};
    _tabRoot = MalayRyDataUtil::mData()->mView->tableContent_tr;
    _isInit = true;
    return true;
}

void MalayRyTableFormatFre::Fresh() {
    ENGINE_SLOT(MalayRyTableFormatFre, Fresh);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!data || !Init()) return;
    const int32_t n = static_cast<int32_t>(data->mTable.GetExistedGroups().size());
    _existTabItemNum = n;
    FreshTabItemActive(n);
    const eTableWide wide = GetWideEnum(n);
    // _curWide starts at _begin, which WideFor does not return, so the first refresh goes on from
    // here, as does the step from 8 to 9 groups.
    if (wide == _curWide) return;
    _curWide = wide;
    if (_tabRoot) {
        const glm::vec2 rate = _formatRates[wide];
        _tabRoot->localScale = glm::vec3(rate.x, rate.y, 1.f);
    }
    // Set before the two calls below, since the cards that FreshExistGroup lays out take their
    // scale from it.
    data->mCardFormat = std::make_shared<MalayRyFormat>(wide);
    FreshTabItemAni(n);
    FreshExistGroup();
}

// Counts on groups filling the slots from 0: with 8 groups, slots 0 to 8 are switched on, the last
// being the free one.
void MalayRyTableFormatFre::FreshTabItemActive(int32_t count) {
    ENGINE_SLOT(MalayRyTableFormatFre, FreshTabItemActive, count);
    for (int32_t i = 0; i < MalayRyTableData::kSlotCount; ++i) {
        engine::RectTransform* slot = mGroupsTransList[static_cast<size_t>(i)];
        if (slot) slot->gameObject()->SetActive(i <= count);
    }
}

void MalayRyTableFormatFre::FreshTabItemAni(int32_t count) {
    ENGINE_SLOT(MalayRyTableFormatFre, FreshTabItemAni, count);
    for (int32_t i = 0; i < MalayRyTableData::kSlotCount && i <= count; ++i) {
        engine::RectTransform* slot = mGroupsTransList[static_cast<size_t>(i)];
        if (auto* view = slot ? MalayRyTableGroupController::Get(slot->gameObject()) : nullptr) view->FrameAni();
    }
}

void MalayRyTableFormatFre::FreshExistGroup() {
    ENGINE_SLOT(MalayRyTableFormatFre, FreshExistGroup);
    if (!_tabRoot) return;
    // Only slots already bound: a slot nobody asked for holds no cards.
    for (engine::GameObject* child : _tabRoot->gameObject()->children())
        if (auto* view = child->GetComponent<MalayRyTableGroupController>()) view->FreshGroupWhenFormatChange();
}

void MalayRyTableFormatFre::ForceFresh() {
    ENGINE_SLOT(MalayRyTableFormatFre, ForceFresh);
}

void MalayRyTableFormatFre::Dispose() {
    ENGINE_SLOT(MalayRyTableFormatFre, Dispose);
}

bool MalayRyTableGroupTipFre::Init() {
    ENGINE_SLOT(MalayRyTableGroupTipFre, Init);
    if (!_isInit) _isInit = MalayRyTableFormatFre::FindSlots(_groupsList);
    return _isInit;
}

// The handles let a view destroyed since the last refresh be skipped.
void MalayRyTableGroupTipFre::Reset() {
    ENGINE_SLOT(MalayRyTableGroupTipFre, Reset);
    for (auto& view : _controllers)
        if (view) view->ReleaseTween();
    _controllers.clear();
}

void MalayRyTableGroupTipFre::Fresh() {
    ENGINE_SLOT(MalayRyTableGroupTipFre, Fresh);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!data) return;
    if (Init()) {
        Reset();
        for (int32_t index : data->mUiData.GetSupposeTableGroupTipsIndexList()) {
            if (index < 0 || index >= MalayRyTableData::kSlotCount) {
                CustomDebug::LogError(CompositeFormatArgs("failed to tip table slot {0}: no such slot", index));
                continue;
            }
            engine::RectTransform* slot = _groupsList[static_cast<size_t>(index)];
            auto* view = slot ? MalayRyTableGroupController::Get(slot->gameObject()) : nullptr;
            if (!view) continue;
            view->FreshGroupTip();
            _controllers.emplace_back(view);
        }
    }
    // Runs even when no slots were found, so tips that could not be shown are dropped rather than
    // kept for a later refresh.
    data->mUiData.ClearSupposeTableGroupTipsIndexList();
}

void MalayRyTableGroupTipFre::ForceFresh() {
    ENGINE_SLOT(MalayRyTableGroupTipFre, ForceFresh);
}

void MalayRyTableGroupTipFre::Dispose() {
    ENGINE_SLOT(MalayRyTableGroupTipFre, Dispose);
    Reset();
}

}  // namespace poke
