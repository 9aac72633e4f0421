#pragma once

#include <map>
#include <memory>
#include <optional>

#include "client/core/Singleton.h"
#include "client/core/lua_table_interface.h"
#include "common.pb.h"
#include "game.pb.h"

namespace poke {

// A season level's rank; a rank's badge and name are numbered rank + 1.
enum class eSeasonRank : int { eRookie = 0, eElite = 1, ePastMaster = 2, eGreatMaster = 3 };
// A season box's or reward's state: not yet earned, opened, earned and not yet opened.
enum class eSeasonRewardState : int { eNoReach = 0, eGained = 1, eNoGain = 2 };

// The season service: the Lua table `season` as lookups from a level id to
// its rank, stars, score bound and reward, the player's own season record,
// and the pending rank update a table received, kept for the screens that
// show it. Made on first use, released at logout (a change of the table
// takes effect then). Main thread only.
class SeasonManager : public Singleton<SeasonManager> {
    friend class Singleton<SeasonManager>;

public:
    // Level id -> the row's "score", "reward", "type" and "star".
    std::map<int, int> mIntegralDetails;
    std::map<int, int> mRewardsDetails;
    std::map<int, eSeasonRank> mRankDetails;
    std::map<int, int> mStarsDetails;

    std::optional<game::SeasonInfoUpdateData> mRankUpdateInfo;
    // A kept update whose rank entry moved (its index changed).
    bool RankChangePending() const;

    // Whether the table has a row for level `id`.
    bool HasLevel(int id) const;
    // The lookups raise std::out_of_range for a level without a row; the
    // step that asked ends there and its boundary logs it.
    eSeasonRank GetRank(int id) const;
    int GetStarsNum(int id) const;
    int GetNextRankIntegral(int id) const;
    int GetRankRewards(int id) const;
    // The season record of the own role login reply; none without one.
    static std::optional<common::SeasonInfo> GetMySeasonInfo();

    // Fills the maps from rows 0 to N - 1 of `table`, N its number of keys
    // (Init hands it the Lua table `season`); a row the table lacks is left
    // out (logged) and the others stand.
    void ArrangeLocalData(const std::shared_ptr<lua_table_interface>& table);

protected:
    void Init() override;

private:
    SeasonManager() = default;
};

}  // namespace poke
