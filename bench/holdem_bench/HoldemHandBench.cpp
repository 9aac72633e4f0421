// The own hand's code (CalcTypes, then GetTexasTypeCards) on fixed seeded
// seven-card hands, and the odds of the flop (two hole and three desk cards,
// 2,162 draws) and of the turn (46 draws) on fixed seeded deals, each beside
// the brute-force reference. The reference's answers must agree with the
// client's in the same run: a disagreement skips the benchmark with the hand
// that shows it. A speedup under its floor prints a FAIL line. Either makes
// the run exit 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "client/cards/GinPokeData.h"
#include "client/core/SingleBase.h"
#include "client/texas/TexasCardTypeEncode.h"
#include "client/texas/TexasProbablity.h"
#include "engine/platform/Log.h"
#include "tests/support/texas/TexasHandReference.h"

namespace {

using Clock = std::chrono::steady_clock;
using Reference = poke::test::TexasHandReference;

// Least allowed ratio of the reference's time to the client's. The flop and the turn share the
// odds floor.
constexpr double kHandSpeedupFloor = 4.0;
constexpr double kOddsSpeedupFloor = 5.0;

// Set by Fail and CheckSpeedup and never cleared, so one failure in any benchmark decides the exit
// code in main.
bool gFailed = false;

// Skipping a benchmark does not by itself change the exit code, so the flag is set as well.
// Returning void lets a benchmark write `return Fail(...)`.
void Fail(benchmark::State& state, const std::string& what) {
    gFailed = true;
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    state.SkipWithError(what.c_str());
}

// A speedup exactly on the floor passes. The 0 that a benchmark reports when no time was measured
// falls under either floor and fails.
void CheckSpeedup(const char* name, double speedup, double floor) {
    if (speedup >= floor) return;
    gFailed = true;
    std::fprintf(stderr, "FAIL: %s is %.1fx faster than the reference, under the %.0fx it must reach\n", name, speedup,
                 floor);
}

std::string Cards(const std::vector<int32_t>& cards) {
    std::string out;
    for (int32_t v : cards) {
        // The longest text for a card byte is a space, "0x" and two digits, so 5 characters and
        // the terminator fit in 8.
        char buf[8];
        std::snprintf(buf, sizeof buf, "%s0x%02x", out.empty() ? "" : " ", v);
        out += buf;
    }
    return out;
}

// `n` deals of `size` distinct cards from a deck shuffled by `seed`.
std::vector<std::vector<int32_t>> Deals(uint32_t seed, size_t n, size_t size) {
    std::vector<int32_t> deck;
    // A card is its suit in the high four bits and its rank in the low four: suit 2, rank 13 is
    // 0x2d. The two loops give 52 different values.
    for (int32_t s = 1; s <= 4; ++s)
        for (int32_t r = 1; r <= 13; ++r) deck.push_back((s << 4) | r);
    std::mt19937 rng(seed);
    std::vector<std::vector<int32_t>> out;
    // The deck is not put back in order between deals, so each deal depends on the ones before it.
    // Cards are distinct within a deal but can come again in the next. The same seed gives the
    // same deals with one standard library; std::shuffle may order them differently in another.
    for (size_t i = 0; i < n; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        out.emplace_back(deck.begin(), deck.begin() + static_cast<long>(size));
    }
    return out;
}

// Random hands are nearly all high cards, pairs and two pairs; the set is
// topped up with hands drawn until every type is there a fair number of times.
const std::vector<std::vector<int32_t>>& Hands() {
    // Built on the first call and kept, so the client's code and the reference go through the same
    // hands in the same order.
    static const std::vector<std::vector<int32_t>> hands = [] {
        std::vector<std::vector<int32_t>> out = Deals(7, 2048, 7);
        // Indexed directly by the type number, which is why there are 11 places for types up to
        // 10.
        std::array<int, 11> byType{};
        for (const auto& h : out) ++byType[static_cast<size_t>(Reference::Type(h))];
        std::mt19937 rng(11);
        std::vector<int32_t> deck;
        for (int32_t s = 1; s <= 4; ++s)
            for (int32_t r = 1; r <= 13; ++r) deck.push_back((s << 4) | r);
        // The bound ends the search even if some type is still short of its 32 hands; normally the
        // break below ends it first.
        for (int round = 0; round < 400000; ++round) {
            bool short_ = false;
            for (int t = 5; t <= 10; ++t) short_ = short_ || byType[static_cast<size_t>(t)] < 32;
            if (!short_) break;
            // Few suits and few ranks, so the rare types turn up.
            std::vector<int32_t> h;
            const int32_t suit = 1 + static_cast<int32_t>(rng() % 4);
            const int32_t low = 1 + static_cast<int32_t>(rng() % 10);
            while (h.size() < 7) {
                // Two draws in three take the chosen suit outright, and a quarter of the rest land
                // on it by chance: 2/3 + 1/12, so about 3 in 4 before repeats are dropped. That
                // favours flushes, while the narrow ranks favour straights and repeated ranks.
                const bool inSuit = rng() % 3 != 0;
                const int32_t s = inSuit ? suit : 1 + static_cast<int32_t>(rng() % 4);
                int32_t r = low + static_cast<int32_t>(rng() % 5);
                // Only 14 can occur here, from low 10 and an offset of 4, and it becomes the ace,
                // so 10 to 13 and 1 make the highest straight possible.
                if (r > 13) r = 1;
                const int32_t v = (s << 4) | r;
                // A repeated card is drawn again. Five ranks in four suits leave 20 cards to
                // choose from, so seven distinct ones can always be found.
                if (std::find(h.begin(), h.end(), v) == h.end()) h.push_back(v);
            }
            std::shuffle(h.begin(), h.end(), rng);
            const auto t = static_cast<size_t>(Reference::Type(h));
            // Types under 5 are dropped, and a type that has reached 32 takes no more, so common
            // types do not swell the set while a rare one is awaited.
            if (t >= 5 && byType[t] < 32) {
                ++byType[t];
                out.push_back(std::move(h));
            }
        }
        // Spreads the added hands through the set; otherwise they would all sit at the end, and a
        // run that stops partway through a pass would weigh them unevenly.
        std::shuffle(out.begin(), out.end(), rng);
        return out;
    }();
    return hands;
}

// The first hand whose code differs from the reference's, as a message; empty when they all agree.
std::string HandDisagreement() {
    for (const auto& h : Hands()) {
        const uint64_t mine = poke::TexasCardTypeEncode::CalcTypes(h);
        const uint64_t ref = Reference::Code(h);
        if (mine != ref) {
            char buf[96];
            std::snprintf(buf, sizeof buf, ": CalcTypes gives 0x%016" PRIx64 ", the reference 0x%016" PRIx64, mine, ref);
            return "hand " + Cards(h) + buf;
        }
    }
    return {};
}

// The reference's time per hand over the whole set, once a run.
double ReferenceSecondsPerHand() {
    // Kept after the first measurement, because the library may call a benchmark function several
    // times while it settles on an iteration count.
    static const double sec = [] {
        const auto& hands = Hands();
        // Folding every code into one value that is then used keeps the compiler from dropping the
        // calls.
        uint64_t sink = 0;
        const auto t0 = Clock::now();
        for (const auto& h : hands) sink ^= Reference::Code(h);
        benchmark::DoNotOptimize(sink);
        return std::chrono::duration<double>(Clock::now() - t0).count() / static_cast<double>(hands.size());
    }();
    return sec;
}

// Checks the answers first, then times both client steps together, going round the hands. Hands,
// check and reference time must all be ready before the clock and the allocation count start, or
// their cost would land in the figures.
void BM_HoldemHandCode(benchmark::State& state) {
    const auto& hands = Hands();
    if (const std::string bad = HandDisagreement(); !bad.empty()) return Fail(state, bad);
    const double refSec = ReferenceSecondsPerHand();
    std::vector<int32_t> typeCards;
    // Reserved before the count starts, so this buffer's first allocation is not charged to the
    // hands.
    typeCards.reserve(poke::TexasCardTypeEncode::kMaxCards);
    size_t next = 0;
    size_t typeCardCount = 0;
    const uint64_t allocs0 = bench::AllocCount();
    const auto t0 = Clock::now();
    for (auto _ : state) {
        const auto& h = hands[next];
        // Wraps by comparison, which keeps a division out of the timed loop.
        next = next + 1 == hands.size() ? 0 : next + 1;
        const uint64_t code = poke::TexasCardTypeEncode::CalcTypes(h);
        poke::TexasCardTypeEncode::GetTexasTypeCards(h, code, typeCards);
        typeCardCount += typeCards.size();
        benchmark::DoNotOptimize(typeCards.data());
    }
    const double sec = std::chrono::duration<double>(Clock::now() - t0).count();
    const uint64_t allocs = bench::AllocCount() - allocs0;
    // At least 1, so the per-hand figures never divide by zero.
    const double iters = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["hands"] = static_cast<double>(hands.size());
    state.counters["allocs_per_hand"] = static_cast<double>(allocs) / iters;
    state.counters["type_cards_per_hand"] = static_cast<double>(typeCardCount) / iters;
    state.counters["reference_us"] = refSec * 1e6;
    // Reference time for the same number of hands over the time taken: at 2 us a hand, 1,000 hands
    // in 0.5 ms give 4.0, just on the floor.
    state.counters["speedup"] = sec > 0 ? refSec * iters / sec : 0;
    state.SetItemsProcessed(state.iterations());
}

// Sets no "speedup" counter, so SpeedupCheck passes it over.
void BM_HoldemHandCodeReference(benchmark::State& state) {
    const auto& hands = Hands();
    if (const std::string bad = HandDisagreement(); !bad.empty()) return Fail(state, bad);
    size_t next = 0;
    for (auto _ : state) {
        const auto& h = hands[next];
        next = next + 1 == hands.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(Reference::Code(h));
    }
    state.SetItemsProcessed(state.iterations());
}

// Known cards of a street: 5 (flop) or 6 (turn).
struct Street {
    // Deal i here and records[i] are the same cards, as plain values for the reference and as
    // client records for ToCalc.
    std::vector<std::vector<int32_t>> known;
    std::vector<std::vector<poke::GinPokeData>> records;
    double referenceSec = 0;  // per calculation
    // Stays empty when all counts agree; otherwise it describes the first deal that differs.
    std::string disagreement;
};

// Builds a street on first use and hands back the same object afterwards, so the slow reference
// runs once per street. Size 5 picks the first place and any other size the second.
const Street& StreetOf(size_t size) {
    static Street streets[2];
    static bool built[2] = {false, false};
    const size_t k = size == 5 ? 0 : 1;
    if (built[k]) return streets[k];
    built[k] = true;
    Street& s = streets[k];
    // The flop's reference takes milliseconds a deal: fewer deals.
    s.known = Deals(size == 5 ? 21u : 23u, size == 5 ? 24 : 256, size);
    for (const auto& cards : s.known) {
        std::vector<poke::GinPokeData> r;
        for (int32_t v : cards) r.push_back(poke::GinPokeData::GetUniqueGinPokeData(v));
        s.records.push_back(std::move(r));
    }
    auto& odds = poke::TexasProbablity::Instance();
    std::vector<std::array<int64_t, 11>> refCounts;
    const auto t0 = Clock::now();
    // The reference runs in a loop of its own, so neither the client's calculation nor the
    // comparison enters its time.
    for (const auto& cards : s.known) refCounts.push_back(Reference::Odds(cards));
    s.referenceSec = std::chrono::duration<double>(Clock::now() - t0).count() / static_cast<double>(s.known.size());
    for (size_t i = 0; i < s.known.size() && s.disagreement.empty(); ++i) {
        // The counts live in the shared instance and are compared before the next deal's ToCalc.
        odds.ToCalc(s.records[i]);
        for (size_t t = 1; t <= 10; ++t) {
            if (odds._texasProbabilitys[t] == refCounts[i][t]) continue;
            s.disagreement = "deal " + Cards(s.known[i]) + ": type " + std::to_string(t) + " counted " +
                             std::to_string(odds._texasProbabilitys[t]) + " times, by the reference " +
                             std::to_string(refCounts[i][t]);
            break;
        }
    }
    return s;
}

void BM_HoldemOdds(benchmark::State& state, size_t known) {
    const Street& street = StreetOf(known);
    if (!street.disagreement.empty()) return Fail(state, street.disagreement);
    auto& odds = poke::TexasProbablity::Instance();
    // One calculation ahead of the counters keeps any first-call cost out of the measured loop.
    odds.ToCalc(street.records[0]);  // warm
    size_t next = 0;
    const uint64_t allocs0 = bench::AllocCount();
    const auto t0 = Clock::now();
    for (auto _ : state) {
        odds.ToCalc(street.records[next]);
        next = next + 1 == street.records.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(odds._texasProbabilitys.data());
    }
    const double sec = std::chrono::duration<double>(Clock::now() - t0).count();
    const uint64_t allocs = bench::AllocCount() - allocs0;
    const double iters = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["deals"] = static_cast<double>(street.known.size());
    state.counters["draws"] = odds._all;
    state.counters["allocs_per_calc"] = static_cast<double>(allocs) / iters;
    state.counters["reference_us"] = street.referenceSec * 1e6;
    state.counters["speedup"] = sec > 0 ? street.referenceSec * iters / sec : 0;
}

// Reads the speedups off the finished runs and prints a FAIL line for one under its floor.
class SpeedupCheck : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A skipped benchmark has already been recorded by Fail, and aggregate rows such as a
            // mean only sum up runs checked on their own.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const auto it = run.counters.find("speedup");
            if (it == run.counters.end()) continue;
            const double speedup = it->second.value;
            const std::string name = run.benchmark_name();
            // rfind from position 0 matches only at the start of the name, so "BM_HoldemOdds/flop"
            // and "BM_HoldemOdds/turn" both get the odds floor. Renaming that benchmark would
            // quietly move it to the hand floor.
            CheckSpeedup(name.c_str(), speedup, name.rfind("BM_HoldemOdds", 0) == 0 ? kOddsSpeedupFloor : kHandSpeedupFloor);
        }
    }
};

}  // namespace

BENCHMARK(BM_HoldemHandCode);
BENCHMARK(BM_HoldemHandCodeReference)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoldemOdds, flop, size_t{5})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HoldemOdds, turn, size_t{6})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SpeedupCheck reporter;
    // The reporter is called during this run, so gFailed is final once it returns.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    poke::SingleBase::DropAll();
    return gFailed ? 1 : 0;
}
