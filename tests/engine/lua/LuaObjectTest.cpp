/*
 * Checks how C++ objects appear to scripts: their methods, properties, identity and class checks,
 * and what happens once the object is gone. Classes are bridged once for the process, and objects
 * are then handed to a state as globals, either through a shared_ptr or as a bound pointer with an
 * id and a liveness function. Lua does not keep an object alive, so access to a dead one must end
 * in an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"

namespace engine {
namespace {

struct Purse {
    int gold = 0;
    std::string owner;
    int Add(int amount) { return gold += amount; }
};

// A second class: methods check their self's class, not just "userdata".
struct Badge {
    int level = 1;
};

// Objects with ids and a liveness check, the way scene objects are.
std::vector<uint64_t> gLiveIds;
// An id counts as alive while it is in gLiveIds, so a test ends an object's life by removing its
// id from the list.
bool IdAlive(uint64_t id) {
    for (uint64_t v : gLiveIds) {
        if (v == id) return true;
    }
    return false;
}

// Both tests and fixtures come and go while the registered classes stay, so later calls return at
// once.
void BridgeOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    LuaClass<Purse>("poke.Purse")
        .Method("Add", [](Purse& p, int amount) { return p.Add(amount); })
        .Method("Merge",
                [](Purse& p, std::shared_ptr<Purse> other) {
                    p.gold += other->gold;
                    other->gold = 0;
                })
        .Property("gold", [](Purse& p) { return p.gold; })
        .Property(
            "owner", [](Purse& p) { return p.owner; },
            [](Purse& p, std::string v) { p.owner = std::move(v); });
    LuaClass<Badge>("poke.Badge").Property("level", [](Badge& b) { return b.level; });
}

class LuaObjectTest : public ::testing::Test {
protected:
    LuaObjectTest() {
        BridgeOnce();
        lua.SetErrorHook([this](std::string_view, const LuaError& e) { errors.push_back(e.message); });
    }
    // A chunk that unexpectedly succeeds yields "(no error)", which matches none of the expected
    // messages and so fails the check.
    std::string Fails(const char* code) {
        auto r = lua.DoString(code);
        return r.ok() ? std::string("(no error)") : r.error().message;
    }
    LuaState lua;
    std::vector<std::string> errors;
};

TEST_F(LuaObjectTest, MethodsAndPropertiesReachTheObject) {
    auto purse = std::make_shared<Purse>();
    lua.SetGlobal("purse", purse);
    ASSERT_TRUE(lua.DoString("assert(purse:Add(5) == 5); purse:Add(2); purse.owner = 'ana'\n"
                             "seen = purse.gold")
                    .ok());
    EXPECT_EQ(purse->gold, 7);
    EXPECT_EQ(purse->owner, "ana");
    EXPECT_EQ(lua.Global("seen").As<int>(), 7);
    // The same object pushed twice compares equal in Lua.
    lua.SetGlobal("again", purse);
    ASSERT_TRUE(lua.DoString("assert(again == purse)").ok());
    // Objects pass back into C++ as arguments.
    auto other = std::make_shared<Purse>();
    other->gold = 10;
    lua.SetGlobal("other", other);
    ASSERT_TRUE(lua.DoString("purse:Merge(other)").ok());
    // The purse held 7 after adding 5 and 2, and merging moves the other 10 over, leaving that one
    // at 0. Both changes show that Lua passed on the original objects, not copies.
    EXPECT_EQ(purse->gold, 17);
    EXPECT_EQ(other->gold, 0);
    EXPECT_NE(LuaClassRegistry::Instance().Find("poke.Purse"), nullptr);
    // Lookup by name and lookup by C++ type must lead to the same class entry.
    EXPECT_EQ(LuaClassRegistry::Instance().Find("poke.Purse"),
              LuaClassRegistry::Instance().Find(std::type_index(typeid(Purse))));
}

TEST_F(LuaObjectTest, DestroyedObjectGivesClearErrorNotACrash) {
    auto purse = std::make_shared<Purse>();
    lua.SetGlobal("purse", purse);
    // The method is fetched while the object is alive, so that add(purse, 1) below tests the
    // method's own check of self, with no member lookup before it.
    ASSERT_TRUE(lua.DoString("add = purse.Add").ok());
    purse.reset();  // Lua still holds its userdata
    EXPECT_NE(Fails("purse:Add(1)").find("object is destroyed"), std::string::npos);
    EXPECT_NE(Fails("return purse.gold").find("object is destroyed"), std::string::npos);
    EXPECT_NE(Fails("purse.owner = 'x'").find("object is destroyed"), std::string::npos);
    EXPECT_NE(Fails("add(purse, 1)").find("object is destroyed"), std::string::npos);
    ASSERT_TRUE(lua.DoString("text = tostring(purse)").ok());
    EXPECT_EQ(lua.Global("text").As<std::string>(), "poke.Purse: destroyed");
}

TEST_F(LuaObjectTest, IdBoundObjectDiesWithItsId) {
    Purse purse;
    gLiveIds = {41};
    // With no owning pointer given, life depends on id 41 alone. The purse itself outlives the id,
    // so its gold can still be read at the end to show that the refused Add changed nothing.
    lua.SetGlobal("purse", LuaBound<Purse>{&purse, {}, 41, &IdAlive});
    ASSERT_TRUE(lua.DoString("purse:Add(3)").ok());
    EXPECT_EQ(purse.gold, 3);
    gLiveIds.clear();
    EXPECT_NE(Fails("purse:Add(1)").find("object is destroyed"), std::string::npos);
    EXPECT_EQ(purse.gold, 3);
}

TEST_F(LuaObjectTest, WrongSelfUnknownMemberAndReadOnlyPropertyAreErrors) {
    auto purse = std::make_shared<Purse>();
    auto badge = std::make_shared<Badge>();
    lua.SetGlobal("purse", purse);
    lua.SetGlobal("badge", badge);
    // Self counts as argument 1, so the first value after a colon call is reported as #2. In the
    // last case getmetatable yields a boolean in place of the real metatable, so scripts cannot
    // alter it.
    struct Case {
        const char* code;
        const char* message;
    } cases[] = {
        {"purse.Add(badge, 1)", "poke.Purse expected, got poke.Badge"},
        {"purse.Add({}, 1)", "poke.Purse expected, got table"},
        {"purse:Add('many')", "bad argument #2 to 'poke.Purse.Add' (integer expected, got string)"},
        {"purse:Merge(badge)", "bad argument #2 to 'poke.Purse.Merge' (object expected, got userdata)"},
        {"return purse.nothing", "no member 'nothing' in poke.Purse"},
        {"purse.gold = 5", "no writable property 'gold' in poke.Purse"},
        {"getmetatable(purse).__index = nil", "attempt to index a boolean value"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Fails(c.code).find(c.message), std::string::npos) << c.code << " -> " << Fails(c.code);
    }
    // Still 0: neither the refused calls nor the refused assignment reached the object.
    EXPECT_EQ(purse->gold, 0);
    EXPECT_EQ(lua_gettop(lua.Raw()), 0);
}

}  // namespace
}  // namespace engine
