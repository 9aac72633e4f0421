/*
 * Registers the two gin rule sets by calling their open functions in turn.
 */
#include "client/cards/lua/CardsLua.h"

#include "client/cards/lua/GinJokerInfinite_lua.h"
#include "client/cards/lua/GinPokeRules_lua.h"

namespace poke {

void RegisterCardsLua(engine::LuaState& state) {
    OpenGinJokerInfiniteLua(state);
    OpenGinPokeRulesLua(state);
}

}  // namespace poke
