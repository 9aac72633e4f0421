#include "client/content/lua/LuaAudioTables.h"

#include "client/content/AudioMgr.h"
#include "client/content/lua/XLuaMgr.h"

namespace poke {

std::shared_ptr<lua_table_interface> LuaAudioTables::SoundEffects() {
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().sound_effects() : nullptr;
}

void LuaAudioTables::Install() {
    AudioMgr::SetSoundTable(&LuaAudioTables::SoundEffects);
}

}  // namespace poke
