#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace poke {

class RedBlackFightData;

// Why a bet touch did not bet, in the order the checks run.
enum class eRBBetRefusal : int32_t { eNone, eNoTable, eNoChip, eBadArea, eMaxBet, eNoOwnRecord, eGold, eSide };

struct RBBetCheck {
    eRBBetRefusal refusal = eRBBetRefusal::eNone;
    // The localised toast to show; empty when the refusal shows nothing.
    std::string toast;
};

// The rules a single bet passes, and the chip and area touches. The client
// counts nothing of its own bets: the total and the gold change only with the
// server's next per-second totals.
class RedBlackBetRules {
public:
    static constexpr float kToastSeconds = 5.f;

    // The own head's gold covers the selected chip; equal gold passes.
    static bool CanBetCurrentChip(const RedBlackFightData& table);
    // The first blue or red bet fixes the round's side; luck never does.
    static void SetRaiseType(RedBlackFightData& table, int32_t area);
    static bool CanRaiseGold(const RedBlackFightData& table, int32_t area);
    // The checks in order; the side is fixed on the way, as the touch does.
    static RBBetCheck Check(RedBlackFightData& table, int32_t area);

    // A touched chip becomes the kept choice and the selection is shown.
    static void ChipNumberOnClick(int32_t chip);
    // A touched area: the checks, then the own chip flies and the bet is sent.
    // True when the bet was sent.
    static bool AreaOnClick(int32_t area);

    // Sets the own head's thrower to fly one chip; the chip flights install it.
    using OwnThrow = std::function<void(int32_t area, int32_t chip)>;
    static void SetOwnThrow(OwnThrow own);
};

}  // namespace poke
