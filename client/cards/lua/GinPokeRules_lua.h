#pragma once

namespace engine {
class LuaState;
}

namespace poke {

// Declares "poke.GinPokeRules" with the bridge (once per process), with its
// run tables mRuns1 and mRuns2 as live views: rules.mRuns1[3] = 100 changes
// the rule. Views index slots 0 to 14, like the client's own arrays; a
// whole table is replaced from a view or a sequence of 15 integers.
void DeclareGinPokeRulesLua();
// Declares the class and sets poke.GinPokeRules.New in the state.
void OpenGinPokeRulesLua(engine::LuaState& state);

}  // namespace poke
