#include "client/content/lua/LuaRoleInfoSource.h"

#include "client/content/lua/XLuaMgr.h"
#include "client/core/role/RoleInfo.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::optional<int64_t> LuaRoleInfoSource::GetLobbyGold() {
    ENGINE_PATCH("LuaRoleInfoSource.GetLobbyGold", ([](poke::LuaRoleInfoSource& s_) -> decltype(auto) {
                     return s_.poke::LuaRoleInfoSource::GetLobbyGold();
                 }),
                 *this);
    return mLobbyGold ? mLobbyGold() : std::nullopt;
}

std::shared_ptr<lua_table_interface> LuaRoleInfoSource::GetDetail() {
    ENGINE_PATCH("LuaRoleInfoSource.GetDetail", ([](poke::LuaRoleInfoSource& s_) -> decltype(auto) {
                     return s_.poke::LuaRoleInfoSource::GetDetail();
                 }),
                 *this);
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().detail() : nullptr;
}

std::shared_ptr<singleValue_interface> LuaRoleInfoSource::GetSingleValue() {
    ENGINE_PATCH("LuaRoleInfoSource.GetSingleValue", ([](poke::LuaRoleInfoSource& s_) -> decltype(auto) {
                     return s_.poke::LuaRoleInfoSource::GetSingleValue();
                 }),
                 *this);
    return XLuaMgr::HasInstance() ? XLuaMgr::Instance().detsingle_valueail() : nullptr;
}

void LuaRoleInfoSource::Install(LobbyGold lobbyGold) {
    ENGINE_PATCH("LuaRoleInfoSource.Install", ([](poke::LuaRoleInfoSource::LobbyGold a0_) -> decltype(auto) {
                     return poke::LuaRoleInfoSource::Install(std::move(a0_));
                 }),
                 lobbyGold);
    RoleInfo::Instance().SetSource(std::make_shared<LuaRoleInfoSource>(std::move(lobbyGold)));
}

}  // namespace poke
