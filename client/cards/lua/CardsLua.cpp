#include "client/cards/lua/CardsLua.h"

#include "client/cards/lua/GinJokerInfinite_lua.h"
#include "client/cards/lua/GinPokeRules_lua.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RegisterCardsLua(engine::LuaState& state) {
    ENGINE_PATCH("poke.RegisterCardsLua",
                 ([](engine::LuaState& a0_) -> decltype(auto) { return poke::RegisterCardsLua(a0_); }),
                 state);
    OpenGinJokerInfiniteLua(state);
    OpenGinPokeRulesLua(state);
}

}  // namespace poke
