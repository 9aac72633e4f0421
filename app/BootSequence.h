#pragma once

#include <any>
#include <cstdint>

#include "client/core/IMsg.h"

namespace poke {

// The content side of start-up: the resource update runs first; when it
// hands over, the bundle build opens its bundles and goes on when
// `eUpdateResAndLoadRes` says they are open, the local build at once; then
// the configuration Lua state is created. Main thread.
class BootSequence : public IMsg {
public:
    BootSequence() = default;
    ~BootSequence() override;
    BootSequence(const BootSequence&) = delete;
    BootSequence& operator=(const BootSequence&) = delete;

    // Starts the resource update (the chain runs over the next frames).
    void Start();
    // Whether the configuration Lua state stands.
    bool LuaStarted() const { return mLuaStarted; }

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void UpdateDown();
    void StartConfiguration();

    bool mWaitingForBundles = false;
    bool mLuaStarted = false;
};

}  // namespace poke
