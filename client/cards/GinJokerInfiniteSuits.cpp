// Regrouping of a whole 13-card hand from scratch, suit by suit.
#include <algorithm>
#include <exception>
#include <string>

#include "client/cards/GinJokerInfinite.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Empties the lists that one grouping pass fills, so the next hand starts from nothing.
// mStretches_ has to go together with newCardsList, because its lengths are read as offsets into
// that list.
void GinJokerInfinite::ClearCombineList() {
    ENGINE_SLOT(GinJokerInfinite, ClearCombineList);
    for (GinPokeList* l : {&clubCards, &diamondCards, &spadebCards, &heartCards, &jokerCards, &newCardsList, &Group1,
                           &Group2, &Group3, &Group4, &Group5})
        l->clear();
    finalList.clear();
    mStretches_.clear();
}

// Shortcut over CheckRun for callers that need neither the purity flag nor the invalid value.
bool GinJokerInfinite::IsRun(std::span<const GinPokeData> cards) {
    ENGINE_SLOT(GinJokerInfinite, IsRun, cards);
    bool isRun = false, isPure = false;
    int32_t invalid = -1;
    CheckRun(cards, isRun, isPure, invalid);
    return isRun;
}

// Precondition: jokerCards is not empty, since back() and pop_back() on an empty list are
// undefined. The callers test the count first.
GinPokeData GinJokerInfinite::TakeLastJoker() {
    ENGINE_SLOT(GinJokerInfinite, TakeLastJoker);
    GinPokeData j = jokerCards.back();
    jokerCards.pop_back();
    return j;
}

// Records a finished group in three places that must agree: the flat newCardsList, the first empty
// group, and a stretch with that group's pointer and length. The stretch lets InsertInGroup and
// StaysMeld map a flat position back to its group.
void GinJokerInfinite::SetNewCardsList(const GinPokeList& groupedList) {
    ENGINE_SLOT(GinJokerInfinite, SetNewCardsList, groupedList);
    newCardsList.insert(newCardsList.end(), groupedList.begin(), groupedList.end());
    GinPokeList* target = nullptr;
    for (GinPokeList* g : {&Group1, &Group2, &Group3, &Group4})
        if (g->empty()) {
            target = g;
            break;
        }
    if (!target && Group5.empty()) target = &Group5;
    if (target) *target = groupedList;
    // With all five groups occupied the target is null, yet the length is still recorded;
    // otherwise the offsets of later stretches would come out too small.
    mStretches_.emplace_back(target, groupedList.size());
}

// Inserts the card into the flat list and the owning group, so both stay in step. Two positions
// are needed because a border is ambiguous: with stretches of 3 and 3, position 3 is the end of
// the first group when groupPos is 2, but the start of the second when groupPos is 3.
void GinJokerInfinite::InsertInGroup(size_t PosInNewCardsList, size_t groupPos, const GinPokeData& card) {
    ENGINE_SLOT(GinJokerInfinite, InsertInGroup, PosInNewCardsList, groupPos, card);
    // groupPos is a position of newCardsList inside the stretch that receives the card.
    size_t start = 0;
    for (auto& [group, length] : mStretches_) {
        if (groupPos < start + length) {
            if (group) {
                // Turns the flat position into one inside the group: start 3 and position 5 give
                // 2. The cap keeps the insertion point within the group.
                const size_t at = std::min(PosInNewCardsList - start, group->size());
                group->insert(group->begin() + static_cast<std::ptrdiff_t>(at), card);
            }
            ++length;
            break;
        }
        start += length;
    }
    newCardsList.insert(newCardsList.begin() + static_cast<std::ptrdiff_t>(PosInNewCardsList), card);
}

