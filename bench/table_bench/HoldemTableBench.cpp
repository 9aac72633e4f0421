// The hold'em table in the booted client, entered as the lobby enters it:
// the installed entry builds the hand's data, its systems and "poker_view";
// the connection swallows every request and the server's frames, built once,
// go through the network manager. Measured: a round of the action bar on the
// turn street, the flop with the odds and the own hand type it brings, one
// frame of the `holdem` screen's table and that frame drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "bench/common/AllocCounter.h"
#include "bench/common/PerIteration.h"
#include "bench/common/client/BenchWire.h"
#include "bench/common/client/BootedClient.h"
#include "bench/common/draw/DrawBench.h"
#include "bench/table_bench/HoldemBenchTable.h"
#include "client/net/NetMgr.h"
#include "client/texas/TexasBetBtnSystem.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasRatioSystem.h"
#include "client/texas/TexasSelfTypeSystem.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game.pb.h"

namespace {

using namespace poke;
using namespace poke::bench_holdem;

constexpr int kWidth = 1280, kHeight = 720;
// The own turn is given again before its ring turns red at 80 % of the 15 s
// turn: from then on a frame would start the alert.
constexpr int kFramesPerTurn = 270;

bool Shown(engine::GameObject* ob) {
    auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr;
    return rt && rt->localScale.x == 1.f;
}

// The table, booted and entered once per process, and brought to the state
// of the `holdem` screen: five seats, the flop and the turn card down, the
// own turn on the turn street. A bench that leaves the table in another
// state says so, and the next one takes the next hand to the screen first.
class HoldemScreen : public bench::DrawnTable {
public:
    static HoldemScreen& Get() {
        static HoldemScreen table;
        return table;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // The screen's table: as it stands, or the next hand played live to the own turn on the turn street.
    const char* Screen() {
        if (mAtScreen) return nullptr;
        if (const char* failed = mTable.NextTable()) return failed;
        return PlayToScreen();
    }
    void LeftScreen() { mAtScreen = false; }

    // A fresh table's hand played live up to the screen's state.
    const char* PlayToScreen() {
        PreFlop().Play();
        ToOwnTurnOnTheTurn().Play();
        TexasData* data = Data();
        if (!data || data->mCards.size() != 4) return "the screen's table does not show four desk cards";
        if (data->mTurnId != kOwnId) return "the screen's table is not on the own turn";
        if (data->mTotalBet != kPreFlopPot) return "the screen's table did not collect the first street";
        engine::GameObject* check = TexasHandTable::ViewNode(TexasBetBtnSystem::kCheck);
        mCheck = engine::Handle<engine::GameObject>(check);
        mCheckFace = engine::Handle<engine::GameObject>(check && check->childCount() > 0 ? check->GetChild(0) : nullptr);
        if (!mCheckFace) return "the action bar has no check button";
        mAtScreen = true;
        mFramesInTurn = 0;
        return nullptr;
    }

    // One round of the bar: the own turn, the press on check (its request
    // swallowed), the server's booking of it, a rival's turn and check.
    const char* Round() {
        NetMgr& net = NetMgr::Instance();
        uint64_t at = bench::AllocCount();
        const auto step = [&](int i) {
            const uint64_t now = bench::AllocCount();
            mStepAllocs[i] += now - at;
            at = now;
        };
        net.HandleMsg(mOwnTurn);
        step(0);
        if (!Shown(mCheck.Get())) return "the own turn shows no check";
        const uint64_t sent = mTable.wire()->sent;
        if (!Press(mCheckFace.Get())) return "the check button takes no click";
        step(1);
        if (mTable.wire()->sent != sent + 1 || mTable.wire()->last != eMsgId::CMD_C2S_GAME_RAISE)
            return "the press on check sent no bet";
        if (Shown(mCheck.Get())) return "the press left the bar up";
        net.HandleMsg(mOwnCheck);
        step(2);
        net.HandleMsg(mRivalTurn);
        step(3);
        net.HandleMsg(mRivalCheck);
        step(4);
        TexasData* data = Data();
        TexasPlayerRecord own = data ? data->GetSelfPlayer() : nullptr;
        if (!own || own->mTurnState != TexasPlayerData::eCheck || data->mTurnMaxBet != 0)
            return "the own check was not booked";
        return nullptr;
    }
    // Between two rounds a frame, as a table runs: the tween list lets go of
    // what a round ended only in a frame.
    static void AfterRound() { engine::Engine::Instance().Step(kFrame); }
    // Allocations by step of the rounds so far: the own turn, the press, its
    // booking, the rival's turn, the rival's check.
    uint64_t mStepAllocs[5] = {};

    // The own turn given (again) and its first frames run, outside any measure.
    void OwnTurn() {
        NetMgr::Instance().HandleMsg(mOwnTurn);
        Run(0.2);
        mFramesInTurn = 0;
    }
    // A frame of the own turn; false when the turn had to be given again first.
    bool TurnStillRuns() { return ++mFramesInTurn < kFramesPerTurn; }

    engine::Renderer& renderer() override { return mClient.renderer(); }
    const char* BeforeDraws() override {
        if (const char* failed = Screen()) return failed;
        OwnTurn();
        return nullptr;
    }
    const char* BetweenDraws() override {
        if (!TurnStillRuns()) OwnTurn();
        engine::Engine::Instance().Step(kFrame);
        return nullptr;
    }

    HoldemTable& table() { return mTable; }

private:
    HoldemScreen() : mClient("holdem-bench", [] { return true; }) {
        if (!mClient.ok()) {
            mError = mClient.error();
            return;
        }
        bench::BootedClient::HoldClock();
        if (const char* failed = mTable.Enter()) {
            mError = failed;
            return;
        }
        game::Turn own;
        own.set_id(kOwnId);
        mOwnTurn = bench::Frame(eMsgId::CMD_S2C_GAME_TURN, own);
        game::Turn rival;
        rival.set_id(kRivals[0]);
        mRivalTurn = bench::Frame(eMsgId::CMD_S2C_GAME_TURN, rival);
        game::RetRaise check;
        check.set_role(kOwnId);
        check.set_types(0);
        check.set_mingbrand(false);
        check.set_gold(0);
        mOwnCheck = bench::Frame(eMsgId::CMD_S2C_GAME_RAISE, check);
        check.set_role(kRivals[0]);
        mRivalCheck = bench::Frame(eMsgId::CMD_S2C_GAME_RAISE, check);
        // The entered table takes the first hand.
        if (const char* failed = PlayToScreen()) {
            mError = std::string("the holdem screen: ") + failed;
            return;
        }
        // A first round outside any measure: what a round makes once is made.
        // Its checks stay on the table, so the benches take a fresh one.
        if (const char* failed = Round()) {
            mError = std::string("the first round: ") + failed;
            return;
        }
        for (uint64_t& n : mStepAllocs) n = 0;
        AfterRound();
        mAtScreen = false;
        mOk = true;
        bench::BootedClient::DropClientAtExit();
    }

    static bool Press(engine::GameObject* ob) {
        auto* relay = ob ? EventListener::get(ob) : nullptr;
        if (!relay || !relay->onClick) return false;
        engine::PointerEventData press;
        relay->onClick(press, ob);
        return true;
    }

    bench::BootedClient mClient;
    HoldemTable mTable;
    S2CMsgData mOwnTurn, mRivalTurn, mOwnCheck, mRivalCheck;
    engine::Handle<engine::GameObject> mCheck, mCheckFace;
    bool mAtScreen = false;
    int mFramesInTurn = 0;
    bool mOk = false;
    std::string mError;
};

HoldemScreen* Ready(benchmark::State& state) {
    HoldemScreen& table = HoldemScreen::Get();
    if (!table.ok()) {
        state.SkipWithError(table.error().c_str());
        return nullptr;
    }
    if (const char* failed = table.Screen()) {
        state.SkipWithError(failed);
        return nullptr;
    }
    return &table;
}

// A round of the action bar on the turn street through the real handlers:
// the own turn, the press on check, its booking, a rival's turn and check.
void BM_HoldemTurn(benchmark::State& state) {
    HoldemScreen* table = Ready(state);
    if (!table) return;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocCount();
        const char* failed = table->Round();
        allocs += bench::AllocCount() - before;
        if (failed) {
            state.SkipWithError(failed);
            break;
        }
        state.PauseTiming();
        HoldemScreen::AfterRound();
        state.ResumeTiming();
    }
    // The rounds' checks stay on the table.
    table->LeftScreen();
    state.counters["allocs_per_round"] = bench::PerIteration(allocs, state);
    const char* const steps[5] = {"turn", "press", "check", "rival_turn", "rival_check"};
    for (int i = 0; i < 5; ++i) {
        state.counters[std::string("allocs_") + steps[i]] = bench::PerIteration(table->mStepAllocs[i], state);
        table->mStepAllocs[i] = 0;
    }
}
BENCHMARK(BM_HoldemTurn)->Unit(benchmark::kMicrosecond);

// One frame of the `holdem` screen's table: the own turn's ring running, the
// odds eye and the own two pairs up; nothing is drawn. A frame that starts
// nothing allocates nothing.
void BM_HoldemFrame(benchmark::State& state) {
    HoldemScreen* table = Ready(state);
    if (!table) return;
    table->OwnTurn();
    uint64_t allocs = 0, frames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        if (!table->TurnStillRuns()) {
            state.PauseTiming();
            table->OwnTurn();
            state.ResumeTiming();
        }
        const uint64_t before = bench::AllocCount();
        engine::Engine::Instance().Step(kFrame);
        const uint64_t made = bench::AllocCount() - before;
        allocs += made;
        allocatingFrames += made != 0;
        ++frames;
    }
    const double n = static_cast<double>(std::max<uint64_t>(1, frames));
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / n;
}
BENCHMARK(BM_HoldemFrame)->Unit(benchmark::kMicrosecond);

