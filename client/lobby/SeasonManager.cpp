/*
 * Turns the season table into four maps keyed by level id and reads the player's own season record
 * out of the login reply. Init runs the base Init first and then hands the loaded table to
 * ArrangeLocalData, which rebuilds the maps together: they are filled from one pass or all left
 * empty. The lookups throw for an id without a row, and HasLevel lets a caller ask beforehand.
 */
#include "client/lobby/SeasonManager.h"

#include <stdexcept>
#include <string>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/lobby/GameLobby.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

template <class T>
const T& Row(const std::map<int, T>& map, int id) {
    auto it = map.find(id);
    // Throws rather than returning a default, since a 0 would pass for a real value, such as the
    // rank eRookie.
    if (it == map.end()) throw std::out_of_range("no season level " + std::to_string(id));
    return it->second;
}

}  // namespace

void SeasonManager::Init() {
    ENGINE_SLOT_OVERRIDE(SeasonManager, poke::Singleton<poke::SeasonManager>, Init);
    Singleton<SeasonManager>::Init();
    // On this path the maps stay empty: HasLevel is false for all ids and the lookups throw until
    // ArrangeLocalData is given a table.
    if (!XLuaMgr::HasInstance()) {
        CustomDebug::Log("no season levels: the configuration is not loaded");
        return;
    }
    ArrangeLocalData(XLuaMgr::Instance().season());
}

void SeasonManager::ArrangeLocalData(const std::shared_ptr<lua_table_interface>& table) {
    ENGINE_SLOT(SeasonManager, ArrangeLocalData, table);
    // Cleared before the read, so that no row of an earlier table survives where the new one has
    // none.
    mIntegralDetails.clear();
    mRewardsDetails.clear();
    mRankDetails.clear();
    mStarsDetails.clear();
    const bool read = GuardedCall(CaughtAs::Error, "read the season table", [this, &table] {
        if (!table) throw std::runtime_error("no table season");
        // The keys are counted, not enumerated: ids 0 to N - 1 whatever the keys are.
        const int count = static_cast<int>(table->GetKeys().size());
        // With the keys 0, 1 and 3 the count is 3: rows 0 and 1 are stored, 2 is logged and
        // skipped, and 3 is not asked for.
        for (int id = 0; id < count; ++id) {
            if (!table->ContainKey_int(id)) {
                CustomDebug::LogError("the season table has no row " + std::to_string(id) + ": that level is left out");
                continue;
            }
            mIntegralDetails[id] = table->GetInt(id, "score");
            mRewardsDetails[id] = table->GetInt(id, "reward");
            mRankDetails[id] = static_cast<eSeasonRank>(table->GetInt(id, "type"));
            mStarsDetails[id] = table->GetInt(id, "star");
        }
    });
    if (read) return;
    // A half-read table would answer some levels and not others.
    mIntegralDetails.clear();
    mRewardsDetails.clear();
    mRankDetails.clear();
    mStarsDetails.clear();
}

bool SeasonManager::RankChangePending() const {
    ENGINE_SLOT(SeasonManager, RankChangePending);
    // Compares the index alone: entries that differ in other fields but share an index are no rank
    // change.
    return mRankUpdateInfo && mRankUpdateInfo->lastitem().index() != mRankUpdateInfo->nowitem().index();
}

bool SeasonManager::HasLevel(int id) const {
    ENGINE_SLOT(SeasonManager, HasLevel, id);
    // The reward map is not asked, because ArrangeLocalData writes the reward of a row between its
    // score and its rank.
    return mRankDetails.count(id) && mStarsDetails.count(id) && mIntegralDetails.count(id);
}

eSeasonRank SeasonManager::GetRank(int id) const {
    ENGINE_SLOT(SeasonManager, GetRank, id);
    return Row(mRankDetails, id);
}

int SeasonManager::GetStarsNum(int id) const {
    ENGINE_SLOT(SeasonManager, GetStarsNum, id);
    return Row(mStarsDetails, id);
}

int SeasonManager::GetNextRankIntegral(int id) const {
    ENGINE_SLOT(SeasonManager, GetNextRankIntegral, id);
    return Row(mIntegralDetails, id);
}

int SeasonManager::GetRankRewards(int id) const {
    ENGINE_SLOT(SeasonManager, GetRankRewards, id);
    return Row(mRewardsDetails, id);
}

std::optional<common::SeasonInfo> SeasonManager::GetMySeasonInfo() {
    ENGINE_SLOT_STATIC(SeasonManager, GetMySeasonInfo);
    if (!GameLobby::HasInstance()) return std::nullopt;
    role::LoginRsp* login = GameLobby::Instance().mLoginRsp();
    // Each optional message is tested before it is read: protobuf hands out a default instance for
    // an unset one, which would look like a real record full of zeros.
    if (!login || !login->has_playeinfo()) return std::nullopt;
    const common::PlayerInfo& player = login->playeinfo();
    if (!player.has_annexs() || !player.annexs().has_seanson()) return std::nullopt;
    return player.annexs().seanson();
}

}  // namespace poke
