#include <algorithm>
#include <csignal>
#include <memory>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/Driver.h"
#include "app/SceneSamples.h"
#include "app/ScreenshotRun.h"
#include "app/ShownMarker.h"
#include "app/StartScreen.h"
#include "app/StartWarmup.h"
#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/ThreadMgr.h"
#include "engine/lua/LuaBounds.h"
#include "engine/platform/Config.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/time/Engine.h"

namespace {

volatile std::sig_atomic_t gStopSignal = 0;

// Only flags: the frame loop turns the first into a quit, and the second
// ends a Lua script the client may be stuck in at its next check.
extern "C" void OnStopSignal(int signal) {
    gStopSignal = signal;
    engine::RequestLuaStop();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = engine::Config::ParseCommandLine(argc, argv);
    const poke::AppOptions options = poke::AppOptions::Parse(args);
    if (options.help) {
        std::fputs(poke::AppOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "cardroom: %s\n%s", options.error.c_str(), poke::AppOptions::Usage().c_str());
        return 2;
    }

    if (options.scene && !poke::SceneSamples::Has(*options.scene)) {
        std::fprintf(stderr, "cardroom: no scene \"%s\"; the scenes are:\n", options.scene->c_str());
        for (const std::string& name : poke::SceneSamples::Names()) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }

    std::unique_ptr<poke::Driver> driver;
    if (options.drive) {
        auto loaded = poke::Driver::Load(*options.drive);
        if (!loaded) {
            std::fprintf(stderr, "cardroom: %s\n", loaded.error().message.c_str());
            return 2;
        }
        driver = std::move(*loaded);
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    auto& engine = engine::Engine::Instance();
    engine.SetTargetFrameRate(30);
    engine::World::Instance();

    // The log writer first, so everything after is captured.
    poke::CustomDebugWriter::Instance().DelatePreLogFile();
    poke::ThreadMgr::Instance();
    poke::MainThreadActionHandle::Instance();
    poke::CustomDebug::Log("cardroom start");

    // Bundles unless "--local"; then the hooks between the layers and the UI root.
    poke::ContentSetup::Apply(options.local, poke::ContentSetup::ExecutableDir());
    poke::ClientServices::InstallClientServices();
    // The pointer reaches the views through one event system, for the window and the driver alike.
    if (!engine::EventSystem::current())
        engine::World::Instance().CreateObject("EventSystem", engine::World::Instance().FindObject("/SceneConfig/UGUI"))
            ->AddComponent<engine::EventSystem>();
    int exitCode = 0;
    // With a display the client draws into a window that takes the mouse and
    // keys; without one it runs headless. A screenshot draws off screen.
    engine::Renderer renderer;
    if (!options.screenshot) {
        poke::ClientServices::FeedRenderer(renderer);
        if (poke::ClientServices::HasDisplay()) {
            if (renderer.OpenWindow("cardroom", 1280, 720)) poke::ClientServices::CaptureScreenFrom(&renderer);
        } else {
            poke::CustomDebug::Log("cardroom: no display, running without a window");
        }
    }
    poke::BootSequence boot;
    if (options.scene) {
        // A sample screen asks no server, whatever the stored update flag says.
        engine::Config::Set("updateLaunch", "0");
        boot.SetAfterConfiguration([name = *options.scene] {
            poke::SceneSamples::Show(name);
            poke::CustomDebug::Log("scene shown: " + name);
            std::printf("cardroom: scene shown: %s\n", name.c_str());
        }, *options.scene == "login");
    }
    // The same screen and start-up for every kind of run.
    const bool screenBuilt = poke::StartScreen::Build(renderer);
    poke::StartScreen::WatchPrompt();
    boot.Start();
    // The login screen's pictures load while the loading screen stands.
    if (!options.scene && !options.screenshot) poke::StartWarmup::Start(renderer, "login_view");
    if (options.screenshot)
        exitCode = screenBuilt
                       ? poke::ScreenshotRun::Run(*options.screenshot, boot, renderer, options.width, options.height)
                       : 1;
    if (driver) driver->Start(renderer);
    // For start-up measurements: the client says when it first drew a view.
    if (const std::string shown = engine::Config::GetString(poke::ShownMarker::kSetting, ""); !shown.empty())
        for (std::size_t at = 0; at <= shown.size();) {
            const std::size_t comma = std::min(shown.find(',', at), shown.size());
            if (comma > at) poke::ShownMarker::Watch(renderer, shown.substr(at, comma - at));
            at = comma + 1;
        }
    if (const std::string logged = engine::Config::GetString(poke::ShownMarker::kLogSetting, ""); !logged.empty())
        poke::ShownMarker::WatchLog(logged);

    // A signal only sets a flag; the frame turns it into a quit.
    engine.AddHook(engine::FramePhase::Network,
                   [&engine] {
                       if (gStopSignal != 0) engine.RequestQuit();
                   },
                   -1000);
    long frame = 0;
    if (options.frames) {
        const long limit = *options.frames;
        engine.AddHook(engine::FramePhase::Cleanup,
                       [&engine, &frame, limit] {
                           if (++frame >= limit) engine.RequestQuit();
                       },
                       1000);
        if (limit == 0) engine.RequestQuit();
    }

    if (!options.screenshot) engine.Run();
    if (driver) {
        if (!driver->Finished()) std::fputs("cardroom: drive: the run ended before the script did\n", stderr);
        exitCode = driver->Finished() ? driver->ExitCode() : 1;
        driver.reset();
    }

    // A client asked to stop that stopped cleanly has done what it was asked: it exits with 0.
    if (gStopSignal != 0) {
        const std::string said = "asked to stop by signal " + std::to_string(gStopSignal) + ", stopping";
        poke::CustomDebug::Log("cardroom stop: " + said);
        std::printf("cardroom: %s\n", said.c_str());
        std::fflush(stdout);
    } else {
        poke::CustomDebug::Log("cardroom stop");
    }
    poke::ClientServices::CaptureScreenFrom(nullptr);
    renderer.CloseWindow();
    // Before the engine's own services go with the process (a screenshot run never ends a Run, whose
    // shutdown would stop the routines).
    poke::ClientServices::DropServices();
    return exitCode;
}
