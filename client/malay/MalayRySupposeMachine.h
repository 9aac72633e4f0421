#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/Singleton.h"
#include "client/malay/MalayRyResults.h"
#include "client/malay/MalayRyTableItem.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class MalayRyTableData;

// The play search: the plays the whole hand can make now, in fixed patterns
// (at most one joker in a sequence, two in a set), for the hints and the
// automatic fold.
class MalayRySupposeMachine : public Singleton<MalayRySupposeMachine> {
    friend class Singleton<MalayRySupposeMachine>;

public:
    using Cards = std::vector<GinPokeData>;
    using Map = std::vector<std::pair<int32_t, Cards>>;

    // The candidates of one pattern family: for a new group and for table groups.
    struct InnerMatchData {
        MalayRyResults _handTabs;
        MalayRyResults _stickTabs;
        size_t _count = 0;
        size_t Count() const {
            ENGINE_SLOT(MalayRySupposeMachine::InnerMatchData, Count);
             return _count; }
    };
    // One run of one suit.
    struct InneraMidderData {
        Cards _mDatas;
        GinPokeData _minData;
        GinPokeData _maxData;
    };
    struct InnerPerItem {
        GinPokeData mData;
    };
    using Runs = std::vector<std::pair<int32_t, std::vector<InneraMidderData>>>;

    // The round's shown hand against its client table; replaces mSupposeResults.
    void PossibleCalc(bool isFirstTurn);
    void PossibleCalc(bool isFirstTurn, const std::vector<int32_t>& hand, const MalayRyTableData& table);
    const MalayRyResults& mSupposeResults() const {
        ENGINE_SLOT(MalayRySupposeMachine, mSupposeResults);
         return mSupposeResults_; }

    Cards mJokerLst;
    Map mRankDic;
    Map mSuitDic;
    Runs mStraightAssBySuitPart;
    Runs mStraightAssBySuitWhole;

private:
    MalayRySupposeMachine() = default;

    void InitAlgorithmStructure(const std::vector<int32_t>& hand);
    // The runs of one suit's sorted cards, into `runs` (emptied first).
    void InnerCalcStraight(const Cards& sorted, std::vector<InneraMidderData>& runs);

    // The generators, by the pattern they make.
    void PureSequenceCalcOutJokerOnlyHandCards(int32_t newIndex, MalayRyResults& out) const;
    void PureSequenceCalcOutJokerOnlyStickCards(const MalayRyTableData& table, MalayRyResults& out) const;
    void PureSequenceCalcWithJokerOnlyHandCards(int32_t newIndex, MalayRyResults& out) const;
    void PureSequenceCalcWithJokerOnlyStickCards(const MalayRyTableData& table, MalayRyResults& out) const;
    void SetCalcOutJokerOnlyHandCards(int32_t newIndex, MalayRyResults& out) const;
    void SetCalcOutJokerOnlyStickCards(const MalayRyTableData& table, MalayRyResults& out) const;
    void SetCalcWithJokerOnlyHandCards(int32_t newIndex, MalayRyResults& out) const;

    // Hand cards of the group's suit that run on from its low or high end, into `chain`.
    void GetMinOrderPartDatas(const MalayRyTableItem& group, Cards& chain) const;
    void GetMaxOrderPartDatas(const MalayRyTableItem& group, Cards& chain) const;
    const Cards* SuitCards(int32_t suit) const;
    int32_t Joker(int32_t suit, int32_t rank) const;

    MalayRyResults mSupposeResults_;

    // Lists kept between searches so that a warm search allocates only its
    // candidates: emptied card lists and run lists, and scratch lists.
    Cards TakeCards();
    std::vector<InneraMidderData> TakeRuns();
    std::vector<Cards> spareCards_;
    std::vector<std::vector<InneraMidderData>> spareRuns_;
    Cards firsts_;
    mutable Cards chain_;
    mutable Cards lone_;
};

}  // namespace poke
