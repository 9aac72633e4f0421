#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/lua/CardsLua.h"
#include "client/cards/lua/CardsLuaStack.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaState.h"
#include "tests/cards/Gin13FakeGame.h"
#include "tests/cards/ScopedJoker.h"
#include "tests/support/cards/CardText.h"

namespace poke::test {

// A configuration-like state with the rule sets open; the joker rank of
// the deal is 7 unless a test deals again.
class CardsLuaTest : public ::testing::Test {
protected:
    CardsLuaTest() {
        mGame.mCurrentJoker = 7;
        lua.SetErrorHook(
            [this](std::string_view, const engine::LuaError& e) { errors.push_back(e.message); });
        RegisterCardsLua(lua);
    }

    // The error of running `code`, or "" when it ran.
    std::string Run(const std::string& code) {
        auto r = lua.DoString(code);
        return r.ok() ? std::string() : r.error().message;
    }
    // The global `name` read back as card groups.
    std::vector<std::vector<GinPokeData>> GroupsOf(const char* name) {
        return lua.Global(name).As<std::vector<std::vector<GinPokeData>>>().value_or(
            std::vector<std::vector<GinPokeData>>{{GinPokeData(-1, 0)}});
    }
    static std::string Show(const std::vector<std::vector<GinPokeData>>& groups) {
        std::string s;
        for (const auto& g : groups) s += "[" + Text(g) + "]";
        return s;
    }

    ScopedJoker mJoker{7};
    FakeGin13Game mGame;
    engine::LuaState lua;
    std::vector<std::string> errors;
};

}  // namespace poke::test
