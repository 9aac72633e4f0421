#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "client/cards/GinPokeData.h"
#include "client/core/Singleton.h"
#include "client/malay/MalayRyResults.h"
#include "client/malay/MalayRyTableItem.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class MalayRyTableData;

// The play checker: every legal placement of exactly the selected cards, as
// a new sequence or set or an extension of a group on the client table.
class MalayRummyCalcator : public Singleton<MalayRummyCalcator> {
    friend class Singleton<MalayRummyCalcator>;

public:
    enum class eDir : int32_t { eLeft = 0, eRight = 1, eBoth = 2 };

    // Replaces mCalcResults; the table is the current round's client copy.
    void PossibleCalc(const std::vector<int32_t>& selected, bool isFirstTurn);
    // Against a given table (the current round's is looked up by the other form).
    void PossibleCalc(const std::vector<int32_t>& selected, bool isFirstTurn, const MalayRyTableData& table);
    const MalayRyResults& mCalcResults() const {
        ENGINE_SLOT(MalayRummyCalcator, mCalcResults);
         return mCalcResults_; }

    // The wrap test: whether `card` may join `chain`.
    static bool IsValidCard(const std::vector<int32_t>& chain, int32_t card);
    // An extension of `group` into `candidate` keeps a table ace at its end.
    static bool IsPassContainA(const std::vector<int32_t>& group, const std::vector<int32_t>& candidate);

    std::vector<GinPokeData> mNormalCardList;
    std::vector<int32_t> mJokerList;
    std::vector<std::pair<int32_t, std::vector<GinPokeData>>> mHandRankDic;
    std::vector<std::pair<int32_t, std::vector<GinPokeData>>> mHandSuitDic;

private:
    MalayRummyCalcator() = default;

    void InitAlgorithmStructure(const std::vector<int32_t>& selected);
    void CalcOnlyHand(int32_t newIndex, bool firstTurnRule, MalayRyResults& out) const;
    void CalcOnlyStick(const MalayRyTableItem& group, MalayRyResults& out) const;
    bool CheckSequenceCondition(bool onlyHand, const MalayRyTableItem* group, eDir* dir) const;
    void SequenceCalcOnlyHand(int32_t newIndex, MalayRyResults& out) const;
    void SetCalcOnlyHand(int32_t newIndex, MalayRyResults& out) const;
    void SequenceCalcOnlyStick(const MalayRyTableItem& group, MalayRyResults& out) const;
    void SetCalcOnlyStick(const MalayRyTableItem& group, MalayRyResults& out) const;
    // The chains that use every card of `cards` and the selected jokers.
    std::vector<std::vector<int32_t>> SequenceDataReBuild(std::vector<int32_t> cards, eDir dir,
                                                          const MalayRyTableItem* group) const;
    // One chain attempt from cards[0] up to rank `top`: the chain and its leftover jokers.
    std::optional<std::pair<std::vector<int32_t>, std::vector<int32_t>>> IsStriaght(const std::vector<int32_t>& cards,
                                                                                    int32_t top) const;
    void SequenceOptimizeByJoker(const std::vector<int32_t>& chain, const std::vector<int32_t>& jokers, eDir dir,
                                 const MalayRyTableItem* group, std::vector<std::vector<int32_t>>& out) const;

    MalayRyResults mCalcResults_;
};

// The table's rule for where the cards of one group stand inside its frame.
class ICardIntervalCalc {
public:
    virtual ~ICardIntervalCalc() = default;
    // The centre of card `index` of `count`, from the frame's centre.
    virtual glm::vec3 Calc(int32_t index, int32_t count) const = 0;
};

// Up to four cards at a fixed step from the left edge; five or more spread
// evenly from 5 units inside the left edge to 5 units inside the right.
class MalayRyCardsGroupIntervalCalc : public ICardIntervalCalc {
public:
    void InitData(float frameWidth, float cardWidth);
    glm::vec3 Calc(int32_t index, int32_t count) const override;

    float mFrameWidth = 0.f;
    float mCardWidth = 0.f;
    float _rangeOffset = 5.f;
    float _fixInterval = 50.f;
    int32_t _fixIntervalRange = 4;
};

}  // namespace poke
