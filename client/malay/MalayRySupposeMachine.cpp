/*
 * Splits a hand into jokers, cards by rank and cards by suit, cuts each suit into runs, and
 * matches fixed sequence and set patterns against them. PossibleCalc has InitAlgorithmStructure
 * rebuild the shared tables first; the generators then read those tables and add candidates, and
 * the stored results are replaced once at the end. Candidates are alternatives, so the same card
 * or joker may stand in several. Spare and scratch lists are members reused between searches, so a
 * machine can run only one search at a time.
 */
#include "client/malay/MalayRySupposeMachine.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyTableData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {
namespace {

using V = MalayRyCardValue;
using Cards = MalayRySupposeMachine::Cards;

constexpr size_t kLongestSequence = 13;

// A new key goes to the end, so keys keep the order in which the hand first shows them. The
// reference points into the map and may die with the next new key.
template <typename Take>
Cards& Bucket(MalayRySupposeMachine::Map& map, int32_t key, Take take) {
    for (auto& [k, list] : map) {
        if (k == key) return list;
    }
    map.push_back({key, take()});
    return map.back().second;
}

// Ranks one apart, or an ace and a king; copies of one rank are not.
bool Consecutive(int32_t a, int32_t b) {
    const int32_t d = a > b ? a - b : b - a;
    return d == 1 || d == 12;
}

std::vector<int32_t> Values(const Cards& cards) {
    std::vector<int32_t> out;
    out.reserve(cards.size());
    for (const GinPokeData& c : cards) out.push_back(c.mValue);
    return out;
}

const MalayRySequence* AsSequence(const MalayRyItemPtr& item) {
    if (item->GetGroupType() != eMalayRyTabGroupEnum::eSequence) return nullptr;
    return dynamic_cast<const MalayRySequence*>(item.get());
}

// An overlong sequence is dropped whole, not trimmed. With A, 2, 3 on the table, and 4 to K plus
// an ace in hand, 3 + 10 + 1 = 14 cards, so nothing is added.
void AddSequence(MalayRyResults& out, int32_t index, std::vector<int32_t> cards) {
    // No sequence runs past 13 cards (a group with its ace at one end taking a second ace).
    if (cards.size() > kLongestSequence) return;
    out.Add(index, std::make_shared<MalayRySequence>(std::move(cards), index, ""));
}

void Append(MalayRyResults& to, const MalayRyResults& from) {
    for (const auto& [index, list] : from.Entries()) {
        for (const auto& item : list) to.Add(index, item);
    }
}

}  // namespace

// Without table data the old results are cleared, so plays found for an earlier hand do not
// linger.
void MalayRySupposeMachine::PossibleCalc(bool isFirstTurn) {
    ENGINE_SLOT_OVERLOAD(MalayRySupposeMachine, PossibleCalc, "(bool)", isFirstTurn);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (data == nullptr) {
        CustomDebug::LogError("failed to search the hand: no Malay table");
        mSupposeResults_.clear();
        return;
    }
    PossibleCalc(isFirstTurn, data->mHandCard.mClientCards, data->mTable);
}

