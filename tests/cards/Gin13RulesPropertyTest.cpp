// Seeded random hands against plain references written from the meld rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "client/cards/GinJokerInfinite.h"
#include "client/cards/GinPokeGroups.h"
#include "client/cards/NGroup.h"
#include "tests/cards/Gin13FakeGame.h"
#include "tests/cards/ScopedJoker.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::ScopedJoker;
using test::Text;

// ---- reference rules -------------------------------------------------------
// A joker is a printed joker (suit 0) or a card of the wild rank. A run is of
// one suit: printed jokers only, copies of one card, or normal cards of one
// suit with distinct ranks (an ace low at 1 or high at 14, at most two aces)
// whose empty slots the jokers can fill. Pure: no joker stands for another
// card. A set (when not a run): normal cards of one rank and distinct suits,
// any number of jokers; jokers only: no two wild jokers of one suit.
struct RefVerdict {
    bool run = false, pure = false, set = false;
    bool valid() const { return run || set; }
};

bool IsJoker(const GinPokeData& c) { return c.mSuit == 0 || c.mRank == c.mJoker; }

// Slots of the normal cards for each way of playing the aces.
std::vector<std::vector<int>> Placements(const std::vector<int>& ranks) {
    std::vector<int> base;
    int aces = 0;
    for (int r : ranks) (r == 1 ? ++aces : (base.push_back(r), 0));
    std::vector<std::vector<int>> out;
    if (aces == 0) out.push_back(base);
    if (aces == 1) {
        auto low = base, high = base;
        low.push_back(1);
        high.push_back(14);
        out = {low, high};
    }
    if (aces == 2) {
        base.push_back(1);
        base.push_back(14);
        out.push_back(base);
    }
    return out;
}

int Gaps(const std::vector<int>& slots) {
    const auto [lo, hi] = std::minmax_element(slots.begin(), slots.end());
    return (*hi - *lo + 1) - static_cast<int>(slots.size());
}

RefVerdict RefJudge(const std::vector<GinPokeData>& g) {
    RefVerdict v;
    if (g.size() < 3) return v;
    const bool allPrinted = std::all_of(g.begin(), g.end(), [](auto& c) { return c.mSuit == 0; });
    const bool allSame = std::all_of(g.begin(), g.end(), [&](auto& c) { return c.mValueNoStack == g[0].mValueNoStack; });
    if (allPrinted || allSame) {
        v.run = v.pure = true;
        return v;
    }
    std::vector<GinPokeData> normals, jokers;
    for (const auto& c : g) (IsJoker(c) ? jokers : normals).push_back(c);
    const int j = static_cast<int>(jokers.size());
    bool oneSuit = !normals.empty();
    std::vector<int> ranks;
    std::set<int> nonAce;
    bool distinct = true;
    int aces = 0;
    for (const auto& c : normals) {
        oneSuit = oneSuit && c.mSuit == normals[0].mSuit;
        ranks.push_back(c.mRank);
        if (c.mRank == 1) ++aces;
        else if (!nonAce.insert(c.mRank).second) distinct = false;
    }
    if (oneSuit && distinct && aces <= 2 && !nonAce.empty()) {
        for (const auto& slots : Placements(ranks)) {
            if (Gaps(slots) > j) continue;
            v.run = true;
            if (j == 0) v.pure = true;
            if (j == 1 && jokers[0].mSuit == normals[0].mSuit) {
                const int r = jokers[0].mRank;
                for (int slot : r == 1 ? std::vector<int>{1, 14} : std::vector<int>{r}) {
                    if (std::count(slots.begin(), slots.end(), slot)) continue;
                    auto with = slots;
                    with.push_back(slot);
                    if (Gaps(with) == 0) v.pure = true;
                }
            }
        }
        if (v.run) return v;
    }
    if (normals.empty()) {
        std::set<int> suits;
        v.set = true;
        for (const auto& c : jokers)
            if (c.mSuit != 0 && !suits.insert(c.mSuit).second) v.set = false;
        return v;
    }
    std::set<int> suits;
    v.set = true;
    for (const auto& c : normals)
        if (c.mRank != normals[0].mRank || !suits.insert(c.mSuit).second) v.set = false;
    return v;
}

// ---- random hands ------------------------------------------------------------
// Two decks plus two printed jokers of each kind per deck.
std::vector<int> Shoe() {
    std::vector<int> shoe;
    for (int stack = 0; stack < 2; ++stack) {
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) shoe.push_back(GinPokeUtil::StackSuitRank2Value(stack, suit, rank));
        for (int r : {1, 2}) shoe.push_back(GinPokeUtil::StackSuitRank2Value(stack, 0, r));
    }
    return shoe;
}

struct Dealer {
    std::mt19937 rng;
    std::vector<int> shoe = Shoe();
    explicit Dealer(unsigned seed) : rng(seed) {}

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    int WildRank() { return Uniform(0, 3) == 0 ? 0 : Uniform(1, 13); }
    int Joker() { return Uniform(0, 1) ? GinPokeUtil::StackSuitRank2Value(Uniform(0, 1), 0, Uniform(1, 2)) : -1; }

