#pragma once

#include <memory>

#include "client/net/netQuality.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The table views' holder of the one network-quality record, which the game
// heartbeat writes and the quality indicators read.
class GameViewData {
public:
    static std::shared_ptr<INetQuality> mNetQuality() {
        ENGINE_SLOT_STATIC(GameViewData, mNetQuality);
        return netQuality::Shared();
    }
};

}  // namespace poke
