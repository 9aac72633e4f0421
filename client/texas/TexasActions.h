#pragma once

#include <cstdint>

namespace poke {

// The table events under which the hold'em table's deferred actions are
// kept. eOther is never run as a whole: its slots are run one at a time.
namespace eTexasActionName {
inline constexpr int32_t eTurnBegin = 0;
inline constexpr int32_t eGameOver = 1;
inline constexpr int32_t eOther = 2;
inline constexpr int32_t eBigTurnBegin = 3;
inline constexpr int32_t eBigTurnEnd = 4;
inline constexpr int32_t eLocalTurnBetDown = 5;
inline constexpr int32_t eGameQuit = 6;
inline constexpr int32_t eGameSettle = 7;
inline constexpr int32_t eServerTurnBetDown = 8;
inline constexpr int32_t eNotifyBegin = 9;
inline constexpr int32_t eGameBegin = 10;
inline constexpr int32_t eAutoBuyIn = 11;
}  // namespace eTexasActionName

// The slots of one event; per-seat slots are computed from a screen seat.
namespace eTexasActionPos {
inline constexpr int32_t eTurnMove = 0;
inline constexpr int32_t eCardLight = 1;
inline constexpr int32_t eObDark = 2;
inline constexpr int32_t eDealer = 3;
inline constexpr int32_t eTurnTime = 4;
inline constexpr int32_t eCreateTurnState = 5;
inline constexpr int32_t eMoveTurnState = 6;
inline constexpr int32_t eDealingCard = 7;
inline constexpr int32_t eTweenKill = 8;
inline constexpr int32_t eMarkBigTurnBegin = 9;
inline constexpr int32_t eDeskCardShow = 10;
inline constexpr int32_t eCollectBet = 11;
inline constexpr int32_t eSettleCoinShow = 12;
inline constexpr int32_t eBtnState = 13;
inline constexpr int32_t eTexasCardsInfo = 14;
inline constexpr int32_t eShowMultiSettleAniSeq = 15;
inline constexpr int32_t eQuitGameFunc = 16;
inline constexpr int32_t eTexasRatio = 17;
inline constexpr int32_t eWaitPlaying = 18;
inline constexpr int32_t eQuitGameStaticCall = 19;
inline constexpr int32_t eShowSelfCardsType = 21;
inline constexpr int32_t eFreshAutoBuyIn = 22;
inline constexpr int32_t eShowRatio = 23;
inline constexpr int32_t eShowRatioKill = 24;
inline constexpr int32_t eSliderAudio = 25;
inline constexpr int32_t eHeadPosBegin = 1000;
inline constexpr int32_t eDealCardBegin = 1100;
inline constexpr int32_t eHeadFlameEffectBegin = 1200;

constexpr int32_t GetHeadActionPos(int32_t uiPos) { return eHeadPosBegin + uiPos; }
constexpr int32_t GetDealActionPos(int32_t uiPos) { return eDealCardBegin + uiPos; }
constexpr int32_t GetHeadFlameEffectPos(int32_t uiPos) { return eHeadFlameEffectBegin + uiPos; }
}  // namespace eTexasActionPos

// The stage ids of ePlayStage at a hold'em table.
namespace eTexasStage {
inline constexpr int32_t eEnterGame = 0;
inline constexpr int32_t eDealingCard = 1;
inline constexpr int32_t eShowDeskCard = 2;
inline constexpr int32_t eSettlement = 3;
}  // namespace eTexasStage

// What a head refresh asks for (bits of the head parts).
namespace eTexasFresh {
inline constexpr int32_t kAll = -1;          // every seat
inline constexpr int32_t kSeat = 127;        // image, gold, cards, bet state, marks
inline constexpr int32_t kTurnMarker = 128;
inline constexpr int32_t kStateMarks = 64;
inline constexpr int32_t kTrusteeship = 256;
inline constexpr int32_t kLeft = 383;        // kSeat and the trusteeship mark
}  // namespace eTexasFresh

}  // namespace poke
