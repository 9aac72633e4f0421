#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>


namespace poke {

// The launch: the resource update runs first; a frame after it hands over
// the application entry (`GameEnter`) starts, which opens the bundles in the
// bundle build and runs the start-up steps: the services and the
// configuration Lua, the wait mask, language and music, the card cache, and
// the automatic login.
// Every run goes through it: the window, the headless run and the
// screenshot. Main thread.
class BootSequence {
public:
    BootSequence() = default;
    ~BootSequence();
    BootSequence(const BootSequence&) = delete;
    BootSequence& operator=(const BootSequence&) = delete;

    // Starts the resource update (the chain runs over the next frames).
    // "--set updateLaunch=0|1" decides whether it asks the content server,
    // for this run only: the stored flag is put back when the sequence goes.
    void Start();
    // Whether the configuration Lua state stands.
    bool LuaStarted() const { return mLuaStarted; }
    // Run once the configuration has booted (or failed to), after the
    // language and music were applied; a run with it puts up that screen
    // instead of the automatic login unless `thenLogIn` (the login screen is
    // what the automatic login leaves).
    void SetAfterConfiguration(std::function<void()> then, bool thenLogIn = false) {
        mAfterConfiguration = std::move(then);
        mAutoLogin = thenLogIn;
    }

    // The server environment the entry reads (5, production, by default).
    void SetNetConnectType(int type) { mNetConnectType = type; }

private:
    void UpdateDown();
    void LaunchEntry();
    bool StartConfiguration();

    bool mLaunched = false;
    int mNetConnectType = 5;
    bool mLuaStarted = false;
    std::function<void()> mAfterConfiguration;
    bool mAutoLogin = true;
    // The stored update flag while "updateLaunch" overrides it (empty inner: no key).
    std::optional<std::optional<int>> mStoredUpdateFlag;
};

}  // namespace poke