// Under the first-turn rule only new sequences from the hand count, and joker ones are tried only
// when no joker-free one exists; table groups and sets stay out. Otherwise the families are
// collected apart and joined at the end, so that joker sets can depend on whether a plain set was
// found.
void MalayRySupposeMachine::PossibleCalc(bool isFirstTurn, const std::vector<int32_t>& hand,
                                         const MalayRyTableData& table) {
    ENGINE_SLOT_OVERLOAD(MalayRySupposeMachine, PossibleCalc, "(bool,vector<int32_t>,MalayRyTableData)", isFirstTurn, hand, table);
    const bool firstTurnRule = isFirstTurn && V::LocalServerSetting() < 0.f;
    // Must come first: hasJoker and the generators read the tables this call fills.
    InitAlgorithmStructure(hand);
    // A full table has no slot for a new group.
    const int32_t newIndex = table.GetNewGroupIndex();
    const bool canAdd = newIndex < MalayRyTableData::kSlotCount;
    const bool hasJoker = !mJokerLst.empty();

    MalayRyResults results;
    if (firstTurnRule) {
        if (canAdd) {
            PureSequenceCalcOutJokerOnlyHandCards(newIndex, results);
            if (results.empty() && hasJoker) PureSequenceCalcWithJokerOnlyHandCards(newIndex, results);
        }
        mSupposeResults_ = std::move(results);
        return;
    }

    InnerMatchData pure;
    InnerMatchData joker;
    InnerMatchData sets;
    if (canAdd) PureSequenceCalcOutJokerOnlyHandCards(newIndex, pure._handTabs);
    PureSequenceCalcOutJokerOnlyStickCards(table, pure._stickTabs);
    if (hasJoker) {
        if (canAdd) PureSequenceCalcWithJokerOnlyHandCards(newIndex, joker._handTabs);
        PureSequenceCalcWithJokerOnlyStickCards(table, joker._stickTabs);
    }
    if (canAdd) SetCalcOutJokerOnlyHandCards(newIndex, sets._handTabs);
    SetCalcOutJokerOnlyStickCards(table, sets._stickTabs);
    // Jokers go into a set only when there is no plain set, neither a new one nor an addition to a
    // table set. With 7, 7, 7, 9, 9 and a joker, the 9s get no joker set.
    if (sets._handTabs.empty() && sets._stickTabs.empty() && hasJoker && canAdd) {
        SetCalcWithJokerOnlyHandCards(newIndex, sets._handTabs);
    }
    for (InnerMatchData* m : {&pure, &joker, &sets}) m->_count = m->_handTabs.size() + m->_stickTabs.size();

    // Table groups first, the new group last; per group the joker-free
    // sequences, then the one-joker ones, then sets.
    Append(results, pure._stickTabs);
    Append(results, joker._stickTabs);
    Append(results, sets._stickTabs);
    Append(results, pure._handTabs);
    Append(results, joker._handTabs);
    Append(results, sets._handTabs);
    mSupposeResults_ = std::move(results);
}

// Hands out an emptied spare list with its memory, or a new one if none is left;
// InitAlgorithmStructure collects it again from the tables.
MalayRySupposeMachine::Cards MalayRySupposeMachine::TakeCards() {
    ENGINE_SLOT(MalayRySupposeMachine, TakeCards);
    if (spareCards_.empty()) return {};
    Cards cards = std::move(spareCards_.back());
    spareCards_.pop_back();
    return cards;
}

std::vector<MalayRySupposeMachine::InneraMidderData> MalayRySupposeMachine::TakeRuns() {
    ENGINE_SLOT(MalayRySupposeMachine, TakeRuns);
    if (spareRuns_.empty()) return {};
    std::vector<InneraMidderData> runs = std::move(spareRuns_.back());
    spareRuns_.pop_back();
    return runs;
}

