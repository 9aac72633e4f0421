#pragma once

#include <optional>
#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/S2CMsgData.h"

namespace poke {

// The body of a server frame as its message, for every game's handlers;
// logged and none when it does not decode. `what` names the message in the log.
template <typename T>
std::optional<T> DecodeBody(const S2CMsgData& data, const char* what) {
    auto decoded = MsgCodec::Decode<T>(data.ms, data.ob.Span());
    if (!decoded) {
        CustomDebug::LogError(std::string("failed to read ") + what + ": " + decoded.error().message);
        return std::nullopt;
    }
    return std::move(decoded).value();
}

}  // namespace poke
