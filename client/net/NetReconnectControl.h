#pragma once

#include <string>
#include <unordered_map>

#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Limits reconnects per connection name: the third request in a row is
// refused and the count starts again. Main thread.
class NetReconnectControl : public Singleton<NetReconnectControl> {
    friend class Singleton<NetReconnectControl>;

public:
    bool CanReconnect(const std::string& name);
    void ConnectSuc(const std::string& name);

private:
    NetReconnectControl() {
        ENGINE_SLOT_CTOR(NetReconnectControl);
        mReconnectCount_.reserve(10);
    }
    std::unordered_map<std::string, int> mReconnectCount_;
};

}  // namespace poke
