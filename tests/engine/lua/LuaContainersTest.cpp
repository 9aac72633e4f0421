/*
 * Exercises the typed lists, arrays and dictionaries that scripts create through the containers
 * library, from Lua and, for a list, from C++ too. The fixture bridges a small class once and
 * opens the library in each new state. Misuse has to surface as a Lua error with a clear message,
 * which Fails returns as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaContainers.h"
#include "engine/lua/LuaState.h"

namespace engine {
namespace {

struct Chip {
    int value = 0;
};

class LuaContainersTest : public ::testing::Test {
protected:
    LuaContainersTest() {
        // The bridge names no Lua state, while the fixture is built anew for each test, so the
        // static flag keeps the class from being registered twice.
        static bool bridged = false;
        if (!bridged) {
            bridged = true;
            LuaClass<Chip>("poke.Chip").Property("value", [](Chip& c) { return c.value; });
        }
        lua.SetErrorHook([](std::string_view, const LuaError&) {});
        LuaContainers::OpenLibrary(lua);
    }
    std::string Fails(const char* code) {
        auto r = lua.DoString(code);
        return r.ok() ? std::string("(no error)") : r.error().message;
    }
    LuaState lua;
};

TEST_F(LuaContainersTest, ListsAreTypedZeroBasedAndReadableFromCpp) {
    // The list goes 4, 5, then 4, 6, then 4, 6, 7, and RemoveAt(0) leaves 6, 7.
    ASSERT_TRUE(
        lua.DoString("l = containers.list('int'); l:Add(4); l:Add(5); l[1] = 6; l:Add(7); l:RemoveAt(0)\n"
                     "assert(l.Count == 2 and #l == 2 and l[0] == 6 and l:Get(1) == 7)")
            .ok());
    LuaRef l = lua.Global("l");
    l.Push(lua.Raw());
    // The pointer stays usable after the pop because the global l still holds the list.
    LuaList* list = LuaContainers::GetList(lua.Raw(), -1);
    lua_pop(lua.Raw(), 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Values<int32_t>(), (std::vector<int32_t>{6, 7}));

    struct Case {
        const char* code;
        const char* message;
    } cases[] = {
        {"l:Add('x')", "int expected, got string"},
        {"return l[2]", "index out of range (0 to 2 excluded)"},
        {"l[-1] = 1", "index out of range"},
        {"containers.list('nothing')", "no element type 'nothing'"},
        {"local a = containers.array('string', 2); a:Add('x')", "an array has a fixed length"},
        {"containers.dictionary('bool', 'int')", "dictionary keys must be int, long or string"},
    };
    // The cases share l and run in order: the range "0 to 2 excluded" holds only if the refused
    // Add('x') did not grow the list.
    for (const auto& c : cases) {
        std::string got = Fails(c.code);
        EXPECT_NE(got.find(c.message), std::string::npos) << c.code << " -> " << got;
    }
    ASSERT_TRUE(lua.DoString("local a = containers.array('string', 3); a[2] = 'z'\n"
                             "assert(a.Count == 3 and a[0] == '' and a[2] == 'z')")
                    .ok());
}

TEST_F(LuaContainersTest, DictionaryOfObjectsKeepsLivenessChecks) {
    auto chip = std::make_shared<Chip>();
    chip->value = 25;
    lua.SetGlobal("chip", chip);
    ASSERT_TRUE(lua.DoString("d = containers.dictionary('int', 'poke.Chip'); d:Add(7, chip)\n"
                             "assert(d:ContainsKey(7) and not d:ContainsKey(8) and d[8] == nil)\n"
                             "assert(d[7].value == 25 and d.Count == 1)\n"
                             "local keys = d:Keys(); assert(#keys == 1 and keys[1] == 7)")
                    .ok());
    EXPECT_NE(Fails("d:Add(7, chip)").find("the key is already present"), std::string::npos);
    // This drops the only owner, as the dictionary does not keep the chip alive. Its entry
    // remains, so reading through it fails but Remove still works.
    chip.reset();
    EXPECT_NE(Fails("return d[7].value").find("object is destroyed"), std::string::npos);
    ASSERT_TRUE(lua.DoString("assert(d:Remove(7) and d.Count == 0)").ok());
}

}  // namespace
}  // namespace engine
