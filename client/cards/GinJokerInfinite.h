#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "client/cards/GinPokeRuleBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The live 13-card rule set: runs of one suit and sets of one rank, each with
// any number of jokers (printed, or wild by the record's own joker rank).
class GinJokerInfinite : public GinPokeRuleBase {
public:
    GinJokerInfinite();

    using GinPokeRuleBase::Calc;
    void Calc(std::span<const GinPokeData> datas, bool& isSet, bool& isJoker, bool& isRun, bool& isPure,
              int32_t& invalidCard) override;
    std::optional<GinPokeList> GroupCalc(const GinPokeList& _groupData, bool& _isInvalid) override;
    std::optional<std::vector<GinPokeList>> CombineCards(const GinPokeList& allCardsList,
                                                         const std::vector<GinPokeList>& PreGroupList) override;
    std::optional<std::vector<GinPokeList>> NewRuleCombine(const GinPokeList& allCardsList,
                                                           const std::vector<GinPokeList>& PreGroupList) override;

    void CheckRun(std::span<const GinPokeData> datas, bool& isRun, bool& isPure, int32_t& invalidCard);
    void CheckSet(std::span<const GinPokeData> datas, bool& isSet, int32_t& invalidCard);
    static bool isAllJoker(std::span<const GinPokeData> datas);
    void SplitWhildJoker_Joker(std::span<const GinPokeData> datas);

    // Rank mask: bit r is slot r; slot 1 the ace low, 14 the ace high.
    void CalcBitInfo(std::span<const GinPokeData> datas, int32_t& v, int32_t& normalSuit, int32_t& normalMin,
                     int32_t& normalMax, int32_t& countA);
    static void GetMinZero(int32_t countA, int32_t& v, int32_t& min, int32_t& max);
    static bool IsPureCheck(std::span<const GinPokeData> jokers, int32_t suit, int32_t& v, int32_t& min, int32_t& max);
    static bool SetA(int32_t& v, int32_t& min, int32_t& max);
    static bool SetAA(int32_t& v, int32_t& min, int32_t& max);
    static bool BitSetWithCheck(int32_t bit, int32_t& v, int32_t& min, int32_t& max);
    static bool safeSetBit(int32_t& v, int32_t bit);
    static void SetBit(int32_t& v, int32_t bit) {
        ENGINE_SLOT_STATIC(GinJokerInfinite, SetBit, v, bit);
        v |= 1 << bit;
    }
    static int32_t BitValue(int32_t v, int32_t bit) {
        ENGINE_SLOT_STATIC(GinJokerInfinite, BitValue, v, bit);
        return v & (1 << bit);
    }
    static int32_t BitZeroCount(int32_t v, int32_t min, int32_t max);
    static int32_t GetACount(std::span<const GinPokeData> datas);
    // Simpler run test over normal cards already in ascending order (an ace
    // in last place counts as 14); not used by the validation above.
    static void CheckNormalRuns(std::span<const GinPokeData> nojokers, std::span<const GinPokeData> jokers,
                                bool& isRun, bool& isPure, int32_t& invalidCard);
    static void ChangeFirst2Last(GinPokeList& list);

    // Display order steps.
    GinPokeList SortSetDataInner(const GinPokeList& _dataList);
    GinPokeList SortGroupDataInner(const GinPokeList& _dataList);
    std::optional<GinPokeList> InnerSort(const GinPokeList& _jokList, const GinPokeList& _norList, bool _isAscending);

    int32_t tagNum = 1;

    // Steps of the by-order regrouping (on the fields below).
    void ClearNewRulesList();
    void CheckNewSameRankAndSameSuit();
    bool CheckIsSameRankAndIsSameSuit(int32_t num) const;
    void CheckNewSequence(int32_t firstNotJokerPos);
    void TheLatterOneMoreThanFormer(int32_t i);
    void TheABackK(int32_t i);
    void NextIsJoker(int32_t i);
    void ReverseCheck(int32_t i);
    void CheckNewSet();
    void SetNewRuleGroup(int32_t from, int32_t to);

    // Steps of the by-suit regrouping (on the fields below).
    void ClearCombineList();
    void SortList(GinPokeList& cardsList, bool justSort);
    void CardsPureComobine();
    void CheckPureCombine(GinPokeList& sameColorCardsList);
    void UnSequenceGetIn();
    static bool CheckIs2AndA(const GinPokeList& cardsList);
    void CheckTheRestNormalCardsIn(GinPokeList& sameColorCardsList);
    void CardsImPureComobine();
    void CheckImpureCombine(GinPokeList& sameColorCardsList);
    void CheckRestCanSet();
    void CheckTwoMoreJokerImpure(GinPokeList& sameColorCardsList);
    void CheckTwoMoreJokerSet(GinPokeList& sameColorCardsList);
    void GetRestList();
    void CheckLeftJokerCanSetIn();
    void PutTheLeftJokerIn();
    void SetFinalList();
    void SetNewCardsList(const GinPokeList& groupedList);
    void InsertInGroup(size_t PosInNewCardsList, size_t groupPos, const GinPokeData& card);

private:
    bool IsCombineJoker(const GinPokeData& c) const {
        ENGINE_SLOT(GinJokerInfinite, IsCombineJoker, c);
        return c.mRank == JokerNum || c.mSuit == 0;
    }
    bool IsRun(std::span<const GinPokeData> cards);
    GinPokeData TakeLastJoker();
    bool StaysMeld(size_t PosInNewCardsList, size_t groupPos, const GinPokeData& card);
    std::array<GinPokeList*, 4> SuitLists() {
        ENGINE_SLOT(GinJokerInfinite, SuitLists);
        return {&clubCards, &diamondCards, &spadebCards, &heartCards};
    }
    // Each recorded group's stretch of newCardsList: its group list (or none) and length.
    std::vector<std::pair<GinPokeList*, size_t>> mStretches_;

    GinPokeList mWildJoker_;
    GinPokeList mPureJoker_;

    // By-suit regrouping.
    int32_t JokerNum = 0;
    GinPokeList clubCards, diamondCards, spadebCards, heartCards, jokerCards, newCardsList;
    GinPokeList Group1, Group2, Group3, Group4, Group5;
    std::vector<GinPokeList> finalList;

    // By-order regrouping.
    GinPokeList newNewCardsList;
    std::vector<int32_t> tagList, rankList, suitList;
    std::vector<GinPokeList> newFinalList;
};

}  // namespace poke
