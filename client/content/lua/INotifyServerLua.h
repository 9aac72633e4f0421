#pragma once

#include <string>

#include "engine/lua/LuaRef.h"

namespace poke {

// A game server written in Lua (a tutorial server). Each call is false when
// the Lua side failed; the failure is already logged.
class INotifyServerLua {
public:
    virtual ~INotifyServerLua() = default;
    // The player with role `id` sent the message `ms`; the body never reaches Lua.
    virtual bool Client2Server(const std::string& id, int ms) = 0;
    // Binds the server to the connection that drives it (a bridged object).
    virtual bool Init(const engine::LuaRef& outer) = 0;
    virtual bool FrameLogic() = 0;
    virtual bool Close() = 0;
};

}  // namespace poke
