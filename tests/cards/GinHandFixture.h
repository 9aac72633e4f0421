#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/PokeData.h"
#include "tests/support/cards/CardText.h"

namespace poke::test {

// The hand as the gin controller builds it: one pooled object per card, in hand order.
inline PokeList MakeHand(const std::vector<int32_t>& values) {
    PokeList hand;
    for (int32_t v : values) {
        hand.push_back(PokeData::GetPokeDataFromGinPokeData(GinPokeData(v, -1)));
    }
    return hand;
}

inline int32_t Points(int32_t value) {
    return std::min(value & 15, 10);
}

inline int32_t Deadwood(const PokeList& hand) {
    int32_t sum = 0;
    for (const auto& p : hand) {
        if (p->mTag == 0) {
            sum += Points(p->mValue);
        }
    }
    return sum;
}

inline std::map<int32_t, std::vector<int32_t>> MeldsByTag(const PokeList& hand) {
    std::map<int32_t, std::vector<int32_t>> melds;
    for (const auto& p : hand) {
        if (p->mTag != 0) {
            melds[p->mTag].push_back(p->mValue);
        }
    }
    return melds;
}

// From the rules alone: three or more cards, one rank, or one suit on consecutive ranks.
inline bool IsValidMeld(std::vector<int32_t> cards) {
    if (cards.size() < 3) {
        return false;
    }
    bool oneRank =
        std::all_of(cards.begin(), cards.end(), [&](int32_t v) { return (v & 15) == (cards[0] & 15); });
    if (oneRank) {
        return true;
    }
    std::sort(cards.begin(), cards.end());
    for (size_t i = 1; i < cards.size(); ++i) {
        if (cards[i] != cards[i - 1] + 1) {
            return false;  // same suit and next rank means value + 1
        }
    }
    return true;
}

// Exhaustive least deadwood of a hand: every run of three or more and every
// set of three or four, over every choice of disjoint melds.
inline int32_t LeastDeadwood(const std::vector<int32_t>& values) {
    const int n = static_cast<int>(values.size());
    std::vector<uint32_t> melds;
    for (uint32_t mask = 1; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) < 3) {
            continue;
        }
        std::vector<int32_t> cards;
        for (int i = 0; i < n; ++i) {
            if (mask & (1u << i)) {
                cards.push_back(values[static_cast<size_t>(i)]);
            }
        }
        if (IsValidMeld(cards)) {
            melds.push_back(mask);
        }
    }
    int32_t total = 0;
    for (int32_t v : values) {
        total += Points(v);
    }
    std::vector<int32_t> pts(melds.size());
    for (size_t m = 0; m < melds.size(); ++m) {
        for (int i = 0; i < n; ++i) {
            if (melds[m] & (1u << i)) {
                pts[m] += Points(values[static_cast<size_t>(i)]);
            }
        }
    }
    int32_t bestCovered = 0;
    std::function<void(size_t, uint32_t, int32_t)> dfs = [&](size_t from, uint32_t used, int32_t covered) {
        bestCovered = std::max(bestCovered, covered);
        for (size_t m = from; m < melds.size(); ++m) {
            if ((melds[m] & used) == 0) {
                dfs(m + 1, used | melds[m], covered + pts[m]);
            }
        }
    };
    dfs(0, 0, 0);
    return total - bestCovered;
}

inline std::vector<int32_t> RandomHand(std::mt19937& rng, size_t count) {
    std::vector<int32_t> deck;
    for (int32_t s = 1; s <= 4; ++s) {
        for (int32_t r = 1; r <= 13; ++r) {
            deck.push_back(s * 16 + r);
        }
    }
    std::shuffle(deck.begin(), deck.end(), rng);
    deck.resize(count);
    return deck;
}

}  // namespace poke::test
