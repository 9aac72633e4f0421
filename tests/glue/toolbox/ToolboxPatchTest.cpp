/*
 * Checks that a Lua function installed in a patch slot answers a direct C++ call to the toolbox,
 * and that removing it brings back the built-in result.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/glue/toolbox/LuaHelper.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/PatchSlots.h"

namespace poke {
namespace {

// Content scripts may replace the toolbox operations that take plain values.
TEST(ToolboxPatch, PatchedOperationsRunTheScriptInstead) {
    engine::LuaState lua;
    RegisterToolbox(lua);
    auto richText = lua.Load("return function(message, color) return '[' .. color .. ']' .. message end");
    ASSERT_TRUE(richText);
    auto fn = richText.value().Call<engine::LuaRef>();
    ASSERT_TRUE(fn);
    ASSERT_TRUE(engine::PatchSlots::Instance().Install("LuaHelper.RichText", std::move(fn.value())));
    EXPECT_EQ(LuaHelper::RichText(std::string("hi"), "red"), "[red]hi");
    // The slots are shared by the process while the Lua state is local, so the function has to be
    // dropped before the state goes.
    engine::PatchSlots::Instance().RemoveAll();
    EXPECT_EQ(LuaHelper::RichText(std::string("hi"), "red"), "hi");
}

}  // namespace
}  // namespace poke
