// The lobby's lucky wheel in the booted client, in the second spin of an
// extra spin: both rings turning, the first spin's coins card circling, the
// lamps working and the activity's countdown running. The swipes go through
// the view, the requests into a connection that swallows them and the
// server's answers, built once, through the network manager; on the engine's
// stepped clock. Measured: one frame of that screen, nothing drawn (target:
// under 50 us median, no allocation in a frame that starts no tween and makes
// no object), and the screen drawn at 1280x720 by GL (target: under 3 ms) and
// by the software renderer (reported beside it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneSamples.h"
#include "bench/common/AllocCounter.h"
#include "bench/common/client/BenchWire.h"
#include "bench/common/client/BootedClient.h"
#include "bench/common/draw/DrawBench.h"
#include "client/activity/DialWheel.h"
#include "client/activity/SpinSceneSamples.h"
#include "client/activity/diaRewardItem.h"
#include "client/activity/dial_view.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/store/views/StoreSceneSamples.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/tween/Tweens.h"
#include "role.pb.h"

namespace {

using namespace poke;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 30;
// The lamps the wheel's ring holds.
constexpr size_t kLamps = 20;
// The first spin: 500 and an extra spin; the second: 1,500 and a private table.
const std::vector<int32_t> kResult = {1, 14, 3, 16};
// A spin turns for about 250 frames; the measured stretch of the second one
// starts a little in (the task panels gone, the rings' step taken) and ends
// well before the rings stop, then the wheel is put back to its start.
constexpr int kLeadFrames = 18;
constexpr int kSpinFrames = 200;

void Run(double seconds) {
    for (int i = static_cast<int>(seconds / kFrame + 0.5); i > 0; --i) engine::Engine::Instance().Step(kFrame);
}

// The lobby's connection: every request swallowed and counted.
struct CountingWeb : bench::SwallowWeb {
    void SendMsg(eMsgId id, const google::protobuf::Message*) override {
        if (id == eMsgId::CMD_C2S_ROLE_QUERY_ROULETTE_NUM) ++asks;
    }
    int asks = 0;
};

// The sample player signed in with the wheel to spin, the wheel brought to
// its second spin once per process; every stretch of measured frames starts
// from the same point of that spin.
class DialScreen : public bench::DrawnTable {
public:
    static DialScreen& Get() {
        static DialScreen screen;
        return screen;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }

    // The second spin for one more frame, put back to its start when its
    // stretch is used up; gives what went wrong, or nothing.
    const char* Ready() {
        dial_view* view = mView.Get();
        if (!view) return "the wheel closed";
        if (mFramesLeft <= 0) {
            view->wheel = mStart;
            for (size_t i = 0; i < mLit.size(); ++i) DialWheel::SetLit(view->wheel.lightsList[i], mLit[i]);
            mFramesLeft = kSpinFrames;
        }
        if (!view->wheel.IsTurning()) return "the rings stopped within the measured stretch";
        return nullptr;
    }
    void Step() {
        engine::Engine::Instance().Step(kFrame);
        --mFramesLeft;
    }

    // What the second spin shows, checked once per benchmark.
    const char* Check() const {
        dial_view* view = mView.Get();
        if (!view) return "the wheel closed";
        if (!view->wheel.isOutCircleDialOpen || !view->wheel.isInCircleDialOpen) return "a ring is not turning";
        if (view->wheel.mCurDialWorkType != DialWorkState::Working) return "the lamps are not working";
        if (view->wheel.lightsList.size() != kLamps) return "the ring does not hold 20 lamps";
        if (!view->isRotateAgain) return "this is not the second spin";
        auto coins = view->dialResultDic.find("0");
        diaRewardItem* card = coins == view->dialResultDic.end() ? nullptr : coins->second.Get();
        if (!card || card->mCurItemActionType != dialRewardItemActionType::Float) return "the coins card is not circling";
        if (view->surplusTimeTween == 0 || !engine::Tweens::IsActive(view->surplusTimeTween))
            return "the countdown is not running";
        return nullptr;
    }

    engine::Renderer& renderer() override { return mClient.renderer(); }
    const char* BeforeDraws() override {
        if (const char* failed = Check()) return failed;
        return Ready();
    }
    const char* BetweenDraws() override {
        if (const char* failed = Ready()) return failed;
        Step();
        return nullptr;
    }

private:
    DialScreen() : mClient("activity-bench", [] { return SceneSamples::Show("lobby"); }) {
        if (!mClient.ok()) {
            mError = mClient.error() + " (the lobby sample)";
            return;
        }
        bench::BootedClient::HoldClock();
        if (const char* failed = SecondSpin()) {
            mError = failed;
            return;
        }
        mOk = true;
        bench::BootedClient::DropClientAtExit();
    }

    // A downward swipe on the wheel, as its drag relay hands it on.
    void Swipe() {
        if (dial_view* view = mView.Get()) {
            view->DialDragBegin(400.f);
            view->DialDragEnd(200.f);
        }
    }

