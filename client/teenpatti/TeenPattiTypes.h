#pragma once

#include <cstdint>

namespace poke {

// The stages of a table round; their values travel as ePlayStage's extra.
enum class eTeenPattiStage : int32_t {
    eEnterGame = 0,
    eRoundBegin = 1,
    ePlay = 2,
    eSettlement = 3,
    eNextRoundReady = 4,
    eBack2Lobby = 5,
};

// A seat's state in the hand.
enum class PlayerGameType : int32_t {
    Dark = 0,  // blind: cards not seen
    Know = 1,  // seen
    Pack = 2,  // packed or lost a side show
    End = 3,   // hand shown at the end
    ThanCard = 4,
};

// The hand ranking the server reports; the client ranks nothing itself.
enum class eCardsGroupType : int32_t {
    HighCard = 0,
    Pair = 1,
    Color = 2,
    Sequence = 3,
    PureSequence = 4,
    Set = 5,
    Null = 6,
};

// What a head's result mark shows; also the answer to a side-show request.
enum class ResuitFreshType : int32_t {
    ThanCardDefeated = 0,
    LastWin = 1,
};

// The refresh keys of eFreshUI and eForceFreshUI.
enum class eTeenPattiUI : int32_t {
    eDeskBets = 0,
    eHandCards = 1,
    eHandCardsAni = 2,
    eAddBets = 3,
    eThanCard = 4,
    ThanCardFollow = 5,
    eDealingCards = 6,
    eCardsType = 7,
    eForceResult = 8,
    eSettlementFre = 9,
    eFreshSingleCardsGrp = 10,
    eThanCardBrand = 11,
    eRankInfoUpdate = 12,
};

// Five seats at every table, numbered 0 to 4 by the server.
inline constexpr int32_t kTeenPattiSeats = 5;

}  // namespace poke
