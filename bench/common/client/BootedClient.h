#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace poke {
class BootSequence;
}  // namespace poke

namespace bench {

// The client booted in process as the app starts it: its content, services,
// renderer feed, start screen, resource update and configuration Lua, with a
// data folder of its own that goes with it. Once the configuration stands,
// `afterConfiguration` puts up what the bench measures and says whether it
// came up. Main thread; one per process.
class BootedClient {
public:
    BootedClient(const std::string& folderTag, std::function<bool()> afterConfiguration);
    ~BootedClient();
    BootedClient(const BootedClient&) = delete;
    BootedClient& operator=(const BootedClient&) = delete;

    bool ok() const { return mOk; }
    const std::string& error() const { return mError; }
    engine::Renderer& renderer() { return mRenderer; }

    // From here the clock moves with the frames, as the driver's fixed clock
    // does: thousands of turns a second would otherwise leave every sound
    // they start playing in real time, piling up on its source.
    static void HoldClock();
    // The client's singletons go before the engine services they hold timers
    // and registrations in, as the app lets them go: at exit the statics
    // would otherwise go in an order that frees those first.
    static void DropClientAtExit();

private:
    std::string mData;
    bool mOk = false;
    std::string mError;
    engine::Renderer mRenderer;
    std::unique_ptr<poke::BootSequence> mBoot;
};

}  // namespace bench
