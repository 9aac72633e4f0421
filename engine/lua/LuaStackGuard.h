#pragma once

#include <cassert>
#include <lua.hpp>

namespace engine {

// Debug builds assert that a binding leaves the Lua stack as it found it,
// apart from the results it means to leave.
class LuaStackGuard {
public:
    explicit LuaStackGuard(lua_State* L, int expectedGrowth = 0)
        : mL(L), mTop(lua_gettop(L)), mGrowth(expectedGrowth) {}
    ~LuaStackGuard() { assert(lua_gettop(mL) == mTop + mGrowth && "unbalanced Lua stack"); }
    void Expect(int growth) { mGrowth = growth; }

    LuaStackGuard(const LuaStackGuard&) = delete;
    LuaStackGuard& operator=(const LuaStackGuard&) = delete;

private:
    lua_State* mL;
    int mTop;
    int mGrowth;
};

}  // namespace engine