    std::vector<int> Hand(int n) {
        std::shuffle(shoe.begin(), shoe.end(), rng);
        return {shoe.begin(), shoe.begin() + n};
    }

    // Mostly near-melds, so that valid and almost-valid groups both occur.
    std::vector<int> Group(int wild) {
        const int kind = Uniform(0, 2);
        std::vector<int> g;
        if (kind == 0) {
            g = Hand(Uniform(3, 6));
        } else if (kind == 1) {
            const int suit = Uniform(1, 4), len = Uniform(3, 7), start = Uniform(1, 14 - len + 1);
            for (int k = 0; k < len; ++k) {
                const int slot = start + k;
                g.push_back(GinPokeUtil::StackSuitRank2Value(Uniform(0, 1), suit, slot == 14 ? 1 : slot));
            }
        } else {
            const int rank = Uniform(1, 13);
            std::vector<int> suits = {1, 2, 3, 4};
            std::shuffle(suits.begin(), suits.end(), rng);
            const int n = Uniform(2, 4);
            for (int k = 0; k < n; ++k) g.push_back(GinPokeUtil::StackSuitRank2Value(Uniform(0, 1), suits[k], rank));
        }
        // Swap some cards for jokers, add some, and maybe a stray card.
        for (auto& v : g)
            if (Uniform(0, 5) == 0) {
                const int j = Joker();
                v = j >= 0 ? j : GinPokeUtil::StackSuitRank2Value(Uniform(0, 1), Uniform(1, 4), wild > 0 ? wild : 1);
            }
        for (int extra = Uniform(0, 2); extra > 0; --extra) {
            const int j = Joker();
            if (j >= 0) g.push_back(j);
        }
        if (Uniform(0, 7) == 0) g.push_back(Hand(1)[0]);
        std::shuffle(g.begin(), g.end(), rng);
        return g;
    }
};

std::vector<GinPokeData> Records(const std::vector<int>& values, int joker) {
    std::vector<GinPokeData> out;
    for (int v : values) out.emplace_back(v, joker);
    return out;
}

// True when the cards, in this order, read as consecutive slots of one run.
bool ReadsAsRun(const std::vector<GinPokeData>& shown) {
    const int n = static_cast<int>(shown.size());
    for (int start = 1; start + n - 1 <= 14; ++start) {
        bool ok = true;
        for (int i = 0; i < n && ok; ++i) {
            const auto& c = shown[i];
            if (IsJoker(c)) continue;
            const int slot = start + i;
            ok = c.mRank == slot || (c.mRank == 1 && slot == 14);
        }
        if (ok) return true;
    }
    return false;
}

TEST(Gin13RulesPropertyTest, EveryVerdictMatchesTheRules) {
    GinJokerInfinite rules;
    int valid = 0;
    for (unsigned seed : {1u, 2u, 3u}) {
        Dealer d(seed);
        for (int round = 0; round < 4000; ++round) {
            const int wild = d.WildRank();
            ScopedJoker joker(wild);
            const auto group = Records(d.Group(wild), wild);
            bool isSet = false, isJoker = false, isRun = false, isPure = false;
            int removable = -1;
            rules.Calc(group, isSet, isJoker, isRun, isPure, removable);
            const RefVerdict ref = RefJudge(group);
            const std::string what = Text(group) + " wild " + std::to_string(wild);
            ASSERT_EQ(isRun, ref.run) << what;
            ASSERT_EQ(isPure, ref.pure) << what;
            ASSERT_EQ(isSet, ref.set) << what;
            if (!ref.valid()) {
                ASSERT_EQ(removable, -1) << what;
                continue;
            }
            ++valid;
            if (group.size() < 4) {
                ASSERT_EQ(removable, -1) << what;
            } else {
                // The removable card is in the group and the rest stays a meld.
                auto rest = group;
                auto it = std::find_if(rest.begin(), rest.end(), [&](auto& c) { return c.mValue == removable; });
                ASSERT_NE(it, rest.end()) << what;
                rest.erase(it);
                ASSERT_TRUE(RefJudge(rest).valid()) << what << " without " << removable;
            }
            bool invalid = true;
            const auto shown = rules.GroupCalc(group, invalid);
            ASSERT_TRUE(shown && !invalid) << what;
            ASSERT_TRUE(std::is_permutation(shown->begin(), shown->end(), group.begin(), group.end())) << what;
            const bool plainRun = ref.run && !std::all_of(group.begin(), group.end(), IsJoker) &&
                                  !std::all_of(group.begin(), group.end(), [&](auto& c) {
                                      return c.mValueNoStack == group[0].mValueNoStack;
                                  });
            if (plainRun) {
                ASSERT_TRUE(ReadsAsRun(*shown)) << what << " shown " << Text(*shown);
            }
        }
    }
    EXPECT_GT(valid, 2000);  // the generator reaches the interesting cases
}