// Dry run of InsertInGroup: copies the stretch, inserts the card at the same offset and lets Calc
// judge the copy, so a refusal leaves the lists untouched. A groupPos behind the last stretch
// gives false.
bool GinJokerInfinite::StaysMeld(size_t PosInNewCardsList, size_t groupPos, const GinPokeData& card) {
    ENGINE_SLOT(GinJokerInfinite, StaysMeld, PosInNewCardsList, groupPos, card);
    // The rules above assume each group reads from high to low; a group that
    // does not (an ace-low run recorded as ace, two, joker) would take a card
    // that breaks it. A card joins only when its group stays a meld.
    size_t start = 0;
    for (const auto& stretch : mStretches_) {
        const size_t length = stretch.second;
        if (groupPos < start + length) {
            GinPokeList grown(newCardsList.begin() + static_cast<std::ptrdiff_t>(start),
                              newCardsList.begin() + static_cast<std::ptrdiff_t>(start + length));
            grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(PosInNewCardsList - start), card);
            bool isSet = false, isJoker = false, isRun = false, isPure = false;
            int32_t invalid = -1;
            Calc(grown, isSet, isJoker, isRun, isPure, invalid);
            return isRun || isSet;
        }
        start += length;
    }
    return false;
}

// Sorts from high rank to low with aces last. With justSort it stops there; otherwise it goes on
// to prepare the list for CheckPureCombine, which looks at three neighbours at a time, by moving
// an ace to the front and repeated ranks to the tail.
void GinJokerInfinite::SortList(GinPokeList& list, bool justSort) {
    ENGINE_SLOT(GinJokerInfinite, SortList, list, justSort);
    if (list.size() < 2) return;
    std::stable_sort(list.begin(), list.end(), [](const GinPokeData& a, const GinPokeData& b) {
        return (a.mRank == 1 ? 0 : a.mRank) > (b.mRank == 1 ? 0 : b.mRank);
    });
    if (justSort) return;
    // Rotating shifts the cards before i by one, so a second ace slips past the index and stays
    // low: K Q A A becomes A K Q A, one ace for each end. The size test at the top also keeps
    // size() - 1 from wrapping.
    for (size_t i = list.size() - 1; i >= 1; --i)
        if (list[i].mRank == 1) std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i),
                                            list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    // The first card of an equal pair goes to the tail so that it does not interrupt a run: 9 9 8
    // 7 becomes 9 8 7 9. A second pass looks again, as joining the tail can bring equal ranks
    // together.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<bool> moved(list.size(), false);
        for (size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i].mRank == list[i + 1].mRank) moved[i] = true;
        GinPokeList kept, tail;
        for (size_t i = 0; i < list.size(); ++i) (moved[i] ? tail : kept).push_back(list[i]);
        kept.insert(kept.end(), tail.begin(), tail.end());
        list = std::move(kept);
    }
}

// Moves pure runs of three into groups and leaves the other cards in order. Longer runs are not
// sought here: once 10 9 8 is taken out of 10 9 8 7, the 7 waits for UnSequenceGetIn.
void GinJokerInfinite::CheckPureCombine(GinPokeList& list) {
    ENGINE_SLOT(GinJokerInfinite, CheckPureCombine, list);
    if (list.size() < 3) return;
    // Cards are marked now and removed after the loop, because the window points into the storage
    // of list and erasing would shift the indices.
    std::vector<bool> taken(list.size(), false);
    for (size_t i = 0; i + 2 < list.size();) {
        const std::span<const GinPokeData> window(list.data() + i, 3);
        bool isRun = false, isPure = false;
        int32_t invalid = -1;
        CheckRun(window, isRun, isPure, invalid);
        if (isRun && isPure) {
            SetNewCardsList(GinPokeList(window.begin(), window.end()));
            taken[i] = taken[i + 1] = taken[i + 2] = true;
            i += 3;
        } else {
            ++i;
        }
    }
    GinPokeList rest;
    for (size_t i = 0; i < list.size(); ++i)
        if (!taken[i]) rest.push_back(list[i]);
    list = std::move(rest);
    auto findRank = [&](int32_t rank) {
        return std::find_if(list.begin(), list.end(), [rank](const GinPokeData& c) { return c.mRank == rank; });
    };
    // The sort may have put the ace at the front, away from the low cards: in A 9 3 2 no window
    // holds ace, two and three. They are picked by rank instead, at most twice per suit.
    for (int pass = 0; pass < 2; ++pass) {
        auto two = findRank(2), three = findRank(3), ace = findRank(1);
        if (two == list.end() || three == list.end() || ace == list.end()) break;
        const GinPokeList group = {*three, *two, *ace};
        SetNewCardsList(group);
        // The group holds copies because the first erase invalidates the iterators; the cards are
        // then found again by value.
        for (const auto& c : group) list.erase(std::find(list.begin(), list.end(), c));
    }
}

