// The Malay play search on 20-card two-deck hands with 0 to 2 printed jokers
// against tables of 8 to 24 groups, chosen so that between them every kind of
// play the search makes turns up; beside it the brute-force reference on the
// same deals, and the play check of a 3-card selection with one joker against
// 24 groups. Each figure is the median of single calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "client/cards/GinPokeUtil.h"
#include "client/core/GlobalData.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRummyCalcator.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRySupposeMachine.h"
#include "client/malay/MalayRyTableData.h"
#include "role.pb.h"
#include "tests/support/malay/MalaySupposeReference.h"

namespace {

using Clock = std::chrono::steady_clock;
using V = poke::MalayRyCardValue;
using Reference = poke::test::MalaySupposeReference;

// The kinds of play: a new sequence or set, with or without a joker, and a
// sequence or set extended, with or without one.
enum Kind : size_t { NewRun, NewRunJoker, NewSet, NewSetJoker, AddRun, AddRunJoker, AddSet, AddSetJoker, kKinds };

// One hand with its table in the forms the two searches need: `data` for the client's, `groups`
// for the reference. The data sits behind a pointer, so a Deal can move into a vector while the
// table stays at its address.
struct Deal {
    std::vector<int32_t> hand;
    std::vector<std::vector<int32_t>> table;
    std::unique_ptr<poke::MalayRyData> data;  // owns the table the search reads
    std::vector<Reference::Group> groups;
};

// A sequence of `len` cards in one suit. Rank 14 becomes the ace, so start 11 and length 4 give
// 11, 12, 13, 1.
std::vector<int32_t> Run(int copy, int suit, int start, int len) {
    std::vector<int32_t> cards;
    for (int k = 0; k < len; ++k) {
        const int rank = start + k > 13 ? 1 : start + k;
        cards.push_back(poke::GinPokeUtil::StackSuitRank2Value(copy, suit, rank));
    }
    return cards;
}

// All choices come from one generator in a fixed order, so adding or moving a pick changes
// everything drawn after it, and with it which seeds Deals keeps. `minGroups` must not exceed 24,
// the upper end of the range it opens.
Deal MakeDeal(uint32_t seed, int minGroups) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<int32_t> deck;
    // Two copies of 52 cards, 104 in all.
    for (int copy = 0; copy < 2; ++copy)
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) deck.push_back(poke::GinPokeUtil::StackSuitRank2Value(copy, suit, rank));
    std::shuffle(deck.begin(), deck.end(), rng);
    Deal d;
    // Only the hand comes from the shuffled deck. The groups below are made up on their own, so a
    // table card may also be in the hand.
    d.hand.assign(deck.begin(), deck.begin() + 20);
    const int jokers = pick(0, 2);
    // Both jokers can land on the same place, and the second then replaces the first, so two picks
    // may leave one joker.
    for (int j = 0; j < jokers; ++j) d.hand[static_cast<size_t>(pick(0, 19))] = V::Make(0, j + 1);
    const int groups = pick(minGroups, 24);
    for (int g = 0; g < groups; ++g) {
        const int suit = pick(1, 4);
        const int copy = pick(0, 1);
        // About one group in three is a set of three cards; the others are sequences of 3 to 6.
        if (pick(0, 2) == 0) {
            const int rank = pick(1, 13);
            std::vector<int32_t> cards;
            // Leaves out the chosen suit: with suit 2 the set has suits 1, 3 and 4.
            for (int s = 1; s <= 4; ++s)
                if (s != suit) cards.push_back(poke::GinPokeUtil::StackSuitRank2Value(copy, s, rank));
            d.table.push_back(cards);
        } else {
            const int len = pick(3, 6);
            // The start is limited so that the last rank is at most 13: length 6 starts at 8 or
            // lower, and 8 runs to 13. The ace wrap in Run is not reached from here.
            d.table.push_back(Run(copy, suit, pick(1, 14 - len), len));
        }
    }
    role::LoginRsp rsp;
    // The logged-in role and the table data get the same id, while the groups are entered under a
    // different one.
    rsp.mutable_playeinfo()->set_roleid("bench-me");
    poke::RoleInfo::Instance().SetLoginRsp(rsp);
    d.data = std::make_unique<poke::MalayRyData>("bench-me");
    for (size_t g = 0; g < d.table.size(); ++g)
        d.data->mTable.UpdateOrFreshServerTableDatas(d.table[g], static_cast<int32_t>(g), "rival", 0);
    // Read back from the table instead of copied from d.table, so the reference gets the slots,
    // cards and group types that the client's search sees.
    for (const auto& [slot, item] : d.data->mTable.GetExistedGroups())
        d.groups.push_back({slot, item->Cards(), item->GetGroupType() == poke::eMalayRyTabGroupEnum::eSet});
    return d;
}

