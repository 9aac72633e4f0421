/*
 * Publishes the hand type numbers to scripts, taking each value from its C++ constant so that both
 * sides agree.
 */
#include "client/texas/TexasConstData_lua.h"

#include "client/texas/TexasConstData.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"

namespace poke {

void OpenTexasTypeLua(engine::LuaState& state) {
    engine::LuaRef lib = state.Library("eTexasType");
    // Scripts look the types up by these key strings, so changing a key breaks the scripts that
    // use it.
    lib.Set("HIGH_CARD", eTexasType::HIGH_CARD);
    lib.Set("ONE_PAIRS", eTexasType::ONE_PAIRS);
    lib.Set("TWO_PAIRS", eTexasType::TWO_PAIRS);
    lib.Set("THREE_KIND", eTexasType::THREE_KIND);
    lib.Set("STRAIGHT", eTexasType::STRAIGHT);
    lib.Set("FLUSH", eTexasType::FLUSH);
    lib.Set("FULL_HOUSE", eTexasType::FULL_HOUSE);
    lib.Set("FOUR_KIND", eTexasType::FOUR_KIND);
    lib.Set("STRAIGHT_FLUSH", eTexasType::STRAIGHT_FLUSH);
    lib.Set("ROYAL_FLUSH", eTexasType::ROYAL_FLUSH);
}

}  // namespace poke
