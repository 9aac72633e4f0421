#pragma once

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// Scripts build the hold'em card and chip steps and the older stage machine:
// each class is a global table with New (TexasFlameFrameAni also GetAni), its
// objects of class "poke.<name>". Node functions take 0-based indices and
// give an engine object or nil. The client's Lua start-up opens it.
void OpenTexasStageLua(engine::LuaState& state);

}  // namespace poke
