#include "engine/time/Engine.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr FramePhase kPhases[] = {
    FramePhase::Network, FramePhase::Http,       FramePhase::ActionQueue, FramePhase::Timers,
    FramePhase::Update,  FramePhase::Routines,   FramePhase::Tweens,      FramePhase::LateUpdate,
    FramePhase::Views,   FramePhase::Render,     FramePhase::EndOfFrame,  FramePhase::Cleanup,
};

// The persistent data folder of the current test; removed on the next reset
// and when the process ends.
struct TestFolderHolder {
    std::string path;
    ~TestFolderHolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

std::string& TestFolder() {
    static TestFolderHolder holder;
    return holder.path;
}

}  // namespace

Engine& Engine::Instance() {
    static Engine engine;
    return engine;
}

Engine::HookId Engine::AddHook(FramePhase phase, Hook hook, int order) {
    return Insert(HookEntry{mNextHook++, phase, order, false, std::move(hook)});
}

Engine::HookId Engine::AddSystemHook(FramePhase phase, Hook hook, int order) {
    return Insert(HookEntry{mNextHook++, phase, order, true, std::move(hook)});
}

Engine::HookId Engine::Insert(HookEntry entry) {
    const HookId id = entry.id;
    // A running hook must not move: hooks added during a frame wait until
    // the current phase is over.
    if (mInFrame) {
        mPendingHooks.push_back(std::move(entry));
        return id;
    }
    // Kept sorted by (phase, order), later registrations after earlier ones.
    auto at = std::upper_bound(mHooks.begin(), mHooks.end(), entry, [](const HookEntry& a, const HookEntry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    mHooks.insert(at, std::move(entry));
    return id;
}

void Engine::MergePending() {
    if (mPendingHooks.empty()) return;
    const bool inFrame = mInFrame;
    mInFrame = false;
    auto pending = std::move(mPendingHooks);
    mPendingHooks.clear();
    for (auto& entry : pending)
        if (!entry.removed) Insert(std::move(entry));
    mInFrame = inFrame;
}

void Engine::RemoveHook(HookId id) {
    for (auto& h : mHooks)
        if (h.id == id) h.removed = true;
    for (auto& h : mPendingHooks)
        if (h.id == id) h.removed = true;
    if (!mInFrame) std::erase_if(mHooks, [](const HookEntry& h) { return h.removed; });
}

void Engine::AddResetHandler(std::function<void()> handler) { mResetHandlers.push_back(std::move(handler)); }

void Engine::RunPhase(FramePhase phase) {
    mPhase = phase;
    // The vector stays put during the phase (additions wait in mPendingHooks).
    for (auto& h : mHooks) {
        if (h.phase != phase || h.removed || !h.hook) continue;
        try {
            h.hook();
        } catch (const std::exception& e) {
            Log::Exception(std::string("frame hook failed: ") + e.what());
        } catch (...) {
            Log::Exception("frame hook failed: unknown exception");
        }
    }
    MergePending();
}

void Engine::Step(double unscaledDelta) {
    if (mInFrame) {
        Log::Fail("run a frame", "a frame is already running");
        return;
    }
    auto& clock = Clock::Instance();
    if (clock.IsManual() && unscaledDelta > 0) clock.Advance(unscaledDelta);
    mInFrame = true;
    Time::BeginFrame(unscaledDelta);
    for (FramePhase phase : kPhases) RunPhase(phase);
    mInFrame = false;
    std::erase_if(mHooks, [](const HookEntry& h) { return h.removed; });
    Application::DeliverQuit();
}

void Engine::Run() {
    auto& clock = Clock::Instance();
    double last = clock.Now();
    while (!Application::IsQuitRequested()) {
        const double frame = 1.0 / std::max(1, mTargetFps);
        if (clock.IsManual()) {
            Step(frame);
            continue;
        }
        const double now = clock.Now();
        // A long stall counts as at most a third of a second.
        Step(std::min(now - last, 1.0 / 3.0));
        last = now;
        // A frame may have switched the clock to manual (a driver script does):
        // then nothing would advance the time this sleep waits on.
        if (clock.IsManual()) continue;
        const double spent = clock.Now() - now;
        if (spent < frame) clock.SleepFor(frame - spent, [] { return Application::IsQuitRequested(); });
    }
    Application::DeliverQuit();
    Shutdown();
}

void Engine::Shutdown() {
    if (mInFrame) {
        Log::Fail("shut down", "a frame is running");
        return;
    }
    // Newest first, over a copy: a handler may register another one (a service
    // first touched while the world is cleared); those run after the pass.
    size_t ran = 0;
    while (ran < mResetHandlers.size()) {
        const std::vector<std::function<void()>> pass(mResetHandlers.begin() + static_cast<std::ptrdiff_t>(ran),
                                                      mResetHandlers.end());
        ran = mResetHandlers.size();
        for (auto it = pass.rbegin(); it != pass.rend(); ++it) (*it)();
    }
}

void Engine::RequestQuit() { Application::Quit(); }

bool Engine::IsQuitRequested() const { return Application::IsQuitRequested(); }

void Engine::SetTargetFrameRate(int fps) { mTargetFps = fps > 0 ? fps : 30; }

void Engine::ResetForTests() {
    auto& engine = Instance();
    engine.mInFrame = false;
    engine.Shutdown();
    std::erase_if(engine.mHooks, [](const HookEntry& h) { return !h.system || h.removed; });
    std::erase_if(engine.mPendingHooks, [](const HookEntry& h) { return !h.system || h.removed; });
    engine.MergePending();
    engine.mTargetFps = 30;
    engine.mInFrame = false;

    auto& clock = Clock::Instance();
    clock.SetManual(true);
    clock.Reset();
    Time::Reset();
    Application::ResetState();
    Application::UseUrlRecorder();
    Config::ClearAll();
    Log::ClearCaptures();
    Log::SetEcho(true);
    Random::InitState(0);

    Settings::Close();
    std::error_code ec;
    if (!TestFolder().empty()) std::filesystem::remove_all(TestFolder(), ec);
    TestFolder() = Paths::MakeTempFolder("cardroom-test");
    Paths::RestoreDefaults();
    if (!TestFolder().empty()) Paths::SetPersistentDataPath(TestFolder());
}

}  // namespace engine
