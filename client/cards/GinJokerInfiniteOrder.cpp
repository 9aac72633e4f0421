// Regrouping of a 13-card hand in the order the player holds it.
#include <algorithm>
#include <string>

#include "client/cards/GinJokerInfinite.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
// A natural card of the wild rank counts as a joker throughout this regrouping, even where it
// could serve as itself.
bool IsOrderJoker(const GinPokeData& c) { return c.mSuit == 0 || c.mRank == c.mJoker; }
}  // namespace

void GinJokerInfinite::ClearNewRulesList() {
    ENGINE_SLOT(GinJokerInfinite, ClearNewRulesList);
    newNewCardsList.clear();
    newFinalList.clear();
    tagList.clear();
    rankList.clear();
    suitList.clear();
    // The empty lists are slots that SetNewRuleGroup fills one after the other.
    newFinalList.resize(14);
    tagNum = 1;
}

// Cuts the hand into groups without moving a card. tagList, rankList and suitList run parallel to
// the hand; rank 0 marks a joker without a role, and neighbours with equal tags end up in one
// group. Triples of one card are marked first, then runs, and sets last, because CheckNewSet needs
// the run tags to know which cards are taken.
std::optional<std::vector<GinPokeList>> GinJokerInfinite::NewRuleCombine(
    const GinPokeList& allCardsList, const std::vector<GinPokeList>& p1_) {
    ENGINE_SLOT_OVERRIDE(GinJokerInfinite, poke::GinPokeRuleBase, NewRuleCombine, allCardsList, p1_);
    ClearNewRulesList();
    for (const auto& c : allCardsList) {
        newNewCardsList.push_back(c);
        tagList.push_back(0);
        const bool joker = IsOrderJoker(c);
        rankList.push_back(joker ? 0 : c.mRank);
        suitList.push_back(joker ? 0 : c.mSuit);
    }
    const int32_t count = static_cast<int32_t>(newNewCardsList.size());
    int32_t first = -1;
    for (int32_t i = 0; i < count; ++i)
        if (!IsOrderJoker(newNewCardsList[i])) {
            first = i;
            break;
        }
    if (first < 0) {
        // Nothing to build runs or sets around: the whole hand is one group.
        newFinalList.clear();
        if (count > 0) newFinalList.push_back(newNewCardsList);
        return newFinalList;
    }
    // An empty hand has already returned above, so index 0 exists. Tag -1 differs from the 0 of
    // unclaimed cards and from the run tags, which start at 1, and so keeps an unclaimed first
    // card by itself.
    tagList[0] = -1;
    if (first != 0) {
        tagList[0] = 0;
        tagList[first] = 1;
    }
    CheckNewSameRankAndSameSuit();
    CheckNewSequence(first);
    CheckNewSet();

    int32_t from = 0;
    // Tags 1, 1, 1, 2, 3, 3 give the groups 0 to 2, 3 to 3 and 4 to 5. The step to i == count
    // closes the last group and is tested first, so tagList is not read past its end.
    for (int32_t i = 1; i <= count; ++i)
        if (i == count || tagList[i] != tagList[from]) {
            SetNewRuleGroup(from, i - 1);
            from = i;
        }
    std::erase_if(newFinalList, [](const GinPokeList& l) { return l.empty(); });

    size_t total = 0;
    for (const auto& list : newFinalList) {
        total += list.size();
        for (const auto& c : list)
            if (std::find(allCardsList.begin(), allCardsList.end(), c) == allCardsList.end())
                CustomDebug::LogError("手牌数据出错");
    }
    // A mismatch is only logged; the groups are returned all the same.
    if (total != allCardsList.size()) CustomDebug::LogError("数据数量错误");
    return newFinalList;
}

bool GinJokerInfinite::CheckIsSameRankAndIsSameSuit(int32_t num) const {
    ENGINE_SLOT(GinJokerInfinite, CheckIsSameRankAndIsSameSuit, num);
    // Reads three positions, so num must be at most the hand size minus 3. Jokers have rank 0 here
    // and cannot be part of such a triple.
    for (int32_t k = num; k < num + 3; ++k)
        if (rankList[k] == 0 || suitList[k] == 0 || rankList[k] != rankList[num] || suitList[k] != suitList[num])
            return false;
    return true;
}

