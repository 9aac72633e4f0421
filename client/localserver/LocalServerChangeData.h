#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Result.h"
#include "client/localserver/LocalServerData.h"
#include "game.pb.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// Prepares a recorded script for any player: the recording player's role id
// (recognised by RoleInfo::isSelfId) becomes the placeholder "guid". Each
// rewrite decodes the item's body as its message and gives the new encoding.
class LocalServerChangeData {
public:
    using Rewrite = std::function<Result<std::vector<uint8_t>>(const MsgData&)>;

    // The libraries `LocalServerChangeData` (the seven preparing rewrites)
    // and `LocalServerChangeDataOnline` (Instance(): ChangeMsgData, isSelfId,
    // Init, the rewrites of the same names and guidSelfId) for scripts. A
    // rewrite gives the new body as a Lua string.
    static void OpenLuaLibrary(engine::LuaState& state);

    // The rewrite named "change_" + a message id's name; empty when none.
    static Rewrite Find(std::string_view name);

    static Result<std::vector<uint8_t>> change_CMD_S2C_GAME_ENTER(const MsgData& item);
    static Result<std::vector<uint8_t>> change_CMD_S2C_GAME_NOTIFY_BEGIN(const MsgData& item);
    static Result<std::vector<uint8_t>> change_CMD_S2C_GAME_TURN(const MsgData& item);
    static Result<std::vector<uint8_t>> change_CMD_S2C_GAME_OVER(const MsgData& item);
    static Result<std::vector<uint8_t>> change_CMD_S2C_GAME_DECLARE(const MsgData& item);
    static Result<std::vector<uint8_t>> change_CMD_S2C_GAME_BEGIN(const MsgData& item);
    static Result<std::vector<uint8_t>> change_CMD_S2C_GAME_RIVAL_SHOWTIME(const MsgData& item);

    // Every entry of the recording player gets the placeholder id.
    static void changePlayers(google::protobuf::RepeatedPtrField<game::GamePlayer>& players);

    // The recording player's settle values in a prepared script.
    static constexpr int32_t kSelfGold = 1080;
    static constexpr int32_t kSelfTotalMoney = 101080;
    static constexpr int32_t kOtherGold = -1200;
    static constexpr int32_t kOtherMisc = 12;
    static constexpr int32_t kOtherTotalMoney = 872418;
};

}  // namespace poke
