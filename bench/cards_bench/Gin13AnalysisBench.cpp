// What the 13-card table runs after each change of the hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "client/cards/GinJokerInfinite.h"
#include "client/cards/GinPokeGroups.h"
#include "client/cards/IGin13Game.h"

namespace poke {
namespace {

// One hand to analyse: its wild rank, from 1 to 13, and 14 card codes in the form the shoe below
// builds.
struct Deal {
    int joker;
    std::vector<int> values;
};

// 14 cards from two decks with printed jokers, and a wild rank.
std::vector<Deal> RandomDeals(unsigned seed, int count) {
    // A fixed seed repeats the same deals from run to run, but the shuffle and the distribution
    // are left to the standard library, so another library may deal other hands.
    std::mt19937 rng(seed);
    std::vector<int> shoe;
    for (int stack = 0; stack < 2; ++stack) {
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank) shoe.push_back(stack * 128 + suit * 16 + rank);
        // A code is deck * 128 + suit * 16 + rank: suit 3, rank 12 of the second deck is 128 + 48
        // + 12 = 188. The jokers have no suit part and come out as 1, 2, 129 and 130, which makes
        // 108 different codes.
        shoe.push_back(stack * 128 + 1);
        shoe.push_back(stack * 128 + 2);
    }
    std::vector<Deal> deals;
    for (int i = 0; i < count; ++i) {
        // The whole shoe is shuffled again for each deal, so no code appears twice within a hand,
        // though hands may share cards.
        std::shuffle(shoe.begin(), shoe.end(), rng);
        deals.push_back({std::uniform_int_distribution<int>(1, 13)(rng), {shoe.begin(), shoe.begin() + 14}});
    }
    return deals;
}

// Hands as a player keeps them: sorted by suit and rank, so melds lie together.
std::vector<Deal> ArrangedDeals(unsigned seed, int count) {
    auto deals = RandomDeals(seed, count);
    // Masking with 127 drops the deck bit, so 188 and 60 compare equal and the twins from both
    // decks lie side by side. The jokers, 1 and 2 after the mask, go to the front.
    for (auto& d : deals)
        std::sort(d.values.begin(), d.values.end(), [](int a, int b) { return (a & 127) < (b & 127); });
    return deals;
}

class BenchGame : public IGin13Game {
public:
    // The game is installed for exactly its own lifetime, so it has to outlive the analysis calls
    // made on it.
    BenchGame() { Install(this); }
    ~BenchGame() override { Uninstall(this); }
    GinPokeRuleBase* Rules() override { return &mRules; }
    std::span<const GinPokeData> Cards() const override { return mCards; }
    int32_t CurrentJoker() const override { return mJoker; }

    GinJokerInfinite mRules;
    std::vector<GinPokeData> mCards;
    int32_t mJoker = 0;
};

void RunGin13Analysis(benchmark::State& state, const std::vector<Deal>& deals) {
    BenchGame game;
    // Room for a full hand up front: refilling the 14 cards then never moves the storage that
    // Cards() gives a view of.
    game.mCards.reserve(14);
    GinPokeGroups groups(true, 0);
    size_t next = 0;
    auto analyse = [&] {
        const Deal& d = deals[next];
        next = (next + 1) % deals.size();
        // The wild rank goes to three places, this static, the game and SetGroupData, and they
        // have to agree for one deal. The static is set before the cards are made.
        GinPokeData::SetDefalutJokerV(d.joker);
        game.mJoker = d.joker;
        game.mCards.clear();
        for (int v : d.values) game.mCards.emplace_back(v, -1);
        const auto& msgs = game.Rules()->GetCardsGroups();
        benchmark::DoNotOptimize(msgs.data());
        // Takes the mGroupInfo of the same rules object that GetCardsGroups has just run on, so
        // this call stays after it.
        groups.SetGroupData(game.mCards, game.mRules.mGroupInfo, d.joker, false);
        groups.CalcResult();
        benchmark::DoNotOptimize(groups.GetSortGroups().data());
        benchmark::DoNotOptimize(groups.GetWillThrowCard());
    };
    // As many calls as there are deals bring the index back to 0, so the timed loop starts again
    // with the first deal.
    for (size_t i = 0; i < deals.size(); ++i) analyse();  // warm every pool and list
    const auto before = bench::AllocCount();
    for (auto _ : state) analyse();
    const auto allocs = bench::AllocCount() - before;
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    // The static outlives this function, so the wild rank is cleared for whatever runs next.
    GinPokeData::SetDefalutJokerV(0);
}

void BM_Gin13Analysis(benchmark::State& state) {
    // Built once, on the first call; repetitions reuse the same hands, and the dealing stays out
    // of the timing and the allocation count.
    static const auto deals = RandomDeals(20261226, 512);
    RunGin13Analysis(state, deals);
}

void BM_Gin13Analysis_arranged(benchmark::State& state) {
    static const auto deals = ArrangedDeals(1312, 512);
    RunGin13Analysis(state, deals);
}

BENCHMARK(BM_Gin13Analysis)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Gin13Analysis_arranged)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace poke
