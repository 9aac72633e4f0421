#include "engine/patch/PatchSlot.h"
#include "client/net/NetReconnectControl.h"

namespace poke {

namespace {}  // namespace

bool NetReconnectControl::CanReconnect(const std::string& name) {
    ENGINE_SLOT(NetReconnectControl, CanReconnect, name);
    int& count = mReconnectCount_[name];
    ++count;
    if (count < 3) return true;
    count = 0;
    return false;
}

void NetReconnectControl::ConnectSuc(const std::string& name) {
    ENGINE_SLOT(NetReconnectControl, ConnectSuc, name);
    mReconnectCount_[name] = 0;
}

}  // namespace poke
