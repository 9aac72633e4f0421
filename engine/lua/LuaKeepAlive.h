#pragma once

#include <memory>

struct lua_State;

namespace engine {

// Ties `object` to the userdata at stack index `box`: the object lives until
// Lua collects that userdata (for C++ objects made for a script and held by
// nobody else). A nil `box` keeps nothing.
void LuaKeepAlive(lua_State* L, int box, std::shared_ptr<const void> object);

}  // namespace engine