void GinJokerInfinite::CardsPureComobine() {
    ENGINE_SLOT(GinJokerInfinite, CardsPureComobine);
    for (GinPokeList* l : SuitLists()) {
        SortList(*l, false);
        CheckPureCombine(*l);
    }
}

bool GinJokerInfinite::CheckIs2AndA(const GinPokeList& cardsList) {
    ENGINE_SLOT_STATIC(GinJokerInfinite, CheckIs2AndA, cardsList);
    const bool hasA = std::any_of(cardsList.begin(), cardsList.end(), [](auto& c) { return c.mRank == 1; });
    const bool has2 = std::any_of(cardsList.begin(), cardsList.end(), [](auto& c) { return c.mRank == 2; });
    return hasA && has2;
}

// A suit with both an ace and a two gets a second pass, because the ace may come first in the
// list. Next to a group 5 4 3 the ace finds no place, then the two joins, and the next pass can
// put the ace behind it.
void GinJokerInfinite::UnSequenceGetIn() {
    ENGINE_SLOT(GinJokerInfinite, UnSequenceGetIn);
    for (GinPokeList* l : SuitLists()) {
        const int times = CheckIs2AndA(*l) ? 2 : 1;
        for (int t = 0; t < times; ++t) CheckTheRestNormalCardsIn(*l);
    }
}

// Tries to attach leftover cards to existing groups, behind the card one rank higher or, for an
// ace, in front of the king. The neighbour tests merely propose a place, since the flat list has
// no gaps between groups; StaysMeld decides.
void GinJokerInfinite::CheckTheRestNormalCardsIn(GinPokeList& list) {
    ENGINE_SLOT(GinJokerInfinite, CheckTheRestNormalCardsIn, list);
    std::vector<bool> placed(list.size(), false);
    for (size_t k = 0; k < list.size(); ++k) {
        const GinPokeData c = list[k];
        for (size_t x = 0; x < newCardsList.size(); ++x) {
            const GinPokeData& g = newCardsList[x];
            int32_t refRank = g.mRank, refSuit = g.mSuit;
            // A joker's own rank says nothing about its place in a run, so it is read as one below
            // the card before it: in 9, joker it counts as 8, and a 7 of that suit may follow.
            if (IsCombineJoker(g) && x > 0) {
                refRank = newCardsList[x - 1].mRank - 1;
                refSuit = newCardsList[x - 1].mSuit;
            }
            const size_t n = newCardsList.size();
            bool after = false, before = false;
            if (refRank == c.mRank + 1 && refSuit == c.mSuit) {
                if (x + 1 < n) {
                    if (newCardsList[x + 1].mRank == c.mRank) {
                        if (x >= 2 && x + 2 < n) {
                            const GinPokeList low = {newCardsList[x - 1], newCardsList[x - 2], c};
                            const GinPokeList high = {newCardsList[x], newCardsList[x + 1], newCardsList[x + 2]};
                            after = IsRun(low) && IsRun(high);
                        }
                    } else {
                        after = true;
                    }
                } else {
                    after = g.mRank != c.mRank;
                }
            } else if (refRank == 13 && c.mRank == 1 && c.mSuit == refSuit) {
                before = x == 0 || !(newCardsList[x - 1].mRank == 1 && newCardsList[x - 1].mSuit == refSuit);
            }
            if ((after || before) && StaysMeld(after ? x + 1 : x, x, c)) {
                InsertInGroup(after ? x + 1 : x, x, c);
                placed[k] = true;
                // The search has to stop here: g refers into newCardsList, which the insertion may
                // have reallocated.
                break;
            }
        }
    }
    GinPokeList rest;
    for (size_t k = 0; k < list.size(); ++k)
        if (!placed[k]) rest.push_back(list[k]);
    list = std::move(rest);
}

