#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/lua/LuaBounds.h"
#include "engine/lua/LuaState.h"
#include "engine/lua/PatchSlots.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Config.h"

namespace engine {
namespace {

using std::chrono::milliseconds;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class LuaBoundsTest : public ::testing::Test {
protected:
    LuaBoundsTest() {
        lua.SetCallBudget(milliseconds(50));
        lua.SetErrorHook([this](std::string_view where, const LuaError& e) {
            reported.push_back(std::string(where) + ": " + e.message);
        });
    }
    ~LuaBoundsTest() override {
        ClearLuaStopForTests();
        Config::ClearAll();
    }

    // The state answers an ordinary call after whatever came before.
    void ExpectUsable(LuaState& state) {
        ASSERT_TRUE(state.DoString("local t = {} for i = 1, 1000 do t[i] = i end after = #t").ok());
        EXPECT_EQ(state.Global("after").As<int>(), 1000);
        EXPECT_EQ(lua_gettop(state.Raw()), 0);
    }

    LuaState lua;
    std::vector<std::string> reported;
};

TEST_F(LuaBoundsTest, RunawayScriptsEndWithTheBudgetErrorAndTheStateGoesOn) {
    lua.SetGlobal("callBack", lua.MakeFunction("callBack", [this](LuaRef fn) -> LuaResult<void> {
        return fn.CallAt<void>("inner");
    }));
    struct Case {
        const char* what;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"plain loop", "while true do end"},
        {"loop inside a coroutine", "coroutine.wrap(function() while true do end end)()"},
        {"resumed coroutine, then the resumer loops",
         "local co = coroutine.create(function() while true do end end) while true do coroutine.resume(co) end"},
        {"pcall catching the error in a loop", "while true do pcall(function() while true do end end) end"},
        {"error handler that loops", "xpcall(function() while true do end end, function() while true do end end)"},
        {"loop in a nested call from a binding", "callBack(function() while true do end end) while true do end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reported.clear();
        auto r = lua.DoString(c.code, "runaway");
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(Has(r.error().message, "Lua call ran past its budget of 50 ms")) << r.error().message;
        ASSERT_FALSE(reported.empty());
        EXPECT_TRUE(Has(reported.back(), "ran past its budget")) << reported.back();
        ExpectUsable(lua);
    }
}

TEST_F(LuaBoundsTest, ScriptsCannotSetFinalizersWhichRunBeyondTheBudget) {
    // Finalizers and the handlers of errors raised by the bounds run with
    // hooks off: a loop there could never be stopped.
    auto r = lua.DoString("setmetatable({}, {__gc = function() while true do end end}) collectgarbage()");
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(Has(r.error().message, "scripts cannot set finalizers (__gc)")) << r.error().message;
    ASSERT_TRUE(lua.DoString("t = setmetatable({}, {__index = function() return 7 end}) seven = t.x").ok());
    EXPECT_EQ(lua.Global("seven").As<int>(), 7);
    // A script's own handler still sees its own errors.
    ASSERT_TRUE(lua.DoString("ok, handled = xpcall(function() error('mine', 0) end, function(e) return 'saw ' .. e end)")
                    .ok());
    EXPECT_EQ(lua.Global("handled").As<std::string>(), "saw mine");
    auto noHandler = lua.DoString("xpcall(print, 5)");
    ASSERT_FALSE(noHandler.ok());
    EXPECT_TRUE(Has(noHandler.error().message, "bad argument #2 to 'xpcall'")) << noHandler.error().message;
}

TEST_F(LuaBoundsTest, NestedCallsShareTheOutermostDeadline) {
    // Every round trip through C++ starts a nested call; were each given a
    // fresh budget, the outer loop would never be stopped.
    ASSERT_TRUE(lua.DoString("function step() return 1 end").ok());
    lua.SetGlobal("viaCpp", lua.MakeFunction("viaCpp", [this]() -> int {
        return lua.Global("step").Call<int>().value_or(0);
    }));
    auto r = lua.DoString("local n = 0 while true do n = n + viaCpp() end");
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(Has(r.error().message, "ran past its budget of 50 ms")) << r.error().message;
    ExpectUsable(lua);
}

TEST_F(LuaBoundsTest, ShortCallsAfterASpentBudgetGetAFreshOne) {
    ASSERT_FALSE(lua.DoString("while true do end").ok());
    // The next call runs far more than one check interval within its own budget.
    ASSERT_TRUE(lua.DoString("local n = 0 for i = 1, 300000 do n = n + i end total = n").ok());
    EXPECT_EQ(lua.Global("total").As<double>(), 300000.0 * 300001.0 / 2.0);
}

TEST_F(LuaBoundsTest, TheBudgetAndTheCapAreSettings) {
    Config::Set("lua.callBudgetMs", 30);
    Config::Set("lua.memoryCapMiB", 3);
    LuaState configured;
    auto loop = configured.DoString("while true do end");
    ASSERT_FALSE(loop.ok());
    EXPECT_TRUE(Has(loop.error().message, "budget of 30 ms")) << loop.error().message;
    configured.SetCallBudget(milliseconds(60000));  // the growth is ended by the cap alone
    auto grow = configured.DoString("local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end");
    ASSERT_FALSE(grow.ok());
    EXPECT_EQ(grow.error().message, "Lua memory cap of 3 MiB reached");
}

TEST_F(LuaBoundsTest, GrowingWithoutEndHitsTheCapWithAClearError) {
    lua.SetMemoryCapMiB(4);
    lua.SetCallBudget(milliseconds(60000));  // only the cap may end these
    struct Case {
        const char* what;
        const char* code;
    };
    const std::vector<Case> cases = {
        {"a local table", "local t = {} local i = 0 while true do i = i + 1 t[i] = 'row ' .. i end"},
        {"one long string", "local s = 'x' while true do s = s .. s end"},
        {"a script catching the error and raising it again",
         "local ok, e = pcall(function() local t = {} local i = 0 while true do i = i + 1 t[i] = {i} end end) "
         "error(e)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = lua.DoString(c.code, "grow");
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(Has(r.error().message, "Lua memory cap of 4 MiB reached")) << r.error().message;
        // The boundary collected what the failed call left.
        EXPECT_LT(lua.MemoryInUse(), std::size_t{1} << 20);
        ExpectUsable(lua);
    }
}

TEST_F(LuaBoundsTest, AStateFilledByAGlobalStaysUsableForTheClientAndAfterACollect) {
    lua.SetMemoryCapMiB(4);
    lua.SetCallBudget(milliseconds(60000));
    auto r = lua.DoString("big = {} local i = 0 while true do i = i + 1 big[i] = 'row ' .. i end");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, "Lua memory cap of 4 MiB reached");
    // The client's own pushes run outside any call: a refusal there would
    // end the process, so they still get their memory.
    LuaRef table = lua.NewTable();
    ASSERT_TRUE(table.IsTable());
    EXPECT_TRUE(table.Set("key", std::string(64 * 1024, 'v')));
    lua.SetGlobal("fromClient", std::string(256 * 1024, 'c'));
    // A script still cannot grow past the cap while the global holds it.
    EXPECT_FALSE(lua.DoString("more = string.rep('y', 1024 * 1024)").ok());
    ASSERT_TRUE(lua.DoString("big = nil fromClient = nil collectgarbage()").ok());
    ASSERT_TRUE(lua.DoString("more = string.rep('y', 1024 * 1024)").ok());
    EXPECT_EQ(lua.Global("more").As<std::string>()->size(), 1024u * 1024u);
}

TEST_F(LuaBoundsTest, AStopRequestEndsARunningCallAtItsNextCheck) {
    lua.SetCallBudget(milliseconds(60000));  // only the stop request may end it
    lua.SetGlobal("askToStop", lua.MakeFunction("askToStop", [] { RequestLuaStop(); }));
    auto r = lua.DoString("askToStop() while true do pcall(function() while true do end end) end");
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(Has(r.error().message, "Lua call stopped: the client was asked to stop")) << r.error().message;
    // Short calls still run while the process winds down.
    ASSERT_TRUE(lua.DoString("wound = 1").ok());
    ClearLuaStopForTests();
    ExpectUsable(lua);
}

// A client-like operation with a patch slot.
PatchSlot kScoreSlot("Scorer.Score");
int Score(int n) {
    ENGINE_PATCH_SLOT(kScoreSlot, int, n);
    return n * 2;
}

TEST_F(LuaBoundsTest, ARunawayPatchIsReportedAndTheOperationReturns) {
    PatchSlots::OpenLibrary(lua);
    ASSERT_TRUE(lua.DoString("patch.install('Scorer.Score', function(n) while true do end end)").ok());
    EXPECT_EQ(Score(3), 0) << "a failed patch gives the result's fallback";
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(Has(reported.back(), "Scorer.Score: ")) << reported.back();
    EXPECT_TRUE(Has(reported.back(), "ran past its budget of 50 ms")) << reported.back();
    // The next call of the operation runs the next patch.
    ASSERT_TRUE(lua.DoString("patch.install('Scorer.Score', function(n) return n + 1 end)").ok());
    EXPECT_EQ(Score(3), 4);
    PatchSlots::Instance().RemoveAll();
    EXPECT_EQ(Score(3), 6);
}

}  // namespace
}  // namespace engine
