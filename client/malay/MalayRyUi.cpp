/*
 * Holds the pending refresh work as plain lists in insertion order, plus one current flag record
 * kept apart from them. The Add methods share AddOnce and the Remove methods share RemoveOne, so
 * duplicates and absent entries are treated alike for every kind of record. Nothing here sends a
 * message: queueing a record does not by itself cause a refresh.
 */
#include "client/malay/MalayRyUi.h"

#include <algorithm>
#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {
namespace {

// For shared_ptr, == compares the pointers, so two records with equal contents are both queued. An
// item already listed keeps its place: adding A, B, A leaves A, B.
template <typename T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Removes the first match and does nothing when there is none. One removal is enough for a list
// filled through AddOnce. `item` may refer to an element of the list itself, because it is not
// read after the erase; the caller's reference then no longer shows the removed record.
template <typename T>
void RemoveOne(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Hands out the live list, not a copy. Adding to or removing from it during a loop can invalidate
// the loop's iterators, so a consumer that does so should walk a copy.
std::vector<MalayRyUi::TableRecord>& MalayRyUi::GetFreshTableItemDatas() {
    ENGINE_SLOT(MalayRyUi, GetFreshTableItemDatas);
     return mFreshTableItemDatas; }
std::vector<MalayRyUi::BoomRecord>& MalayRyUi::GetFreshBoomDatas() {
    ENGINE_SLOT(MalayRyUi, GetFreshBoomDatas);
     return mFreshBoomDatas; }
std::vector<MalayRyUi::FlagRecord>& MalayRyUi::GetGroupFlagDatas() {
    ENGINE_SLOT(MalayRyUi, GetGroupFlagDatas);
     return mFreshFlagDatas; }
std::vector<MalayRyItemPtr>& MalayRyUi::GetJokerSelTableDatas() {
    ENGINE_SLOT(MalayRyUi, GetJokerSelTableDatas);
     return mJokerSelTableDatas; }
std::vector<int32_t>& MalayRyUi::GetSupposeTableGroupTipsIndexList() {
    ENGINE_SLOT(MalayRyUi, GetSupposeTableGroupTipsIndexList);
     return mSupposeTableGroupTipsList; }

void MalayRyUi::AddFreshTableItemData(const TableRecord& r) {
    ENGINE_SLOT(MalayRyUi, AddFreshTableItemData, r);
     AddOnce(mFreshTableItemDatas, r); }
void MalayRyUi::AddFreshBoomData(const BoomRecord& r) {
    ENGINE_SLOT(MalayRyUi, AddFreshBoomData, r);
     AddOnce(mFreshBoomDatas, r); }
void MalayRyUi::AddGroupFlagData(const FlagRecord& r) {
    ENGINE_SLOT(MalayRyUi, AddGroupFlagData, r);
     AddOnce(mFreshFlagDatas, r); }
// A null item is not filtered out; it would be listed once like any other pointer.
void MalayRyUi::AddJokerSelTableDatas(const MalayRyItemPtr& item) {
    ENGINE_SLOT(MalayRyUi, AddJokerSelTableDatas, item);
     AddOnce(mJokerSelTableDatas, item); }
// Indices compare by value: adding 3 twice leaves a single 3.
void MalayRyUi::AddSupposeTableGroupTipsIndex(int32_t index) {
    ENGINE_SLOT(MalayRyUi, AddSupposeTableGroupTipsIndex, index);
     AddOnce(mSupposeTableGroupTipsList, index); }

void MalayRyUi::RemoveFreshTableItemData(const TableRecord& r) {
    ENGINE_SLOT(MalayRyUi, RemoveFreshTableItemData, r);
     RemoveOne(mFreshTableItemDatas, r); }
void MalayRyUi::RemoveFreshBoomData(const BoomRecord& r) {
    ENGINE_SLOT(MalayRyUi, RemoveFreshBoomData, r);
     RemoveOne(mFreshBoomDatas, r); }
void MalayRyUi::RemoveGroupFlagData(const FlagRecord& r) {
    ENGINE_SLOT(MalayRyUi, RemoveGroupFlagData, r);
     RemoveOne(mFreshFlagDatas, r); }

// Drops only the queue's share of each record; one still held elsewhere lives on.
void MalayRyUi::ClearFreshTableItemData() {
    ENGINE_SLOT(MalayRyUi, ClearFreshTableItemData);
     mFreshTableItemDatas.clear(); }
void MalayRyUi::ClearFreshBoomDatas() {
    ENGINE_SLOT(MalayRyUi, ClearFreshBoomDatas);
     mFreshBoomDatas.clear(); }
void MalayRyUi::ClearGroupFlagDatas() {
    ENGINE_SLOT(MalayRyUi, ClearGroupFlagDatas);
     mFreshFlagDatas.clear(); }
void MalayRyUi::ClearJokerSelTableDatas() {
    ENGINE_SLOT(MalayRyUi, ClearJokerSelTableDatas);
     mJokerSelTableDatas.clear(); }
void MalayRyUi::ClearSupposeTableGroupTipsIndexList() {
    ENGINE_SLOT(MalayRyUi, ClearSupposeTableGroupTipsIndexList);
     mSupposeTableGroupTipsList.clear(); }

// Passing null clears the current flag. Clearing the flag queue leaves this record untouched, and
// setting it does not queue it.
void MalayRyUi::SetCurFlagData(FlagRecord r) {
    ENGINE_SLOT(MalayRyUi, SetCurFlagData, r);
     mCurFlagData = std::move(r); }
const MalayRyUi::FlagRecord& MalayRyUi::GetCurFlagData() const {
    ENGINE_SLOT(MalayRyUi, GetCurFlagData);
     return mCurFlagData; }

}  // namespace poke
