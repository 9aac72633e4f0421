/*
 * Keeps one shared record per role id and a second map that points to the same records by relative
 * seat. Server data goes into the id map first, and seats are worked out afterwards, because a
 * relative seat exists only once the own record is known. The state setters change the shared
 * record in place, so a lookup by id and a walk over the seats see the same state. The survivor
 * and watcher queries read the seat map alone, so a player who is known but not seated doesn't
 * count there.
 */
#include "client/teenpatti/TeenPattiPlayer.h"

#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/teenpatti/TeenPattiUi.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

bool IsServerSeat(int32_t pos) { return pos >= 0 && pos < kTeenPattiSeats; }

// Still in the hand: not packed and not a watcher.
bool Survives(const TeenPattiPlayerData& record) {
    // Only mType decides, not mIsPack: a record in state Dark, Know or End passes as long as its
    // player isn't a watcher.
    return record.mType != PlayerGameType::Pack && !record.mPlayer.info().iswatcher();
}

}  // namespace

TeenPattiPlayerData::TeenPattiPlayerData(game::GamePlayer player) : mPlayer(std::move(player)) {
    ENGINE_SLOT_CTOR(TeenPattiPlayerData);
}

// mPos and mPlayer are left alone, so the player keeps the seat and the server record into the
// next hand.
void TeenPattiPlayerData::ResetData() {
    ENGINE_SLOT(TeenPattiPlayerData, ResetData);
    mType = PlayerGameType::Dark;
    mIsPack = false;
    mCards.clear();
    mGrpEnum = eCardsGroupType::Null;
}

TeenPattiPlayer::TeenPattiPlayer(std::string selfId, TeenPattiUi* ui) : mSelfId_(std::move(selfId)), mUi_(ui) {
    ENGINE_SLOT_CTOR(TeenPattiPlayer);
}

// The own-seat check comes before the lookup, so a known player reported at the own server seat
// isn't updated either. It needs the own record: while that is missing, every player is accepted.
void TeenPattiPlayer::AddOrFreshPlayer(const game::GamePlayer& player) {
    ENGINE_SLOT(TeenPattiPlayer, AddOrFreshPlayer, player);
    const std::string& id = player.info().roleid();
    if (id != mSelfId_) {
        if (const Record* own = mId2Player.Find(mSelfId_); own && (*own)->mPlayer.pos() == player.pos()) {
            CustomDebug::LogWarning("failed to add player " + id + ": server seat " + std::to_string(player.pos()) +
                                    " is the own seat");
            return;
        }
    }
    // Only the server part is replaced. The hand state, the cards and mPos stay, and the seat map
    // keeps pointing to this same record.
    if (const Record* known = mId2Player.Find(id)) {
        (*known)->mPlayer = player;
        return;
    }
    mId2Player.Set(id, std::make_shared<TeenPattiPlayerData>(player));
}

// The seat comes from the player passed in, not from the stored server record. When no seat can be
// worked out, the old one stays; otherwise the record replaces whoever held that relative seat.
void TeenPattiPlayer::FreshPlayerPos(const game::GamePlayer& player) {
    ENGINE_SLOT(TeenPattiPlayer, FreshPlayerPos, player);
    const Record* record = mId2Player.Find(player.info().roleid());
    if (!record) return;
    const int32_t seat = TrnsltRltnPos(player.pos());
    if (seat == -1) return;
    (*record)->mPos = seat;
    mPos2Player.Set(seat, *record);
}

// Needs the own record in the id map, or no one gets a seat. Players are seated in the order they
// were first added, so if two share a server seat the later one holds it.
void TeenPattiPlayer::FreshAllPlayerPos() {
    ENGINE_SLOT(TeenPattiPlayer, FreshAllPlayerPos);
    // Copies: seating never adds or drops known records, but keep the walk
    // independent of the map it reads.
    std::vector<game::GamePlayer> players;
    players.reserve(mId2Player.Count());
    for (const auto& [id, record] : mId2Player) players.push_back(record->mPlayer);
    for (const auto& p : players) FreshPlayerPos(p);
}