// Spends one joker per group, first on neighbouring pairs that form a run with it, then on a two
// and an ace.
void GinJokerInfinite::CheckImpureCombine(GinPokeList& list) {
    ENGINE_SLOT(GinJokerInfinite, CheckImpureCombine, list);
    if (jokerCards.empty() || list.size() <= 1) return;
    size_t used = 0;
    std::vector<bool> taken(list.size(), false);
    for (size_t i = 0; i + 1 < list.size() && used < jokerCards.size();) {
        // The joker is looked at but not removed, so a failed trial costs nothing. Counting back
        // by used gives the next unspent one.
        const GinPokeData joker = jokerCards[jokerCards.size() - 1 - used];
        GinPokeList group = {list[i], list[i + 1], joker};
        if (!IsRun(group)) {
            ++i;
            continue;
        }
        // Moves the joker into the gap it fills: 9 7 joker becomes 9 joker 7, and ace, queen (1 +
        // 11 = 12) becomes ace, joker, queen. The order matters because CheckTheRestNormalCardsIn
        // derives a joker's rank from the card before it.
        if (group[0].mRank - group[1].mRank == 2 || group[1].mRank == group[0].mRank + 11) std::swap(group[1], group[2]);
        // Three, joker, ace; a wild joker of rank three is no three.
        if (group[0].mRank == 1 && group[1].mRank == 3 && !IsCombineJoker(group[1]))
            group = {group[1], group[2], group[0]};
        SetNewCardsList(group);
        taken[i] = taken[i + 1] = true;
        ++used;
        i += 2;
    }
    GinPokeList rest;
    for (size_t i = 0; i < list.size(); ++i)
        if (!taken[i]) rest.push_back(list[i]);
    list = std::move(rest);
    // Drops the jokers spent above. This must precede the next loop, where TakeLastJoker would
    // otherwise hand out jokers that already sit in a group.
    jokerCards.resize(jokerCards.size() - used);

    for (int pass = 0; pass < 2 && !jokerCards.empty(); ++pass) {
        auto lastOf = [&](int32_t rank) {
            for (size_t i = list.size(); i-- > 0;)
                if (list[i].mRank == rank) return static_cast<std::ptrdiff_t>(i);
            return static_cast<std::ptrdiff_t>(-1);
        };
        const auto two = lastOf(2), ace = lastOf(1);
        if (two < 0 || ace < 0) break;
        const GinPokeList group = {list[two], list[ace], TakeLastJoker()};
        // The larger index goes first, so the smaller one still points at its card.
        list.erase(list.begin() + std::max(two, ace));
        list.erase(list.begin() + std::min(two, ace));
        SetNewCardsList(group);
    }
}

// Orders the four pointers by list length, not the lists themselves, then walks from the back so
// that the longest suit gets the first claim on the jokers.
void GinJokerInfinite::CardsImPureComobine() {
    ENGINE_SLOT(GinJokerInfinite, CardsImPureComobine);
    if (jokerCards.empty()) return;
    auto lists = SuitLists();
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j)
            if (lists[j]->size() < lists[i]->size()) std::swap(lists[i], lists[j]);
    for (size_t k = 4; k-- > 0;) CheckImpureCombine(*lists[k]);
}

