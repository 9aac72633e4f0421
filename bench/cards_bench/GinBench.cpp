// The 10-card gin analysis as the controller runs it after a pick (11 cards).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/common/AllocCounter.h"
#include "client/cards/GinPokeData.h"
#include "client/cards/PokeData.h"
#include "client/cards/PosPokeStrategy.h"
#include "tests/cards/NeighbourCut.h"

namespace {

using poke::GinPokeData;
using poke::PokeData;
using poke::PokeList;

void RunGinAnalysis(benchmark::State& state, const std::vector<std::vector<int32_t>>& hands) {
    std::vector<std::vector<GinPokeData>> records;
    for (const auto& h : hands) {
        std::vector<GinPokeData> r;
        // The records are looked up ahead of the loop, so the timing covers making the cards and
        // analysing them, not this step.
        for (int32_t v : h) r.push_back(GinPokeData::GetUniqueGinPokeData(v));
        records.push_back(r);
    }
    poke::PosPokeStrategy strategy(10);
    PokeList hand;
    // Eleven cards is the hand after a pick; reserving them keeps the list's own growth out of the
    // allocation count.
    hand.reserve(11);
    size_t next = 0;
    auto analyse = [&] {
        // The cards of the previous run go back before the next hand is filled in. On the first
        // call the list is empty, and the last hand stays in it until the release after the loop.
        PokeData::ReleaseAll(hand);
        for (const auto& r : records[next]) hand.push_back(PokeData::GetPokeDataFromGinPokeData(r));
        next = (next + 1) % records.size();
        // Begin and Sort come before the questions about gin and knocking, and End closes the hand
        // after the discard has been asked for.
        strategy.Begin(hand);
        strategy.Sort(false);
        bool gin = strategy.isGen();
        int32_t points = 0, high = 0;
        // Knocking is tried only when the hand is not gin, so for a gin hand points stays 0 and
        // the discard is still asked for below.
        bool knock = !gin && strategy.isKike(points, high);
        if (gin || knock) benchmark::DoNotOptimize(strategy.GetGinOrKikeDiscardCard());
        strategy.End();
        benchmark::DoNotOptimize(points);
    };
    // Warm the pools with every hand once.
    for (size_t i = 0; i < records.size(); ++i) analyse();
    // Read after the warm-up, so allocations that fill the pools on first use do not count against
    // the measured iterations.
    const auto before = bench::AllocCount();
    for (auto _ : state) analyse();
    const auto allocs = bench::AllocCount() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    // The last analysed hand is still held here; without this its cards would not be released.
    PokeData::ReleaseAll(hand);
}

// The analysis and the cut reference draw on this one list, made on first use, so their figures
// concern the same hands.
const std::vector<std::vector<int32_t>>& Random() {
    static const auto hands = poke::test::RandomGinHands(20261226, 512);
    return hands;
}
const std::vector<std::vector<int32_t>>& MeldRich() {
    static const auto hands = poke::test::MeldRichGinHands(1226, 512);
    return hands;
}

void BM_GinAnalysis_random(benchmark::State& state) { RunGinAnalysis(state, Random()); }
void BM_GinAnalysis_meldrich(benchmark::State& state) { RunGinAnalysis(state, MeldRich()); }

// The brute-force yardstick on the same hands: every cut of the fan into
// neighbouring runs, sets and single cards. Its mean deadwood stands beside
// the analysis's, so a drift of either shows in the output.
void RunCutReference(benchmark::State& state, const std::vector<std::vector<int32_t>>& hands) {
    // The timed loop covers the brute-force cut alone. Both deadwood means are worked out
    // afterwards, over each hand once, so they do not depend on how many iterations ran.
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(poke::test::BestNeighbourCut(hands[next]));
        next = (next + 1) % hands.size();
    }
    double cut = 0, analysed = 0;
    poke::PosPokeStrategy strategy(10);
    for (const auto& h : hands) {
        cut += poke::test::BestNeighbourCut(h).deadwood;
        PokeList hand;
        for (int32_t v : h) hand.push_back(PokeData::GetPokeDataFromGinPokeData(GinPokeData::GetUniqueGinPokeData(v)));
        strategy.Begin(hand);
        strategy.Sort(false);
        strategy.End();
        // After the analysis a card whose mTag is 0 counts as deadwood. The tags are read before
        // the cards are released, and the points come from the yardstick's own CutPoints, so both
        // sums use one scale.
        for (const auto& p : hand)
            if (p->mTag == 0) analysed += poke::test::CutPoints(p->mValue);
        PokeData::ReleaseAll(hand);
    }
    // Both counters are means per hand: a total of 10,240 over 512 hands would show as 20.
    state.counters["cut_deadwood"] = cut / static_cast<double>(hands.size());
    state.counters["analysis_deadwood"] = analysed / static_cast<double>(hands.size());
}

void BM_GinCutReference_random(benchmark::State& state) { RunCutReference(state, Random()); }
void BM_GinCutReference_meldrich(benchmark::State& state) { RunCutReference(state, MeldRich()); }

}  // namespace

// The slash in the names lets a filter such as BM_GinAnalysis/ pick both kinds of hand.
BENCHMARK(BM_GinAnalysis_random)->Name("BM_GinAnalysis/random");
BENCHMARK(BM_GinAnalysis_meldrich)->Name("BM_GinAnalysis/meldrich");
BENCHMARK(BM_GinCutReference_random)->Name("BM_GinCutReference/random");
BENCHMARK(BM_GinCutReference_meldrich)->Name("BM_GinCutReference/meldrich");