// Which kinds of play one search result holds.
std::array<bool, kKinds> KindsOf(const poke::MalayRyResults& results, const poke::MalayRyTableData& table) {
    std::array<bool, kKinds> seen{};
    for (const auto& [slot, list] : results.Entries()) {
        // No group at this slot means the play lays a new one; otherwise it extends the group
        // found.
        const auto group = table.GetClientTableItem(slot);
        const size_t groupJokers =
            group ? static_cast<size_t>(std::count_if(group->Cards().begin(), group->Cards().end(), V::IsJoker)) : 0;
        for (const auto& item : list) {
            const bool isSet = item->GetGroupType() == poke::eMalayRyTabGroupEnum::eSet;
            const auto jokers = static_cast<size_t>(std::count_if(item->Cards().begin(), item->Cards().end(), V::IsJoker));
            // An extended group's cards include those already on the table, so only jokers beyond
            // the group's own count as played: with one joker there, a result holding one is plain
            // and a result holding two is a joker play.
            const bool joker = jokers > groupJokers;
            const size_t kind = group ? (isSet ? AddSet : AddRun) : (isSet ? NewSet : NewRun);
            // Relies on the order of Kind, where each joker kind directly follows its plain one:
            // AddRun is 4 and AddRunJoker 5.
            seen[kind + (joker ? 1 : 0)] = true;
        }
    }
    return seen;
}

// The fixed set: seeded deals kept while they add a kind of play not yet
// seen, then topped up to 16.
std::vector<Deal>& Deals() {
    // Chosen once and shared by the search and the reference benchmarks, so both figures rest on
    // the same deals.
    static std::vector<Deal> deals = [] {
        std::vector<Deal> out;
        std::array<bool, kKinds> covered{};
        auto& search = poke::MalayRySupposeMachine::Instance();
        // Stops at 16 deals, or when the seeds run out, in which case the set is smaller.
        for (uint32_t seed = 1; seed < 5000 && out.size() < 16; ++seed) {
            Deal d = MakeDeal(seed, 8);
            search.PossibleCalc(false, d.hand, d.data->mTable);
            // The results belong to the shared search object, so they are read before the next
            // PossibleCalc.
            const auto kinds = KindsOf(search.mSupposeResults(), d.data->mTable);
            bool adds = false;
            for (size_t k = 0; k < kKinds; ++k) adds = adds || (kinds[k] && !covered[k]);
            // Judged before this deal's kinds are added. AddSetJoker is exempt, since waiting for
            // a kind the search does not make would keep the topping up from ever starting.
            bool allCovered = true;
            for (size_t k = 0; k < kKinds; ++k) allCovered = allCovered && (covered[k] || k == AddSetJoker);
            // While a kind is missing, only a deal that brings a new one is kept; once none is
            // missing, every deal is kept.
            if (!adds && !allCovered) continue;
            for (size_t k = 0; k < kKinds; ++k) covered[k] = covered[k] || kinds[k];
            out.push_back(std::move(d));
        }
        return out;
    }();
    return deals;
}

