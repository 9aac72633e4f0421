#pragma once

#include <memory>
#include <string>

#include "client/content/lua/INotifyServerLua.h"

namespace poke {

// The Lua table that hands out the Lua-written game servers by name.
class IGetServerLua {
public:
    virtual ~IGetServerLua() = default;
    // None when the table has no server of that name (or failed).
    virtual std::shared_ptr<INotifyServerLua> GetLuaServer(const std::string& name) = 0;
};

}  // namespace poke
