/*
 * Holds the records that wait to be shown on the table, in one container per kind of refresh.
 * Hand-card animations are keyed by role id, the other queues keep arrival order and accept
 * duplicates, and the settle event and side-show announcement are single slots. The queue getters
 * hand out the containers themselves, so a caller can edit them in place and the Remove and Clear
 * methods act on what that caller sees. Nothing here posts a message or locks.
 */
#include "client/teenpatti/TeenPattiUi.h"

#include <algorithm>
#include <utility>

#include "client/teenpatti/TeenPattiPlayer.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Erases at most one record: with ids A, B, A, removing A leaves B, A. The null test on r is
// needed because callers can put an empty pointer into a list through the mutable getters. Id is a
// separate parameter so that the field may have its own type, as long as it compares with a
// string.
template <typename T, typename Id>
void EraseFirst(std::vector<std::shared_ptr<T>>& list, const std::string& roleId, Id T::*field) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r && (*r).*field == roleId; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// The seat registry is borrowed, not owned, so it must outlive this object.
TeenPattiUi::TeenPattiUi(const TeenPattiPlayer* seats) : mSeats_(seats) { ENGINE_SLOT_CTOR(TeenPattiUi, seats); }

TeenPattiUi::AniMap& TeenPattiUi::GetHandCardsAniData() {
    ENGINE_SLOT(TeenPattiUi, GetHandCardsAniData);
    return mHandCardsAniData;
}

TeenPattiUi::List<HandCardsStateData>& TeenPattiUi::GetHandCardsStateData() {
    ENGINE_SLOT(TeenPattiUi, GetHandCardsStateData);
    return mHandCardsStateData;
}

// Adding, removing or clearing records while looping over this reference can invalidate the loop's
// iterators.
TeenPattiUi::List<AddBetsData>& TeenPattiUi::GetBetsAniInfos() {
    ENGINE_SLOT(TeenPattiUi, GetBetsAniInfos);
    return mAddBetsInfos;
}

TeenPattiUi::List<SingleCardsGrpData>& TeenPattiUi::GetWillFreshData() {
    ENGINE_SLOT(TeenPattiUi, GetWillFreshData);
    return mWillFreshData;
}

std::vector<std::string>& TeenPattiUi::GetThanCardObjData() {
    ENGINE_SLOT(TeenPattiUi, GetThanCardObjData);
    return ThanCardObjDate;
}

// This is a reference to the slot itself, so it reads as null after ClearSettleEventData; copy the
// shared_ptr to keep the event alive beyond that.
const std::shared_ptr<SettleEvent>& TeenPattiUi::GetSetteEventData() const {
    ENGINE_SLOT(TeenPattiUi, GetSetteEventData);
    return mSettleEvent;
}

const std::shared_ptr<ThanCardBrandData>& TeenPattiUi::GetThanCardBrandInfos() const {
    ENGINE_SLOT(TeenPattiUi, GetThanCardBrandInfos);
    return mThanCardBrandData;
}

void TeenPattiUi::AddHandCardsAniData(std::shared_ptr<HandCardsAniData> data) {
    ENGINE_SLOT(TeenPattiUi, AddHandCardsAniData, data);
    if (!data) return;
    // The id has to be read before the move, which leaves data null.
    const std::string id = data->mId;
    mHandCardsAniData[id] = std::move(data);
}

void TeenPattiUi::AddHandCardsStateData(std::shared_ptr<HandCardsStateData> data) {
    ENGINE_SLOT(TeenPattiUi, AddHandCardsStateData, data);
    if (!data) return;
    // Checked only on entry: a record already queued is not dropped here when its player leaves,
    // and stays until it is removed or cleared.
    if (!mSeats_ || !mSeats_->GetNowIsHavePlayer(data->mId)) return;
    mHandCardsStateData.push_back(std::move(data));
}

