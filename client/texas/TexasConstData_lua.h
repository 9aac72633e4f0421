#pragma once

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// Scripts read the hold'em hand types as the global table eTexasType
// (eTexasType.FLUSH is 6). The client's Lua start-up opens it.
void OpenTexasTypeLua(engine::LuaState& state);

}  // namespace poke
