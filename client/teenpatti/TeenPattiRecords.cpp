/*
 * Builds the small records that wait in the refresh queues. The constructors take strings and
 * callbacks by value and move them into the members, so a record holds its own copies and does not
 * depend on the caller's arguments.
 */
#include "client/teenpatti/TeenPattiRecords.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

AddBetsData::AddBetsData(std::string roleId, int32_t bets, std::function<void()> event)
    : mRoleId(std::move(roleId)), mBets(bets), mEvent(std::move(event)) {
    ENGINE_SLOT_CTOR(AddBetsData);
}

HandCardsAniData::HandCardsAniData(std::string id, std::function<void()> event, bool back)
    : mId(std::move(id)), mEvent(std::move(event)), mBack(back) {
    ENGINE_SLOT_CTOR(HandCardsAniData);
}

HandCardsStateData::HandCardsStateData(std::string id, std::function<void()> event)
    : mId(std::move(id)), mEvent(std::move(event)) {
    ENGINE_SLOT_CTOR(HandCardsStateData);
}

// An empty callback is accepted and stored as it is, so whoever runs it tests it first, as the
// forced-result banner does.
SettleEvent::SettleEvent(std::function<void()> callback) : _callback(std::move(callback)) {
    ENGINE_SLOT_CTOR(SettleEvent);
}

SingleCardsGrpData::SingleCardsGrpData(std::string roleId_, bool isRemove_)
    : roleId(std::move(roleId_)), isRemove(isRemove_) {
    ENGINE_SLOT_CTOR(SingleCardsGrpData);
}

ThanCardBrandData::ThanCardBrandData(std::string launchRoleId, std::string passivityRoleid)
    : mLaunchRoleId(std::move(launchRoleId)), mPassivityRoleid(std::move(passivityRoleid)) {
    ENGINE_SLOT_CTOR(ThanCardBrandData);
}

}  // namespace poke