// Builds sets in two rounds: three or four suits of a rank without a joker, then pairs completed
// by one joker. This order keeps jokers for the ranks that need them.
void GinJokerInfinite::CheckRestCanSet() {
    ENGINE_SLOT(GinJokerInfinite, CheckRestCanSet);
    auto lists = SuitLists();
    for (int32_t rank = 1; rank <= 13; ++rank) {
        std::array<std::ptrdiff_t, 4> at{-1, -1, -1, -1};
        int found = 0;
        // A suit contributes at most one card, so two clubs and a heart of rank 7 count as 2, not
        // 3.
        for (size_t s = 0; s < 4; ++s) {
            auto it = std::find_if(lists[s]->begin(), lists[s]->end(), [rank](auto& c) { return c.mRank == rank; });
            if (it != lists[s]->end()) {
                at[s] = it - lists[s]->begin();
                ++found;
            }
        }
        if (found < 3) continue;
        GinPokeList set;
        for (size_t s = 0; s < 4; ++s)
            if (at[s] >= 0) {
                set.push_back((*lists[s])[at[s]]);
                lists[s]->erase(lists[s]->begin() + at[s]);
            }
        SetNewCardsList(set);
    }
    for (int32_t rank = 1; rank <= 13 && !jokerCards.empty(); ++rank) {
        std::array<std::ptrdiff_t, 4> at{-1, -1, -1, -1};
        int found = 0;
        for (size_t s = 0; s < 4; ++s) {
            auto it = std::find_if(lists[s]->begin(), lists[s]->end(), [rank](auto& c) { return c.mRank == rank; });
            if (it != lists[s]->end()) {
                at[s] = it - lists[s]->begin();
                ++found;
            }
        }
        if (found != 2) continue;
        GinPokeList set;
        for (size_t s = 0; s < 4; ++s)
            if (at[s] >= 0) {
                set.push_back((*lists[s])[at[s]]);
                lists[s]->erase(lists[s]->begin() + at[s]);
            }
        set.push_back(TakeLastJoker());
        SetNewCardsList(set);
    }
}

// Joins two cards two ranks apart with two jokers: 9 and 7 become 9 7 joker joker. The joker count
// is tested again for each pair because a group uses up two.
void GinJokerInfinite::CheckTwoMoreJokerImpure(GinPokeList& list) {
    ENGINE_SLOT(GinJokerInfinite, CheckTwoMoreJokerImpure, list);
    if (jokerCards.size() < 2 || list.size() < 2) return;
    for (size_t i = 0; i + 1 < list.size();) {
        if (list[i].mRank == list[i + 1].mRank + 2 && jokerCards.size() >= 2) {
            GinPokeList group = {list[i], list[i + 1]};
            group.push_back(TakeLastJoker());
            group.push_back(TakeLastJoker());
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i), list.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            SetNewCardsList(group);
        }
        ++i;
    }
}

// Groups the last card of the list with two jokers. One call forms at most one group, so in the
// loop over the suits a further group needs two further jokers.
void GinJokerInfinite::CheckTwoMoreJokerSet(GinPokeList& list) {
    ENGINE_SLOT(GinJokerInfinite, CheckTwoMoreJokerSet, list);
    if (jokerCards.size() < 2 || list.empty()) return;
    GinPokeList group = {list.back()};
    list.pop_back();
    group.push_back(TakeLastJoker());
    group.push_back(TakeLastJoker());
    SetNewCardsList(group);
}

// Appends the ungrouped cards to Group5, behind a fifth group if one is there. No stretch is
// recorded for them, so InsertInGroup must not run after this. The jokers stay in jokerCards,
// where the next two steps can still use them.
void GinJokerInfinite::GetRestList() {
    ENGINE_SLOT(GinJokerInfinite, GetRestList);
    for (GinPokeList* l : SuitLists()) {
        SortList(*l, true);
        newCardsList.insert(newCardsList.end(), l->begin(), l->end());
        Group5.insert(Group5.end(), l->begin(), l->end());
    }
    newCardsList.insert(newCardsList.end(), jokerCards.begin(), jokerCards.end());
}

// Gives one joker to a set of up to three cards; a set that already has four is passed over.
void GinJokerInfinite::CheckLeftJokerCanSetIn() {
    ENGINE_SLOT(GinJokerInfinite, CheckLeftJokerCanSetIn);
    for (GinPokeList* g : {&Group1, &Group2, &Group3, &Group4}) {
        if (jokerCards.empty()) break;
        if (g->empty() || g->size() > 3) continue;
        bool isSet = false;
        int32_t invalid = -1;
        CheckSet(*g, isSet, invalid);
        if (isSet) g->push_back(TakeLastJoker());
    }
}