void TeenPattiUi::AddBetsAniInfo(std::shared_ptr<AddBetsData> data) {
    ENGINE_SLOT(TeenPattiUi, AddBetsAniInfo, data);
    if (data) mAddBetsInfos.push_back(std::move(data));
}

void TeenPattiUi::AddWillFreshData(std::shared_ptr<SingleCardsGrpData> item) {
    ENGINE_SLOT(TeenPattiUi, AddWillFreshData, item);
    if (item) mWillFreshData.push_back(std::move(item));
}

void TeenPattiUi::AddThanCardObjData(const std::string& pos) {
    ENGINE_SLOT(TeenPattiUi, AddThanCardObjData, pos);
    // No duplicate check, so the same position added twice is listed twice.
    ThanCardObjDate.push_back(pos);
}

void TeenPattiUi::SetSettleEventData(std::shared_ptr<SettleEvent> item) {
    ENGINE_SLOT(TeenPattiUi, SetSettleEventData, item);
    // Unlike the queue adders, this accepts null, which empties the slot just as
    // ClearSettleEventData does.
    mSettleEvent = std::move(item);
}

void TeenPattiUi::AddThanCardBrandInfo(std::shared_ptr<ThanCardBrandData> data) {
    ENGINE_SLOT(TeenPattiUi, AddThanCardBrandInfo, data);
    // Despite the Add in the name there is one slot: a second announcement replaces the first, and
    // null empties it.
    mThanCardBrandData = std::move(data);
}

void TeenPattiUi::RemoveHandCardsAniData(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiUi, RemoveHandCardsAniData, roleId);
    // An unknown role id erases nothing.
    mHandCardsAniData.erase(roleId);
}

void TeenPattiUi::RemoveHandCardsStateData(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiUi, RemoveHandCardsStateData, roleId);
    EraseFirst(mHandCardsStateData, roleId, &HandCardsStateData::mId);
}

// Bets may queue several records for one role, so each call takes off only the oldest in the list.
void TeenPattiUi::RemoveAniInfo(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiUi, RemoveAniInfo, roleId);
    EraseFirst(mAddBetsInfos, roleId, &AddBetsData::mRoleId);
}

void TeenPattiUi::ClearHandCardsAniData() {
    ENGINE_SLOT(TeenPattiUi, ClearHandCardsAniData);
    mHandCardsAniData.clear();
}

void TeenPattiUi::ClearHandCardsStateData() {
    ENGINE_SLOT(TeenPattiUi, ClearHandCardsStateData);
    mHandCardsStateData.clear();
}

void TeenPattiUi::ClearBetsAniInfos() {
    ENGINE_SLOT(TeenPattiUi, ClearBetsAniInfos);
    mAddBetsInfos.clear();
}

void TeenPattiUi::ClearWillFreshData() {
    ENGINE_SLOT(TeenPattiUi, ClearWillFreshData);
    mWillFreshData.clear();
}

void TeenPattiUi::ClearThanCardObjData() {
    ENGINE_SLOT(TeenPattiUi, ClearThanCardObjData);
    ThanCardObjDate.clear();
}

void TeenPattiUi::ClearSettleEventData() {
    ENGINE_SLOT(TeenPattiUi, ClearSettleEventData);
    mSettleEvent.reset();
}

void TeenPattiUi::ClearThanCardBrandInfos() {
    ENGINE_SLOT(TeenPattiUi, ClearThanCardBrandInfos);
    mThanCardBrandData.reset();
}

// Drops only this object's share of each record; one that a refresher still holds through its own
// shared_ptr stays alive. Emptying the object completely also takes ClearThanCardBrandInfos.
void TeenPattiUi::RstUIData() {
    ENGINE_SLOT(TeenPattiUi, RstUIData);
    ClearBetsAniInfos();
    ClearHandCardsAniData();
    ClearHandCardsStateData();
    ClearThanCardObjData();
    ClearWillFreshData();
    ClearSettleEventData();
}

}  // namespace poke
