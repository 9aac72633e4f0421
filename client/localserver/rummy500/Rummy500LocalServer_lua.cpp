/*
 * Offers the deal server singleton to Lua through a library whose Instance() returns a bound
 * object. That object carries the instance's generation and a check on it, so a handle kept past a
 * release can be told from one to the live server.
 */
#include <cstdint>
#include <lua.hpp>

#include "client/localserver/rummy500/Rummy500LocalServer.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

// Generation 0 never counts as alive; otherwise the handle is good only while the current instance
// is the one it was made from.
bool ServerAlive(uint64_t generation) {
    return generation != 0 && Rummy500LocalServer::InstanceGeneration() == generation;
}

void DeclareServer() {
    engine::LuaClass<Rummy500LocalServer>("poke.Rummy500LocalServer")
        .Method("Client2Server",
                [](Rummy500LocalServer& s, uint16_t ms) { s.Client2Server(static_cast<eMsgId>(ms)); })
        .Method("IsLooping", [](Rummy500LocalServer& s) { return s.IsLooping(); });
}

}  // namespace

void Rummy500LocalServer::OpenLuaLibrary(engine::LuaState& state) {
    // The class is declared once per process, while the library table below is made for each state
    // that opens it.
    static const bool declared = (DeclareServer(), true);
    (void)declared;
    engine::LuaRef lib = state.Library("Rummy500LocalServer");
    state.SetFunction(lib, "Instance", [] {
        // Instance() comes first, so the generation read below is that of the instance just
        // obtained.
        Rummy500LocalServer& s = Rummy500LocalServer::Instance();
        return engine::LuaBound<Rummy500LocalServer>{
            &s, {}, Rummy500LocalServer::InstanceGeneration(), &ServerAlive};
    });
}

}  // namespace poke
