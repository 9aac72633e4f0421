#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>

#include "app/SceneSamples.h"
#include "bench/common/AllocCounter.h"
#include "bench/common/client/BootedClient.h"
#include "bench/common/draw/DrawBench.h"
#include "client/store/views/StoreItems.h"
#include "client/store/views/StoreSceneSamples.h"
#include "client/store/views/store_view.h"
#include "client/ui/UIManager.h"
#include "engine/time/Engine.h"

namespace {

using namespace poke;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 30;
// The slowest row (the fourth gem row) arrives 1.6 s after a slide starts: a
// new slide is started before that, so every measured frame has rows moving.
constexpr int kSlideFrames = 40;

// The client booted with the sample player signed in (the real-money lobby
// up), the store's pictures and tables loaded. One per process.
class Booted {
public:
    static Booted& Get() {
        static Booted booted;
        return booted;
    }
    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    engine::Renderer& renderer() { return mClient.renderer(); }

private:
    Booted() : mClient("store-bench", [] { return SceneSamples::Show("lobby"); }) {
        if (!mClient.ok()) {
            mError = mClient.error() + " (the lobby sample)";
            return;
        }
        bench::BootedClient::HoldClock();
        StoreSceneSamples::UseSamplePrices();
        for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(kFrame);
        mOk = true;
        bench::BootedClient::DropClientAtExit();
    }
    bench::BootedClient mClient;
    bool mOk = false;
    std::string mError;
};

store_view* OpenGoldPage() {
    auto opened = UIManager::Instance().OpenView(store_view::kName, false, {std::any(0)});
    return opened ? dynamic_cast<store_view*>(*opened) : nullptr;
}

// The store opened on the gold page from the assets' tables (ten rows built,
// the channel asked for prices and unfinished purchases) and closed again;
// the frame after it lets the closed rows go. Nothing draws.
void BM_StoreOpen(benchmark::State& state) {
    Booted& booted = Booted::Get();
    if (!booted.ok()) {
        state.SkipWithError(booted.error().c_str());
        return;
    }
    size_t rows = 0;
    for (auto _ : state) {
        store_view* view = OpenGoldPage();
        if (!view) {
            state.SkipWithError("the store did not open");
            return;
        }
        rows = view->goldsItemList.size() + view->gemsItemList.size() + view->gemToGoldItemList.size();
        UIManager::Instance().CloseView(store_view::kName, view);
        engine::Engine::Instance().Step(kFrame);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMillisecond);

// The open store's rows set sliding in again, outside the measure: the gold
// rows back at their start and on their way, the gem and exchange rows too.
void Slide(store_view* view) {
    view->ResetBuyGoldsItemListPos_Hide();
    view->ResetBuyGoldsItemListPos_Show();
    view->ResetBuyGemsItemListPos_Hide();
    view->ResetBuyGemsItemListPos_Show();
    view->ResetBuyGemToGoldsItemListPos_Hide();
    view->ResetBuyGemToGoldsItemListPos_Show();
    engine::Engine::Instance().Step(kFrame);
}

// One whole frame of the open store with its rows sliding in; nothing draws.
// Frames that start nothing should make no heap allocation.
void BM_StoreFrame(benchmark::State& state) {
    Booted& booted = Booted::Get();
    if (!booted.ok()) {
        state.SkipWithError(booted.error().c_str());
        return;
    }
    store_view* view = OpenGoldPage();
    if (!view) {
        state.SkipWithError("the store did not open");
        return;
    }
    engine::Engine::Instance().Step(kFrame);
    Slide(view);
    uint64_t allocs = 0, frames = 0, allocatingFrames = 0, worst = 0;
    int sinceSlide = 0;
    for (auto _ : state) {
        if (++sinceSlide >= kSlideFrames) {
            state.PauseTiming();
            Slide(view);
            sinceSlide = 0;
            state.ResumeTiming();
        }
        const uint64_t before = bench::AllocCount();
        engine::Engine::Instance().Step(kFrame);
        const uint64_t made = bench::AllocCount() - before;
        allocs += made;
        allocatingFrames += made != 0;
        worst = std::max(worst, made);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / static_cast<double>(frames);
    state.counters["most_allocs"] = static_cast<double>(worst);
    UIManager::Instance().CloseView(store_view::kName, view);
    engine::Engine::Instance().Step(kFrame);
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

// The gold page drawn at 1280x720 off screen and read back, its rows in place.
class GoldPage : public bench::DrawnTable {
public:
    engine::Renderer& renderer() override { return Booted::Get().renderer(); }
    const char* BeforeDraws() override {
        mView = OpenGoldPage();
        if (!mView) return "the store did not open";
        for (int i = 0; i < 60; ++i) engine::Engine::Instance().Step(kFrame);
        return nullptr;
    }
    const char* BetweenDraws() override {
        engine::Engine::Instance().Step(kFrame);
        return nullptr;
    }
    const char* AfterDraws(bool) override {
        if (mView) UIManager::Instance().CloseView(store_view::kName, mView);
        engine::Engine::Instance().Step(kFrame);
        return nullptr;
    }

private:
    store_view* mView = nullptr;
};

void BM_StoreDraw(benchmark::State& state, engine::RendererKind kind) {
    Booted& booted = Booted::Get();
    if (!booted.ok()) {
        state.SkipWithError(booted.error().c_str());
        return;
    }
    GoldPage page;
    bench::DrawFrames(state, page, kind, kWidth, kHeight);
}
BENCHMARK_CAPTURE(BM_StoreDraw, gl, engine::RendererKind::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StoreDraw, software, engine::RendererKind::Software)->Unit(benchmark::kMillisecond);

}  // namespace