// Hands all remaining jokers to the first fitting group, searched from Group4 down to Group1. Pure
// runs are skipped, so no joker is mixed into them here.
void GinJokerInfinite::PutTheLeftJokerIn() {
    ENGINE_SLOT(GinJokerInfinite, PutTheLeftJokerIn);
    for (GinPokeList* g : {&Group4, &Group3, &Group2, &Group1}) {
        if (jokerCards.empty()) break;
        if (g->empty()) continue;
        bool isRun = false, isPure = false, isSet = false;
        int32_t invalid = -1;
        CheckRun(*g, isRun, isPure, invalid);
        CheckSet(*g, isSet, invalid);
        if ((isRun && !isPure) || isSet)
            while (!jokerCards.empty()) g->push_back(TakeLastJoker());
    }
}

// Copies the groups in reverse, so a run built as 9 8 7 comes out as 7 8 9. Jokers still left go
// to the end of Group5 and therefore lead its reversed copy.
void GinJokerInfinite::SetFinalList() {
    ENGINE_SLOT(GinJokerInfinite, SetFinalList);
    for (GinPokeList* g : {&Group1, &Group2, &Group3, &Group4})
        if (!g->empty()) finalList.emplace_back(g->rbegin(), g->rend());
    Group5.insert(Group5.end(), jokerCards.begin(), jokerCards.end());
    jokerCards.clear();
    if (!Group5.empty()) finalList.emplace_back(Group5.rbegin(), Group5.rend());
}

// Runs the steps in a fixed order, each working on the cards the earlier ones left, with pure runs
// formed before any joker is spent. If a step throws or the final check fails, the caller gets
// PreGroupList back.
std::optional<std::vector<GinPokeList>> GinJokerInfinite::CombineCards(const GinPokeList& allCardsList,
                                                                       const std::vector<GinPokeList>& PreGroupList) {
    ENGINE_SLOT_OVERRIDE(GinJokerInfinite, poke::GinPokeRuleBase, CombineCards, allCardsList, PreGroupList);
    try {
        size_t expected = 0;
        for (const auto& g : PreGroupList) expected += g.size();
        ClearCombineList();
        // The throw ends in the catch below, so an empty hand also returns PreGroupList, and
        // front() is not reached.
        if (allCardsList.empty()) throw std::out_of_range("empty hand");
        JokerNum = allCardsList.front().mJoker;
        auto lists = SuitLists();
        for (const auto& c : allCardsList) {
            // The joker test comes before the suit test, so a suited card that counts as a joker
            // does not enter a suit list.
            if (IsCombineJoker(c))
                jokerCards.push_back(c);
            else if (c.mSuit >= 1 && c.mSuit <= 4)
                lists[c.mSuit - 1]->push_back(c);
            else
                throw std::out_of_range("card " + std::to_string(c.mValue) + " has no suit");
        }
        CardsPureComobine();
        UnSequenceGetIn();
        CardsImPureComobine();
        // Repeated because the joker runs offer new places: 9 joker 7 can now take a 6.
        UnSequenceGetIn();
        CheckRestCanSet();
        for (GinPokeList* l : lists) CheckTwoMoreJokerImpure(*l);
        for (GinPokeList* l : lists) CheckTwoMoreJokerSet(*l);
        GetRestList();
        CheckLeftJokerCanSetIn();
        PutTheLeftJokerIn();
        SetFinalList();

        const std::string rule(44, '-');
        CustomDebug::Log(rule);
        size_t found = 0;
        for (const auto& group : finalList) {
            CustomDebug::Log(rule);
            for (const auto& c : group)
                if (std::find(allCardsList.begin(), allCardsList.end(), c) == allCardsList.end()) {
                    CustomDebug::LogError("手牌数据出错");
                    return PreGroupList;
                }
            found += group.size();
        }
        CustomDebug::Log(rule);
        // The membership check above would let a card through twice, as it asks just whether the
        // value is in the hand. Comparing totals catches this: 14 found against 13 expected falls
        // back.
        if (found != expected) {
            CustomDebug::LogError(std::to_string(expected));
            CustomDebug::LogError(std::to_string(found));
            CustomDebug::LogError("数据数量错误错误");
            return PreGroupList;
        }
        return finalList;
    } catch (const std::exception& e) {
        CustomDebug::LogError(e.what());
        CustomDebug::LogError("报错返回原list");
        return PreGroupList;
    }
}

}  // namespace poke
