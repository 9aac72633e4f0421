#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace poke::test {

// Hold'em hands worked out the slow way, from the ranking rules alone: for 5
// to 7 cards the best of every five-card subset, each classified by sorting
// its ranks and counting them; for 2 to 4 cards the cards themselves, by
// counting ranks. It shares nothing with the client's evaluation. Cards are
// card values: rank 1 (ace) .. 13 in bits 0-3, suit 1..4 in bits 4-6.
class TexasHandReference {
public:
    // The client hand code the rules give: type << 56, the main ranks (ace
    // written as 1) in the bytes at 48, 40, 32, 24, 16, a flush's suit at 8.
    static uint64_t Code(const std::vector<int32_t>& cards) {
        if (cards.size() < 5) return Small(cards);
        return Best(cards).code;
    }

    // The type number only; royal flushes as 10, or as 9 when !royal.
    static int32_t Type(const std::vector<int32_t>& cards, bool royal = true) {
        const int32_t t = static_cast<int32_t>(Code(cards) >> 56);
        return (!royal && t == 10) ? 9 : t;
    }

    // Completions of 5 or 6 known cards to seven, counted by type (royal as
    // 9): with 5 known, every ordered pair of unknown cards (each completion
    // twice); with 6, every unknown card.
    static std::array<int64_t, 11> Odds(const std::vector<int32_t>& known) {
        std::array<int64_t, 11> counts{};
        std::vector<int32_t> deck;
        for (int32_t s = 1; s <= 4; ++s) {
            for (int32_t r = 1; r <= 13; ++r) {
                const int32_t v = (s << 4) | r;
                if (std::find(known.begin(), known.end(), v) == known.end()) deck.push_back(v);
            }
        }
        std::vector<int32_t> hand = known;
        if (known.size() == 6) {
            hand.push_back(0);
            for (int32_t a : deck) {
                hand.back() = a;
                ++counts[static_cast<std::size_t>(Type(hand, false))];
            }
            return counts;
        }
        hand.push_back(0);
        hand.push_back(0);
        for (int32_t a : deck) {
            for (int32_t b : deck) {
                if (a == b) continue;
                hand[hand.size() - 2] = a;
                hand.back() = b;
                ++counts[static_cast<std::size_t>(Type(hand, false))];
            }
        }
        return counts;
    }

private:
    static int32_t Rank(int32_t v) { return v & 15; }
    static int32_t Suit(int32_t v) { return (v >> 4) & 7; }
    // 2 .. 14, the ace high.
    static int32_t High(int32_t v) { return Rank(v) == 1 ? 14 : Rank(v); }
    // The code writes the ace as 1.
    static uint64_t Written(int32_t high) { return static_cast<uint64_t>(high == 14 ? 1 : high); }

    struct Judged {
        // Compared in order: the type, then the ranks that decide.
        std::vector<int32_t> key;
        uint64_t code = 0;
    };

    // (count, rank) pairs, biggest group first, then highest rank.
    static std::vector<std::pair<int32_t, int32_t>> Groups(const std::vector<int32_t>& cards) {
        std::vector<std::pair<int32_t, int32_t>> g;
        for (int32_t v : cards) {
            auto it = std::find_if(g.begin(), g.end(), [&](const auto& p) { return p.second == High(v); });
            if (it == g.end()) {
                g.push_back({1, High(v)});
            } else {
                ++it->first;
            }
        }
        std::sort(g.begin(), g.end(), [](const auto& a, const auto& b) { return a > b; });
        return g;
    }

    static uint64_t Small(const std::vector<int32_t>& cards) {
        const auto g = Groups(cards);
        const uint64_t first = g.empty() ? 0 : Written(g[0].second);
        if (!g.empty() && g[0].first == 4) return (8ull << 56) | (first << 48);
        if (!g.empty() && g[0].first == 3) return (4ull << 56) | (first << 48);
        if (g.size() >= 2 && g[0].first == 2 && g[1].first == 2) {
            return (3ull << 56) | (first << 48) | (Written(g[1].second) << 40);
        }
        if (!g.empty() && g[0].first == 2) return (2ull << 56) | (first << 48);
        return 1ull << 56;
    }

    static Judged Five(const std::vector<int32_t>& five) {
        const auto g = Groups(five);
        bool flush = true;
        for (int32_t v : five) flush = flush && Suit(v) == Suit(five[0]);
        std::vector<int32_t> highs;
        for (int32_t v : five) highs.push_back(High(v));
        std::sort(highs.rbegin(), highs.rend());
        int32_t top = 0;  // a straight's top card, 5 for the wheel
        if (g.size() == 5) {
            if (highs[0] - highs[4] == 4) top = highs[0];
            if (highs == std::vector<int32_t>{14, 5, 4, 3, 2}) top = 5;
        }
        Judged j;
        int32_t type = 1;
        const uint64_t suit = static_cast<uint64_t>(Suit(five[0]));
        if (top != 0 && flush) {
            type = top == 14 ? 10 : 9;
            j.code = (static_cast<uint64_t>(type) << 56) | (Written(top) << 48) | (suit << 8);
            j.key = {type, top};
            return j;
        }
        if (g[0].first == 4) {
            type = 8;
            j.code = Written(g[0].second) << 48;
        } else if (g[0].first == 3 && g[1].first == 2) {
            type = 7;
            j.code = (Written(g[0].second) << 48) | (Written(g[1].second) << 40);
        } else if (flush) {
            type = 6;
            for (int k = 0; k < 5; ++k) j.code |= Written(highs[static_cast<std::size_t>(k)]) << (48 - 8 * k);
            j.code |= suit << 8;
        } else if (top != 0) {
            type = 5;
            j.code = Written(top) << 48;
            j.key = {type, top};
            j.code |= 5ull << 56;
            return j;
        } else if (g[0].first == 3) {
            type = 4;
            j.code = Written(g[0].second) << 48;
        } else if (g[0].first == 2 && g[1].first == 2) {
            type = 3;
            j.code = (Written(g[0].second) << 48) | (Written(g[1].second) << 40);
        } else if (g[0].first == 2) {
            type = 2;
            j.code = Written(g[0].second) << 48;
        }
        j.code |= static_cast<uint64_t>(type) << 56;
        j.key.push_back(type);
        for (const auto& p : g) j.key.push_back(p.second);
        return j;
    }

    static Judged Best(const std::vector<int32_t>& cards) {
        const std::size_t n = cards.size();
        Judged best;
        std::vector<bool> pick(n, false);
        std::fill(pick.begin(), pick.begin() + 5, true);
        do {
            std::vector<int32_t> five;
            for (std::size_t i = 0; i < n; ++i) {
                if (pick[i]) five.push_back(cards[i]);
            }
            Judged j = Five(five);
            if (best.key.empty() || j.key > best.key) best = j;
        } while (std::prev_permutation(pick.begin(), pick.end()));
        return best;
    }
};

}  // namespace poke::test