// Clearing first means new records, so hand states and cards start from their defaults. Seating
// waits until every player is added because the own entry may stand anywhere in the list.
void TeenPattiPlayer::RebuildWarpPlayer(const std::vector<game::GamePlayer>& players) {
    ENGINE_SLOT(TeenPattiPlayer, RebuildWarpPlayer, players);
    RstPlayersData();
    for (const auto& p : players) AddOrFreshPlayer(p);
    FreshAllPlayerPos();
}

void TeenPattiPlayer::RstPlayersData() {
    ENGINE_SLOT(TeenPattiPlayer, RstPlayersData);
    mId2Player.Clear();
    mPos2Player.Clear();
}

void TeenPattiPlayer::RemovePlayer(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiPlayer, RemovePlayer, roleId);
    if (const Record* found = mId2Player.Find(roleId)) {
        // The copied pointer keeps the record alive: Erase destroys the map entry that `found`
        // points into, and the seat check below still needs mPos.
        Record record = *found;
        mId2Player.Erase(roleId);
        // Only its own seat: another record may have taken that seat since.
        if (const Record* seated = mPos2Player.Find(record->mPos); seated && *seated == record)
            mPos2Player.Erase(record->mPos);
    }
    // Runs for an unknown id too, so pending refreshes go even when no record was held.
    if (mUi_) {
        mUi_->RemoveAniInfo(roleId);
        mUi_->RemoveHandCardsAniData(roleId);
        mUi_->RemoveHandCardsStateData(roleId);
    }
}

// Frees the seat but keeps the record and its mPos in the id map, so GetPlayerById still finds the
// player. A later FreshAllPlayerPos would seat the player again.
void TeenPattiPlayer::SetLeave(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiPlayer, SetLeave, roleId);
    const Record* found = mId2Player.Find(roleId);
    if (!found) return;
    Record record = *found;
    if (const Record* seated = mPos2Player.Find(record->mPos); seated && *seated == record)
        mPos2Player.Erase(record->mPos);
}

int32_t TeenPattiPlayer::TrnsltRltnPos(int32_t pos) const {
    ENGINE_SLOT(TeenPattiPlayer, TrnsltRltnPos, pos);
    const Record* own = mId2Player.Find(mSelfId_);
    if (!own) return -1;
    const int32_t ownPos = (*own)->mPlayer.pos();
    // The five-seat tables of the view are indexed with the answer: a seat
    // the table does not have gets none.
    if (!IsServerSeat(pos) || !IsServerSeat(ownPos)) {
        CustomDebug::LogError("failed to place server seat " + std::to_string(pos) + ": the own seat is " +
                              std::to_string(ownPos) + ", seats are 0 to 4");
        return -1;
    }
    // Adding the seat count keeps the left side of % from going negative. With the own seat at 3,
    // server seat 1 gives (1 - 3 + 5) % 5 = 3, and seat 3 gives 0.
    return (pos - ownPos + kTeenPattiSeats) % kTeenPattiSeats;
}

TeenPattiPlayer::Record TeenPattiPlayer::GetPlayerById(const std::string& roleId) const {
    ENGINE_SLOT(TeenPattiPlayer, GetPlayerById, roleId);
    const Record* found = mId2Player.Find(roleId);
    return found ? *found : nullptr;
}

bool TeenPattiPlayer::GetNowIsHavePlayer(const std::string& roleId) const {
    ENGINE_SLOT(TeenPattiPlayer, GetNowIsHavePlayer, roleId);
    return mId2Player.Find(roleId) != nullptr;
}

TeenPattiPlayer::Record TeenPattiPlayer::GetPlayerByPos(int32_t relativeSeat) const {
    ENGINE_SLOT(TeenPattiPlayer, GetPlayerByPos, relativeSeat);
    const Record* found = mPos2Player.Find(relativeSeat);
    return found ? *found : nullptr;
}

const TeenPattiPlayer::ByPos& TeenPattiPlayer::GetPlayers() const {
    ENGINE_SLOT(TeenPattiPlayer, GetPlayers);
    return mPos2Player;
}

TeenPattiPlayer::Record TeenPattiPlayer::GetDataById(const std::string& roleId) const {
    ENGINE_SLOT(TeenPattiPlayer, GetDataById, roleId);
    Record record = GetPlayerById(roleId);
    if (!record) CustomDebug::LogError(CompositeFormatArgs("请求角色roleId={0}不存在", roleId));
    return record;
}

