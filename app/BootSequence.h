#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>

#include "client/core/IMsg.h"

namespace poke {

// The content side of start-up: the resource update runs first; when it
// hands over, the bundle build opens its bundles and goes on when
// `eUpdateResAndLoadRes` says they are open, the local build at once; then
// the card-view pool starts, the configuration Lua state is created and the
// stored language applied.
// Every run goes through it: the window, the headless run and the
// screenshot. Main thread.
class BootSequence : public IMsg {
public:
    BootSequence() = default;
    ~BootSequence() override;
    BootSequence(const BootSequence&) = delete;
    BootSequence& operator=(const BootSequence&) = delete;

    // Starts the resource update (the chain runs over the next frames).
    // "--set updateLaunch=0|1" decides whether it asks the content server,
    // for this run only: the stored flag is put back when the sequence goes.
    void Start();
    // Whether the configuration Lua state stands.
    bool LuaStarted() const { return mLuaStarted; }
    // Run once the configuration has booted (or failed to), after the
    // language was applied.
    void SetAfterConfiguration(std::function<void()> then) { mAfterConfiguration = std::move(then); }

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void UpdateDown();
    void StartConfiguration();

    bool mWaitingForBundles = false;
    bool mLuaStarted = false;
    std::function<void()> mAfterConfiguration;
    // The stored update flag while "updateLaunch" overrides it (empty inner: no key).
    std::optional<std::optional<int>> mStoredUpdateFlag;
};

}  // namespace poke
