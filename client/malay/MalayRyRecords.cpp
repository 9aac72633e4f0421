/*
 * Holds the small records passed around for table updates and keeps the list of players at the
 * Malay table. MalayRyPlayer files one shared record per player under the role id and, once
 * seated, also under the seat relative to the own player. The order matters: AddPlayer2IDDic comes
 * before AddPlayer2PosDic, and the own player must be filed by id before anyone can be seated. A
 * change made through either map shows in both, as they share the record.
 */
#include "client/malay/MalayRyRecords.h"

#include <algorithm>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

FreshTableItemData::FreshTableItemData(MalayRyItemPtr item, eFreshEnum kind, std::optional<std::vector<int32_t>> old)
    : _tabItem(std::move(item)), _freshType(kind), _oldDatas(std::move(old)) {
    // The slot gets the members, not the parameters item and old, which have been moved from by
    // now.
    ENGINE_SLOT_CTOR(FreshTableItemData, _tabItem, kind, _oldDatas);
    }

FreshBoomData::FreshBoomData(std::vector<int32_t> cards, int32_t boom) : _cardsDatas(std::move(cards)), _boom(boom) {
    ENGINE_SLOT_CTOR(FreshBoomData, _cardsDatas, boom);
    }

FreshFlagData::FreshFlagData(int32_t slot, std::vector<int32_t> cards, std::string role)
    : _groupIndex(slot), _cardsDatas(std::move(cards)), _roleID(std::move(role)) {
    ENGINE_SLOT_CTOR(FreshFlagData, slot, _cardsDatas, _roleID);
    }

// One-sided: every card of other must be in this record, but not the reverse. A record with
// {5,6,7} matches another with {5,6} of the same slot and role, while {5,6} does not match
// {5,6,7}. An empty other list matches, and repeats are not counted.
bool FreshFlagData::IsMatch(const FreshFlagData& other) const {
    ENGINE_SLOT(FreshFlagData, IsMatch, other);
    if (_groupIndex != other._groupIndex || _roleID != other._roleID) return false;
    return std::all_of(other._cardsDatas.begin(), other._cardsDatas.end(), [&](int32_t v) {
        return std::find(_cardsDatas.begin(), _cardsDatas.end(), v) != _cardsDatas.end();
    });
}

FreshSettleData::FreshSettleData(game::S2CPlayerSettleInfo::winStates kind, std::string role,
                                 std::optional<game::S2CGameSettle> settle)
    : mSettleEnum(kind), mRole(std::move(role)), mSettleInfo(std::move(settle)) {
    ENGINE_SLOT_CTOR(FreshSettleData, kind, mRole, mSettleInfo);
    }

dealingItemData::dealingItemData(engine::Handle<engine::RectTransform> card, glm::vec3 target)
    : mCard(card), mTargetPos(target) {
    ENGINE_SLOT_CTOR(dealingItemData, card, target);
    }

MalayRyPlayerData::MalayRyPlayerData(game::GamePlayer player) : mPlayer(std::move(player)) {
    ENGINE_SLOT_CTOR(MalayRyPlayerData, mPlayer);
    }

MalayRyPlayer::MalayRyPlayer(const MalayRyData& owner) : mOwner_(owner) {
    ENGINE_SLOT_CTOR(MalayRyPlayer, owner);
    }

MalayRyPlayer::Record MalayRyPlayer::GetPlayerByID(const std::string& id) const {
    ENGINE_SLOT(MalayRyPlayer, GetPlayerByID, id);
    auto it = mID2Players.find(id);
    return it == mID2Players.end() ? nullptr : it->second;
}

MalayRyPlayer::Record MalayRyPlayer::GetPlayerByPos(int32_t pos) const {
    ENGINE_SLOT(MalayRyPlayer, GetPlayerByPos, pos);
    auto it = mPos2Players.find(pos);
    return it == mPos2Players.end() ? nullptr : it->second;
}

void MalayRyPlayer::AddPlayer2IDDic(const game::GamePlayer& player) {
    ENGINE_SLOT(MalayRyPlayer, AddPlayer2IDDic, player);
    const std::string& id = player.info().roleid();
    // The first details received for an id stay; a repeated add does not update them.
    if (mID2Players.count(id) != 0) return;
    mID2Players.emplace(id, std::make_shared<MalayRyPlayerData>(player));
}

