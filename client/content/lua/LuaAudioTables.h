#pragma once

#include <memory>

#include "client/core/lua_table_interface.h"

namespace poke {

// The sound manager's table `sound_effects`, read through `XLuaMgr`'s
// property at every use, so a reload of the configuration is seen at once.
// None (silence) until start-up has created the manager: asking for a sound
// must not boot the configuration early.
class LuaAudioTables {
public:
    static std::shared_ptr<lua_table_interface> SoundEffects();

    // Makes SoundEffects the table source of `AudioMgr`.
    static void Install();
};

}  // namespace poke
