#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/net/protocol/MsgId.h"

namespace poke {

// What releases a replay item.
enum class eServerHandleType : int32_t {
    eClientTrigger = 0,  // the player's game has sent `clientMs`
    eTimeTrigger = 1,    // `waitTime` ms after the item is reached
};

// One server message of a replay script.
struct MsgData {
    eServerHandleType handleType = eServerHandleType::eClientTrigger;
    eMsgId clientMs{};
    int32_t waitTime = 0;
    // The label of the seat rewrite applied before delivery; empty for none.
    std::string onlineChangeData;
    eMsgId msg{};
    // The body's encoding as hexadecimal text, two lower-case digits a byte.
    std::string data;
    uint16_t errorCode = 0;

    bool operator==(const MsgData&) const = default;
};

// A replay script: the messages of one recorded game in playback order.
struct LocalServerData {
    // The recorded player's role id; absent when the script names none.
    std::optional<std::string> mSelfId;
    std::vector<MsgData> mDatas;

    bool operator==(const LocalServerData&) const = default;
};

}  // namespace poke
