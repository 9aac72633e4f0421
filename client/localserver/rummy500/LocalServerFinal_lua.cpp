/*
 * Lets Lua scripts queue requests on the test server and read its robot id and round state.
 * Arguments are checked before Instance() is called, so a bad call returns a text error without
 * creating the server.
 */
#include <google/protobuf/message.h>

#include <lua.hpp>
#include <memory>
#include <string>

#include "client/localserver/rummy500/LocalServerData.h"
#include "client/localserver/rummy500/LocalServerFinal.h"
#include "client/localserver/rummy500/ServerTurn.h"
#include "engine/lua/LuaProto.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"

namespace poke::testServer {

void LocalServerFinal::OpenLuaLibrary(engine::LuaState& state) {
    engine::LuaRef lib = state.Library("LocalServerFinal");
    // (role id, message id, message or nil): queued as the connection queues it.
    lib.Set("Client2Server", state.MakeCallbackFunction([](lua_State* L) -> engine::LuaCallbackResult {
        // Tests the exact type, since lua_isstring would also accept a number.
        if (lua_type(L, 1) != LUA_TSTRING)
            return engine::TextError{"Client2Server: a role id expected as #1"};
        if (!lua_isinteger(L, 2)) return engine::TextError{"Client2Server: a message id expected as #2"};
        const lua_Integer id = lua_tointeger(L, 2);
        // Limits the id to 0 through 65535 before the cast to eMsgId.
        if (id < 0 || id > 0xFFFF) return engine::TextError{"Client2Server: message id out of range"};
        Body body;
        if (!lua_isnoneornil(L, 3)) {
            body = engine::LuaProto::Get(L, 3);
            // Nil means a request without a body; any other value that is not a message is an
            // error.
            if (!body) return engine::TextError{"Client2Server: a message or nil expected as #3"};
        }
        size_t len = 0;
        // The length is taken along so that a role id with a zero byte is not cut short.
        const char* role = lua_tolstring(L, 1, &len);
        Instance().Client2Server(std::string(role, len), static_cast<eMsgId>(id), CopyBody(body.get()));
        return 0;
    }));
    state.SetFunction(lib, "RobotId", [] { return std::string(kRobotId); });
    state.SetFunction(lib, "IsRoundOver", [] { return ServerTurn::Instance().IsRoundOver(); });
}

}  // namespace poke::testServer
