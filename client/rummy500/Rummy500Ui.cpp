/*
 * Holds the records that the table's parts leave for the refreshers: two lists of shared records,
 * one pending flight into a hand, one onto the discard pile, and a meld kind. Writers add a record
 * here and post the refresh afterwards, so the data has to be in place before the message goes
 * out. Records are shared by pointer, so clearing an entry here drops only this object's
 * reference. A refresher that copied the pointer can go on using its record.
 */
#include "client/rummy500/Rummy500Ui.h"

#include <algorithm>
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Compares pointers, not contents: two separate records for the same meld index are both listed,
// while adding one record twice leaves one entry. Null is ignored, so this path puts no empty
// pointers in the list.
template <typename T>
void AddOnce(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& d) {
    if (!d || std::find(list.begin(), list.end(), d) != list.end()) return;
    list.push_back(d);
}

// Erases the first match and keeps the order of the rest. A record that is not listed leaves the
// list as it was.
template <typename T>
void RemoveOne(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& d) {
    auto it = std::find(list.begin(), list.end(), d);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void Rummy500Ui::AddDeskGroupsDataList(const std::shared_ptr<DeskGroupData>& d) {
    ENGINE_SLOT(Rummy500Ui, AddDeskGroupsDataList, d);
     AddOnce(mDeskGroupsDataList, d); }

void Rummy500Ui::RemoveDeskGroupsDataList(const std::shared_ptr<DeskGroupData>& d) {
    ENGINE_SLOT(Rummy500Ui, RemoveDeskGroupsDataList, d);
    RemoveOne(mDeskGroupsDataList, d);
}

// Hands out the live list, not a copy. Adding, removing or clearing during a loop over it
// invalidates the loop's iterators, so a refresher that drops records while walking must allow for
// that.
std::vector<std::shared_ptr<DeskGroupData>>& Rummy500Ui::GetDeskGroupsDataList() {
    ENGINE_SLOT(Rummy500Ui, GetDeskGroupsDataList);
     return mDeskGroupsDataList; }

void Rummy500Ui::ClearDeskGroupsDataList() {
    ENGINE_SLOT(Rummy500Ui, ClearDeskGroupsDataList);
     mDeskGroupsDataList.clear(); }

void Rummy500Ui::AddTipsDeskGroupsDataList(const std::shared_ptr<TipsDeskGroupsData>& d) {
    ENGINE_SLOT(Rummy500Ui, AddTipsDeskGroupsDataList, d);
    AddOnce(mTipsDeskGroupsDataList, d);
}

void Rummy500Ui::RemoveTipsDeskGroupsDataList(const std::shared_ptr<TipsDeskGroupsData>& d) {
    ENGINE_SLOT(Rummy500Ui, RemoveTipsDeskGroupsDataList, d);
    RemoveOne(mTipsDeskGroupsDataList, d);
}

std::vector<std::shared_ptr<TipsDeskGroupsData>>& Rummy500Ui::GetTipsDeskGroupsDataList() {
    ENGINE_SLOT(Rummy500Ui, GetTipsDeskGroupsDataList);
    return mTipsDeskGroupsDataList;
}

void Rummy500Ui::ClearTipsDeskGroupsDataList() {
    ENGINE_SLOT(Rummy500Ui, ClearTipsDeskGroupsDataList);
     mTipsDeskGroupsDataList.clear(); }

void Rummy500Ui::AddPickMoveCardsData(std::shared_ptr<PickCardMoveData> d) {
    ENGINE_SLOT(Rummy500Ui, AddPickMoveCardsData, d);
     mPickCardsMoveData = std::move(d); }

// The reference follows the member: after a clear or a new record it reads the new state. Copy the
// pointer to keep a flight's data beyond that.
const std::shared_ptr<PickCardMoveData>& Rummy500Ui::GetPickCardsMoveData() const {
    ENGINE_SLOT(Rummy500Ui, GetPickCardsMoveData);
     return mPickCardsMoveData; }

void Rummy500Ui::ClearPickMoveCardsData() {
    ENGINE_SLOT(Rummy500Ui, ClearPickMoveCardsData);
     mPickCardsMoveData.reset(); }

void Rummy500Ui::AddDisMoveCardsData(std::shared_ptr<RecordDisCardData> d) {
    ENGINE_SLOT(Rummy500Ui, AddDisMoveCardsData, d);
     mDisCardData = std::move(d); }

const std::shared_ptr<RecordDisCardData>& Rummy500Ui::GetRecordDisCardData() const {
    ENGINE_SLOT(Rummy500Ui, GetRecordDisCardData);
     return mDisCardData; }

void Rummy500Ui::ClearRecordDisCardData() {
    ENGINE_SLOT(Rummy500Ui, ClearRecordDisCardData);
     mDisCardData.reset(); }

void Rummy500Ui::SetTipGroupResultData(eLinkedType kind) {
    ENGINE_SLOT(Rummy500Ui, SetTipGroupResultData, kind);
     mTipGroupResultType = kind; }

eLinkedType Rummy500Ui::GetTipGroupResultData() const {
    ENGINE_SLOT(Rummy500Ui, GetTipGroupResultData);
     return mTipGroupResultType; }

void Rummy500Ui::ClearTipGroupResultType() {
    ENGINE_SLOT(Rummy500Ui, ClearTipGroupResultType);
     mTipGroupResultType = eLinkedType::eNone; }

void Rummy500Ui::RstUIData() {
    ENGINE_SLOT(Rummy500Ui, RstUIData);
    ClearDeskGroupsDataList();
    ClearTipsDeskGroupsDataList();
    ClearPickMoveCardsData();
    ClearRecordDisCardData();
    ClearTipGroupResultType();
}

}  // namespace poke
