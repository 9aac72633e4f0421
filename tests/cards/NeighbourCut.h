#pragma once

// A brute-force yardstick for the live gin analysis, which melds only cards
// lying next to each other in the fan: every cut of the fan, in its order,
// into stretches that are each a run, a set or a single card, and the least
// deadwood of those cuts. Header only and allocation-free, so the card
// benchmarks time it beside the analysis on the same hands.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace poke::test {

inline int32_t CutPoints(int32_t value) {
    return std::min(value & 15, 10);
}

// Cards [from, from + count) of the fan as they lie: three or more of one
// rank, or three or more of one suit on ranks going up or down the fan by one.
inline bool IsNeighbourMeld(std::span<const int32_t> fan, size_t from, size_t count) {
    if (count < 3) return false;
    const int32_t* c = fan.data() + from;
    bool sameRank = true;
    for (size_t i = 1; i < count; ++i) sameRank = sameRank && (c[i] & 15) == (c[0] & 15);
    if (sameRank) return true;
    const int32_t step = (c[1] & 15) - (c[0] & 15);
    if (step != 1 && step != -1) return false;
    for (size_t i = 1; i < count; ++i)
        if ((c[i] >> 4) != (c[0] >> 4) || (c[i] & 15) - (c[i - 1] & 15) != step) return false;
    return true;
}

struct NeighbourCut {
    // The least deadwood over every cut.
    int32_t deadwood = 0;
    // No two stretches that could be melds share a card: then the best cut
    // takes every one of them and nothing is left to choose.
    bool lonesOnly = true;
    // How many stretches could be melds.
    int32_t meldable = 0;
};

// Every one of the 2^(n-1) cuts is tried; a stretch of two cards is no meld,
// so a cut holding one is skipped (the cut with both cards single stands).
inline NeighbourCut BestNeighbourCut(std::span<const int32_t> fan) {
    NeighbourCut out;
    const size_t n = fan.size();
    // The cuts of a longer fan would not fit the mask; gin hands hold 10 or 11.
    if (n == 0 || n > 16) return out;
    int32_t best = INT32_MAX;
    for (uint32_t cuts = 0; cuts < (1u << (n - 1)); ++cuts) {
        int32_t dead = 0;
        size_t start = 0;
        bool whole = true;
        for (size_t i = 0; i < n && whole; ++i) {
            // A stretch ends after card i when gap i is cut or the fan ends.
            if (i + 1 < n && !(cuts & (1u << i))) continue;
            const size_t len = i + 1 - start;
            if (len == 1)
                dead += CutPoints(fan[start]);
            else
                whole = IsNeighbourMeld(fan, start, len);
            start = i + 1;
        }
        if (whole) best = std::min(best, dead);
    }
    out.deadwood = best;
    // Meldable stretches as bit masks of their cards, checked pairwise.
    uint32_t masks[16 * 16];
    size_t count = 0;
    for (size_t from = 0; from < n; ++from)
        for (size_t len = 3; from + len <= n; ++len)
            if (IsNeighbourMeld(fan, from, len) && count < std::size(masks))
                masks[count++] = ((1u << len) - 1u) << from;
    out.meldable = static_cast<int32_t>(count);
    for (size_t a = 0; a < count && out.lonesOnly; ++a)
        for (size_t b = a + 1; b < count; ++b)
            if (masks[a] & masks[b]) {
                out.lonesOnly = false;
                break;
            }
    return out;
}

// --- seeded hands the gin benchmarks and tests share ---

inline std::vector<int32_t> GinDeck() {
    std::vector<int32_t> deck;
    for (int32_t s = 1; s <= 4; ++s)
        for (int32_t r = 1; r <= 13; ++r) deck.push_back(s * 16 + r);
    return deck;
}

// Hands of 11 cards (a hand just after its pick) drawn from a shuffled deck.
inline std::vector<std::vector<int32_t>> RandomGinHands(uint32_t seed, size_t count) {
    std::mt19937 rng(seed);
    std::vector<std::vector<int32_t>> hands;
    for (size_t i = 0; i < count; ++i) {
        auto deck = GinDeck();
        std::shuffle(deck.begin(), deck.end(), rng);
        deck.resize(11);
        hands.push_back(deck);
    }
    return hands;
}

// Hands of 11 with a run of 3 to 5 and a set of 3 or 4, each lying together,
// among random cards.
inline std::vector<std::vector<int32_t>> MeldRichGinHands(uint32_t seed, size_t count) {
    std::mt19937 rng(seed);
    std::vector<std::vector<int32_t>> hands;
    while (hands.size() < count) {
        const int32_t runLen = std::uniform_int_distribution<int32_t>(3, 5)(rng);
        const int32_t suit = std::uniform_int_distribution<int32_t>(1, 4)(rng);
        const int32_t low = std::uniform_int_distribution<int32_t>(1, 14 - runLen)(rng);
        std::vector<int32_t> run;
        for (int32_t r = low; r < low + runLen; ++r) run.push_back(suit * 16 + r);
        const int32_t setRank = std::uniform_int_distribution<int32_t>(1, 13)(rng);
        const int32_t setLen = std::uniform_int_distribution<int32_t>(3, 4)(rng);
        std::vector<int32_t> set;
        for (int32_t s = 1; s <= 4 && static_cast<int32_t>(set.size()) < setLen; ++s) {
            int32_t v = s * 16 + setRank;
            if (std::find(run.begin(), run.end(), v) == run.end()) set.push_back(v);
        }
        if (static_cast<int32_t>(set.size()) < 3) continue;
        std::shuffle(set.begin(), set.end(), rng);
        std::vector<int32_t> rest;
        for (int32_t v : GinDeck()) {
            if (std::find(run.begin(), run.end(), v) == run.end() &&
                std::find(set.begin(), set.end(), v) == set.end())
                rest.push_back(v);
        }
        std::shuffle(rest.begin(), rest.end(), rng);
        rest.resize(11 - run.size() - set.size());
        // Blocks in random order among the loose cards.
        std::vector<std::vector<int32_t>> blocks = {run, set};
        for (int32_t v : rest) blocks.push_back({v});
        std::shuffle(blocks.begin(), blocks.end(), rng);
        std::vector<int32_t> hand;
        for (auto& b : blocks) hand.insert(hand.end(), b.begin(), b.end());
        hands.push_back(hand);
    }
    return hands;
}

}  // namespace poke::test