// Reorders the samples, which is enough to find the middle one without a full sort. With an even
// count it takes the upper of the two middle values: 1, 2, 3, 4 gives 3. No samples give 0.
double Median(std::vector<double>& v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Notes which kinds of play the deals show, times the reference on them, then times the client's
// search over the same deals in turn. The speedup compares the two medians, so a few slow calls
// hardly move it.
void BM_MalayPlaySearch(benchmark::State& state) {
    auto& deals = Deals();
    auto& search = poke::MalayRySupposeMachine::Instance();
    std::array<bool, kKinds> covered{};
    // Coverage is worked out again from the search itself, not taken from Deals. This pass also
    // runs each deal once before anything is timed.
    for (auto& d : deals) {
        search.PossibleCalc(false, d.hand, d.data->mTable);
        const auto kinds = KindsOf(search.mSupposeResults(), d.data->mTable);
        for (size_t k = 0; k < kKinds; ++k) covered[k] = covered[k] || kinds[k];
    }
    // The reference on the same deals, in the same run.
    std::vector<double> refTimes;
    // Three rounds over 16 deals give 48 samples for the reference's median.
    for (int round = 0; round < 3; ++round)
        for (auto& d : deals) {
            const auto t0 = Clock::now();
            auto r = Reference::Search(d.hand, d.groups, d.data->mTable.GetNewGroupIndex(), false);
            benchmark::DoNotOptimize(r);
            refTimes.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        }
    std::vector<double> times;
    // Room for 1,048,576 samples is taken before allocations are counted. The capacity test in the
    // loop keeps the vector from growing, so it adds nothing to allocs_per_search; samples past
    // that are left out of the median only.
    times.reserve(1 << 20);
    size_t next = 0;
    int64_t candidates = 0;
    const uint64_t allocs0 = bench::AllocCount();
    for (auto _ : state) {
        // Goes round the deals in order, so the measured calls are spread evenly over them.
        auto& d = deals[next++ % deals.size()];
        const auto t0 = Clock::now();
        search.PossibleCalc(false, d.hand, d.data->mTable);
        const double sec = std::chrono::duration<double>(Clock::now() - t0).count();
        // Only the search is reported as iteration time; adding up the candidates below stays
        // outside it.
        state.SetIterationTime(sec);
        if (times.size() < times.capacity()) times.push_back(sec);
        for (const auto& entry : search.mSupposeResults().Entries()) candidates += static_cast<int64_t>(entry.second.size());
    }
    const uint64_t allocs = bench::AllocCount() - allocs0;
    const auto searches = static_cast<double>(state.iterations());
    const double median = Median(times);
    const double refMedian = Median(refTimes);
    // The search never adds a joker to a set on the table.
    int kinds = 0;
    bool every = true;
    for (size_t k = 0; k < kKinds; ++k) {
        kinds += covered[k] ? 1 : 0;
        // Seven of the eight kinds must turn up; AddSetJoker may be missing without failing the
        // benchmark.
        every = every && (covered[k] || k == AddSetJoker);
    }
    state.counters["deals"] = static_cast<double>(deals.size());
    state.counters["kinds_of_play"] = kinds;
    state.counters["median_us"] = median * 1e6;
    state.counters["reference_median_us"] = refMedian * 1e6;
    state.counters["speedup"] = median > 0 ? refMedian / median : 0;
    state.counters["candidates_per_search"] = searches > 0 ? static_cast<double>(candidates) / searches : 0;
    state.counters["allocs_per_search"] = searches > 0 ? static_cast<double>(allocs) / searches : 0;
    // Without full coverage the median would describe a narrower search than intended, so the
    // result is marked as an error.
    if (!every) state.SkipWithError("the deals do not show every kind of play");
}

// The reference under the library's own timing, over the same deals in the same order. Its sample
// buffer is smaller, at 65,536, and again never grows.
void BM_MalaySupposeReference(benchmark::State& state) {
    auto& deals = Deals();
    std::vector<double> times;
    times.reserve(1 << 16);
    size_t next = 0;
    for (auto _ : state) {
        auto& d = deals[next++ % deals.size()];
        const auto t0 = Clock::now();
        auto r = Reference::Search(d.hand, d.groups, d.data->mTable.GetNewGroupIndex(), false);
        benchmark::DoNotOptimize(r);
        const double sec = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(sec);
        if (times.size() < times.capacity()) times.push_back(sec);
    }
    state.counters["median_us"] = Median(times) * 1e6;
}

// Times the check of one chosen selection against a full table, where the play search has to find
// the selections itself. Deals and selections are prepared before the loop, so only the check is
// timed.
void BM_MalayPlayCheck(benchmark::State& state) {
    // 24 groups, and selections of two hand cards and a printed joker.
    static std::vector<Deal> full = [] {
        std::vector<Deal> out;
        for (uint32_t seed = 100; out.size() < 8; ++seed) {
            Deal d = MakeDeal(seed, 24);
            // Asking for 24 groups fixes the number made, but a deal is kept only if the table
            // really holds 24 of them. Seeds are tried until eight such deals are found.
            if (d.data->mTable.GetExistedGroups().size() == 24) out.push_back(std::move(d));
        }
        return out;
    }();
    // Half the selections extend a table sequence at either end with the
    // joker in its gap; the other half are hand pairs with a joker.
    std::vector<std::vector<int32_t>> selections;
    // Entry i names the deal whose table selection i is checked against, so both vectors must grow
    // together.
    std::vector<size_t> dealOf;
    for (size_t di = 0; di < full.size(); ++di) {
        const auto& d = full[di];
        for (const auto& [slot, item] : d.data->mTable.GetExistedGroups()) {
            if (item->GetGroupType() == poke::eMalayRyTabGroupEnum::eSet) continue;
            const auto& c = item->Cards();
            // The first and last cards are taken as the low and high ends of the sequence.
            const int32_t suit = V::Suit(c.front());
            const int32_t low = V::Rank(c.front());
            const int32_t high = V::Rank(c.back());
            // The upper end is tried first: for 4, 5, 6 the selection is 7, joker, 9, with the
            // joker standing for 8. For 11, 12, 13 there is no room above, so it is 8, joker, 10,
            // with the joker as 9. A sequence with no room at either end is passed over before
            // dealOf grows.
            if (high + 3 <= 13)
                selections.push_back({poke::GinPokeUtil::StackSuitRank2Value(1, suit, high + 1), V::Make(0, 1),
                                      poke::GinPokeUtil::StackSuitRank2Value(1, suit, high + 3)});
            else if (low - 3 >= 1)
                selections.push_back({poke::GinPokeUtil::StackSuitRank2Value(1, suit, low - 3), V::Make(0, 1),
                                      poke::GinPokeUtil::StackSuitRank2Value(1, suit, low - 1)});
            else
                continue;
            dealOf.push_back(di);
        }
        // Takes the hand in separate pairs, cards 0 and 1, then 2 and 3, so 20 cards give at most
        // ten selections.
        for (size_t i = 0; i + 1 < d.hand.size(); i += 2) {
            // A pair that already holds a printed joker is left out, so each selection has exactly
            // one.
            if (V::IsJoker(d.hand[i]) || V::IsJoker(d.hand[i + 1])) continue;
            selections.push_back({d.hand[i], V::Make(0, 1), d.hand[i + 1]});
            dealOf.push_back(di);
        }
    }
    auto& check = poke::MalayRummyCalcator::Instance();
    std::vector<double> times;
    times.reserve(1 << 20);
    size_t next = 0;
    int64_t candidates = 0;
    const uint64_t allocs0 = bench::AllocCount();
    for (auto _ : state) {
        const size_t i = next++ % selections.size();
        const auto& d = full[dealOf[i]];
        const auto t0 = Clock::now();
        check.PossibleCalc(selections[i], false, d.data->mTable);
        const double sec = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(sec);
        if (times.size() < times.capacity()) times.push_back(sec);
        // Counted after the clock has stopped, and before the next check, since the results are
        // held by the shared object.
        for (const auto& entry : check.mCalcResults().Entries()) candidates += static_cast<int64_t>(entry.second.size());
    }
    const uint64_t allocs = bench::AllocCount() - allocs0;
    const auto checks = static_cast<double>(state.iterations());
    state.counters["median_us"] = Median(times) * 1e6;
    state.counters["candidates_per_check"] = checks > 0 ? static_cast<double>(candidates) / checks : 0;
    state.counters["allocs_per_check"] = checks > 0 ? static_cast<double>(allocs) / checks : 0;
}

}  // namespace

// The loops report their own times through SetIterationTime, so each benchmark must be registered
// with UseManualTime; otherwise the library would time the bookkeeping too.
BENCHMARK(BM_MalayPlaySearch)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MalaySupposeReference)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MalayPlayCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);
