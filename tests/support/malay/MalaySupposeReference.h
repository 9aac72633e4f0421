/*
 * Turns a hand and the melds on the table into an ordered list of plays for each target slot. The
 * constructor splits the hand into jokers and naturals and cuts each suit into runs in two ways,
 * once with duplicates left in place and once with them set apart. Run then calls one method per
 * sequence pattern, builds the sets itself, and hands each batch of keyed candidates to Put. Keys
 * sort only inside a batch, so the order of the calls in Run is part of the result.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace poke::test {

// The Malay play search worked out the slow way, for the tests: every card
// list the seven patterns could name (each same-suit window of 3 to 13 ranks,
// ace low or high, with no joker or one in any place; each rank with its
// copies and up to two jokers) is listed, and kept exactly when the hand holds
// what the pattern asks for. It shares nothing with the client's search.
class MalaySupposeReference {
public:
    // A meld on the table. It must hold at least one card, as its ends are read unchecked. A
    // sequence lists its cards from low to high, and a joker in it carries the card it stands for.
    struct Group {
        int32_t slot;
        std::vector<int32_t> cards;
        bool isSet;
    };
    // Candidates by target slot, in result order.
    using Result = std::vector<std::pair<int32_t, std::vector<std::vector<int32_t>>>>;

    static Result Search(const std::vector<int32_t>& hand, const std::vector<Group>& table, int32_t newSlot,
                         bool firstTurnRule) {
        MalaySupposeReference r(hand);
        return r.Run(table, newSlot, firstTurnRule);
    }

private:
    using List = std::vector<int32_t>;
    // A kept candidate and where the pattern order puts it.
    struct Kept {
        // Compared from left to right, so {0, 5} sorts ahead of {1, 0}.
        std::vector<int32_t> key;
        List cards;
    };

    // Bits 0-3 hold the rank, 1 for the ace up to 13, and bits 4-6 the suit, where 0 marks a
    // joker. 37 is 2 * 16 + 5: suit 2, rank 5.
    static int32_t SuitOf(int32_t v) { return (v >> 4) & 7; }
    static int32_t RankOf(int32_t v) { return v & 15; }
    // A joker reads as the card it stands for and a natural as itself, so a meld's ends can be
    // measured whichever lies there.
    static int32_t RealOf(int32_t v) { return SuitOf(v) == 0 ? (v >> 9) : v; }
    static int32_t Up(int32_t rank) { return rank == 13 ? 1 : rank + 1; }
    // The mask drops whatever the joker stood for before. To stand for 37 it gains 37 << 9 =
    // 18944, which RealOf shifts back to 37.
    static int32_t Standing(int32_t joker, int32_t card) { return (joker & 511) | (card << 9); }
    static int32_t CardOf(int32_t suit, int32_t rank) { return suit * 16 + rank; }

    explicit MalaySupposeReference(const std::vector<int32_t>& hand) {
        for (int32_t v : hand) {
            if (SuitOf(v) == 0) {
                mJokers.push_back(v);
                continue;
            }
            // Suits and ranks are noted as the hand first shows them. Their positions later serve
            // as sort keys, so reordering the hand can reorder the result.
            if (std::find(mSuits.begin(), mSuits.end(), SuitOf(v)) == mSuits.end()) mSuits.push_back(SuitOf(v));
            if (std::find(mRanks.begin(), mRanks.end(), RankOf(v)) == mRanks.end()) mRanks.push_back(RankOf(v));
            mNaturals.push_back(v);
        }
        for (int32_t s : mSuits) {
            List sorted;
            for (int32_t rank = 1; rank <= 13; ++rank) {
                // Scanning the hand once per rank keeps equal cards in hand order, which decides
                // the copy taken by callers of Held.
                for (int32_t v : mNaturals) {
                    if (SuitOf(v) == s && RankOf(v) == rank) sorted.push_back(v);
                }
            }
            mSorted.push_back(sorted);
            // Duplicates stay in place here, and a repeated rank ends a run: 3 4 4 5 gives the
            // part runs 3 4 and 4 5.
            mPart.push_back(RunsOf(sorted));
            List firsts;
            List extra;
            for (int32_t v : sorted) {
                bool again = false;
                for (int32_t f : firsts) again = again || RankOf(f) == RankOf(v);
                (again ? extra : firsts).push_back(v);
            }
            // First copies form the runs and each later copy becomes a run of one: 3 4 4 5 gives 3
            // 4 5 and a lone 4.
            std::vector<List> whole = RunsOf(firsts);
            for (int32_t v : extra) whole.push_back({v});
            mWhole.push_back(whole);
        }
    }

    // Expects one suit in ascending rank order and cuts it wherever neighbours are not adjacent.
    // An empty list gives no runs.
    static std::vector<List> RunsOf(const List& sorted) {
        std::vector<List> runs;
        size_t begin = 0;
        // Going one step past the last card leaves next false, which closes the final run.
        for (size_t i = 1; i <= sorted.size(); ++i) {
            bool next = false;
            if (i < sorted.size()) {
                const int32_t gap = RankOf(sorted[i]) - RankOf(sorted[i - 1]);
                // A gap of 12 joins an ace directly to a king, so ranks 1 13 come out as one run,
                // ace first.
                next = gap == 1 || gap == 12 || gap == -1 || gap == -12;
            }
            if (!next) {
                runs.emplace_back(sorted.begin() + static_cast<long>(begin), sorted.begin() + static_cast<long>(i));
                begin = i;
            }
        }
        // With ace and king both held, the ace is also put behind the last run while staying in
        // the first: 1 5 12 13 gives 1, 5 and 12 13 1. A last run that already has an ace, such as
        // a full 1 to 13, is left alone.
        if (!runs.empty() && RankOf(sorted.front()) == 1 && RankOf(sorted.back()) == 13) {
            List& last = runs.back();
            bool ace = false;
            for (int32_t v : last) ace = ace || RankOf(v) == 1;
            if (last.size() <= 12 && !ace) last.push_back(sorted.front());
        }
        return runs;
    }

    static std::vector<int32_t> RanksOf(const List& cards) {
        std::vector<int32_t> out;
        for (int32_t v : cards) out.push_back(RankOf(RealOf(v)));
        return out;
    }

    // Every window of ranks: 3 to 13 long, ace low or ace high.
    static std::vector<std::vector<int32_t>> Windows() {
        std::vector<std::vector<int32_t>> out;
        for (int32_t len = 3; len <= 13; ++len) {
            for (int32_t start = 1; start + len - 1 <= 13; ++start) {
                std::vector<int32_t> w;
                for (int32_t k = 0; k < len; ++k) w.push_back(start + k);
                out.push_back(w);
            }
            // The ace-high window starts at 15 - len: 12 13 1 for length 3, or 2 to 13 and then 1
            // for length 13. No window goes on from the ace to 2.
            std::vector<int32_t> high;
            for (int32_t rank = 15 - len; rank <= 13; ++rank) high.push_back(rank);
            high.push_back(1);
            out.push_back(high);
        }
        return out;
    }

    static bool Same(const std::vector<int32_t>& a, std::vector<int32_t>::const_iterator from, size_t n) {
        // Sizes come first because std::equal walks the whole of a and could read past a shorter
        // range.
        if (a.size() != n) return false;
        return std::equal(a.begin(), a.end(), from);
    }

    // New sequences without a joker: a whole run of 3 or more, as it stands.
    void NewPure(std::vector<Kept>& kept) const {
        for (size_t si = 0; si < mSuits.size(); ++si) {
            // The windows only filter the runs. No two are alike, so a run is kept at most once,
            // and its key places it by suit and run, not by length.
            for (const auto& w : Windows()) {
                for (size_t ri = 0; ri < mWhole[si].size(); ++ri) {
                    const List& run = mWhole[si][ri];
                    if (run.size() >= 3 && Same(RanksOf(run), w.begin(), w.size())) {
                        kept.push_back({{static_cast<int32_t>(si), static_cast<int32_t>(ri)}, run});
                    }
                }
            }
        }
    }

    // New sequences with one joker: at an end of a two-card part run, or in the
    // one gap between two neighbouring part runs (or between a queen and a lone ace).
    void NewJoker(std::vector<Kept>& kept) const {
        if (mJokers.empty()) return;
        // Only the first joker is offered, so a second one adds no candidates here.
        const int32_t joker = mJokers.front();
        for (size_t si = 0; si < mSuits.size(); ++si) {
            const int32_t s = mSuits[si];
            const auto& runs = mPart[si];
            for (const auto& w : Windows()) {
                for (size_t j = 0; j < w.size(); ++j) {
                    const int32_t stands = Standing(joker, CardOf(s, w[j]));
                    // The window is split around the joker: for 3 4 5 6 with j at 2, before is 3
                    // 4, after is 6, and the joker stands for 5.
                    std::vector<int32_t> before(w.begin(), w.begin() + static_cast<long>(j));
                    std::vector<int32_t> after(w.begin() + static_cast<long>(j) + 1, w.end());
                    for (size_t ri = 0; ri < runs.size(); ++ri) {
                        const List& run = runs[ri];
                        // Part run 5 6 gives both 4 5 6 and 5 6 7. Part run 1 2 gives only 1 2 3,
                        // as no window has a rank before a low ace.
                        if (w.size() == 3 && run.size() == 2 && (j == 0 || j == 2)) {
                            const auto& rest = j == 0 ? after : before;
                            if (RanksOf(run) == rest) {
                                List cards = run;
                                cards.insert(j == 0 ? cards.begin() : cards.end(), stands);
                                // The leading 0 puts these ahead of the gap candidates of every
                                // suit, which lead with 1.
                                kept.push_back({{0, static_cast<int32_t>(si), static_cast<int32_t>(ri), j == 0 ? 0 : 1},
                                                cards});
                            }
                        }
                        if (j == 0 || j + 1 == w.size()) continue;
                        // The pair (ri, ri + 1), or the wrap pair (last, first).
                        const bool normal = ri + 1 < runs.size();
                        const List* front = nullptr;
                        const List* next = nullptr;
                        int32_t order = 0;
                        if (normal && RanksOf(run) == before && RanksOf(runs[ri + 1]) == after &&
                            RankOf(runs[ri + 1].front()) - RankOf(run.back()) == 2) {
                            front = &run;
                            next = &runs[ri + 1];
                            order = static_cast<int32_t>(ri);
                        } else if (ri == 0 && runs.size() >= 2 && run.size() == 1 && RankOf(run.front()) == 1 &&
                                   RankOf(runs.back().back()) == 12 && RanksOf(runs.back()) == before &&
                                   after == std::vector<int32_t>{1}) {
                            // Part runs 1 and 11 12 become 11 12, a joker as 13, then the ace.
                            front = &runs.back();
                            next = &run;
                            // Ordinary pairs number at most runs.size() - 2, so the wrap pair
                            // sorts last in its suit.
                            order = static_cast<int32_t>(runs.size());
                        }
                        if (front == nullptr) continue;
                        List cards = *front;
                        cards.push_back(stands);
                        cards.insert(cards.end(), next->begin(), next->end());
                        kept.push_back({{1, static_cast<int32_t>(si), order}, cards});
                    }
                }
            }
        }
    }

    // The hand's cards of a suit and rank, in rank order.
    List Held(int32_t suit, int32_t rank) const {
        List out;
        for (size_t si = 0; si < mSuits.size(); ++si) {
            if (mSuits[si] != suit) continue;
            for (int32_t v : mSorted[si]) {
                if (RankOf(v) == rank) out.push_back(v);
            }
        }
        return out;
    }

    // Table sequences without a joker: the longest window of held ranks that
    // joins the group below its first card, and the one above its last.
    void StickPure(const Group& g, std::vector<Kept>& kept, int32_t order) const {
        const int32_t suit = SuitOf(RealOf(g.cards.front()));
        const int32_t low = RankOf(RealOf(g.cards.front()));
        const int32_t high = RankOf(RealOf(g.cards.back()));
        // At most one k passes both tests. For group 6 7 8 with 2, 4 and 5 held, k = 1 is not the
        // longest, k = 2 gives 4 to 8, and k = 3 fails on the missing 3.
        for (int32_t k = 1; low != 1 && low - k >= 1; ++k) {
            bool all = true;
            for (int32_t r = low - k; r < low; ++r) all = all && !Held(suit, r).empty();
            const bool longest = low - k == 1 || Held(suit, low - k - 1).empty();
            if (!all || !longest) continue;
            List cards;
            for (int32_t r = low - k; r < low; ++r) cards.push_back(Held(suit, r).back());  // met first walking down
            cards.insert(cards.end(), g.cards.begin(), g.cards.end());
            // A list over 13 is dropped whole, not cut back: group 12 13 1 with 1 to 11 held would
            // make 14.
            if (cards.size() <= 13) kept.push_back({{order, 0}, cards});
        }
        // Only the ace can follow a king, and nothing follows a high ace.
        if (high != 1) {
            std::vector<int32_t> up;
            if (high == 13) {
                up = {1};
            } else {
                for (int32_t r = high + 1; r <= 13; ++r) up.push_back(r);
                up.push_back(1);
            }
            List cards = g.cards;
            size_t took = 0;
            for (int32_t r : up) {
                const List held = Held(suit, r);
                // The first missing rank ends the walk: with 9 10 11 on the table and 12 and 1 in
                // hand, only 12 is added.
                if (held.empty()) break;
                cards.push_back(held.front());
                ++took;
            }
            if (took > 0 && cards.size() <= 13) kept.push_back({{order, 1}, cards});
        }
    }

    // Table sequences with one joker: a lone card two ranks off an end, the joker between.
    void StickJoker(const Group& g, std::vector<Kept>& kept, int32_t order) const {
        if (mJokers.empty()) return;
        // Taken from the whole runs, so a spare copy counts as lone even when its rank also sits
        // in a longer run.
        List lone;
        for (const auto& runs : mWhole) {
            for (const List& run : runs) {
                if (run.size() == 1) lone.push_back(run.front());
            }
        }
        const int32_t suit = SuitOf(RealOf(g.cards.front()));
        const int32_t first = RankOf(RealOf(g.cards.front()));
        const int32_t last = RankOf(RealOf(g.cards.back()));
        auto find = [&](int32_t rank) -> const int32_t* {
            // Bound by reference so that &v points into lone, which outlives the call, and not at
            // a loop copy.
            for (const int32_t& v : lone) {
                if (SuitOf(v) == suit && RankOf(v) == rank) return &v;
            }
            return nullptr;
        };
        // At 3 the added cards are the ace and a joker standing for 2; below that no rank lies two
        // lower.
        if (first >= 3) {
            if (const int32_t* v = find(first - 2)) {
                List cards{*v, Standing(mJokers.front(), CardOf(suit, first - 1))};
                cards.insert(cards.end(), g.cards.begin(), g.cards.end());
                if (cards.size() <= 13) kept.push_back({{order, 0}, cards});
            }
        }
        // At 12 the joker stands for 13 and Up(13) asks for the ace. At 13 only the ace lies
        // above, with no rank between for a joker.
        if (last >= 2 && last <= 12) {
            if (const int32_t* v = find(Up(last + 1))) {
                List cards = g.cards;
                cards.push_back(Standing(mJokers.front(), CardOf(suit, last + 1)));
                cards.push_back(*v);
                if (cards.size() <= 13) kept.push_back({{order, 1}, cards});
            }
        }
    }

    List OfRank(int32_t rank) const {
        List out;
        for (int32_t v : mNaturals) {
            if (RankOf(v) == rank) out.push_back(v);
        }
        return out;
    }

    static void Put(Result& result, int32_t slot, std::vector<Kept> kept) {
        std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.key < b.key; });
        // An empty batch adds no slot, so each slot in the result has at least one candidate.
        if (kept.empty()) return;
        // A slot already listed keeps its place and gets the new batch behind its earlier ones.
        for (auto& [s, lists] : result) {
            if (s != slot) continue;
            for (auto& k : kept) lists.push_back(std::move(k.cards));
            return;
        }
        result.push_back({slot, {}});
        for (auto& k : kept) result.back().second.push_back(std::move(k.cards));
    }

    Result Run(const std::vector<Group>& table, int32_t newSlot, bool firstTurnRule) const {
        Result result;
        // A newSlot of 24 or more rules out new melds, but table groups can still be extended.
        const bool room = newSlot < 24;
        if (firstTurnRule) {
            if (!room) return result;
            std::vector<Kept> pure;
            NewPure(pure);
            // Under this rule table groups and sets are left out, and joker sequences count only
            // when the hand has no pure one.
            if (pure.empty()) NewJoker(pure);
            Put(result, newSlot, std::move(pure));
            return result;
        }
        // Table groups: joker-free extensions, then the one-joker ones, then sets.
        for (const Group& g : table) {
            if (g.isSet || g.cards.size() > 12) continue;
            std::vector<Kept> kept;
            StickPure(g, kept, 0);
            Put(result, g.slot, std::move(kept));
        }
        // This second pass affects slot order: if the first group has only a joker extension and
        // the second a pure one, the second group's slot comes first.
        for (const Group& g : table) {
            if (g.isSet || g.cards.size() > 12) continue;
            std::vector<Kept> kept;
            StickJoker(g, kept, 0);
            Put(result, g.slot, std::move(kept));
        }
        bool anySet = false;
        for (const Group& g : table) {
            if (!g.isSet) continue;
            // RealOf lets a set that starts with a joker still show its rank. All held cards of
            // that rank go into a single candidate.
            const List held = OfRank(RankOf(RealOf(g.cards.front())));
            if (held.empty()) continue;
            List cards = g.cards;
            cards.insert(cards.end(), held.begin(), held.end());
            Put(result, g.slot, {{{}, cards}});
            // One extended table set is enough to keep jokers out of new sets below.
            anySet = true;
        }
        if (!room) return result;
        std::vector<Kept> pure;
        NewPure(pure);
        Put(result, newSlot, std::move(pure));
        std::vector<Kept> joker;
        NewJoker(joker);
        Put(result, newSlot, std::move(joker));
        std::vector<Kept> sets;
        for (size_t i = 0; i < mRanks.size(); ++i) {
            const List held = OfRank(mRanks[i]);
            if (held.size() >= 3) sets.push_back({{static_cast<int32_t>(i)}, held});
        }
        anySet = anySet || !sets.empty();
        if (!anySet && !mJokers.empty()) {
            bool pairs = false;
            // One pair anywhere turns off the single-card case: ranks 5 5 9 with two jokers give
            // only 5 5 and a joker.
            for (int32_t rank : mRanks) pairs = pairs || OfRank(rank).size() == 2;
            for (size_t i = 0; i < mRanks.size(); ++i) {
                const List held = OfRank(mRanks[i]);
                if (pairs && held.size() == 2) {
                    // The joker copies held[0], suit included: 21 and 37 are joined by a joker
                    // standing for 21.
                    sets.push_back({{static_cast<int32_t>(i)}, {held[0], held[1], Standing(mJokers[0], held[0])}});
                } else if (!pairs && mJokers.size() >= 2 && held.size() == 1) {
                    sets.push_back({{static_cast<int32_t>(i)},
                                    {held[0], Standing(mJokers[0], held[0]), Standing(mJokers[1], held[0])}});
                }
            }
        }
        Put(result, newSlot, std::move(sets));
        return result;
    }

    List mJokers;
    List mNaturals;
    // mSuits, mSorted, mPart and mWhole run in parallel: one index means the same suit in all
    // four.
    std::vector<int32_t> mSuits;
    std::vector<int32_t> mRanks;
    std::vector<List> mSorted;
    std::vector<std::vector<List>> mPart;
    std::vector<std::vector<List>> mWhole;
};

}  // namespace poke::test