// That table drawn at 1280x720 off screen and read back as RGBA; a frame is
// stepped between two draws, outside the measure.
void BM_HoldemDraw(benchmark::State& state, engine::RendererKind kind) {
    HoldemScreen* table = Ready(state);
    if (!table) return;
    bench::DrawFrames(state, *table, kind, kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_HoldemDraw, gl, engine::RendererKind::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HoldemDraw, software, engine::RendererKind::Software)->Unit(benchmark::kMillisecond);

// The flop's desk cards on a table after the first street, the clock then
// stepped in frames past the odds' and the own type's delays, so the odds
// are worked out and the own pair is named. Each time from the same table:
// the next hand with its first street replayed, outside the measure. Last:
// it leaves the screen's table for fresh ones.
void BM_HoldemStreet(benchmark::State& state) {
    HoldemScreen* table = Ready(state);
    if (!table) return;
    static const S2CMsgData preFlop = bench::Frame(eMsgId::CMD_S2C_GAME_PLAY, PreFlop().Record());
    game::DrawCard flop;
    for (int32_t c : kFlop) flop.add_cards(c);
    static const S2CMsgData flopFrame = bench::Frame(eMsgId::CMD_S2C_GAME_DRAW_CARD, flop);
    const double delay = std::max(TexasHandTable::EffectFloat("texasRatioDelayShowTime"),
                                  TexasHandTable::EffectFloat("texasTurnShowSelfCardTypeDelay"));
    NetMgr& net = NetMgr::Instance();
    uint64_t allocs = 0;
    double handlerUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table->LeftScreen();
        const char* failed = table->table().NextTable();
        if (!failed) {
            HoldemTable::Replay(preFlop);
            Run(1.0);
            const TexasData* data = Data();
            if (!data || !data->mCards.empty() || data->mTotalBet != 0) failed = "the replayed first street is not before the flop";
        }
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        const uint64_t before = bench::AllocCount();
        const auto t0 = std::chrono::steady_clock::now();
        net.HandleMsg(flopFrame);
        const auto t1 = std::chrono::steady_clock::now();
        Run(delay + kFrame);
        allocs += bench::AllocCount() - before;
        handlerUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        state.PauseTiming();
        const TexasRatioSystem* odds = System<TexasRatioSystem>();
        const TexasSelfTypeSystem* own = System<TexasSelfTypeSystem>();
        const TexasData* data = Data();
        if (!data || data->mCards.size() != 3 || data->mTotalBet != kPreFlopPot)
            failed = "the flop did not come down on the collected pot";
        else if (!odds || odds->mRowCount == 0 || !odds->mRatioCanShowPreCheck)
            failed = "the flop's odds were not worked out";
        else if (!own || !own->mIsShow || own->mShownType != kPair)
            failed = "the own pair was not named";
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
    }
    state.counters["allocs_per_street"] = bench::PerIteration(allocs, state);
    state.counters["handler_us"] = bench::PerIteration(handlerUs, state);
    state.counters["frames"] = FramesIn(delay + kFrame);
}
BENCHMARK(BM_HoldemStreet)->Unit(benchmark::kMicrosecond);

}  // namespace
