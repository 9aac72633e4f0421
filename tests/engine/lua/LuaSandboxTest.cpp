/*
 * Checks what a fresh LuaState lets scripts reach and how they load more code. Some tests look for
 * missing library functions and refused binary chunks, others follow require from a module name
 * through the installed loader to a cached result. Loaders are plain callbacks that return the
 * source text or nullopt, so a test can stand in for the asset store with a map or a fixed string.
 * The fixture collects reported errors, so a test can check that a failure was reported once or
 * that nothing was reported.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/lua/LuaModulePath.h"
#include "engine/lua/LuaState.h"

namespace engine {
namespace {

struct Reported {
    std::string where;
    LuaError error;
};

class LuaSandboxTest : public ::testing::Test {
protected:
    LuaSandboxTest() {
        // The place arrives as a string_view, so it is copied into a string before it is stored
        // for later checks.
        lua.SetErrorHook([this](std::string_view where, const LuaError& e) {
            reports.push_back({std::string(where), e});
        });
    }
    LuaState lua;
    std::vector<Reported> reports;
};

// Standard libraries stay usable apart from the closed parts: os keeps time, clock and date but
// loses execute, remove, getenv and exit. The single package searcher leaves require one way to
// find a module, and the missing paths leave no file search to configure.
TEST_F(LuaSandboxTest, ClosedDoorsAreMissing) {
    // Each line must run cleanly: it asserts the door is shut.
    const char* checks[] = {
        "assert(dofile == nil)",
        "assert(loadfile == nil)",
        "assert(io == nil)",
        "assert(debug == nil)",
        "assert(os.execute == nil and os.remove == nil and os.getenv == nil and os.exit == nil)",
        "assert(type(os.time()) == 'number' and type(os.clock()) == 'number' and type(os.date('%Y')) == "
        "'string')",
        "assert(package.loadlib == nil and package.path == nil and package.cpath == nil)",
        "assert(#package.searchers == 1)",
        "assert(type(string.format) == 'function' and type(utf8.char) == 'function')",
        "assert(type(coroutine.wrap) == 'function' and type(table.concat) == 'function')",
        "assert(require('os') == os)",
    };
    for (const char* code : checks) {
        EXPECT_TRUE(lua.DoString(code).ok()) << code;
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(LuaSandboxTest, BinaryChunksAreRefused) {
    // string.dump makes a real binary chunk; every way in must refuse it.
    ASSERT_TRUE(lua.DoString("bin = string.dump(function() return 1 end)").ok());
    // Lua's load does not raise on a bad chunk but returns nil and a message, so the script itself
    // has to assert the refusal.
    ASSERT_TRUE(lua.DoString("local f, err = load(bin); assert(f == nil and err:find('binary'))").ok());
    // Mode 'b' asks for binary chunks explicitly in standard Lua; here even that must not let one
    // in.
    ASSERT_TRUE(lua.DoString("local f = load(bin, 'x', 'b'); assert(f == nil)").ok());
    // Text still loads, and load keeps its env argument.
    ASSERT_TRUE(lua.DoString("local f = load('return x', 'x', 'bt', {x = 7}); assert(f() == 7)").ok());
    ASSERT_TRUE(lua.DoString("local f = load('return 1 + 1'); assert(f() == 2)").ok());

    // Binary chunks may hold zero bytes, so the chunk travels as a std::string, which keeps its
    // length, and not as a C string.
    std::string bin = *lua.Global("bin").As<std::string>();
    auto r = lua.DoString(bin);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("binary"), std::string::npos);

    // The last way in is a module loader that hands back binary text. The refusal reaches the
    // script as a normal loading error that names the module.
    lua.SetModuleLoader([&](std::string_view) -> std::optional<std::string> { return bin; });
    auto m = lua.DoString("require 'evil'");
    EXPECT_FALSE(m.ok());
    EXPECT_NE(m.error().message.find("error loading module 'evil'"), std::string::npos) << m.error().message;
}

TEST(LuaModulePathTest, MapsModulePathToAssetKeyUnchanged) {
    struct Case {
        const char* module;
        const char* key;
    } cases[] = {
        {"lua_txt/luamain", "Assets/client_res/lua_txt/luamain.txt"},
        {"main", "Assets/client_res/main.txt"},
        {"lua_table/buy_gold/buy_gold", "Assets/client_res/lua_table/buy_gold/buy_gold.txt"},
        {"lua_table/language_2/localization", "Assets/client_res/lua_table/language_2/localization.txt"},
        // Dots stay dots: no folder mapping.
        {"a.b", "Assets/client_res/a.b.txt"},
    };
    // The key is the module path with "Assets/client_res/" in front and ".txt" behind, so "main"
    // becomes "Assets/client_res/main.txt". Slashes, dots and digits in the path pass through as
    // they are.
    for (const auto& c : cases) EXPECT_EQ(LuaModuleAssetKey(c.module), c.key) << c.module;
}

TEST_F(LuaSandboxTest, RequireGoesThroughTheAssetLoaderOnly) {
    std::map<std::string, std::string> assets = {
        {"Assets/client_res/lua_txt/luamain.txt", "require 'lua_table/item'\nboot_ran = (boot_ran or 0) + 1"},
        {"Assets/client_res/lua_table/item.txt", "item = { [1] = { time = 30 } }\nreturn 'item module'"},
    };
    std::vector<std::string> asked;
    // This loader is asked with the finished asset key, not the name given to require. It notes
    // each request, so the test can also check how often and in what order assets were read.
    lua.SetAssetModuleLoader([&](std::string_view key) -> std::optional<std::string> {
        asked.emplace_back(key);
        auto it = assets.find(std::string(key));
        if (it == assets.end()) return std::nullopt;
        return it->second;
    });
    ASSERT_TRUE(lua.DoString("require 'lua_txt/luamain'").ok());
    ASSERT_TRUE(lua.DoString("require 'lua_txt/luamain'").ok());  // loaded once
    // The second require must find the module already loaded. Had the text run again, boot_ran
    // would be 2.
    EXPECT_EQ(lua.Global("boot_ran").As<int>(), 1);
    EXPECT_EQ(lua.Global("item").Get<LuaRef>(1)->Get<int>("time", 0), 30);
    // package.loaded keeps what the module returned, here a string, while the global table "item"
    // is a side effect of running it.
    ASSERT_TRUE(lua.DoString("x = package.loaded['lua_table/item']").ok());
    EXPECT_EQ(lua.Global("x").As<std::string>(), "item module");
    // The item module is required from inside luamain, so its key comes second. Both keys appear
    // once even though luamain was required twice.
    EXPECT_EQ(asked, (std::vector<std::string>{"Assets/client_res/lua_txt/luamain.txt",
                                               "Assets/client_res/lua_table/item.txt"}));
}

TEST_F(LuaSandboxTest, UnknownModuleIsAClearLuaError) {
    lua.SetModuleLoader([](std::string_view) -> std::optional<std::string> { return std::nullopt; });
    auto r = lua.DoString("require 'lua_txt/missing'");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("module 'lua_txt/missing' not found"), std::string::npos)
        << r.error().message;
    EXPECT_NE(r.error().message.find("no module asset 'lua_txt/missing'"), std::string::npos)
        << r.error().message;
    // One failed chunk gives one report. The place reads chunk "chunk" because DoString was called
    // without a name of its own.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].where, "chunk \"chunk\"");
    // Nothing half-registered: a later loader that has it can still load it.
    lua.SetModuleLoader([](std::string_view) -> std::optional<std::string> { return "return 5"; });
    auto m = lua.Require("lua_txt/missing");
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m->As<int>(), 5);
}

TEST(LuaStateTest, TwoStatesShareNothing) {
    LuaState config;
    LuaState view;
    ASSERT_TRUE(config.DoString("shared = 'config'").ok());
    // A global that was never set gives an invalid reference, which shows that the write in the
    // other state did not arrive here.
    EXPECT_FALSE(view.Global("shared").IsValid());
    ASSERT_TRUE(view.DoString("shared = 'view'").ok());
    EXPECT_EQ(config.Global("shared").As<std::string>(), "config");
}

}  // namespace
}  // namespace engine
