/*
 * Installs Lua functions into the patch slots of a C++ class and checks what the class's own
 * methods then return. A call on the scorer reaches its slot line first, where an installed patch
 * receives the arguments and its result replaces that of the body. From inside a patch,
 * `patch.base` runs the C++ body with arguments of the patch's choosing. The slots belong to a
 * process-wide instance, so the fixture removes the patches after each test. Errors raised in a
 * patched call arrive at the state's error hook and are collected as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lua/LuaState.h"
#include "engine/lua/PatchSlots.h"
#include "tests/engine/patch/op/Scorer.h"

namespace engine {
namespace {

// The operations live in a library built without Lua; the patches come in
// through the Lua state here.
class LuaFreeSlotTest : public ::testing::Test {
protected:
    // The hook captures `this`, so patched calls may run only while the fixture lives. Place and
    // message are joined into one string, for example "patch Scorer.Level: ... integer expected,
    // got string".
    LuaFreeSlotTest() {
        lua.SetErrorHook([this](std::string_view where, const LuaError& e) {
            errors.push_back(std::string(where) + ": " + e.message);
        });
        PatchSlots::OpenLibrary(lua);
        test::SetScorerBases(scorer);
    }
    // This body runs before the members are destroyed, so the patches are removed while the Lua
    // state they came from still exists.
    ~LuaFreeSlotTest() override { PatchSlots::Instance().RemoveAll(); }

    void Install(const std::string& name, const std::string& fn) {
        // `fn` is pasted in as Lua source, so it must be a function expression. A failed assertion
        // returns from this helper only; the calling test goes on.
        ASSERT_TRUE(lua.DoString("patch.install('" + name + "', " + fn + ")").ok()) << name;
    }

    test::Scorer scorer;
    LuaState lua;
    std::vector<std::string> errors;
};

TEST_F(LuaFreeSlotTest, ArgumentsAndResultsCrossEveryKind) {
    Install(
        "Scorer.Score",
        "function(base, who, doubled)\n"
        "  assert(math.type(base) == 'integer' and type(who) == 'string' and type(doubled) == 'boolean')\n"
        "  return doubled and base * 100 or #who end");
    // The patch gives 3 * 100 = 300. The body would give (3 + 4) * 2 = 14, the value expected once
    // the patches are removed.
    EXPECT_EQ(scorer.Score(3, "abcd", true), 300);
    EXPECT_EQ(scorer.Score(3, "abcd", false), 4);
    Install("Scorer.Rate", "function(f) assert(math.type(f) == 'float'); return f * 4 end");
    EXPECT_DOUBLE_EQ(scorer.Rate(0.25f), 1.0);
    Install("Scorer.Title", "function(p) return p .. '!' end");
    EXPECT_EQ(scorer.Title("top"), "top!");
    Install("Scorer.Bump", "function() bumped = true end");
    scorer.Bump();
    // The patch never calls its base, so the counter stays at 0, and only the Lua global shows
    // that the patch ran.
    EXPECT_EQ(scorer.bumps, 0);
    EXPECT_EQ(lua.Global("bumped").As<bool>(), true);
    // The streamed `errors.front()` is evaluated only when the expectation fails, so an empty list
    // is no problem here.
    EXPECT_TRUE(errors.empty()) << errors.front();

    PatchSlots::Instance().RemoveAll();
    EXPECT_EQ(scorer.Score(3, "abcd", true), 14);
    EXPECT_EQ(scorer.Title("top"), "top player");
}

TEST_F(LuaFreeSlotTest, ResultOutsideTheTypeGivesDefaultAndIsReported) {
    // `Level` returns a `uint8_t`: 256 and -1 lie just outside its range, 2.5 is not whole, and
    // '7' must not be turned into a number.
    struct Case {
        const char* patch;
        const char* message;
    } cases[] = {
        {"function() return 256 end", "integer expected, got number"},
        {"function() return -1 end", "integer expected, got number"},
        {"function() return 2.5 end", "integer expected, got number"},
        {"function() return '7' end", "integer expected, got string"},
    };
    for (const auto& c : cases) {
        errors.clear();
        Install("Scorer.Level", c.patch);
        // The body would give 900 / 100 = 9, so a 0 shows that a failed patch yields the type's
        // default and not the body's result.
        EXPECT_EQ(scorer.Level(900), 0) << c.patch;
        ASSERT_EQ(errors.size(), 1u) << c.patch;
        EXPECT_NE(errors[0].find("patch Scorer.Level: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
    Install("Scorer.Level", "function() return 255 end");
    EXPECT_EQ(scorer.Level(900), 255);
}

TEST_F(LuaFreeSlotTest, BaseCallConvertsArgumentsToTheBodysTypes) {
    Install("Scorer.Score",
            "function(base, who, doubled) return patch.base('Scorer.Score', base + 1, who, not doubled) end");
    // The patch passes 2, "ab" and true to the body, which gives (2 + 2) * 2 = 8.
    EXPECT_EQ(scorer.Score(1, "ab", false), 8);
    Install("Scorer.Bump", "function() patch.base('Scorer.Bump'); patch.base('Scorer.Bump') end");
    scorer.Bump();
    EXPECT_EQ(scorer.bumps, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Argument numbers in the messages count the slot name as #1, so the operation's first
    // argument is #2 and a missing third one is #4.
    struct Case {
        const char* call;
        const char* message;
    } cases[] = {
        {"patch.base('Scorer.Score', 1, 'a')",
         "bad argument #4 to 'Scorer.Score' (boolean expected, got no value)"},
        {"patch.base('Scorer.Score', 1.5, 'a', true)",
         "bad argument #2 to 'Scorer.Score' (integer expected, got number)"},
        {"patch.base('Scorer.Level', {})", "bad argument #2 to 'Scorer.Level' (integer expected, got table)"},
        {"patch.base('Scorer.Rate', 1)", "patch slot 'Scorer.Rate' has no base operation"},
        {"patch.base('Scorer.Nope')", "no patch slot named 'Scorer.Nope'"},
    };
    for (const auto& c : cases) {
        auto r = lua.DoString(c.call);
        ASSERT_FALSE(r.ok()) << c.call;
        EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().message;
    }
    // A failed base call leaves the patch in charge of the next call.
    EXPECT_EQ(scorer.Score(1, "ab", false), 8);
}

}  // namespace
}  // namespace engine
