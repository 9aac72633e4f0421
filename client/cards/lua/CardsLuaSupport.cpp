/*
 * Installs a factory callback as the New function of a class table in the state's poke library.
 */
#include "client/cards/lua/CardsLuaSupport.h"

#include <utility>

#include "engine/lua/LuaRef.h"

namespace poke::cards_lua {

void SetFactory(engine::LuaState& state, const char* className, engine::LuaCallback factory) {
    engine::LuaRef poke = state.Library("poke");
    auto cls = poke.Get<engine::LuaRef>(className);
    // A table already there is kept with its other entries; only a missing or non-table value is
    // replaced.
    if (!cls || !cls->IsTable()) {
        poke.Set(className, state.NewTable());
        cls = poke.Get<engine::LuaRef>(className);
    }
    if (!cls || !cls->IsTable()) return;
    cls->Set("New", state.MakeCallbackFunction(std::move(factory)));
}

}  // namespace poke::cards_lua
