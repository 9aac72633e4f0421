/*
 * Works out the groups a selection of hand cards can form, either as a new group or added to one
 * on the table, and the positions of cards laid out in a row. PossibleCalc first sorts the
 * selection into jokers and normal cards, kept in members that the later steps read. It then tries
 * sequences and sets against the hand alone and against each table group. Sequences are rebuilt as
 * a chain from the lowest card up, with jokers filling gaps and any left over extending one end.
 */
#include "client/malay/MalayRummyCalcator.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyTableData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {
namespace {

using V = MalayRyCardValue;

template <typename Map>
std::vector<GinPokeData>& Bucket(Map& map, int32_t key) {
    // A linear search over key and list pairs, which keeps the keys in the order first seen. A new
    // key gets an empty list, so the number of entries is the number of different ranks or suits.
    for (auto& [k, list] : map) {
        if (k == key) return list;
    }
    map.push_back({key, {}});
    return map.back().second;
}

bool HoldsRank(const std::vector<int32_t>& cards, int32_t rank) {
    // Looks at the real rank, so a joker counts as the card it stands for.
    return std::any_of(cards.begin(), cards.end(), [&](int32_t v) { return V::RealRank(v) == rank; });
}

}  // namespace

void MalayRummyCalcator::PossibleCalc(const std::vector<int32_t>& selected, bool isFirstTurn) {
    ENGINE_SLOT_OVERLOAD(MalayRummyCalcator, PossibleCalc, "(vector<int32_t>,bool)", selected, isFirstTurn);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (data == nullptr) {
        CustomDebug::LogError("failed to check the selection: no Malay table");
        // Old results are dropped, so they can't be taken for an answer to this selection.
        mCalcResults_.clear();
        return;
    }
    PossibleCalc(selected, isFirstTurn, data->mTable);
}

void MalayRummyCalcator::PossibleCalc(const std::vector<int32_t>& selected, bool isFirstTurn,
                                      const MalayRyTableData& table) {
    ENGINE_SLOT_OVERLOAD(MalayRummyCalcator, PossibleCalc, "(vector<int32_t>,bool,MalayRyTableData)", selected, isFirstTurn, table);
    // Against the demo server every turn is a later turn.
    const bool firstTurnRule = isFirstTurn && V::LocalServerSetting() < 0.f;
    // Results are gathered here and moved into the member at the end, which replaces the previous
    // ones as a whole. An empty selection therefore leaves an empty result.
    MalayRyResults results;
    // Must run before the Calc methods, which read the lists and buckets it fills.
    InitAlgorithmStructure(selected);
    if (!selected.empty()) {
        CalcOnlyHand(table.GetNewGroupIndex(), firstTurnRule, results);
        // Under the first-turn rule only a new sequence from the hand is offered: adding to table
        // groups is skipped here and sets are skipped in CalcOnlyHand.
        if (!firstTurnRule) {
            for (const auto& [slot, group] : table.GetExistedGroups()) CalcOnlyStick(*group, results);
        }
    }
    mCalcResults_ = std::move(results);
}

void MalayRummyCalcator::InitAlgorithmStructure(const std::vector<int32_t>& selected) {
    ENGINE_SLOT(MalayRummyCalcator, InitAlgorithmStructure, selected);
    mNormalCardList.clear();
    mJokerList.clear();
    mHandRankDic.clear();
    mHandSuitDic.clear();
    for (int32_t v : selected) {
        // Jokers stay out of the rank and suit buckets, so the bucket counts describe normal cards
        // only. A selection of jokers alone leaves both buckets empty.
        if (V::IsJoker(v)) {
            mJokerList.push_back(v);
            continue;
        }
        GinPokeData card(v, -1);
        mNormalCardList.push_back(card);
        Bucket(mHandRankDic, card.mRank).push_back(card);
        Bucket(mHandSuitDic, card.mSuit).push_back(card);
    }
}

void MalayRummyCalcator::CalcOnlyHand(int32_t newIndex, bool firstTurnRule, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRummyCalcator, CalcOnlyHand, newIndex, firstTurnRule, out);
    // A new group needs at least three cards, jokers included.
    if (mNormalCardList.size() + mJokerList.size() <= 2) return;
    // A full table has no slot for a new group.
    if (newIndex >= MalayRyTableData::kSlotCount) return;
    SequenceCalcOnlyHand(newIndex, out);
    if (!firstTurnRule) SetCalcOnlyHand(newIndex, out);
}

