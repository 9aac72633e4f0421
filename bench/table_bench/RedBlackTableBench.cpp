// The red/black table in the booted client, entered as the lobby enters it:
// the installed entry builds the round's data, its systems, "red_black_view"
// and the heads; the connection swallows every request and the server's
// frames, built once, go through the network manager. Measured: one second's
// totals with every head and the others betting, one frame of the table at
// its busiest, the frame the payout starts every chip's flight in, and the
// busiest frame drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <array>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "bench/common/PerIteration.h"
#include "bench/common/client/BenchWire.h"
#include "bench/common/client/BootedClient.h"
#include "bench/common/draw/DrawBench.h"
#include "bench/table_bench/RedBlackBenchTable.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/redblack/RBWinEffects.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/redblack/red_black_view.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"

namespace {

using namespace poke;
using namespace poke::bench_redblack;

constexpr int kWidth = 1280, kHeight = 720;
// The busiest point: chips lying on the desk and in flight.
constexpr int kDesk = 2000, kInFlight = 60;
// Each 0.2 s tick releases one chip from each of the six listed heads and one
// of each of six kinds from the others' head: 12 a tick, 60 a second.
constexpr int kOtherKinds = 6;
constexpr int kPerTick = 6 + kOtherKinds;
// Frames measured on one busy table before it is built again: the desk grows
// by the chips that land.
constexpr int kBusyFrames = 30;
// From betting's signal to the countdown scaled in: the vs opening, the deal,
// the chip ring's gap, the countdown's 0.3 s.
constexpr double kCountdownUp = RedBlackStageSteps::kBeginAni + RedBlackStageSteps::kDispatchCards +
                                RedBlackStageSteps::kBeginAniDownGap + RedBlackStageSteps::kSelChipGap + 0.4;
// Seconds of the ring of per-second totals: one betting time.
constexpr int kRing = 20;

// Chips asked to fly, as the heads ask the flights for them.
class ChipRequests : public IMsg {
public:
    ChipRequests() { MsgMgr::Instance().Regist(eMsg::eRBShowGolds, this); }
    bool HandleMsg(int32_t, eMsg, const std::any& extra) override {
        if (const auto* coin = std::any_cast<RBFreshCoin>(&extra)) chips += static_cast<uint64_t>(coin->count);
        return false;
    }
    uint64_t chips = 0;
};

size_t DeskChips() {
    RedBlackFightData* data = Data();
    if (!data) return 0;
    size_t n = 0;
    for (int32_t area = 0; area < kRBAreaCount; ++area)
        for (const auto& chip : data->GetGoldByArea(area)) n += chip.Get() != nullptr;
    return n;
}

// The table, booted and entered once per process. A bench that leaves the
// table in another state says so, and the next one builds its state first.
class RedBlackScreen : public bench::DrawnTable {
public:
    static RedBlackScreen& Get() {
        static RedBlackScreen table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    RedBlackTable& table() { return mTable; }

    // ---- the busiest point ----

    // A fresh table betting with its countdown up; the desk laid with kDesk
    // chips that landed; then every thrower fed for the frames to come, and
    // run until kInFlight are in the air.
    const char* Busy() {
        if (const char* failed = mTable.NextTable()) return failed;
        if (const char* failed = RedBlackTable::TakeShow()) return failed;
        NetMgr::Instance().HandleMsg(::bench::Frame(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, bench_redblack::Betting(30)));
        Run(kCountdownUp);
        red_black_view* view = red_black_view::Current();
        if (!view || !view->Time_tr || view->Time_tr->localScale.x < 0.99f) return "the countdown is not up";
        for (int32_t k = 0; k < kCounters; ++k) {
            const int32_t count = kDesk / kCounters + (k < kDesk % kCounters ? 1 : 0);
            engine::GameObject* head = RedBlackFightPlayerSystem::HeadAnchor(k % kSlots);
            engine::RectTransform* at = head ? engine::RectTransform::Of(head) : nullptr;
            UIHeadTool::CreateGold(k / 5, k % 5, count, at ? at->position() : glm::vec3(0.f));
        }
        Run(1.1);
        if (DeskChips() != static_cast<size_t>(kDesk)) return "the desk was not laid";
        // Enough for every thrower over the measured frames and the second before them.
        const int32_t each = static_cast<int32_t>(5 * (kBusyFrames * kFrame + 2));
        Bets feed;
        for (int32_t s = 0; s < 6; ++s) feed.slot[s][Bets::Side(s) * 5 + s % 5] = each;
        for (int32_t k = 0; k < kOtherKinds; ++k) feed.slot[7][2 * k] = each;
        NetMgr::Instance().HandleMsg(::bench::Frame(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, feed.Wire()));
        // The first tick comes a tick after the feed: a second after it, the flights are steady.
        mRecent.fill(0);
        for (int i = 0; i < FramesIn(1.0 + 0.2); ++i) BusyStep();
        if (std::abs(InFlight() - kInFlight) > kPerTick) {
            mWhy = "the throwers keep " + std::to_string(InFlight()) + " chips in flight, not about " +
                   std::to_string(kInFlight);
            return mWhy.c_str();
        }
        mFramesLeft = kBusyFrames;
        return nullptr;
    }
    // One frame of the busy table; what it asked to fly is kept for the count in flight.
    uint64_t BusyStep() {
        const uint64_t before = mChips.chips;
        engine::Engine::Instance().Step(kFrame);
        const uint64_t asked = mChips.chips - before;
        mRecent[mAt] = asked;
        mAt = (mAt + 1) % mRecent.size();
        return asked;
    }
    // Chips asked for over the last second, the flight's length: those in the air.
    int InFlight() const {
        uint64_t n = 0;
        for (uint64_t c : mRecent) n += c;
        return static_cast<int>(n);
    }
    // The busy table for one more frame, built again once its frames are
    // measured; gives what went wrong, or nothing.
    const char* Ready() {
        if (mFramesLeft > 0 && Data()) return nullptr;
        return Busy();
    }
    void Took() { --mFramesLeft; }
    void LeftBusy() { mFramesLeft = 0; }

    // ---- the ring of seconds ----

    // A fresh table after the show, betting; the ring's snapshots start again.
    const char* StartBetting() {
        if (const char* failed = mTable.NextTable()) return failed;
        if (const char* failed = RedBlackTable::TakeShow()) return failed;
        NetMgr::Instance().HandleMsg(::bench::Frame(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, bench_redblack::Betting(30)));
        Run(kCountdownUp);
        mNext = 0;
        mFramesLeft = 0;
        return nullptr;
    }
    const S2CMsgData& NextSecond() {
        const S2CMsgData& frame = mRing[mNext];
        mNext = (mNext + 1) % mRing.size();
        return frame;
    }
    // At the wrap the round's totals start again from nothing, and a frame
    // lets the tween list go of what the seconds replaced.
    bool AtWrap() const { return mNext == 0; }
    static void Wrap() {
        if (RedBlackFightData* data = Data()) {
            data->mPreRaiseInfo.reset();
            data->mNowRaiseInfo.reset();
        }
        engine::Engine::Instance().Step(kFrame);
    }
    // The round's bets as of the second taken last.
    const Bets& LastBets() const { return mRingBets[(mNext + mRing.size() - 1) % mRing.size()]; }

    // ---- drawn ----

    engine::Renderer& renderer() override { return mClient.renderer(); }
    const char* BeforeDraws() override { return Ready(); }
    const char* BetweenDraws() override {
        if (const char* failed = Ready()) return failed;
        BusyStep();
        Took();
        return nullptr;
    }

private:
    RedBlackScreen() : mClient("redblack-bench", [] { return true; }) {
        if (!mClient.ok()) {
            mError = mClient.error();
            return;
        }
        bench::BootedClient::HoldClock();
        if (const char* failed = mTable.Enter()) {
            mError = failed;
            return;
        }
        Bets bets;
        for (int32_t s = 0; s < kRing; ++s) {
            BusySecond(bets, s);
            mRingBets.push_back(bets);
            mRing.push_back(::bench::Frame(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, bets.Wire()));
        }
        mOk = true;
        bench::BootedClient::DropClientAtExit();
    }

    bench::BootedClient mClient;
    RedBlackTable mTable;
    ChipRequests mChips;
    std::array<uint64_t, 30> mRecent{};
    size_t mAt = 0;
    int mFramesLeft = 0;
    std::vector<S2CMsgData> mRing;
    std::vector<Bets> mRingBets;
    size_t mNext = 0;
    std::string mWhy;
    bool mOk = false;
    std::string mError;
};

RedBlackScreen* Booted(benchmark::State& state) {
    RedBlackScreen& table = RedBlackScreen::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return nullptr;
    }
    return &table;
}

// One second's totals through the protocol system: seven heads and the
// others betting, the differences to the last second, the labels, the heads'
// gold and throwers; nothing is stepped or drawn between two seconds.
void BM_RedBlackSecond(benchmark::State& state) {
    RedBlackScreen* table = Booted(state);
    if (!table) return;
    if (const char* failed = table->StartBetting()) {
        state.SkipWithError(failed);
        return;
    }
    NetMgr& net = NetMgr::Instance();
    uint64_t allocs = 0;
    for (auto _ : state) {
        if (table->AtWrap()) {
            state.PauseTiming();
            RedBlackScreen::Wrap();
            state.ResumeTiming();
        }
        const S2CMsgData& second = table->NextSecond();
        const uint64_t before = bench::AllocCount();
        net.HandleMsg(second);
        allocs += bench::AllocCount() - before;
    }
    // The own total is the own chips of the round so far.
    const RedBlackFightData* data = Data();
    if (!data || !data->mNowRaiseInfo)
        state.SkipWithError("the seconds left no snapshot");
    else if (data->mSelfTotalBetCoin != table->LastBets().Gold(6))
        state.SkipWithError("the own total is not the own chips of the round");
    state.counters["allocs_per_second"] = bench::PerIteration(allocs, state);
    table->LeftBusy();
}
BENCHMARK(BM_RedBlackSecond)->Unit(benchmark::kMicrosecond);

// One frame of the table at its busiest, nothing drawn: 2,000 chips lying,
// 60 in flight, every thrower ticking, the countdown and its ring running.
// Quiet frames ask for no chip and make no object or tween, and allocate
// nothing. Counters: the allocations of a frame and of a quiet one, the
// shares of quiet and of allocating quiet frames, the chips lying and in flight.
void BM_RedBlackFrame(benchmark::State& state) {
    RedBlackScreen* table = Booted(state);
    if (!table) return;
    engine::World& world = engine::World::Instance();
    uint64_t frames = 0, quiet = 0, quietAllocs = 0, allocs = 0, allocatingQuiet = 0, inFlight = 0, desk = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* failed = table->Ready();
        if (!failed) {
            inFlight += static_cast<uint64_t>(table->InFlight());
            desk += DeskChips() - static_cast<size_t>(table->InFlight());
        }
        const size_t objects = world.ObjectCount();
        const size_t tweens = engine::Tweens::ActiveCount();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        const uint64_t before = bench::AllocCount();
        const uint64_t asked = table->BusyStep();
        const uint64_t made = bench::AllocCount() - before;
        table->Took();
        allocs += made;
        ++frames;
        if (asked == 0 && world.ObjectCount() == objects && engine::Tweens::ActiveCount() <= tweens) {
            ++quiet;
            quietAllocs += made;
            allocatingQuiet += made != 0;
        }
    }
    const double n = static_cast<double>(std::max<uint64_t>(1, frames));
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    const double q = static_cast<double>(std::max<uint64_t>(1, quiet));
    state.counters["quiet_frames"] = static_cast<double>(quiet) / n;
    state.counters["allocs_per_quiet_frame"] = static_cast<double>(quietAllocs) / q;
    state.counters["allocating_quiet_frames"] = static_cast<double>(allocatingQuiet) / q;
    state.counters["in_flight"] = static_cast<double>(inFlight) / n;
    state.counters["desk_chips"] = static_cast<double>(desk) / n;
}
BENCHMARK(BM_RedBlackFrame)->Unit(benchmark::kMicrosecond);

