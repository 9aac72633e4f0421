// Which role sits in which slot, and the three head refreshers.
#include "client/rummy500/Rummy500HeadFresh.h"

#include <string>

#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500HeadUi.h"

namespace poke {

namespace {

// The role id of a slot: empty for an empty slot.
std::string RoleOf(const Rummy500Data& data, int32_t slot) {
    // Uses find, since the index operator would add an entry and the map would no longer count as
    // empty.
    auto it = data.mUiId2HeadId.find(slot);
    return it == data.mUiId2HeadId.end() ? std::string() : it->second;
}

}  // namespace

// Checks the own record before clearing, so a failed call leaves the old map whole. A full run
// writes all four slots, with an empty string for a free one; an empty map therefore means no
// seats have been worked out, which the refreshers test for.
void Rummy500HeadCal::Calc() {
    ENGINE_SLOT(Rummy500HeadCal, Calc);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data) return;
    auto own = data->mPlayers.GetPlayerById(data->mSelfId);
    if (!own) return;
    data->mUiId2HeadId.clear();
    data->mSelfPlayerPos = own->mPos;
    for (int32_t slot = 0; slot < 4; ++slot) {
        auto record = data->mPlayers.GetPlayerByPos(slot);
        data->mUiId2HeadId[slot] = record ? record->mPlayer.info().roleid() : std::string();
    }
}

void Rummy500HeadFresh::fresh(Rummy500HeadUi& head) {
    ENGINE_SLOT(Rummy500HeadFresh, fresh, head);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data) return;
    if (data->mUiId2HeadId.empty()) {
        head.mHead.FreshHead(nullptr);
        return;
    }
    const std::string id = RoleOf(*data, head.mUiId_);
    // Runs before the empty-slot return so that a vacated seat loses the mark as well: its empty
    // id differs from any real banker id. Before a banker is known the mark is left as it is.
    if (data->mGameBeginData.has_bankerid()) head.mHead.FreshBanker(id == data->mGameBeginData.bankerid());
    if (id.empty()) {
        head.mHead.FreshHead(nullptr);
        head.mHead.FreshWinner(false);
        head.mHead.FreshTimeDispose();
        return;
    }
    // An id without a record leaves the head as it was.
    auto record = data->mPlayers.GetPlayerById(id);
    if (!record) return;
    head.mHead.FreshHead(record);
}

void Rummy500HeadTimeFresh::fresh(Rummy500HeadUi& head) {
    ENGINE_SLOT(Rummy500HeadTimeFresh, fresh, head);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data || data->mUiId2HeadId.empty()) return;
    const std::string id = RoleOf(*data, head.mUiId_);
    // The emptiness test keeps a free slot from matching a TurnRoleId that is itself empty.
    const bool onTurn = !id.empty() && id == data->mTurn.TurnRoleId;
    head.mHead.FreshTime(static_cast<float>(data->mTurn.mTurnTime), onTurn);
}

void Rummy500HeadResultFresh::fresh(Rummy500HeadUi& head) {
    ENGINE_SLOT(Rummy500HeadResultFresh, fresh, head);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data || data->mUiId2HeadId.empty()) return;
    const std::string id = RoleOf(*data, head.mUiId_);
    // A free slot returns here, so it cannot match an empty mWinnerId; its mark is cleared by
    // Rummy500HeadFresh.
    if (id.empty() || !data->mPlayers.GetPlayerById(id)) return;
    head.mHead.FreshWinner(id == data->mWinnerId);
}

}  // namespace poke
