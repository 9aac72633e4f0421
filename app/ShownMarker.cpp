#include "app/ShownMarker.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <atomic>
#include <memory>

#include "client/core/CustomDebug.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/UIScreen.h"

namespace poke {

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the executable's statics are made, before main.
const Clock::time_point gProcessStart = Clock::now();

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Watch {
    std::string path;
    engine::Renderer* renderer = nullptr;
    Clock::time_point frameBegin;
    double longest = 0;
    long frames = 0;
    bool shown = false;
    engine::Engine::HookId begin = 0, draw = 0, end = 0;
};

}  // namespace

double ShownMarker::MsSinceStart() { return MsBetween(gProcessStart, Clock::now()); }

void ShownMarker::Watch(engine::Renderer& renderer, const std::string& viewName) {
    auto watch = std::make_shared<poke::Watch>();
    watch->path = "/SceneConfig/UGUI/Root/" + viewName;
    watch->renderer = &renderer;
    // A headless run makes its drawing context now, before the first frame, as
    // a window run makes its window's (about 110 ms with Mesa's llvmpipe).
    if (!renderer.windowOpen()) renderer.RenderToImage(1, 1);
    auto& engine = engine::Engine::Instance();
    // First and last of every frame: a frame's work, without the pacing's wait.
    watch->begin = engine.AddHook(engine::FramePhase::Network, [watch] { watch->frameBegin = Clock::now(); }, INT_MIN);
    watch->end = engine.AddHook(engine::FramePhase::Cleanup,
                                [watch] {
                                    if (watch->shown) return;
                                    ++watch->frames;
                                    watch->longest = std::max(watch->longest, MsBetween(watch->frameBegin, Clock::now()));
                                },
                                INT_MAX);
    // After the window's own drawing of this phase.
    watch->draw = engine.AddHook(
        engine::FramePhase::Render,
        [watch, viewName] {
            if (watch->shown) return;
            engine::GameObject* view = engine::World::Instance().FindObject(watch->path);
            if (!view || !view->activeInHierarchy()) return;
            // Headless nothing draws by itself, so this frame draws off screen.
            if (!watch->renderer->windowOpen())
                watch->renderer->RenderToImage(engine::UIScreen::width(), engine::UIScreen::height());
            watch->shown = true;
            const double at = MsSinceStart();
            // This frame's work so far counts too.
            watch->longest = std::max(watch->longest, MsBetween(watch->frameBegin, Clock::now()));
            ++watch->frames;
            std::printf("cardroom: shown %s at %.1f ms (frames %ld, longest frame %.1f ms)\n", viewName.c_str(), at,
                        watch->frames, watch->longest);
            std::fflush(stdout);
        },
        INT_MAX);
}

void ShownMarker::WatchLog(const std::string& text) {
    static std::atomic<bool> said{false};
    engine::Log::AddCapture([text](const engine::LogEntry& e) {
        if (e.message.find(text) == std::string::npos || said.exchange(true)) return;
        std::printf("cardroom: logged %s at %.1f ms\n", text.c_str(), MsSinceStart());
        std::fflush(stdout);
    });
}

}  // namespace poke