// The frame in which the payout starts its last step: every chip on the desk
// (2,000 lying, those in flight) starts its flight to the three winners'
// heads, and the frame runs. The desk is laid again for every measure.
void BM_RedBlackPayout(benchmark::State& state) {
    RedBlackScreen* table = Booted(state);
    if (!table) return;
    uint64_t chips = 0, allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* failed = table->Busy();
        RedBlackFightData* data = Data();
        std::vector<glm::vec3> heads;
        for (int32_t slot : {0, 3, 6})
            if (engine::GameObject* head = RedBlackFightPlayerSystem::HeadAnchor(slot))
                if (engine::RectTransform* at = engine::RectTransform::Of(head)) heads.push_back(at->position());
        if (!failed && (!data || heads.size() != 3)) failed = "the table has no desk or no heads to pay";
        const RBChipList desk = data ? data->mGoldObs : RBChipList{};
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        const uint64_t before = bench::AllocCount();
        RBWinGoldsV2::Move2DeskPos(desk, heads);
        engine::Engine::Instance().Step(kFrame);
        allocs += bench::AllocCount() - before;
        chips += desk.size();
        state.PauseTiming();
        table->LeftBusy();
        state.ResumeTiming();
    }
    state.counters["chips"] = bench::PerIteration(chips, state);
    state.counters["allocs"] = bench::PerIteration(allocs, state);
}
BENCHMARK(BM_RedBlackPayout)->Unit(benchmark::kMillisecond);

// That table drawn at 1280x720 off screen and read back as RGBA; a frame is
// stepped between two draws, outside the measure.
void BM_RedBlackDraw(benchmark::State& state, engine::RendererKind kind) {
    RedBlackScreen* table = Booted(state);
    if (!table) return;
    bench::DrawFrames(state, *table, kind, kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_RedBlackDraw, gl, engine::RendererKind::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedBlackDraw, software, engine::RendererKind::Software)->Unit(benchmark::kMillisecond);

}  // namespace
