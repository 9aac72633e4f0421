#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "client/cards/GinPokeRuleBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A stricter 13-card rule set: a run takes at most one joker standing for
// another card, a set has three or four cards. The sixth output names a
// joker of the group instead of a removable card. Offered to scripts only.
class GinPokeRules : public GinPokeRuleBase {
public:
    GinPokeRules();

    using GinPokeRuleBase::Calc;
    void Calc(std::span<const GinPokeData> datas, bool& isSet, bool& isJoker, bool& isRun, bool& isPure,
              int32_t& changeJoker) override;

    void CheckRuns(std::span<const GinPokeData> datas, bool& isRun, bool& isPure, int32_t& changeJoker);
    void CheckRuns(std::span<const GinPokeData> datas, bool splitJokers, bool& isRun, bool& isPure, int32_t& changeJoker);
    void CheckRuns(int32_t suit, const std::array<int32_t, 15>& runs, GinPokeList& jokers, bool& isRun, bool& isPure,
                   int32_t& changeJoker);
    void CheckSet(std::span<const GinPokeData> datas, bool& isSet, int32_t& changeJoker);

    static bool IsAllPureJoker(std::span<const GinPokeData> datas);
    static bool IsSameValueSameSuit(std::span<const GinPokeData> datas);
    bool Split2JokerOneJokerInNoJokers(std::span<const GinPokeData> datas);
    // Sorts the list by suit on the way.
    static bool isUniqueSuitAndSameRank(GinPokeList* datas);
    static int32_t FindFirst(std::span<const int32_t> datas, int32_t value);
    static int32_t FindLast(std::span<const int32_t> datas, int32_t value);
    static int32_t IndexOf(std::span<const GinPokeData> datas, int32_t suit, int32_t rank);
    static int32_t SelectIndexOfSuit(std::span<const GinPokeData> datas, int32_t suit);
    static int32_t SortSuit(const GinPokeData& a, const GinPokeData& b) {
        ENGINE_SLOT_STATIC(GinPokeRules, SortSuit, a, b);
        return a.mSuit - b.mSuit;
    }

    // Slot -> rank; 100 is no rank. Scripts may read and change them.
    std::array<int32_t, 15> mRuns1{100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100};
    std::array<int32_t, 15> mRuns2{100, 100, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
    std::array<int32_t, 15> mRunTemps{};

private:
    bool Split(std::span<const GinPokeData> datas, bool splitJokers);

    GinPokeList mNoJokers;
    GinPokeList mJokers;
    GinPokeList mSetScratch_;
};

}  // namespace poke
