#include "engine/patch/PatchSlot.h"
#include "client/net/NetReconnectControl.h"

namespace poke {

namespace {}  // namespace

bool NetReconnectControl::CanReconnect(const std::string& name) {
    ENGINE_PATCH("NetReconnectControl.CanReconnect",
                 ([](poke::NetReconnectControl& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::NetReconnectControl::CanReconnect(a0_);
                 }),
                 *this, name);
    int& count = mReconnectCount_[name];
    ++count;
    if (count < 3) return true;
    count = 0;
    return false;
}

void NetReconnectControl::ConnectSuc(const std::string& name) {
    ENGINE_PATCH("NetReconnectControl.ConnectSuc",
                 ([](poke::NetReconnectControl& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::NetReconnectControl::ConnectSuc(a0_);
                 }),
                 *this, name);
    mReconnectCount_[name] = 0;
}

}  // namespace poke
