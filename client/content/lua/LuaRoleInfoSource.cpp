#include "client/content/lua/LuaRoleInfoSource.h"

#include "client/content/lua/XLuaMgr.h"
#include "client/core/role/RoleInfo.h"

namespace poke {

std::optional<int64_t> LuaRoleInfoSource::GetLobbyGold() {
    return mLobbyGold ? mLobbyGold() : std::nullopt;
}

std::shared_ptr<lua_table_interface> LuaRoleInfoSource::GetDetail() {
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().detail() : nullptr;
}

std::shared_ptr<singleValue_interface> LuaRoleInfoSource::GetSingleValue() {
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().detsingle_valueail() : nullptr;
}

void LuaRoleInfoSource::Install(LobbyGold lobbyGold) {
    RoleInfo::Instance().SetSource(std::make_shared<LuaRoleInfoSource>(std::move(lobbyGold)));
}

}  // namespace poke