// No value means an unknown id, while an empty list means a known player whose cards haven't been
// set.
std::optional<std::vector<int32_t>> TeenPattiPlayer::GetHandCardsData(const std::string& roleId) const {
    ENGINE_SLOT(TeenPattiPlayer, GetHandCardsData, roleId);
    Record record = GetDataById(roleId);
    if (!record) return std::nullopt;
    return record->mCards;
}

std::optional<PlayerGameType> TeenPattiPlayer::GetPlayerGameType(const std::string& roleId) const {
    ENGINE_SLOT(TeenPattiPlayer, GetPlayerGameType, roleId);
    Record record = GetDataById(roleId);
    if (!record) return std::nullopt;
    return record->mType;
}

// Uses the lookup that doesn't log; an unknown id simply counts as not blind.
bool TeenPattiPlayer::GetPlayerIsDark(const std::string& roleId) const {
    ENGINE_SLOT(TeenPattiPlayer, GetPlayerIsDark, roleId);
    Record record = GetPlayerById(roleId);
    return record && record->mType == PlayerGameType::Dark;
}

void TeenPattiPlayer::SetSeeCardState(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiPlayer, SetSeeCardState, roleId);
    if (Record record = GetDataById(roleId)) record->mType = PlayerGameType::Know;
}

void TeenPattiPlayer::SetPackCardState(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiPlayer, SetPackCardState, roleId);
    if (Record record = GetDataById(roleId)) {
        record->mType = PlayerGameType::Pack;
        // Stays true if SetEndCardState later replaces mType, so the record still tells that the
        // player packed.
        record->mIsPack = true;
    }
}

void TeenPattiPlayer::SetEndCardState(const std::string& roleId) {
    ENGINE_SLOT(TeenPattiPlayer, SetEndCardState, roleId);
    if (Record record = GetDataById(roleId)) record->mType = PlayerGameType::End;
}

void TeenPattiPlayer::SetCardInfo(const std::string& roleId, const std::vector<int32_t>& cards,
                                  eCardsGroupType type) {
    ENGINE_SLOT(TeenPattiPlayer, SetCardInfo, roleId, cards, type);
    if (Record record = GetDataById(roleId)) {
        record->mCards = cards;
        record->mGrpEnum = type;
    }
}

TeenPattiPlayer::ByPos TeenPattiPlayer::GetSurvivePlayers() const {
    ENGINE_SLOT(TeenPattiPlayer, GetSurvivePlayers);
    ByPos out;
    out.Reserve(mPos2Player.Count());
    for (const auto& [seat, record] : mPos2Player) {
        if (Survives(*record)) out.Set(seat, record);
    }
    return out;
}

// The map runs in order of entry, not by seat, so the highest seat has to be searched for:
// survivors entered as 0, 3, 1 give seat 3. Starting from -1 lets seat 0 win when it is the only
// one.
TeenPattiPlayer::Record TeenPattiPlayer::GetLastPosPlayer() const {
    ENGINE_SLOT(TeenPattiPlayer, GetLastPosPlayer);
    Record last;
    int32_t lastSeat = -1;
    // The seats themselves, not a copy of the survivors: the show button asks at every refresh.
    for (const auto& [seat, record] : mPos2Player) {
        if (Survives(*record) && seat > lastSeat) {
            lastSeat = seat;
            last = record;
        }
    }
    return last;
}

// Looks for the own id among the seated records, so the answer is false until the own player has a
// seat.
bool TeenPattiPlayer::GetIsWatcher() const {
    ENGINE_SLOT(TeenPattiPlayer, GetIsWatcher);
    for (const auto& [seat, record] : mPos2Player) {
        if (record->mPlayer.info().roleid() == mSelfId_) return record->mPlayer.info().iswatcher();
    }
    return false;
}

// Packed players are included, unlike in GetSurvivePlayers, and the seats come in map order, not
// sorted.
std::vector<int32_t> TeenPattiPlayer::GetTabelPosList() const {
    ENGINE_SLOT(TeenPattiPlayer, GetTabelPosList);
    std::vector<int32_t> out;
    for (const auto& [seat, record] : mPos2Player) {
        if (!record->mPlayer.info().iswatcher()) out.push_back(seat);
    }
    return out;
}

}  // namespace poke