void GinJokerInfinite::CheckNewSameRankAndSameSuit() {
    ENGINE_SLOT(GinJokerInfinite, CheckNewSameRankAndSameSuit);
    const int32_t count = static_cast<int32_t>(newNewCardsList.size());
    for (int32_t p = 0; p < count - 2;) {
        if (CheckIsSameRankAndIsSameSuit(p)) {
            // A triple at position 4 gets 104 as both tag and rank. CheckNewSequence and
            // ReverseCheck test for tags above 99 to leave it together.
            for (int32_t k = p; k < p + 3; ++k) tagList[k] = rankList[k] = p + 100;
            p += 3;
        } else {
            ++p;
        }
    }
}

void GinJokerInfinite::CheckNewSequence(int32_t firstNotJokerPos) {
    ENGINE_SLOT(GinJokerInfinite, CheckNewSequence, firstNotJokerPos);
    const int32_t count = static_cast<int32_t>(newNewCardsList.size());
    // Looks at each pair of neighbours and either continues the current run or raises tagNum for a
    // new one. A joker that was given a rank in an earlier step counts as a natural card of that
    // rank from then on.
    for (int32_t p = firstNotJokerPos; p + 1 < count; ++p) {
        const int32_t n = p + 1;
        if (rankList[n] == rankList[p] + 1 && suitList[n] == suitList[p]) {
            TheLatterOneMoreThanFormer(p);
        } else if (rankList[p] == 13 && rankList[n] == 1 && suitList[n] == suitList[p]) {
            TheABackK(p);
        } else if (rankList[n] != 0) {
            // The run ending at p is complete, so free jokers in front of it may now extend it
            // downwards.
            ReverseCheck(p);
            ++tagNum;
            if (tagList[n] <= 99) tagList[n] = tagNum;
        } else {
            NextIsJoker(p);
        }
        // No later pair would close the last run, so its leading jokers are taken in here.
        if (n == count - 1) ReverseCheck(p);
    }
}

void GinJokerInfinite::TheLatterOneMoreThanFormer(int32_t p) {
    ENGINE_SLOT(GinJokerInfinite, TheLatterOneMoreThanFormer, p);
    if (p > 0 && rankList[p - 1] == 13 && rankList[p] == 1 && suitList[p - 1] == suitList[p]) {
        ++tagNum;  // a run that already ends in an ace played high goes no further
        return;
    }
    tagList[p] = tagList[p + 1] = tagNum;
}

void GinJokerInfinite::TheABackK(int32_t p) {
    ENGINE_SLOT(GinJokerInfinite, TheABackK, p);
    // King and ace need a third card in front: the queen of their suit, or a free joker that
    // ReverseCheck then turns into rank 12.
    if (p > 0 && ((rankList[p - 1] == 12 && suitList[p - 1] == suitList[p]) || rankList[p - 1] == 0)) {
        tagList[p] = tagList[p + 1] = tagNum;
        ReverseCheck(p);
    } else {
        ++tagNum;
    }
}

void GinJokerInfinite::NextIsJoker(int32_t p) {
    ENGINE_SLOT(GinJokerInfinite, NextIsJoker, p);
    const int32_t count = static_cast<int32_t>(newNewCardsList.size());
    const int32_t n = p + 1, q = p + 2, b = p - 1;
    auto give = [&](int32_t x, int32_t rank) {
        rankList[x] = rank;
        suitList[x] = suitList[p];
        tagList[x] = tagNum;
    };
    const bool hasQ = q < count;
    const bool qFreeJoker = hasQ && rankList[q] == 0;
    // The second comparison is the queen and ace case, 12 == 1 + 11, where the joker between them
    // becomes the king.
    const bool qTwoAbove = hasQ && suitList[q] == suitList[p] &&
                           (rankList[q] == rankList[p] + 2 || rankList[p] == rankList[q] + 11);
    if (p > 0) {
        // This case has to come before the general one for consecutive ranks, which would give the
        // joker rank 14 instead of 1.
        if (rankList[b] == 12 && rankList[p] == 13 && suitList[b] == suitList[p]) {
            give(n, 1);
        } else if (rankList[b] == 13 && rankList[p] == 1 && suitList[b] == suitList[p]) {
            ReverseCheck(p);
            ++tagNum;
        } else if (suitList[b] == suitList[p] && rankList[p] == rankList[b] + 1) {
            give(n, rankList[p] + 1);
            tagList[n] = tagList[p];
        } else if (qFreeJoker && rankList[p] != 13) {
            give(n, rankList[p] + 1);
            give(q, rankList[p] + 2);
        } else if (qTwoAbove) {
            // A joker between 5 and 7 of one suit becomes the 6.
            give(n, rankList[p] + 1);
        } else if (rankList[b] == 0 && rankList[p] != 1) {
            // With a free joker on either side, a 7 becomes the middle of 6, 7, 8.
            give(n, rankList[p] + 1);
            give(b, rankList[p] - 1);
        } else {
            ++tagNum;
        }
        return;
    }
    // The card at position 0 still has tag -1, so its own tag is set here together with those of
    // the jokers.
    if (qFreeJoker && rankList[p] != 13) {
        tagList[p] = tagNum;
        give(n, rankList[p] + 1);
        give(q, rankList[p] + 2);
    } else if (qTwoAbove) {
        tagList[p] = tagNum;
        give(n, rankList[p] + 1);
    } else {
        ++tagNum;
    }
}

