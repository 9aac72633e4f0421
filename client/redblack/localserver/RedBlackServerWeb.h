#pragma once

#include <memory>

#include "client/localserver/LocalServerWeb.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// The red/black table's connection to the in-process demo server: each sent
// message reaches it with the player's own role id and its body. Nothing in
// the client makes one; a script can, or can have the table's connection
// owner take one for its next connections (OpenRedBlackLocalServerLua).
class RedBlackServerWeb : public LocalServerWeb {
public:
    explicit RedBlackServerWeb(IWebConfig* config) : LocalServerWeb(config) {
        ENGINE_SLOT_CTOR(RedBlackServerWeb, config);
    }

    // The connection maker the table's connection owner takes.
    static std::shared_ptr<IWebFuction> Make(IWebConfig* config);

    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override;

    // The library `RedBlackServerWeb` for scripts: New(owner), the connection
    // as a poke.IWebFuction (the owner a poke.IWebConfig or a table answering
    // OnConnectSuc); UseForTable(on): while on, the table's connection owner
    // connects through this adapter instead of a WebSocket.
    static void OpenLuaLibrary(engine::LuaState& state);
};

// Opens the red/black demo table's libraries in a state: RedBlackServerWeb.
void OpenRedBlackLocalServerLua(engine::LuaState& state);

}  // namespace poke
