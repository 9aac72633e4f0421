#include "engine/patch/PatchSlot.h"
#include "client/net/NetReconnectControl.h"

namespace poke {

namespace {
engine::PatchSlot kSlotCanReconnect{"NetReconnectControl.CanReconnect"};
engine::PatchSlot kSlotConnectSuc{"NetReconnectControl.ConnectSuc"};
}  // namespace

bool NetReconnectControl::CanReconnect(const std::string& name) {
    ENGINE_PATCH_SLOT(kSlotCanReconnect, bool, name);
    int& count = mReconnectCount_[name];
    ++count;
    if (count < 3) return true;
    count = 0;
    return false;
}

void NetReconnectControl::ConnectSuc(const std::string& name) {
    ENGINE_PATCH_SLOT(kSlotConnectSuc, void, name);
    mReconnectCount_[name] = 0;
}

}  // namespace poke
