/*
 * Drives TweenEx through Lua chunks and checks the outcome from C++. The fixture publishes a new
 * component as the script global fx; a chunk starts tweens on it and leaves its results in other
 * globals. Frames then advances time, and the test reads the globals, the transform and the errors
 * caught by the hook.
 */
#include <string>
#include <vector>

#include "client/ui/effects/TweenEx.h"
#include "client/ui/effects/TweenEx_lua.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/effects/EffectsTestSupport.h"

namespace poke {
namespace {

using poke::TweenEx;
using test::Effects;

// Scripts are this component's only callers.
struct TweenExLuaTest : Effects {
    engine::GameObject* go = nullptr;
    engine::RectTransform* rt = nullptr;
    TweenEx* fx = nullptr;
    engine::LuaState lua;
    std::vector<std::string> errors;

    void SetUp() override {
        Effects::SetUp();
        poke::DeclareTweenExLua();
        lua.SetErrorHook([this](std::string_view where, const engine::LuaError& e) {
            errors.push_back(std::string(where) + ": " + e.message);
        });
        go = engine::World::Instance().CreateObject("fx");
        rt = go->AddComponent<engine::RectTransform>();
        fx = go->AddComponent<TweenEx>();
        lua.SetGlobal("fx", engine::SceneArg<TweenEx>{fx});
    }
    // A fatal failure here returns from Run alone; the calling test carries on to its next line.
    void Run(const std::string& chunk) { ASSERT_TRUE(lua.DoString(chunk).ok()) << chunk; }
};

TEST_F(TweenExLuaTest, ChainedCallsBuildTheOpenSequenceAndCallBack) {
    // The binding may hand back a new wrapper for the same component, so a returned value that
    // reads slotCount 1 passes as well as an identical one.
    Run("done = 0\n"
        "local same = fx:Play(1):DOLocalMoveX(10, 0.5, false):DOLocalMove({x = 10, y = 20}, 0.5, false)\n"
        "  :OnComplete(function() done = done + 1 end)\n"
        "chained = rawequal(same, fx) or same.slotCount == 1");
    EXPECT_EQ(lua.Global("chained").As<bool>(), true);
    EXPECT_EQ(fx->SlotCount(), 1);
    // 16 frames of 1/30 s are 0.53 s, just past the first 0.5 s move; the 20 below bring 1.2 s,
    // past both moves and the completion callback.
    Frames(16);
    EXPECT_NEAR(rt->localPosition().x, 10.f, 1e-3);
    Frames(20);
    EXPECT_NEAR(rt->localPosition().y, 20.f, 1e-3);
    EXPECT_EQ(lua.Global("done").As<int>(), 1);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TweenExLuaTest, RollCallbacksReachTheScript) {
    Run("seen = {}\n"
        "fx:Play(1):DOToRiseNum(0, 100, 0.3, function(n) seen[#seen + 1] = n end)");
    Frames(12);
    auto seen = lua.Global("seen");
    ASSERT_GT(seen.Length(), 0);
    EXPECT_EQ(seen.Get<int>(seen.Length()), 100);
}

TEST_F(TweenExLuaTest, BadArgumentsAreScriptErrorsAndADestroyedComponentReadsAsGone) {
    EXPECT_FALSE(lua.DoString("fx:Play(1):OnComplete(5)").ok());
    EXPECT_FALSE(lua.DoString("fx:DOMove('far', 1, false)").ok());
    // The Lua global outlives the object, so a later call through it must fail with a script error
    // that names the cause.
    engine::World::Instance().Destroy(go);
    Frames(1);
    auto late = lua.DoString("fx:Play(1)");
    ASSERT_FALSE(late.ok());
    EXPECT_NE(late.error().message.find("destroyed"), std::string::npos) << late.error().message;
}

}  // namespace
}  // namespace poke