void MalayRyPlayer::AddPlayer2PosDic(const game::GamePlayer& player) {
    ENGINE_SLOT(MalayRyPlayer, AddPlayer2PosDic, player);
    Record record = GetPlayerByID(player.info().roleid());
    // Someone not yet filed by id is not seated, and nothing is logged.
    if (!record) return;
    const int32_t seat = TrnsltRltnPos(player.pos());
    if (seat < 0) {
        // The translation also fails while the own record is missing, so the text tells that case
        // from a bad seat number.
        CustomDebug::LogError("failed to seat " + player.info().roleid() + ": seat " + std::to_string(player.pos()) +
                              (GetPlayerByID(mOwner_.mSelfId) ? " is outside the table" : " before the own record"));
        return;
    }
    // A seat that is taken keeps its holder; the newcomer stays known by id only, or keeps the
    // seat it had.
    if (mPos2Players.count(seat) != 0) return;
    // A player already seated keeps that seat, as its record keeps its first details: moving the
    // record alone would leave the old seat naming a player who sits elsewhere.
    if (record->mPos >= 0 && GetPlayerByPos(record->mPos) == record) {
        CustomDebug::LogError("failed to seat " + player.info().roleid() + " at seat " + std::to_string(player.pos()) +
                              ": already seated");
        return;
    }
    // Seat number and map entry are set together, since RemovePlayer uses mPos to find the entry
    // to erase.
    record->mPos = seat;
    mPos2Players.emplace(seat, record);
}

int32_t MalayRyPlayer::SeatCount() const {
    ENGINE_SLOT(MalayRyPlayer, SeatCount);
     return mOwner_.mIsFourTable ? 4 : 3; }

// Turns a server seat into one counted from the own player, who is always 0. At a table of four
// with own seat 2, seat 3 becomes 1, and seat 1 gives -1 + 4 = 3. The answer is -1 without an own
// record or when either seat is out of range. The table size and mSelfId are read from the owner
// on each call, so they must be right before players are seated.
int32_t MalayRyPlayer::TrnsltRltnPos(int32_t pos) const {
    ENGINE_SLOT(MalayRyPlayer, TrnsltRltnPos, pos);
    const int32_t count = SeatCount();
    Record self = GetPlayerByID(mOwner_.mSelfId);
    if (!self || pos < 0 || pos >= count) return -1;
    const int32_t own = self->mPlayer.pos();
    if (own < 0 || own >= count) return -1;
    const int32_t diff = pos - own;
    return diff < 0 ? diff + count : diff;
}

void MalayRyPlayer::InitHandCardsNum(int32_t n) {
    ENGINE_SLOT(MalayRyPlayer, InitHandCardsNum, n);
    // Reaches seated players only; a record known just by id keeps its count.
    for (auto& [seat, record] : mPos2Players) record->mCardsNum = n;
}

std::vector<std::string> MalayRyPlayer::GetIDsLstByOrderPos() const {
    ENGINE_SLOT(MalayRyPlayer, GetIDsLstByOrderPos);
    const int32_t seated = static_cast<int32_t>(mPos2Players.size());
    // With fewer than three seated, four seats are searched, so players at 0 and 3 are both found.
    // The empty seats 1 and 2 are logged and skipped, which leaves the result without gaps.
    const int32_t looked = seated < 3 ? 4 : seated;
    std::vector<std::string> ids;
    for (int32_t seat = 0; seat < looked; ++seat) {
        Record record = GetPlayerByPos(seat);
        if (!record) {
            CustomDebug::LogError("failed to order the seats: the dic is wrong at seat " + std::to_string(seat));
            continue;
        }
        ids.push_back(record->mPlayer.info().roleid());
    }
    return ids;
}

MalayRyPlayer::Record MalayRyPlayer::RemovePlayer(const std::string& id) {
    ENGINE_SLOT(MalayRyPlayer, RemovePlayer, id);
    auto it = mID2Players.find(id);
    if (it == mID2Players.end()) return nullptr;
    // Taken before the erase, which ends the iterator and the map's share of the record. The
    // caller can still read the removed player from the result.
    Record record = it->second;
    mID2Players.erase(it);
    auto seat = mPos2Players.find(record->mPos);
    // The seat is freed only if it holds this very record, so removing an unseated player cannot
    // push out someone else.
    if (seat != mPos2Players.end() && seat->second == record) mPos2Players.erase(seat);
    return record;
}

void MalayRyPlayer::FreshPlayerState(const std::string& id, eHeadState state) {
    ENGINE_SLOT(MalayRyPlayer, FreshPlayerState, id, state);
    // An unknown id is ignored; no record is made for it.
    if (Record record = GetPlayerByID(id)) record->mState = state;
}

void MalayRyPlayer::FreshPlayerCardsNum(const std::string& id, int32_t n) {
    ENGINE_SLOT(MalayRyPlayer, FreshPlayerCardsNum, id, n);
    if (Record record = GetPlayerByID(id)) record->mCardsNum = n;
}

std::vector<MalayRyPlayer::Record> MalayRyPlayer::GetAllPlayers() const {
    ENGINE_SLOT(MalayRyPlayer, GetAllPlayers);
    std::vector<Record> out;
    out.reserve(mPos2Players.size());
    // Players known by id but not seated are left out.
    for (const auto& [seat, record] : mPos2Players) out.push_back(record);
    return out;
}

}  // namespace poke