    const char* SecondSpin() {
        GameLobby::Instance().SetLobbyWeb(mWeb);
        // The store's channel answers, as the store bench's does: otherwise its reconnect every 20 s
        // (a log line, a new timer) would land in the measured frames.
        StoreSceneSamples::UseSamplePrices();
        Run(0.3);
        // The wheel opened for a player with every task done, its opening ended, the swipe hint running.
        SpinSceneSamples::ShowDial();
        mView = engine::Handle<dial_view>(dynamic_cast<dial_view*>(UIManager::Instance().CurNormalView()));
        if (!mView) return "the wheel did not open";
        static const S2CMsgData result = [] {
            role::ReturnRoulettelNum r;
            for (int32_t row : kResult) r.add_roulette(row);
            return bench::Frame(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, r);
        }();
        // The hint runs out; the first spin; its cards arrive and the extra-spin card fades.
        Run(3.6);
        Swipe();
        if (mWeb->asks != 1) return "the first swipe asked for no spin";
        NetMgr::Instance().HandleMsg(result);
        Run(9.0 + 1.2 + 1.0);
        if (!mView || !mView->isRotateAgain) return "the first spin won no extra spin";
        // The hint from where the card was runs out; the second spin.
        Run(3.0);
        Swipe();
        if (mWeb->asks != 2) return "the second swipe asked for no spin";
        NetMgr::Instance().HandleMsg(result);
        for (int i = 0; i < kLeadFrames; ++i) engine::Engine::Instance().Step(kFrame);
        if (!mView) return "the wheel closed";
        if (const char* failed = Check()) return failed;
        mStart = mView->wheel;
        for (engine::GameObject* lamp : mStart.lightsList) mLit.push_back(DialWheel::IsLit(lamp));
        mFramesLeft = kSpinFrames;
        return nullptr;
    }

    bench::BootedClient mClient;
    std::shared_ptr<CountingWeb> mWeb = std::make_shared<CountingWeb>();
    engine::Handle<dial_view> mView;
    DialWheel mStart;
    std::vector<bool> mLit;
    int mFramesLeft = 0;
    bool mOk = false;
    std::string mError;
};

DialScreen* Booted(benchmark::State& state) {
    DialScreen& screen = DialScreen::Get();
    if (!screen.ok()) {
        state.SkipWithError(screen.error().c_str());
        return nullptr;
    }
    if (const char* failed = screen.Check()) {
        state.SkipWithError(failed);
        return nullptr;
    }
    return &screen;
}

// One frame of the wheel's second spin, nothing drawn: both rings and the
// lamps stepped by the view, the coins card circling, the countdown's tween.
// Frames that start no tween and make no object allocate nothing. Counters:
// the allocations of a frame and of a quiet one, the shares of quiet and of
// allocating quiet frames, the most a frame allocated.
void BM_DialSpinFrame(benchmark::State& state) {
    DialScreen* screen = Booted(state);
    if (!screen) return;
    engine::World& world = engine::World::Instance();
    uint64_t frames = 0, quiet = 0, allocs = 0, quietAllocs = 0, allocatingQuiet = 0, most = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* failed = screen->Ready();
        const size_t objects = world.ObjectCount();
        const size_t tweens = engine::Tweens::ActiveCount();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        const uint64_t before = bench::AllocCount();
        screen->Step();
        const uint64_t made = bench::AllocCount() - before;
        allocs += made;
        most = std::max(most, made);
        ++frames;
        if (world.ObjectCount() == objects && engine::Tweens::ActiveCount() <= tweens) {
            ++quiet;
            quietAllocs += made;
            allocatingQuiet += made != 0;
        }
    }
    // The rewinds kept the screen what it was.
    if (const char* failed = screen->Check()) state.SkipWithError(failed);
    const double n = static_cast<double>(std::max<uint64_t>(1, frames));
    const double q = static_cast<double>(std::max<uint64_t>(1, quiet));
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    state.counters["quiet_frames"] = static_cast<double>(quiet) / n;
    state.counters["allocs_per_quiet_frame"] = static_cast<double>(quietAllocs) / q;
    state.counters["allocating_quiet_frames"] = static_cast<double>(allocatingQuiet) / q;
    state.counters["most_allocs"] = static_cast<double>(most);
}
BENCHMARK(BM_DialSpinFrame)->Unit(benchmark::kMicrosecond);

// That screen drawn at 1280x720 off screen and read back as RGBA, every
// frame in full; a frame of the spin is stepped between two draws, outside
// the measure.
void BM_DialDraw(benchmark::State& state, engine::RendererKind kind) {
    DialScreen* screen = Booted(state);
    if (!screen) return;
    bench::DrawFrames(state, *screen, kind, kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_DialDraw, gl, engine::RendererKind::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DialDraw, software, engine::RendererKind::Software)->Unit(benchmark::kMillisecond);

}  // namespace