// Files the cards by rank and by suit, then divides each suit into runs in two ways. Part runs
// break at a repeated rank, whole runs do not: 4, 5, 5, 6 gives the parts 4-5 and 5-6, but the
// wholes 4-5-6 and a lone 5.
void MalayRySupposeMachine::InitAlgorithmStructure(const std::vector<int32_t>& hand) {
    ENGINE_SLOT(MalayRySupposeMachine, InitAlgorithmStructure, hand);
    // Last search's lists go back to the spares, emptied, keeping their room.
    auto keep = [this](Cards& cards) {
        cards.clear();
        spareCards_.push_back(std::move(cards));
    };
    for (Map* map : {&mRankDic, &mSuitDic}) {
        for (auto& entry : *map) keep(entry.second);
        map->clear();
    }
    for (Runs* runs : {&mStraightAssBySuitPart, &mStraightAssBySuitWhole}) {
        for (auto& entry : *runs) {
            // The inner card lists must be saved before the run list is cleared, or their memory
            // would be freed with it.
            for (InneraMidderData& run : entry.second) keep(run._mDatas);
            entry.second.clear();
            spareRuns_.push_back(std::move(entry.second));
        }
        runs->clear();
    }
    mJokerLst.clear();
    auto take = [this] { return TakeCards(); };
    for (int32_t v : hand) {
        GinPokeData card(v, -1);
        // Suit 0 marks a joker. It enters neither table, so the rank and suit lists hold no
        // jokers.
        if (card.mSuit == 0) {
            mJokerLst.push_back(card);
            continue;
        }
        Bucket(mRankDic, card.mRank, take).push_back(card);
        Bucket(mSuitDic, card.mSuit, take).push_back(card);
    }
    // Sorting has to precede the division into runs, which compares neighbours only. The searches
    // at a table group's ends rely on this order too.
    for (auto& [suit, list] : mSuitDic) {
        // Stable: two copies of one card keep their hand order.
        std::stable_sort(list.begin(), list.end(),
                         [](const GinPokeData& l, const GinPokeData& r) { return l.mRank < r.mRank; });
        mStraightAssBySuitPart.push_back({suit, TakeRuns()});
        InnerCalcStraight(list, mStraightAssBySuitPart.back().second);
        // The first copy of each rank makes the whole runs; further copies stand alone.
        firsts_.clear();
        for (const GinPokeData& card : list) {
            const bool seen = std::any_of(firsts_.begin(), firsts_.end(),
                                          [&](const GinPokeData& f) { return f.mRank == card.mRank; });
            if (!seen) firsts_.push_back(card);
        }
        mStraightAssBySuitWhole.push_back({suit, TakeRuns()});
        std::vector<InneraMidderData>& whole = mStraightAssBySuitWhole.back().second;
        InnerCalcStraight(firsts_, whole);
        size_t first = 0;
        for (const GinPokeData& card : list) {
            // Both lists are in the same order, so one index follows along. For 5, 5, 6 the first
            // 5 matches, the second is compared with the 6 and becomes a run of its own, then the
            // 6 matches.
            if (first < firsts_.size() && firsts_[first].mValue == card.mValue) {
                ++first;
                continue;
            }
            Cards alone = TakeCards();
            alone.push_back(card);
            whole.push_back({std::move(alone), card, card});
        }
    }
}

// Grows the last run while the next card is consecutive to its highest, otherwise starts a new
// one. A repeated rank has distance 0 and so starts one too. If a suit holds just an ace and a
// king, they form one run with the ace in front.
void MalayRySupposeMachine::InnerCalcStraight(const Cards& sorted, std::vector<InneraMidderData>& runs) {
    ENGINE_SLOT(MalayRySupposeMachine, InnerCalcStraight, sorted, runs);
    runs.clear();
    for (const GinPokeData& card : sorted) {
        if (runs.empty() || !Consecutive(runs.back()._maxData.mRank, card.mRank)) {
            Cards cards = TakeCards();
            cards.push_back(card);
            runs.push_back({std::move(cards), card, card});
            continue;
        }
        runs.back()._mDatas.push_back(card);
        runs.back()._maxData = card;
    }
    if (runs.empty()) return;
    // Ace high: the suit's first ace also closes a last run that reaches the king.
    InneraMidderData& last = runs.back();
    const bool lastHasAce = std::any_of(last._mDatas.begin(), last._mDatas.end(),
                                        [](const GinPokeData& c) { return c.mRank == 1; });
    // The ace is added, not moved: A, 5, Q, K gives the runs A, 5 and Q-K-A. A last run that
    // already holds an ace, such as A to K, is left alone.
    if (sorted.front().mRank == 1 && sorted.back().mRank == 13 && last._mDatas.size() <= 12 && !lastHasAce) {
        last._mDatas.push_back(sorted.front());
        last._maxData = sorted.front();
    }
}

// Null when the hand has no card of the suit. A list that exists has at least one card, and the
// pointer holds until the tables are rebuilt.
const Cards* MalayRySupposeMachine::SuitCards(int32_t suit) const {
    ENGINE_SLOT(MalayRySupposeMachine, SuitCards, suit);
    for (const auto& [s, list] : mSuitDic) {
        if (s == suit) return &list;
    }
    return nullptr;
}

