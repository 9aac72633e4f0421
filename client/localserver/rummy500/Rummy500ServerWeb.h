#pragma once

#include "client/localserver/LocalServerWeb.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// The Rummy 500 table's connection to the in-process test server: each sent
// message reaches it with the player's own role id and its body. Nothing in
// the client makes one; a script can (OpenLocalServerRummy500Lua).
class Rummy500ServerWeb : public LocalServerWeb {
public:
    explicit Rummy500ServerWeb(IWebConfig* config) : LocalServerWeb(config) {
        ENGINE_SLOT_CTOR(Rummy500ServerWeb, config);
    }

    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override;

    // The library `Rummy500ServerWeb` for scripts: New(owner), the connection
    // as a poke.IWebFuction; the owner is a poke.IWebConfig (e.g. the table's
    // net system handed to a patch) or a table answering OnConnectSuc.
    static void OpenLuaLibrary(engine::LuaState& state);
};

// Opens the test table's libraries in a state: Rummy500ServerWeb,
// LocalServerFinal (the test server) and Rummy500LocalServer (the deal server).
void OpenLocalServerRummy500Lua(engine::LuaState& state);

}  // namespace poke
