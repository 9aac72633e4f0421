#pragma once

#include <cstdint>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Which face the game result view shows. `End` is the resting value: no
// result is pending.
enum class eGinJiesuanResultType : int32_t { NormalWin = 0, NormalLose = 1, OpExistWin = 2, End = 3 };

// Whose deadwood a laid-off card comes from. Every lay-off of one round has
// the same source: the side that did not declare.
enum class eJieSuanCardSource : int32_t { Ownself = 0, Opponent = 1 };

// One lay-off: a card of the non-declaring side's deadwood joined to one of
// the declaring side's melds.
struct ginJiesuanFixItemData {
    ginJiesuanFixItemData() { ENGINE_SLOT_CTOR(ginJiesuanFixItemData); }

    GinPokeData _data;
    // The receiving meld, counted from 0 in the declaring side's meld list.
    int32_t _groupIndex = 0;
    // 0 puts the card in front of the meld's first card; any other value
    // after its last.
    int32_t _dir = 0;
};

// The end of one round as the server settled it: both hands, the lay-offs,
// who declared and who won, and the points.
struct ginJiesuanData {
    ginJiesuanData() { ENGINE_SLOT_CTOR(ginJiesuanData); }

    std::vector<std::vector<GinPokeData>> ownMeldGroupsDataList;
    // The laid-off cards of the own side are still in here.
    std::vector<GinPokeData> ownDeadwoodGroupDataList;
    std::vector<std::vector<GinPokeData>> opMeldGroupsDataList;
    std::vector<GinPokeData> opDeadwoodGroupDataList;
    std::vector<ginJiesuanFixItemData> fixGroupDataList;
    // The own side declared: lay-offs come from the opponent, and the own
    // hand is laid out first.
    bool isOwnJiesuan = false;
    bool isOwnWin = false;
    bool isGameOver = false;
    bool isGin = false;
    int32_t ownRoundPoint = 0;
    int32_t opRoundPoint = 0;
    int32_t ownTotalPoint = 0;
    int32_t opTotalPoint = 0;

    // The source of this round's lay-offs.
    eJieSuanCardSource FixSource() const {
        ENGINE_SLOT(ginJiesuanData, FixSource);
        return isOwnJiesuan ? eJieSuanCardSource::Opponent : eJieSuanCardSource::Ownself;
    }
};

// The result of a finished game. `game` and `total_win` are 0 for a lost game.
struct GinJiesuanResultData {
    GinJiesuanResultData() { ENGINE_SLOT_CTOR(GinJiesuanResultData); }

    int32_t game = 0;
    int32_t jackpot = 0;
    int32_t total_win = 0;
    bool isWin = false;
    int32_t selfTotalPoint = 0;
    int32_t opTotalPoint = 0;
    common::PlayerInfo opInfo;
};

}  // namespace poke
