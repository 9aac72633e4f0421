/*
 * Feeds `RoleInfo` with the lobby's gold from an injected reader and with record tables from
 * `XLuaMgr`, fetched anew on each call.
 */
#include "client/content/lua/LuaRoleInfoSource.h"

#include "client/content/lua/XLuaMgr.h"
#include "client/core/role/RoleInfo.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::optional<int64_t> LuaRoleInfoSource::GetLobbyGold() {
    ENGINE_SLOT(LuaRoleInfoSource, GetLobbyGold);
    // Calling an empty std::function would throw, so a source installed without a reader answers
    // none.
    return mLobbyGold ? mLobbyGold() : std::nullopt;
}

std::shared_ptr<lua_table_interface> LuaRoleInfoSource::GetDetail() {
    ENGINE_SLOT(LuaRoleInfoSource, GetDetail);
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().detail() : nullptr;
}

std::shared_ptr<singleValue_interface> LuaRoleInfoSource::GetSingleValue() {
    ENGINE_SLOT(LuaRoleInfoSource, GetSingleValue);
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().detsingle_valueail() : nullptr;
}

void LuaRoleInfoSource::Install(LobbyGold lobbyGold) {
    ENGINE_SLOT_STATIC(LuaRoleInfoSource, Install, lobbyGold);
    RoleInfo::Instance().SetSource(std::make_shared<LuaRoleInfoSource>(std::move(lobbyGold)));
}

}  // namespace poke