void MalayRummyCalcator::CalcOnlyStick(const MalayRyTableItem& group, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRummyCalcator, CalcOnlyStick, group, out);
    // The group's type decides the rule; a group of any other type adds no result.
    if (group.GetGroupType() == eMalayRyTabGroupEnum::eSequence) SequenceCalcOnlyStick(group, out);
    if (group.GetGroupType() == eMalayRyTabGroupEnum::eSet) SetCalcOnlyStick(group, out);
}

// A cheap filter before chains are built. With onlyHand false, `group` must be non-null and hold a
// card, and `dir` is written; with onlyHand true neither is touched.
bool MalayRummyCalcator::CheckSequenceCondition(bool onlyHand, const MalayRyTableItem* group, eDir* dir) const {
    ENGINE_SLOT(MalayRummyCalcator, CheckSequenceCondition, onlyHand, group, dir);
    const size_t total = mNormalCardList.size() + mJokerList.size();
    const bool oneSuit = mHandSuitDic.size() == 1;
    if (onlyHand) {
        // From the hand alone: at least two normal cards, all of one suit, and 3 to 13 cards with
        // the jokers.
        if (mNormalCardList.size() < 2 || total < 3 || !oneSuit || total > 13) return false;
    } else {
        if (total == 0 || total + group->Cards().size() > 13) return false;
        // The suit is compared only if there is exactly one, as a selection of jokers has none.
        // Mixed suits aren't refused here; IsStriaght turns them down.
        if (oneSuit && mHandSuitDic.front().first != V::RealSuit(group->Cards().front())) return false;
        const int32_t base = V::RealRank(group->Cards().front());
        bool above = false;
        bool below = false;
        for (const GinPokeData& card : mNormalCardList) {
            // An ace can sit at either end of a sequence, so it doesn't decide the side.
            if (card.mRank == 1) continue;
            (card.mRank >= base ? above : below) = true;
        }
        // Chosen cards must lie on one side of the group's first card. For a group 5 6 7, choosing
        // 8 gives eRight and choosing 4 gives eLeft, while 4 and 8 together are refused. Only aces
        // or jokers give eBoth.
        if (above && below) return false;
        *dir = above ? eDir::eRight : below ? eDir::eLeft : eDir::eBoth;
    }
    // A sequence has one card per rank, so two chosen cards of equal rank rule it out. With no
    // normal cards the test passes.
    return std::all_of(mHandRankDic.begin(), mHandRankDic.end(), [](const auto& e) { return e.second.size() == 1; });
}

void MalayRummyCalcator::SequenceCalcOnlyHand(int32_t newIndex, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRummyCalcator, SequenceCalcOnlyHand, newIndex, out);
    eDir dir = eDir::eBoth;
    if (!CheckSequenceCondition(true, nullptr, &dir)) return;
    std::vector<int32_t> cards;
    for (const GinPokeData& card : mNormalCardList) cards.push_back(card.mValue);
    // Only the normal cards are handed over; the jokers are taken from mJokerList while the chain
    // is built.
    for (auto& chain : SequenceDataReBuild(std::move(cards), eDir::eBoth, nullptr)) {
        out.Add(newIndex, std::make_shared<MalayRySequence>(std::move(chain), newIndex, ""));
    }
}

void MalayRummyCalcator::SetCalcOnlyHand(int32_t newIndex, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRummyCalcator, SetCalcOnlyHand, newIndex, out);
    // The single rank bucket also guarantees a normal card, so front() below is valid; jokers
    // alone have no bucket and stop here.
    if (mNormalCardList.size() + mJokerList.size() < 3 || mHandRankDic.size() != 1) return;
    std::vector<int32_t> cards;
    for (const GinPokeData& card : mNormalCardList) cards.push_back(card.mValue);
    const int32_t first = cards.front();
    // Each joker takes the value of the first normal card: 8, 8 and a joker become a set of three
    // 8s.
    for (int32_t joker : mJokerList) cards.push_back(V::WithRepresent(joker, first));
    out.Add(newIndex, std::make_shared<MalayRySet>(std::move(cards), newIndex, ""));
}

void MalayRummyCalcator::SequenceCalcOnlyStick(const MalayRyTableItem& group, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRummyCalcator, SequenceCalcOnlyStick, group, out);
    // Checked before CheckSequenceCondition, which reads the group's first card.
    if (group.Cards().empty()) return;
    eDir dir = eDir::eBoth;
    if (!CheckSequenceCondition(false, &group, &dir)) return;
    std::vector<int32_t> cards = group.GetDatas();
    for (const GinPokeData& card : mNormalCardList) cards.push_back(card.mValue);
    for (auto& chain : SequenceDataReBuild(std::move(cards), dir, &group)) {
        out.Add(group.GetGroupIndex(), std::make_shared<MalayRySequence>(std::move(chain), group.GetGroupIndex(), ""));
    }
}