TEST(Gin13RulesPropertyTest, GroupingProposesOnlyMeldsAndCoversTheHand) {
    GinJokerInfinite rules;
    int grouped = 0;
    for (unsigned seed : {11u, 12u, 13u}) {
        Dealer d(seed);
        for (int round = 0; round < 3000; ++round) {
            const int wild = d.WildRank();
            ScopedJoker joker(wild);
            const auto hand = Records(d.Hand(d.Uniform(13, 14)), -1);
            const auto& msgs = rules.GetCardsGroupsOf(hand);
            const auto& spans = rules.mGroupInfo;
            ASSERT_EQ(msgs.size(), spans.size());
            int next = 0;
            // What the rules back: the points of every card and of the
            // ungrouped ones, a pure run, the number of runs.
            int allPoints = 0, loosePoints = 0, runs = 0;
            bool pure = false;
            for (size_t s = 0; s < spans.size(); ++s) {
                const auto& span = spans[s];
                const std::string what = Text(hand) + " wild " + std::to_string(wild) + " span " +
                                         std::to_string(span.lIdx) + ".." + std::to_string(span.rIdx);
                ASSERT_EQ(span.lIdx, next) << what;
                ASSERT_GE(span.rIdx, span.lIdx) << what;
                next = span.rIdx + 1;
                const std::vector<GinPokeData> cards(hand.begin() + span.lIdx, hand.begin() + span.rIdx + 1);
                ASSERT_EQ(msgs[s]->cards_size(), static_cast<int>(cards.size())) << what;
                for (size_t k = 0; k < cards.size(); ++k) ASSERT_EQ(msgs[s]->cards(static_cast<int>(k)), cards[k].mValue);
                int points = 0;
                for (const auto& c : cards) points += c.GetPoint();
                allPoints += points;
                if (span.mSeqType == 0) {
                    loosePoints += points;
                    continue;
                }
                const RefVerdict ref = RefJudge(cards);
                ASSERT_TRUE(ref.valid()) << what << " type " << span.mSeqType;
                // A span typed a run is one by the rules, and a set is a set.
                ASSERT_EQ(eNGroupType::isRun(span.mSeqType), ref.run) << what << " type " << span.mSeqType;
                if (eNGroupType::isPure(span.mSeqType)) {
                    ASSERT_TRUE(ref.pure) << what << " type " << span.mSeqType;
                }
                pure = pure || (ref.run && ref.pure);
                runs += ref.run ? 1 : 0;
                grouped += static_cast<int>(cards.size());
            }
            ASSERT_EQ(next, static_cast<int>(hand.size()));

            // The evaluation over the same spans never reports what the rules
            // do not back: with a pure run and a second run only the ungrouped
            // cards count as deadwood, otherwise every card, up to 80.
            GinPokeGroups groups(true, 0);
            groups.SetGroupData(hand, spans, wild, false);
            ASSERT_EQ(groups.GetInvalidNum(), pure && runs >= 2 ? loosePoints : std::min(allPoints, 80))
                << Text(hand) << " wild " << wild;
            groups.CalcResult();
            if (groups.mCanGin) {
                ASSERT_TRUE(groups.CanCalcDeclare());
            }
            const int toss = groups.GetWillThrowCard();
            if (toss >= 0) {
                ASSERT_TRUE(std::any_of(hand.begin(), hand.end(), [&](auto& c) { return c.mValue == toss; }));
            }
        }
    }
    EXPECT_GT(grouped, 10000);
}

TEST(Gin13RulesPropertyTest, WholeHandRegroupingsKeepEveryCard) {
    GinJokerInfinite rules;
    test::LogCapture log;
    int bySuitMelds = 0;
    for (unsigned seed : {21u, 22u}) {
        Dealer d(seed);
        for (int round = 0; round < 2000; ++round) {
            const int wild = d.WildRank();
            ScopedJoker joker(wild);
            const auto hand = Records(d.Hand(d.Uniform(13, 14)), -1);
            const std::string what = Text(hand) + " wild " + std::to_string(wild);

            const auto byOrder = rules.NewRuleCombine(hand, {});
            ASSERT_TRUE(byOrder.has_value());
            std::vector<GinPokeData> joined;
            for (const auto& g : *byOrder) {
                ASSERT_FALSE(g.empty()) << what;
                joined.insert(joined.end(), g.begin(), g.end());
            }
            ASSERT_EQ(Text(joined), Text(hand)) << what;

            const auto bySuit = rules.CombineCards(hand, {hand});
            ASSERT_TRUE(bySuit.has_value());
            joined.clear();
            for (const auto& g : *bySuit) joined.insert(joined.end(), g.begin(), g.end());
            ASSERT_TRUE(std::is_permutation(joined.begin(), joined.end(), hand.begin(), hand.end())) << what;
            ASSERT_TRUE(log.Errors().empty()) << what << ": " << log.Errors().front();
            // Every group before the last (the rest) is a meld.
            for (size_t i = 0; i + 1 < bySuit->size(); ++i) {
                ASSERT_TRUE(RefJudge((*bySuit)[i]).valid()) << what << " -> " << Text((*bySuit)[i]);
                ++bySuitMelds;
            }
        }
    }
    EXPECT_GT(bySuitMelds, 1000);
}

}  // namespace
}  // namespace poke