// Goes back to the first card of p's group and gives the free jokers in front of it the next lower
// ranks. With two jokers before a 5, the nearer becomes 4 and the other 3.
void GinJokerInfinite::ReverseCheck(int32_t p) {
    ENGINE_SLOT(GinJokerInfinite, ReverseCheck, p);
    int32_t f = p;
    while (f > 0 && tagList[f - 1] == tagList[p]) --f;
    while (f > 0 && rankList[f - 1] == 0) {
        const int32_t x = f - 1;
        if (tagList[x + 1] > 99) return;
        tagList[x] = tagList[x + 1];
        suitList[x] = suitList[x + 1];
        rankList[x] = rankList[x + 1] - 1;
        // Nothing lies below the ace, so the joker is set free again for CheckNewSet. With two
        // jokers before 2, 3, the nearer becomes 1 and the other stays free.
        if (rankList[x] < 1) {
            rankList[x] = suitList[x] = tagList[x] = 0;
            return;
        }
        f = x;
    }
}

void GinJokerInfinite::CheckNewSet() {
    ENGINE_SLOT(GinJokerInfinite, CheckNewSet);
    const int32_t count = static_cast<int32_t>(newNewCardsList.size());
    auto tag = [&](int32_t i) { return tagList[i]; };
    // No card has tag -2, so the first comparison cannot match.
    int32_t lastTag = -2;
    GinPokeList window;
    window.reserve(14);
    for (int32_t i = 0; i < count - 1;) {
        bool found = false;
        // The farthest end is tried first, so the longest set from i wins over a shorter one
        // inside it.
        for (int32_t e = count - 1; e >= i + 1 && !found; --e) {
            window.clear();
            bool abandoned = false;
            for (int32_t x = i; x <= e && !abandoned; ++x) {
                // Three equal tags in a row mean a finished run or triple, which a set must not
                // break up.
                if (x >= 2 && lastTag == tag(x) && tag(x) == tag(x - 2)) {
                    abandoned = true;
                    break;
                }
                if (x == e) {
                    // The last card of the window may belong to such a group that reaches beyond
                    // it, so it is tested as the first, last and middle card of three.
                    const bool farRight = e + 2 < count && tag(e + 2) == tag(e) && tag(e) != 0;
                    const bool farLeft = e >= 2 && tag(e - 2) == tag(e);
                    const bool between = e >= 1 && e + 1 < count && tag(e - 1) == tag(e) && tag(e + 1) == tag(e);
                    if (farRight || farLeft || between) {
                        abandoned = true;
                        break;
                    }
                }
                window.push_back(newNewCardsList[x]);
                lastTag = tag(x);
            }
            if (abandoned || window.size() < 3) continue;
            bool isSet = false;
            int32_t invalid = -1;
            // The window holds the cards as dealt, so a joker that was given a rank for a run
            // counts as a free joker again.
            CheckSet(window, isSet, invalid);
            if (!isSet) continue;
            // The last card may share its tag with the card behind the window, and using that tag
            // would pull the outsider into the set.
            const int32_t setTag = tag(e - 1);
            for (int32_t k = i; k <= e; ++k) tagList[k] = setTag;
            i = e + 1;
            found = true;
        }
        if (!found) ++i;
    }
}

void GinJokerInfinite::SetNewRuleGroup(int32_t from, int32_t to) {
    ENGINE_SLOT(GinJokerInfinite, SetNewRuleGroup, from, to);
    GinPokeList* target = nullptr;
    for (auto& list : newFinalList)
        if (list.empty()) {
            target = &list;
            break;
        }
    // More groups than the usual 14 only come from an oversized hand; keep
    // its cards rather than drop them.
    if (!target) target = &newFinalList.emplace_back();
    // to is inclusive, hence the + 1. The stretch must hold at least one card, or the slot would
    // still count as free.
    target->assign(newNewCardsList.begin() + from, newNewCardsList.begin() + to + 1);
}

}  // namespace poke
