#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "client/core/lua_table_interface.h"
#include "client/core/singleValue_interface.h"

namespace poke {

// What the player record reads from the layers above the core: the lobby
// session's gold and the configuration tables. Installed by the composition
// root; each call reads afresh, nothing is cached by the record.
class IRoleInfoSource {
public:
    virtual ~IRoleInfoSource() = default;

    // The gold of the lobby session's copy of the role login reply, or none
    // while the lobby holds no reply.
    virtual std::optional<int64_t> GetLobbyGold() = 0;
    // The table `details`, or none when the configuration has not bound it.
    virtual std::shared_ptr<lua_table_interface> GetDetail() = 0;
    // The table `single_value`, or none when it is missing.
    virtual std::shared_ptr<singleValue_interface> GetSingleValue() = 0;
};

}  // namespace poke
