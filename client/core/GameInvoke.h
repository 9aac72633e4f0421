#pragma once

#include <functional>
#include <vector>

#include "client/core/IGlobalData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The release callbacks of a gin-family game, kept under key 2.
class GameInvoke : public IGlobalData {
public:
    GameInvoke() {
        ENGINE_SLOT_CTOR(GameInvoke);
        mReleaseAc.reserve(5);
    }
    int32_t getGlobalDataKey() override {
        ENGINE_SLOT(GameInvoke, getGlobalDataKey);
        return static_cast<int32_t>(eGlobalData::eGameInvoke);
    }

    // Callers append to it.
    std::vector<std::function<void()>> mReleaseAc;
};

// Runs and clears the release callbacks.
class GameShareFunction {
public:
    // Callbacks appended while the list runs are run too. One that throws is
    // logged and the others still run; the list is always emptied.
    static void DoReleaseAction();
};

}  // namespace poke