// Encodes the hand's first joker to stand for the given card. Needs a joker in hand, which
// PossibleCalc checks before it calls the joker generators.
int32_t MalayRySupposeMachine::Joker(int32_t suit, int32_t rank) const {
    ENGINE_SLOT(MalayRySupposeMachine, Joker, suit, rank);
    return V::WithRepresent(mJokerLst.front().mValue, V::Make(suit, rank));
}

// Walks the suit from its highest card down, then turns the chain round to ascending order. For
// group 7, 8, 9 and 3, 5, 6, 6 in hand, one 6 is taken, the other is not the wanted 5, then the 5
// is taken, and 3 is not 4: the chain is 5, 6.
void MalayRySupposeMachine::GetMinOrderPartDatas(const MalayRyTableItem& group, Cards& chain) const {
    ENGINE_SLOT(MalayRySupposeMachine, GetMinOrderPartDatas, group, chain);
    chain.clear();
    const int32_t low = V::RealRank(group.Cards().front());
    const Cards* list = SuitCards(V::RealSuit(group.Cards().front()));
    if (low == 1 || list == nullptr) return;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        const int32_t want = chain.empty() ? low - 1 : chain.back().mRank - 1;
        if (it->mRank == want) chain.push_back(*it);
    }
    std::reverse(chain.begin(), chain.end());
}

// Group 4, 5, 6 with 7, 8, 8, 10 in hand gives 7, 8: the second 8 is passed over because 9 is
// wanted, and 10 does not fit either. Nothing follows an ace at the high end.
void MalayRySupposeMachine::GetMaxOrderPartDatas(const MalayRyTableItem& group, Cards& chain) const {
    ENGINE_SLOT(MalayRySupposeMachine, GetMaxOrderPartDatas, group, chain);
    chain.clear();
    const int32_t high = V::RealRank(group.Cards().back());
    const Cards* list = SuitCards(V::RealSuit(group.Cards().back()));
    if (high == 1 || list == nullptr) return;
    // The suit's cards in rank order, its first ace once more after the king.
    const size_t n = list->size() + (list->front().mRank == 1 ? 1 : 0);
    // The index wraps to the ace at position 0 for one extra step, so a chain can run up to the
    // king and close with the ace in one pass. After a group that ends in a king, that ace matches
    // on the first step, and the loop stops there instead of running on into the low cards.
    for (size_t i = 0; i < n; ++i) {
        const GinPokeData& card = (*list)[i % list->size()];
        const int32_t want = V::RankAbove(chain.empty() ? high : chain.back().mRank);
        if (card.mRank != want) continue;
        chain.push_back(card);
        // The ace after the group's king ends the chain.
        if (chain.size() == 1 && want == 1) break;
    }
}

// Reads the whole runs, so a second copy does not split a sequence. A run is offered at full
// length: 4 to 8 makes one candidate, without its shorter pieces.
void MalayRySupposeMachine::PureSequenceCalcOutJokerOnlyHandCards(int32_t newIndex, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRySupposeMachine, PureSequenceCalcOutJokerOnlyHandCards, newIndex, out);
    for (const auto& [suit, runs] : mStraightAssBySuitWhole) {
        for (const InneraMidderData& run : runs) {
            if (run._mDatas.size() >= 3) AddSequence(out, newIndex, Values(run._mDatas));
        }
    }
}

// The two ends make separate candidates: with 5, 6, 7 on the table, 4 and 8 in hand give 4 to 7
// and 5 to 8, not 4 to 8.
void MalayRySupposeMachine::PureSequenceCalcOutJokerOnlyStickCards(const MalayRyTableData& table,
                                                                   MalayRyResults& out) const {
    ENGINE_SLOT(MalayRySupposeMachine, PureSequenceCalcOutJokerOnlyStickCards, table, out);
    for (const auto& [slot, item] : table.GetExistedGroups()) {
        const MalayRySequence* group = AsSequence(item);
        if (group == nullptr || group->Cards().empty() || group->Cards().size() > 12) continue;
        GetMinOrderPartDatas(*group, chain_);
        if (!chain_.empty()) {
            std::vector<int32_t> cards = Values(chain_);
            cards.insert(cards.end(), group->Cards().begin(), group->Cards().end());
            AddSequence(out, slot, std::move(cards));
        }
        // Overwrites the same scratch chain, so the low-end cards have to be copied out before
        // this.
        GetMaxOrderPartDatas(*group, chain_);
        if (!chain_.empty()) {
            std::vector<int32_t> cards = group->GetDatas();
            for (const GinPokeData& c : chain_) cards.push_back(c.mValue);
            AddSequence(out, slot, std::move(cards));
        }
    }
}

