#pragma once

#include <string>

namespace engine {
class GameObject;
class LuaState;
}  // namespace engine

namespace poke {

// The offline gin table as a whole: how it starts, its scene, its Lua library.
class PrototypeGame {
public:
    static constexpr const char* kScene = "Assets/client_res/prefab/ui/protoTable.prefab";

    // Makes GameCenter::Begin start this table.
    static void Install();
    // Makes the entities (server, pile, own seat, opponent, controls, in that
    // order) and sends the start message to the server.
    static void Begin();
    // The table's scene ("UIRoot" and below) under `parent`; none when its
    // template cannot be made.
    static engine::GameObject* LoadScene(engine::GameObject* parent);

    // The library `GameCenter` for scripts: Begin(), Release(), Count(),
    // HasEntity(id), SendMsg(sender, receiver, msgId[, int or bool]),
    // OwnHand() (display order), OtherHand(), StockCount(), PileTurn(), and
    // the ids UI, SERVER, SELFPLAYER, OTHERPLAYER, TABLE, CENTER.
    static void OpenLuaLibrary(engine::LuaState& state);
};

}  // namespace poke
