#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "client/core/role/IRoleInfoSource.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The player record's tables, read from the configuration Lua environment
// through `XLuaMgr`'s properties at every call. Before the manager exists
// (start-up has not created it) the tables are none: reading them must not
// boot the configuration early. The lobby's gold comes from the lobby
// session, which hands in its reader once it stands.
class LuaRoleInfoSource : public IRoleInfoSource {
public:
    using LobbyGold = std::function<std::optional<int64_t>()>;

    explicit LuaRoleInfoSource(LobbyGold lobbyGold = {}) : mLobbyGold(std::move(lobbyGold)) {
        ENGINE_SLOT_CTOR(LuaRoleInfoSource, mLobbyGold);
    }

    std::optional<int64_t> GetLobbyGold() override;
    std::shared_ptr<lua_table_interface> GetDetail() override;
    std::shared_ptr<singleValue_interface> GetSingleValue() override;

    // Makes a source of this kind the one of `RoleInfo`.
    static void Install(LobbyGold lobbyGold = {});

private:
    LobbyGold mLobbyGold;
};

}  // namespace poke