// A two-card part run gets the joker at an open end: 7, 8 becomes 6-7-8 or 7-8-9. Two neighbouring
// runs with one rank missing between them get it in the gap: 4, 5 and 7 become 4-5-6-7, with the
// joker as 6.
void MalayRySupposeMachine::PureSequenceCalcWithJokerOnlyHandCards(int32_t newIndex, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRySupposeMachine, PureSequenceCalcWithJokerOnlyHandCards, newIndex, out);
    for (const auto& [suit, runs] : mStraightAssBySuitPart) {
        for (const InneraMidderData& run : runs) {
            if (run._mDatas.size() != 2) continue;
            const GinPokeData& a = run._mDatas[0];
            const GinPokeData& b = run._mDatas[1];
            // None below an ace.
            if (a.mRank != 1) AddSequence(out, newIndex, {Joker(suit, a.mRank - 1), a.mValue, b.mValue});
            // None above an ace that closes a run, nor above A..K.
            const bool aceClosed = b.mRank == 1 && a.mRank != 1;
            const bool whole = a.mRank == 1 && b.mRank == 13;
            // So K, A is offered only with a queen below, A, 2 only with a 3 above, and A, K with
            // neither.
            if (!aceClosed && !whole) AddSequence(out, newIndex, {a.mValue, b.mValue, Joker(suit, V::RankAbove(b.mRank))});
        }
    }
    for (const auto& entry : mStraightAssBySuitPart) {
        const int32_t suit = entry.first;
        const std::vector<InneraMidderData>& runs = entry.second;
        auto bridge = [&](const InneraMidderData& front, const InneraMidderData& next) {
            std::vector<int32_t> cards = Values(front._mDatas);
            cards.push_back(Joker(suit, V::RankAbove(front._maxData.mRank)));
            for (const GinPokeData& c : next._mDatas) cards.push_back(c.mValue);
            AddSequence(out, newIndex, std::move(cards));
        };
        for (size_t i = 0; i + 1 < runs.size(); ++i) {
            if (runs[i + 1]._minData.mRank - runs[i]._maxData.mRank == 2) bridge(runs[i], runs[i + 1]);
        }
        // A last run up to the queen and a lone ace meet over a king: J, Q and A become J-Q-K-A.
        // The ace must be alone, for a run A, 2 would carry the sequence on past it.
        if (runs.size() >= 2 && runs.front()._mDatas.size() == 1 && runs.front()._minData.mRank == 1 &&
            runs.back()._maxData.mRank == 12) {
            bridge(runs.back(), runs.front());
        }
    }
}

