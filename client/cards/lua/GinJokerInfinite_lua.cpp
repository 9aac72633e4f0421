/*
 * Binds one joker rule set to Lua: the class is declared on the first call only, while New is set
 * in each state that is opened.
 */
#include "client/cards/lua/GinJokerInfinite_lua.h"

#include "client/cards/GinJokerInfinite.h"
#include "client/cards/lua/CardsLuaSupport.h"

namespace poke {

void DeclareGinJokerInfiniteLua() {
    static const bool done = [] {
        cards_lua::DeclareRuleSet<GinJokerInfinite>("poke.GinJokerInfinite");
        return true;
    }();
    (void)done;
}

void OpenGinJokerInfiniteLua(engine::LuaState& state) {
    DeclareGinJokerInfiniteLua();
    cards_lua::SetFactory(state, "GinJokerInfinite", cards_lua::OwnedFactory<GinJokerInfinite>());
}

}  // namespace poke
