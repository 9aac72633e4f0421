/*
 * Boots the client inside the bench process and steps its engine until the configuration Lua has
 * started and the bench's screen is up. The constructor does all of this and leaves either ok()
 * true or an error text, so the caller checks ok() before going on. HoldClock then ties time to
 * the frames, and DropClientAtExit arranges the teardown order; both work on process-wide state
 * and not on one object.
 */
#include "bench/common/client/BootedClient.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/StartScreen.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/SingleBase.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"

namespace bench {

using namespace poke;

namespace {
constexpr double kFrame = 1.0 / 30;
}  // namespace

BootedClient::BootedClient(const std::string& folderTag, std::function<bool()> afterConfiguration)
    : mData(engine::Paths::MakeTempFolder(folderTag)), mBoot(std::make_unique<BootSequence>()) {
    // The fresh folder is set before content, services and boot start, so that they run with it as
    // the data path.
    engine::Paths::SetPersistentDataPath(mData);
    engine::Config::Set("content.builtinRoot", "");
    engine::Config::Set("updateLaunch", "0");
    ContentSetup::Apply(true, ContentSetup::ExecutableDir());
    ClientServices::InstallClientServices();
    ClientServices::FeedRenderer(mRenderer);
    if (!StartScreen::Build(mRenderer)) {
        mError = "the start screen cannot be built";
        return;
    }
    bool shown = false;
    // An empty callback counts as a screen that came up.
    mBoot->SetAfterConfiguration([&] { shown = afterConfiguration ? afterConfiguration() : true; });
    mBoot->Start();
    // The update's first copy runs on worker threads: bounded in real time.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Both conditions are needed: Lua started and the callback having returned true. The steps
    // move engine time by 1/30 s each, while the short sleep gives the worker threads real time to
    // finish.
    while (!(mBoot->LuaStarted() && shown) && std::chrono::steady_clock::now() < end) {
        engine::Engine::Instance().Step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop also ends at the deadline, so success is tested again.
    if (!(mBoot->LuaStarted() && shown)) {
        mError = "the client did not come up to its configuration and the bench's screen";
        return;
    }
    mOk = true;
}

BootedClient::~BootedClient() {
    // With an error code a failed removal is ignored and does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(mData, ec);
}

void BootedClient::HoldClock() {
    auto& clock = engine::Clock::Instance();
    const int64_t utc = clock.UtcNowMs();
    clock.SetManual(true);
    // The base is the current UTC less the time already on the clock, so the date does not jump:
    // at 12.5 s it is UTC minus 12,500 ms.
    clock.SetManualUtcBaseMs(utc - static_cast<int64_t>(clock.Now() * 1000.0));
}

void BootedClient::DropClientAtExit() {
    // Exit handlers run in reverse order with the destructors of statics, so this runs before
    // those of statics completed earlier. The world is cleared last, after both kinds of singleton
    // are gone.
    std::atexit([] {
        poke::SingleBase::DropAll();
        poke::MonoSingletonBase::DropAll();
        engine::World::Instance().Clear();
    });
}

}  // namespace bench
