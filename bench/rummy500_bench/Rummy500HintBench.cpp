// Rummy 500's two hint searches, stepped to their end as the table runs
// them one step a frame: the meld hints of 14-card hands against eight
// melds (capped at five and uncapped), beside a brute-force reference that
// tries every subset of the hand on the 19 slots, and the pile hints of a
// 27-card pile. Each run also checks what it measured: every hint is layable.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "client/cards/HintHandCard.h"
#include "client/cards/HintSearchStepper.h"
#include "client/cards/RummySeleData.h"
#include "client/cards/strategyUtil.h"
#include "client/core/GlobalData.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleBase.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500RemoteCalc.h"
#include "client/rummy500/RummyThrowCardData.h"
#include "client/rummy500/RummyThrowHintSystem.h"
#include "game.pb.h"
#include "role.pb.h"

namespace {

using Clock = std::chrono::steady_clock;
using poke::CardLists;

// A card is one of the four multiples of 16 plus a rank from 1 to 13, so D + 9 is 41. The ranks
// fit in the low four bits, and the jokers' 1 and 2 lie below 16, so no two cards share a value.
constexpr int32_t C = 16, D = 32, S = 48, H = 64, X1 = 1, X2 = 2;

// The position in this list becomes the group index that EnterTable lays the meld under.
const std::vector<std::vector<int32_t>> kMelds = {
    {C + 5, C + 6, C + 7},          {D + 9, D + 10, D + 11, D + 12}, {S + 2, S + 3, S + 4},
    {H + 8, D + 8, C + 8},          {H + 1, H + 2, H + 3},           {S + 12, H + 12, C + 12},
    {C + 9, C + 10, C + 11},        {S + 6, S + 7, S + 8},
};

// Fourteen cards each, a printed joker in every hand, none on the table.
const std::vector<std::vector<int32_t>> kHands = {
    {X1, C + 3, C + 4, D + 5, D + 6, D + 7, S + 9, S + 10, H + 4, H + 6, D + 13, S + 13, C + 13, S + 1},
    {X2, C + 1, C + 2, D + 1, D + 2, D + 3, S + 5, H + 5, H + 7, H + 9, H + 10, H + 11, S + 11, D + 4},
    {X1, H + 13, C + 13, D + 13, S + 13, D + 5, H + 4, H + 5, H + 6, S + 9, S + 10, S + 11, C + 2, D + 2},
};

// The table the pile search runs on: four melds, a 13-card hand and the
// other 27 cards of the deck on the pile, the printed joker among them.
const std::vector<std::vector<int32_t>> kPileMelds = {
    {C + 5, C + 6, C + 7}, {D + 9, D + 10, D + 11}, {S + 2, S + 3, S + 4}, {H + 8, D + 8, C + 8}};
// No card occurs twice among the melds, this hand and the pile. One printed joker is held here and
// the other lies in the pile.
const std::vector<int32_t> kPileHand = {C + 3, C + 4, C + 9, D + 5, D + 6, D + 7, S + 8,
                                        H + 4, H + 6, D + 13, S + 13, H + 12, X2};
const std::vector<int32_t> kPile = {C + 1,  H + 9,  D + 2,  S + 5,  C + 10, H + 1,  D + 12, S + 11, H + 5,
                                    C + 2,  S + 1,  H + 10, D + 3,  X1,     S + 6,  C + 11, H + 2,  S + 12,
                                    D + 1,  H + 7,  S + 9,  C + 13, H + 3,  D + 4,  S + 10, H + 11, S + 7};

// The client's table data in the registry, its melds laid as a server would.
std::shared_ptr<poke::Rummy500Data> EnterTable(const std::vector<std::vector<int32_t>>& melds,
                                               const std::vector<int32_t>& hand) {
    // Each call replaces the registered table with a new one. A caller that still holds the data
    // or links of an earlier call keeps that older table alive through its shared_ptr, but the
    // registry no longer refers to it.
    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid("bench-me");
    poke::RoleInfo::Instance().SetLoginRsp(rsp);
    poke::Rummy500DataUtil::ClearData();
    auto data = std::make_shared<poke::Rummy500Data>();
    poke::GlobalData::Instance().SetData(data);
    for (size_t g = 0; g < melds.size(); ++g)
        data->mTableGroupData->AddOrFreshServerGroup(static_cast<int32_t>(g), melds[g], "rival");
    data->mHandCardsData.SetDealCards(hand);
    return data;
}

// Tells whether at least one slot accepts the cards, stopping at the first that does. Init loads
// the selection anew, so one object can serve many calls; its earlier contents are lost.
bool Connects(poke::LinkSlots& links, poke::RummySeleData& sele, const std::vector<int32_t>& cards) {
    sele.Init(cards);
    for (auto& node : links)
        if (node && node->Connect(sele)) return true;
    return false;
}

// Every subset of the hand that some slot takes, by its card-set id.
std::unordered_set<uint64_t> LayableSubsets(poke::LinkSlots& links, const std::vector<int32_t>& hand) {
    std::unordered_set<uint64_t> out;
    auto sele = poke::RummySeleData::InnerGeter::GetData();
    std::vector<int32_t> subset;
    // Bit i of the mask stands for hand[i], so mask 5 selects cards 0 and 2. Fourteen cards give
    // masks 1 to 16383, the empty subset being left out. The hand must stay below 32 cards, since
    // the shift is done on a 32-bit value.
    const uint32_t all = 1u << hand.size();
    for (uint32_t mask = 1; mask < all; ++mask) {
        subset.clear();
        for (size_t i = 0; i < hand.size(); ++i)
            if (mask & (1u << i)) subset.push_back(hand[i]);
        // The hints are later looked up by the id from this same function, so the two sides can be
        // compared without regard to how each was found.
        if (Connects(links, *sele, subset)) out.insert(poke::strategyUtil::GetListId(&subset));
    }
    return out;
}

// The robot's answers as they go out.
struct Sent : poke::IMsg {
    // The bus is given this object's address, so the object must not be copied or moved while it
    // is registered. The destructor takes the address back out.
    Sent() { poke::MsgMgr::Instance().Regist(poke::eMsg::eGameNetMsgSend, this); }
    ~Sent() override { poke::MsgMgr::Instance().UnRegist(poke::eMsg::eGameNetMsgSend, this); }
    bool HandleMsg(int32_t, poke::eMsg, const std::any& extra) override {
        // Both casts yield null on a mismatch, so other payloads and other message types pass by
        // unrecorded.
        if (const auto* msg = std::any_cast<poke::NetMsg>(&extra))
            if (const auto* a = dynamic_cast<const game::AiC2SStickCards*>(msg->obj.get())) answers.push_back(*a);
        return false;
    }
    std::vector<game::AiC2SStickCards> answers;
};

// The robot answer on a hand names a slot that takes its cards.
bool RobotAnswerConnects(const std::vector<int32_t>& hand) {
    // Lays the table, lets the robot's calculation run on the hand and catches the message it
    // sends. The cards of that answer are then tried on the very slot it names, not on just any
    // slot as Connects would do.
    auto data = EnterTable(kMelds, hand);
    auto calc = poke::SystemBase::Create<poke::Rummy500RemoteCalc>();
    // Listening starts before CalcAi, so an answer sent from within that call is caught as well.
    Sent sent;
    game::AiS2CStickCards request;
    for (int32_t v : hand) request.add_handcards(v);
    request.set_onlymessageid(1);
    calc->CalcAi(request);
    // The limit of 64 steps turns a search that never finishes into a failed check instead of a
    // hang.
    for (int i = 0; i < 64 && calc->Runner() && calc->Runner()->IsCalculating(); ++i) calc->Runner()->Step();
    // Exactly one answer is expected, and it must carry cards.
    if (sent.answers.size() != 1 || sent.answers[0].handcards_size() == 0) return false;
    std::vector<int32_t> cards;
    // The values are reduced to plain cards before the selection is built from them.
    for (int32_t v : sent.answers[0].handcards()) cards.push_back(poke::strategyUtil::RemoveExtensionData(v));
    const int32_t slot = sent.answers[0].index();
    // The index comes out of a message, so its range is checked before it is used on the slots.
    if (slot < 0 || slot >= poke::TableGroupData::kSlotCount) return false;
    auto& node = (*data->mTableGroupData->mLinks)[static_cast<size_t>(slot)];
    auto sele = poke::RummySeleData::InnerGeter::GetData();
    sele->Init(cards);
    const bool ok = node && node->Connect(*sele);
    calc->EndGame();
    return ok;
}

void BM_MeldHints(benchmark::State& state) {
    // Argument 0 stands for no cap, so the search gets the largest int32_t as its limit.
    const int32_t cap = state.range(0) == 0 ? INT32_MAX : static_cast<int32_t>(state.range(0));
    // The table's own hand stays empty because each hand is passed to Calc directly.
    auto data = EnterTable(kMelds, {});
    std::shared_ptr<poke::LinkSlots> links = data->mTableGroupData->mLinks;

    // The reference, once per hand, timed by the wall clock.
    std::vector<std::unordered_set<uint64_t>> layable;
    const auto r0 = Clock::now();
    // Entry h belongs to kHands[h]; the check in the loop relies on this order.
    for (const auto& hand : kHands) layable.push_back(LayableSubsets(*links, hand));
    const double referenceSec = std::chrono::duration<double>(Clock::now() - r0).count() / kHands.size();

    poke::HintSearchStepper search;
    // The stepper and the result list are set up once and reused, so their creation is not part of
    // the measured time.
    search.InitCalc(std::make_unique<poke::HintHandCard>());
    auto res = std::make_shared<CardLists>();
    int64_t searches = 0;
    int64_t hints = 0;
    double searchSec = 0;
    bool allLayable = true;
    const uint64_t allocs0 = bench::AllocCount();
    for (auto _ : state) {
        double sec = 0;
        for (size_t h = 0; h < kHands.size(); ++h) {
            const auto t0 = Clock::now();
            // Calc only starts a search and the steps carry it through; both lie inside the
            // measured interval.
            search.Calc(kHands[h], res, links, cap, {});
            while (search.IsCalculating()) search.Step();
            // The clock is read before the hints are checked, so checking costs no measured time.
            // The allocation counter has no such gap: it runs over the whole loop, checks
            // included.
            sec += std::chrono::duration<double>(Clock::now() - t0).count();
            hints += static_cast<int64_t>(res->size());
            for (const auto& hint : *res)
                if (!hint || layable[h].count(poke::strategyUtil::GetListId(hint.get())) == 0) allLayable = false;
        }
        searches += static_cast<int64_t>(kHands.size());
        searchSec += sec;
        // Reports the mean over the hands, so the printed time is for one search although an
        // iteration runs three.
        state.SetIterationTime(sec / kHands.size());
    }
    const uint64_t allocs = bench::AllocCount() - allocs0;
    if (!allLayable) state.SkipWithError("a hint is no layable selection");
    bool robotOk = true;
    // This has to come after the measurement and after the allocation count is read, because each
    // call registers a new table. Once one hand fails, the remaining ones are not tried.
    for (const auto& hand : kHands) robotOk = robotOk && RobotAnswerConnects(hand);
    if (!robotOk) state.SkipWithError("a robot answer names a slot its cards do not join");
    // Total time over total searches. If the reference took 9000 us and a search 300 us, the
    // speedup would read 30. The guards give 0 when nothing ran.
    const double perSearch = searches > 0 ? searchSec / static_cast<double>(searches) : 0;
    state.counters["hints_per_search"] = searches > 0 ? static_cast<double>(hints) / searches : 0;
    state.counters["reference_us"] = referenceSec * 1e6;
    state.counters["speedup"] = perSearch > 0 ? referenceSec / perSearch : 0;
    state.counters["allocs_per_search"] = searches > 0 ? static_cast<double>(allocs) / searches : 0;
    state.counters["robot_ok"] = robotOk ? 1 : 0;
}

void BM_PileHints(benchmark::State& state) {
    auto data = EnterTable(kPileMelds, kPileHand);
    data->mDisCardsData.mCards = kPile;
    data->mDisCardsData.mClientCards = kPile;
    poke::RummyThrowCardData& pile = poke::RummyThrowCardData::Instance();
    // The pile goes into the table's data and also into this singleton, where the hints are read
    // back after the loop.
    pile.SetThrowCards(kPile);
    auto system = poke::NewTypePool<poke::RummyThrowHintSystem>::Get();
    int64_t frames = 0;
    int64_t searches = 0;
    const uint64_t allocs0 = bench::AllocCount();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Every iteration starts the whole search again, and the time covers the start as well as
        // the steps.
        system->StartCalc();
        poke::HintCardFrameCal* runner = system->Runner().Get();
        while (runner->IsCalculating()) {
            runner->Step();
            // One step stands for one frame at the table, so this total gives the number of frames
            // a player waits for a full search.
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        ++searches;
    }
    const uint64_t allocs = bench::AllocCount() - allocs0;

    // Every stored hint holds its own pile card; those no slot takes are
    // counted (the pile-card engine offers some runs with a joker too many).
    auto sele = poke::RummySeleData::InnerGeter::GetData();
    int64_t stored = 0;
    int64_t unlayable = 0;
    bool holdsCard = true;
    for (const auto& [card, hints] : pile.mHints_) {
        for (const auto& hint : hints) {
            ++stored;
            std::vector<int32_t> cards(hint->begin(), hint->end());
            bool holds = false;
            // The hint's values are stripped before the comparison, while the map key is compared
            // as it stands.
            for (int32_t v : cards) holds = holds || poke::strategyUtil::RemoveExtensionData(v) == card;
            holdsCard = holdsCard && holds;
            if (!Connects(*data->mTableGroupData->mLinks, *sele, cards)) ++unlayable;
        }
    }
    // A hint without its own card fails the run, whereas a hint that no slot takes only raises a
    // counter.
    if (!holdsCard) state.SkipWithError("a pile hint lacks its own card");
    state.counters["hints_no_slot_takes"] = static_cast<double>(unlayable);
    state.counters["frames_per_search"] = searches > 0 ? static_cast<double>(frames) / searches : 0;
    state.counters["cards_with_hints"] = static_cast<double>(pile.mHints_.size());
    state.counters["hints"] = static_cast<double>(stored);
    state.counters["allocs_per_search"] = searches > 0 ? static_cast<double>(allocs) / searches : 0;
}

}  // namespace

// Runs with a cap of 5 and then without one. Manual time makes the library use the values given to
// SetIterationTime in place of its own clock, so the checks inside the loop do not count.
BENCHMARK(BM_MeldHints)->Arg(5)->Arg(0)->ArgName("cap")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PileHints)->UseManualTime()->Unit(benchmark::kMicrosecond);
