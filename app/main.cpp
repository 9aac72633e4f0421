#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ScreenshotRun.h"
#include "client/content/assets/PublishType.h"
#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/SingleBase.h"
#include "client/core/ThreadMgr.h"
#include "engine/platform/Config.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"

namespace {

volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void OnStopSignal(int signal) { gStopSignal = signal; }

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

    if (options.local) poke::PublishTypeHolder::Set(poke::PublishType::MobileLocal);
    int exitCode = 0;
    if (options.screenshot) {
        exitCode = poke::ScreenshotRun::Run(*options.screenshot);
    }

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

    poke::CustomDebug::Log(gStopSignal != 0 ? "cardroom stop on signal" : "cardroom stop");
    poke::ThreadMgr::Instance().ClearAll();
    poke::CustomDebugWriter::Instance().Write2Tex();
    // Before the engine's own services go with the process.
    poke::SingleBase::DropAll();
    poke::MonoSingletonBase::DropAll();
    engine::World::Instance().Clear();
    return exitCode;
}