void MalayRummyCalcator::SetCalcOnlyStick(const MalayRyTableItem& group, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRummyCalcator, SetCalcOnlyStick, group, out);
    if (group.Cards().empty()) return;
    const int32_t rank = V::RealRank(group.Cards().front());
    // Each normal card must have the group's rank. A selection of jokers alone passes, and they
    // take their value from the group's first card.
    for (const GinPokeData& card : mNormalCardList) {
        if (card.mRank != rank) return;
    }
    std::vector<int32_t> cards = group.GetDatas();
    for (const GinPokeData& card : mNormalCardList) cards.push_back(card.mValue);
    const int32_t real = V::Real(group.Cards().front());
    for (int32_t joker : mJokerList) cards.push_back(V::WithRepresent(joker, real));
    out.Add(group.GetGroupIndex(), std::make_shared<MalayRySet>(std::move(cards), group.GetGroupIndex(), ""));
}

std::vector<std::vector<int32_t>> MalayRummyCalcator::SequenceDataReBuild(std::vector<int32_t> cards, eDir dir,
                                                                          const MalayRyTableItem* group) const {
    ENGINE_SLOT(MalayRummyCalcator, SequenceDataReBuild, cards, dir, group);
    std::vector<std::vector<int32_t>> out;
    if (cards.empty()) return out;
    // IsStriaght starts at the front and needs the lowest rank there. Aces sort as 1, so the low
    // reading is tried first.
    std::stable_sort(cards.begin(), cards.end(), [](int32_t l, int32_t r) { return V::RealRank(l) < V::RealRank(r); });
    // Tries one order of the cards with `top` as the rank to reach. If no joker is left the chain
    // is added directly, because SequenceOptimizeByJoker would add the same chain once for each
    // end.
    auto take = [&](const std::vector<int32_t>& list, int32_t top) {
        auto chain = IsStriaght(list, top);
        if (!chain) return;
        if (chain->second.empty()) {
            if (!group || IsPassContainA(group->Cards(), chain->first)) out.push_back(std::move(chain->first));
            return;
        }
        SequenceOptimizeByJoker(chain->first, chain->second, dir, group, out);
    };
    take(cards, V::RealRank(cards.back()));
    // With an ace present the cards are tried again with it moved to the back as rank 14. A, Q, K
    // sorts as 1, 12, 13, which would need ten jokers; as Q, K, A it runs from 12 to 14 with none.
    if (V::RealRank(cards.front()) == 1) {
        std::vector<int32_t> high(cards.begin() + 1, cards.end());
        high.push_back(cards.front());
        take(high, 14);
    }
    return out;
}

std::optional<std::pair<std::vector<int32_t>, std::vector<int32_t>>> MalayRummyCalcator::IsStriaght(
    const std::vector<int32_t>& cards, int32_t top) const {
    ENGINE_SLOT(MalayRummyCalcator, IsStriaght, cards, top);
    // The list must not be empty, as its first card starts the chain. Both lists are copies that
    // shrink as cards are used.
    std::vector<int32_t> rest(cards.begin() + 1, cards.end());
    std::vector<int32_t> jokers = mJokerList;
    std::vector<int32_t> chain{cards.front()};
    // For cards 4 and 6 with one joker, top is 6 and there are two steps: the joker fills 5, then
    // 6 is found, giving 4 5 6 with no joker left.
    const int32_t steps = top - V::RealRank(cards.front());
    for (int32_t i = 0; i < steps; ++i) {
        const int32_t end = chain.back();
        const int32_t rank = V::RankAbove(V::RealRank(end));
        const int32_t suit = V::RealSuit(end);
        auto it = std::find_if(rest.begin(), rest.end(),
                               [&](int32_t v) { return V::RealRank(v) == rank && V::RealSuit(v) == suit; });
        int32_t next = 0;
        if (it != rest.end()) {
            next = *it;
            rest.erase(it);
        } else if (!jokers.empty()) {
            // The joker is stored with the rank and suit it replaces, because the next step reads
            // them back from the end of the chain.
            next = V::WithRepresent(jokers.front(), V::Make(suit, rank));
            jokers.erase(jokers.begin());
        } else {
            return std::nullopt;
        }
        if (!IsValidCard(chain, next)) return std::nullopt;
        chain.push_back(next);
    }
    // Every card has to be used. A card of another suit or a repeated rank remains in `rest` and
    // fails the chain.
    if (!rest.empty()) return std::nullopt;
    return std::make_pair(std::move(chain), std::move(jokers));
}

