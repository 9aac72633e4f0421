#pragma once

#include <optional>

#include "client/core/Singleton.h"
#include "game.pb.h"

namespace poke {

// The season's pending rank update, kept for the screens that show it.
// Made on first use, released at logout. Main thread only.
class SeasonManager : public Singleton<SeasonManager> {
    friend class Singleton<SeasonManager>;

public:
    std::optional<game::SeasonInfoUpdateData> mRankUpdateInfo;
    // A kept update whose rank entry moved (its index changed).
    bool RankChangePending() const;

private:
    SeasonManager() = default;
};

}  // namespace poke
