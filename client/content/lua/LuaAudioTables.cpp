/*
 * Gives AudioMgr a function instead of a table, so the sound table is taken from XLuaMgr at the
 * time of each call, and is null while no XLuaMgr exists.
 */
#include "client/content/lua/LuaAudioTables.h"

#include "client/content/AudioMgr.h"
#include "client/content/lua/XLuaMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::shared_ptr<lua_table_interface> LuaAudioTables::SoundEffects() {
    ENGINE_SLOT_STATIC(LuaAudioTables, SoundEffects);
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().sound_effects() : nullptr;
}

void LuaAudioTables::Install() {
    ENGINE_SLOT_STATIC(LuaAudioTables, Install);
    AudioMgr::SetSoundTable(&LuaAudioTables::SoundEffects);
}

}  // namespace poke
