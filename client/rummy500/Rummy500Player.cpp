/*
 * Keeps the table's players in two maps that share the same records: one by role id for everyone
 * known, one by slot for those seated. A player is first added by id and then placed, and placing
 * needs the own record, because slots are counted from the own seat. Changing a record through
 * either map is seen through both. Leaving can clear the slot alone or drop the player entirely.
 */
#include "client/rummy500/Rummy500Player.h"

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/rummy500/Rummy500Data.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void Rummy500Player::AddOrFreshPlayer(const game::GamePlayer& player) {
    ENGINE_SLOT(Rummy500Player, AddOrFreshPlayer, player);
    const std::string& id = player.info().roleid();
    auto it = mId2Player_.find(id);
    if (it != mId2Player_.end()) {
        // Only the player data is replaced. The record object stays, so its slot, hand count,
        // score and any pointers to it held elsewhere remain valid.
        it->second->mPlayer = player;
        return;
    }
    auto record = std::make_shared<RY500PlayerData>();
    record->mPlayer = player;
    mId2Player_.emplace(id, std::move(record));
}

// Requires that the role was added before. If it was not, or if the own seat is unknown, the maps
// are left untouched and a warning is logged.
void Rummy500Player::FreshPlayerPos(const game::GamePlayer& player) {
    ENGINE_SLOT(Rummy500Player, FreshPlayerPos, player);
    auto it = mId2Player_.find(player.info().roleid());
    if (it == mId2Player_.end()) {
        CustomDebug::LogWarning("failed to seat " + player.info().roleid() + ": the role is not known");
        return;
    }
    const int32_t slot = TrnsltRltnPos(player.pos());
    if (slot < 0) {
        // The own record comes with a later seating message, which places everyone.
        CustomDebug::LogWarning("failed to seat " + player.info().roleid() + ": the own seat is not known yet");
        return;
    }
    // The slot is written into the record as well as the map, because removal finds the seat
    // through mPos.
    it->second->mPos = slot;
    mPos2Player_[slot] = it->second;
}

// Turns a table position into a slot relative to the own seat, which is always slot 0. Gives -1
// when there is no table data or no own record.
int32_t Rummy500Player::TrnsltRltnPos(int32_t pos) const {
    ENGINE_SLOT(Rummy500Player, TrnsltRltnPos, pos);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return -1;
    auto own = mId2Player_.find(data->mSelfId);
    if (own == mId2Player_.end()) return -1;
    // With the own seat at 3, position 1 gives -2, which wraps to slot 2. With the own seat at 1,
    // position 3 gives slot 2 directly.
    int32_t slot = pos - own->second->mPlayer.pos();
    if (slot < 0) slot += 4;
    return slot;
}

Rummy500Player::Record Rummy500Player::GetPlayerById(const std::string& id) const {
    ENGINE_SLOT(Rummy500Player, GetPlayerById, id);
    auto it = mId2Player_.find(id);
    return it == mId2Player_.end() ? nullptr : it->second;
}

Rummy500Player::Record Rummy500Player::GetPlayerByPos(int32_t pos) const {
    ENGINE_SLOT(Rummy500Player, GetPlayerByPos, pos);
    auto it = mPos2Player_.find(pos);
    return it == mPos2Player_.end() ? nullptr : it->second;
}

// Differs from GetPlayerById only in logging an unknown id. The result is still null then, so
// callers must test it.
Rummy500Player::Record Rummy500Player::GetDataById(const std::string& userId) const {
    ENGINE_SLOT(Rummy500Player, GetDataById, userId);
    Record record = GetPlayerById(userId);
    if (!record) CustomDebug::LogError(CompositeFormatArgs("请求角色roleId={0}不存在", userId));
    return record;
}

// Returns the seated players keyed by slot, not by table position, and watchers with a seat are
// among them. The reference follows later changes to the map.
const std::map<int32_t, Rummy500Player::Record>& Rummy500Player::GetAllPlayer() const {
    ENGINE_SLOT(Rummy500Player, GetAllPlayer);
     return mPos2Player_; }

