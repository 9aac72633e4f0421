#pragma once

namespace engine {
class LuaState;
}

namespace poke {

// Declares "poke.GinJokerInfinite" with the bridge (once per process).
void DeclareGinJokerInfiniteLua();
// Declares the class and sets poke.GinJokerInfinite.New in the state.
void OpenGinJokerInfiniteLua(engine::LuaState& state);

}  // namespace poke