// Extends a table sequence by two places, the joker next to the group and a hand card beyond it:
// 5, 6, 7 takes a 3 with the joker as 4, or a 9 with the joker as 8. Only cards that stand alone
// in the whole runs are used, extra copies included.
void MalayRySupposeMachine::PureSequenceCalcWithJokerOnlyStickCards(const MalayRyTableData& table,
                                                                    MalayRyResults& out) const {
    ENGINE_SLOT(MalayRySupposeMachine, PureSequenceCalcWithJokerOnlyStickCards, table, out);
    lone_.clear();
    for (const auto& [suit, runs] : mStraightAssBySuitWhole) {
        for (const InneraMidderData& run : runs) {
            if (run._mDatas.size() == 1) lone_.push_back(run._mDatas.front());
        }
    }
    auto findLone = [&](int32_t suit, int32_t rank) -> const GinPokeData* {
        for (const GinPokeData& c : lone_) {
            if (c.mSuit == suit && c.mRank == rank) return &c;
        }
        return nullptr;
    };
    for (const auto& [slot, item] : table.GetExistedGroups()) {
        const MalayRySequence* group = AsSequence(item);
        if (group == nullptr || group->Cards().empty() || group->Cards().size() > 12) continue;
        const int32_t suit = group->GetEleSuit();
        const int32_t first = V::RealRank(group->Cards().front());
        const int32_t last = V::RealRank(group->Cards().back());
        if (first >= 3) {
            if (const GinPokeData* card = findLone(suit, first - 2)) {
                std::vector<int32_t> cards{card->mValue, Joker(suit, first - 1)};
                cards.insert(cards.end(), group->Cards().begin(), group->Cards().end());
                AddSequence(out, slot, std::move(cards));
            }
        }
        // A king or an ace on top has no room for two more cards. The 12-card group A to Q passes
        // this check, but joker and ace would make it 14, and AddSequence drops that.
        if (last >= 2 && last <= 12) {
            // Above a queen, the ace.
            if (const GinPokeData* card = findLone(suit, last == 12 ? 1 : last + 2)) {
                std::vector<int32_t> cards = group->GetDatas();
                cards.push_back(Joker(suit, last + 1));
                cards.push_back(card->mValue);
                AddSequence(out, slot, std::move(cards));
            }
        }
    }
}

// Suits play no part: all held cards of a rank go into one set, so four 9s make a single candidate
// of four.
void MalayRySupposeMachine::SetCalcOutJokerOnlyHandCards(int32_t newIndex, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRySupposeMachine, SetCalcOutJokerOnlyHandCards, newIndex, out);
    for (const auto& [rank, cards] : mRankDic) {
        if (cards.size() >= 3) out.Add(newIndex, std::make_shared<MalayRySet>(Values(cards), newIndex, ""));
    }
}

// Adds all held cards of the set's rank at once: two matching cards make one candidate with both,
// not one for each.
void MalayRySupposeMachine::SetCalcOutJokerOnlyStickCards(const MalayRyTableData& table, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRySupposeMachine, SetCalcOutJokerOnlyStickCards, table, out);
    for (const auto& [slot, item] : table.GetExistedGroups()) {
        if (item->GetGroupType() != eMalayRyTabGroupEnum::eSet || item->Cards().empty()) continue;
        const int32_t rank = V::RealRank(item->Cards().front());
        for (const auto& [r, cards] : mRankDic) {
            if (r != rank) continue;
            std::vector<int32_t> all = item->GetDatas();
            for (const GinPokeData& c : cards) all.push_back(c.mValue);
            out.Add(slot, std::make_shared<MalayRySet>(std::move(all), slot, ""));
        }
    }
}

// Runs only when no rank has three cards in hand, so each rank here has one or two. Pairs take one
// joker, and while there is a pair, single cards are not tried. Without pairs a single card needs
// two jokers: a 9 is joined by two jokers standing for it.
void MalayRySupposeMachine::SetCalcWithJokerOnlyHandCards(int32_t newIndex, MalayRyResults& out) const {
    ENGINE_SLOT(MalayRySupposeMachine, SetCalcWithJokerOnlyHandCards, newIndex, out);
    const bool pairs = std::any_of(mRankDic.begin(), mRankDic.end(), [](const auto& e) { return e.second.size() == 2; });
    if (pairs) {
        for (const auto& [rank, cards] : mRankDic) {
            if (cards.size() != 2) continue;
            std::vector<int32_t> set = Values(cards);
            set.push_back(V::WithRepresent(mJokerLst.front().mValue, cards.front().mValue));
            out.Add(newIndex, std::make_shared<MalayRySet>(std::move(set), newIndex, ""));
        }
        return;
    }
    if (mJokerLst.size() < 2) return;
    for (const auto& [rank, cards] : mRankDic) {
        if (cards.size() != 1) continue;
        const int32_t card = cards.front().mValue;
        std::vector<int32_t> set{card, V::WithRepresent(mJokerLst[0].mValue, card),
                                 V::WithRepresent(mJokerLst[1].mValue, card)};
        out.Add(newIndex, std::make_shared<MalayRySet>(std::move(set), newIndex, ""));
    }
}

}  // namespace poke