const std::map<int32_t, Rummy500Player::Record>& Rummy500Player::GetPlayers() const {
    ENGINE_SLOT(Rummy500Player, GetPlayers);
     return mPos2Player_; }

// Includes players who gave up their seat through SetLeave.
const std::map<std::string, Rummy500Player::Record>& Rummy500Player::GetKnownPlayers() const {
    ENGINE_SLOT(Rummy500Player, GetKnownPlayers);
     return mId2Player_; }

void Rummy500Player::RemovePlayer(const std::string& roleId) {
    ENGINE_SLOT(Rummy500Player, RemovePlayer, roleId);
    auto it = mId2Player_.find(roleId);
    if (it == mId2Player_.end()) return;
    auto seat = mPos2Player_.find(it->second->mPos);
    // The slot is cleared only if it still holds this very record. Someone else may have been
    // placed there since, and that player must keep the seat.
    if (seat != mPos2Player_.end() && seat->second == it->second) mPos2Player_.erase(seat);
    mId2Player_.erase(it);
}

// Frees the seat but keeps the record, so the player can still be found by id. RemovePlayer drops
// both.
void Rummy500Player::SetLeave(const std::string& id) {
    ENGINE_SLOT(Rummy500Player, SetLeave, id);
    auto it = mId2Player_.find(id);
    if (it == mId2Player_.end()) return;
    auto seat = mPos2Player_.find(it->second->mPos);
    if (seat != mPos2Player_.end() && seat->second == it->second) mPos2Player_.erase(seat);
}

// Seated players without the watcher flag, in ascending slot order because the map is sorted by
// slot.
std::vector<Rummy500Player::Record> Rummy500Player::GetValidPlayer() const {
    ENGINE_SLOT(Rummy500Player, GetValidPlayer);
    std::vector<Record> out;
    for (const auto& [slot, record] : mPos2Player_) {
        if (!record->mPlayer.info().iswatcher()) out.push_back(record);
    }
    return out;
}

std::vector<int32_t> Rummy500Player::GetTabelPosList() const {
    ENGINE_SLOT(Rummy500Player, GetTabelPosList);
    std::vector<int32_t> out;
    for (const auto& record : GetValidPlayer()) out.push_back(record->mPos);
    return out;
}

// True only if the own record is seated and flagged as a watcher. An unknown or unseated own
// player gives false, so false alone does not prove that the player is in the game.
bool Rummy500Player::GetIsWatcher() const {
    ENGINE_SLOT(Rummy500Player, GetIsWatcher);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return false;
    auto own = mId2Player_.find(data->mSelfId);
    if (own == mId2Player_.end()) return false;
    for (const auto& [slot, record] : mPos2Player_) {
        // Compares record pointers, which works because both maps share the same objects.
        if (record == own->second) return record->mPlayer.info().iswatcher();
    }
    return false;
}

void Rummy500Player::SetInitHandCardsNum(int32_t num) {
    ENGINE_SLOT(Rummy500Player, SetInitHandCardsNum, num);
     mInitHandCardsNum = num; }

int32_t Rummy500Player::GetInitHandCardsNum() const {
    ENGINE_SLOT(Rummy500Player, GetInitHandCardsNum);
     return mInitHandCardsNum; }

void Rummy500Player::RstPlayersData() {
    ENGINE_SLOT(Rummy500Player, RstPlayersData);
    mId2Player_.clear();
    mPos2Player_.clear();
}

// Sets the hand count and score back to -1 and keeps identities and seats, unlike RstPlayersData,
// which forgets everyone. It walks the id map, so players without a seat are reset too.
void Rummy500Player::ResetPlayersState() {
    ENGINE_SLOT(Rummy500Player, ResetPlayersState);
    for (auto& [id, record] : mId2Player_) {
        record->mHandCardsNum = -1;
        record->mScore = -1;
    }
}

}  // namespace poke
