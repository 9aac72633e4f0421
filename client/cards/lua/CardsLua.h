#pragma once

namespace engine {
class LuaState;
}

namespace poke {

// Opens the 13-card rule sets to scripts of `state`: the classes
// "poke.GinJokerInfinite" and "poke.GinPokeRules" and their factories
// poke.GinJokerInfinite.New() and poke.GinPokeRules.New(). An engine made
// by a script lives while the script holds it.
void RegisterCardsLua(engine::LuaState& state);

}  // namespace poke
