// One frame's step of the hand-hint search on a Rummy 500 hand with both
// printed jokers and a busy table; the reported time is the slowest step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "client/cards/GroupLinkedFactor.h"
#include "client/cards/HintSearchStepper.h"
#include "client/cards/HintHandCard.h"
#include "client/cards/RummyEmptyLinked.h"

namespace {

// Suit offsets, to which the rank is added: C + 5 is 21. Adding 128 marks a second-deck card, as
// in D + 12 + 128 = 172.
constexpr int32_t C = 16, D = 32, S = 48, H = 64;

void BM_MeldHintStep(benchmark::State& state) {
    auto table = std::make_shared<poke::LinkSlots>();
    const std::vector<std::vector<int32_t>> melds = {
        {C + 5, C + 6, C + 7},    {D + 9, D + 10, D + 11, D + 12}, {S + 2, S + 3, S + 4},
        {H + 8, D + 8, C + 8},    {H + 1, H + 2, H + 3},           {S + 12, H + 12, D + 12 + 128},
        {C + 11, C + 12, C + 13},
    };
    // The melds take slots 0 to 6, and slot 18 gets an empty link.
    for (size_t i = 0; i < melds.size(); ++i) (*table)[i] = poke::GroupLinkedFactor::CalcInfo(melds[i]);
    (*table)[18] = poke::TakeLinked<poke::RummyEmptyLinked>();
    // Sixteen cards, with 1 and 2 as the jokers. Several fit the table: C + 4 goes before the
    // clubs run in slot 0, H + 4 after the hearts run in slot 4, and S + 8 completes the eights in
    // slot 3.
    const std::vector<int32_t> hand = {1,     2,     C + 3, C + 4, C + 9, D + 5, D + 6,  D + 7,
                                       S + 8, H + 8, S + 5, S + 6, H + 4, H + 6, D + 13, S + 13};

    poke::HintSearchStepper driver;
    driver.InitCalc(std::make_unique<poke::HintHandCard>());
    auto res = std::make_shared<poke::CardLists>();
    int64_t frames = 0;
    for (auto _ : state) {
        // Starts a new search with the same hand and table; this call is outside the time taken
        // below.
        driver.Calc(hand, res, table, INT32_MAX, {});
        double worst = 0;
        while (driver.IsCalculating()) {
            auto t0 = std::chrono::steady_clock::now();
            driver.Step();
            auto t1 = std::chrono::steady_clock::now();
            // Keeps the longest step and not the sum: steps of 40, 90 and 60 microseconds give 90.
            worst = std::max(worst, std::chrono::duration<double>(t1 - t0).count());
            ++frames;
        }
        state.SetIterationTime(worst);
    }
    state.counters["hints"] = static_cast<double>(res->size());
    // Ten steps and the frame that finds none left.
    state.counters["frames_per_search"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

}  // namespace

// Manual time is what makes the value given to SetIterationTime the reported one; without it the
// whole search would be timed.
BENCHMARK(BM_MeldHintStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
