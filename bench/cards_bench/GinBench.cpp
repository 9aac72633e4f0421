// The 10-card gin analysis as the controller runs it after a pick (11 cards).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "client/cards/GinPokeData.h"
#include "client/cards/PokeData.h"
#include "client/cards/PosPokeStrategy.h"

namespace {

using poke::GinPokeData;
using poke::PokeData;
using poke::PokeList;

std::vector<int32_t> Deck() {
    std::vector<int32_t> deck;
    for (int32_t s = 1; s <= 4; ++s)
        for (int32_t r = 1; r <= 13; ++r) deck.push_back(s * 16 + r);
    return deck;
}

std::vector<std::vector<int32_t>> RandomHands(uint32_t seed, size_t count) {
    std::mt19937 rng(seed);
    std::vector<std::vector<int32_t>> hands;
    for (size_t i = 0; i < count; ++i) {
        auto deck = Deck();
        std::shuffle(deck.begin(), deck.end(), rng);
        deck.resize(11);
        hands.push_back(deck);
    }
    return hands;
}

// A run of 3 to 5 and a set of 3 or 4, each lying together, among random cards.
std::vector<std::vector<int32_t>> MeldRichHands(uint32_t seed, size_t count) {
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
        for (int32_t v : Deck()) {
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

void RunGinAnalysis(benchmark::State& state, const std::vector<std::vector<int32_t>>& hands) {
    std::vector<std::vector<GinPokeData>> records;
    for (const auto& h : hands) {
        std::vector<GinPokeData> r;
        for (int32_t v : h) r.push_back(GinPokeData::GetUniqueGinPokeData(v));
        records.push_back(r);
    }
    poke::PosPokeStrategy strategy(10);
    PokeList hand;
    hand.reserve(11);
    size_t next = 0;
    auto analyse = [&] {
        PokeData::ReleaseAll(hand);
        for (const auto& r : records[next]) hand.push_back(PokeData::GetPokeDataFromGinPokeData(r));
        next = (next + 1) % records.size();
        strategy.Begin(hand);
        strategy.Sort(false);
        bool gin = strategy.isGen();
        int32_t points = 0, high = 0;
        bool knock = !gin && strategy.isKike(points, high);
        if (gin || knock) benchmark::DoNotOptimize(strategy.GetGinOrKikeDiscardCard());
        strategy.End();
        benchmark::DoNotOptimize(points);
    };
    // Warm the pools with every hand once.
    for (size_t i = 0; i < records.size(); ++i) analyse();
    const auto before = bench::AllocCount();
    for (auto _ : state) analyse();
    const auto allocs = bench::AllocCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    PokeData::ReleaseAll(hand);
}

void BM_GinAnalysis_random(benchmark::State& state) {
    static const auto hands = RandomHands(20261226, 512);
    RunGinAnalysis(state, hands);
}

void BM_GinAnalysis_meldrich(benchmark::State& state) {
    static const auto hands = MeldRichHands(1226, 512);
    RunGinAnalysis(state, hands);
}

}  // namespace

BENCHMARK(BM_GinAnalysis_random)->Name("BM_GinAnalysis/random");
BENCHMARK(BM_GinAnalysis_meldrich)->Name("BM_GinAnalysis/meldrich");