void MalayRummyCalcator::SequenceOptimizeByJoker(const std::vector<int32_t>& chain, const std::vector<int32_t>& jokers,
                                                 eDir dir, const MalayRyTableItem* group,
                                                 std::vector<std::vector<int32_t>>& out) const {
    ENGINE_SLOT(MalayRummyCalcator, SequenceOptimizeByJoker, chain, jokers, dir, group, out);
    auto passes = [&](const std::vector<int32_t>& candidate) {
        return !group || IsPassContainA(group->Cards(), candidate);
    };
    // All spare jokers go to one end, not split between the two. For 4 5 and one joker this gives
    // 3 4 5 here and 4 5 6 below; eRight skips the first and eLeft the second.
    if (dir != eDir::eRight) {
        std::vector<int32_t> front = chain;
        bool fits = true;
        for (int32_t joker : jokers) {
            const int32_t first = front.front();
            const int32_t card = V::WithRepresent(joker, V::Make(V::RealSuit(first), V::RankBelow(V::RealRank(first))));
            if (!IsValidCard(front, card)) {
                fits = false;
                // Leaves only this loop and not the method, since the back may still have room
                // when the front doesn't.
                break;
            }
            front.insert(front.begin(), card);
        }
        if (fits && passes(front)) out.push_back(std::move(front));
    }
    if (dir == eDir::eLeft) return;
    std::vector<int32_t> back = chain;
    for (int32_t joker : jokers) {
        const int32_t last = back.back();
        const int32_t card = V::WithRepresent(joker, V::Make(V::RealSuit(last), V::RankAbove(V::RealRank(last))));
        if (!IsValidCard(back, card)) return;
        back.push_back(card);
    }
    if (passes(back)) out.push_back(std::move(back));
}

bool MalayRummyCalcator::IsValidCard(const std::vector<int32_t>& chain, int32_t card) {
    ENGINE_SLOT_STATIC(MalayRummyCalcator, IsValidCard, chain, card);
    // A chain of 13 is full. At 12 the next card completes the suit, and the test below must not
    // apply: it would refuse the king after A to Q, where ace and 2 are both present.
    if (chain.size() > 12) return false;
    if (chain.size() == 12) return true;
    const int32_t rank = V::RealRank(card);
    const bool ace = HoldsRank(chain, 1);
    // In a shorter chain the ace can't join both ends: no 2 after Q K A, and no king in front of A
    // 2 3.
    if (ace && rank == 2 && HoldsRank(chain, 13)) return false;
    if (ace && rank == 13 && HoldsRank(chain, 2)) return false;
    return true;
}

bool MalayRummyCalcator::IsPassContainA(const std::vector<int32_t>& group, const std::vector<int32_t>& candidate) {
    ENGINE_SLOT_STATIC(MalayRummyCalcator, IsPassContainA, group, candidate);
    // Matters only if both sides hold an ace: one already on the table must keep its end. A group
    // A 2 3 accepts only candidates that start with the ace, and Q K A only those that end with
    // it.
    if (!HoldsRank(candidate, 1) || !HoldsRank(group, 1)) return true;
    if (V::RealRank(group.front()) == 1) return V::RealRank(candidate.front()) == 1;
    return V::RealRank(group.back()) == 1 && V::RealRank(candidate.back()) == 1;
}

void MalayRyCardsGroupIntervalCalc::InitData(float frameWidth, float cardWidth) {
    ENGINE_SLOT(MalayRyCardsGroupIntervalCalc, InitData, frameWidth, cardWidth);
    mFrameWidth = frameWidth;
    mCardWidth = cardWidth;
}

glm::vec3 MalayRyCardsGroupIntervalCalc::Calc(int32_t index, int32_t count) const {
    ENGINE_SLOT(MalayRyCardsGroupIntervalCalc, Calc, index, count);
    // The centre of the first card, measured from the middle of the frame. InitData has to have
    // set both widths.
    const float left = _rangeOffset + mCardWidth / 2.f - mFrameWidth / 2.f;
    // Up to _fixIntervalRange cards the spacing is constant. The division below needs a count
    // above 1, which this return ensures as long as that limit is at least 1.
    if (count <= _fixIntervalRange) return {left + static_cast<float>(index) * _fixInterval, 0.f, 0.f};
    // Spreads the cards so the last one ends as far from the right edge as the first starts from
    // the left. With a frame of 1000, a card of 100, an offset of 10 and 11 cards, the step is 880
    // / 10 = 88 and the centres run from -440 to 440.
    const float step = (mFrameWidth - 2.f * _rangeOffset - mCardWidth) / static_cast<float>(count - 1);
    return {left + static_cast<float>(index) * step, 0.f, 0.f};
}

}  // namespace poke
