#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game.pb.h"

namespace poke {

// The table's fixed sizes: what the server sends beyond them is dropped,
// what it leaves out reads as 0.
inline constexpr int32_t kRBAreaCount = 3;
inline constexpr int32_t kRBChipCount = 5;
inline constexpr int32_t kRBCounterCount = kRBAreaCount * kRBChipCount;
// A wire goldList: five side counts, then five luck counts.
inline constexpr int32_t kRBWireCountCount = 10;
inline constexpr int32_t kRBHeadCount = 8;
inline constexpr int32_t kRBListedPerKind = 3;

enum class eRBRaiseType : int32_t { eBlue = 0, eRed = 1, eLuck = 2, eNone = 3 };

enum class RedFightActionName : int32_t { eGameOver = 0, eOther = 1, eGameQuit = 2 };
enum class RedFightActionPos : int32_t { eQuitFunc = 0, eChooseRotate = 1 };

// Stage ids posted with ePlayStage.
enum class eRedBlackStage : int32_t { eEnterGame = 0, eRoundBegin = 1, eSettlement = 2, eNextRoundReady = 3, eBack2Lobby = 4 };

// Keys of the table's UI router, posted with eFreshUI.
enum class eRedBlackFightUI : int32_t { eFreshInitData = 0, eFreshSelChip = 1 };

// What a head refresh asks for, posted with eFreshPlayer.
struct RBPlayerFreshData {
    static constexpr int32_t kPictureAndGold = 3;
    static constexpr int32_t eThrowGold = 4;
    bool mFreshAll = false;
    std::string mFreshId;
    int32_t mFreshType = 0;
};

using RBChipValues = std::array<int32_t, kRBChipCount>;

struct RBSums {
    // 64-bit sums brought back into the 32-bit range the table shows.
    static int32_t Clamp32(int64_t value);
};

// One player's chip counts: counter = area * 5 + chip index.
class CustomPerPlayerRaiseInfo {
public:
    CustomPerPlayerRaiseInfo() = default;
    // The wire's side counts go to blue (betflag 0) or red (1), or are
    // dropped; its luck counts always go to luck.
    explicit CustomPerPlayerRaiseInfo(const game::PerPlayerRaiseInfo& wire);

    // Gold on one area; 0 for an area outside the table.
    int32_t GetAreaCoinNumber(int32_t area, const RBChipValues& chipValues) const;
    int32_t GetTotalBetNumber(const RBChipValues& chipValues) const;
    // Adds b's counts into this record's and answers this record.
    CustomPerPlayerRaiseInfo& operator+(const CustomPerPlayerRaiseInfo& b);

    std::string roleId;
    std::array<int32_t, kRBCounterCount> goldList{};
};

// One per-second snapshot: always eight records, one per head slot; the
// eighth ("other") holds the whole table's counts per area.
class CustomTotalInfoPerSecond {
public:
    static constexpr const char* kOther = "other";

    CustomTotalInfoPerSecond(const game::TotalInfoPerSecond& wire, const std::string& selfId);

    std::vector<CustomPerPlayerRaiseInfo> richmanList;
};

}  // namespace poke
