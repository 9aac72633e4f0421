#pragma once

#include <cstdint>
#include <span>

#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// How in-process servers answer: a server frame made from a message and
// handed straight to the registered handlers, inside the call. Injected
// frames skip the dispatch queue, its pause keys and the error filter.
class FakeServerUtil {
public:
    // Error code 0, session 0; with a message, a body of its encoding and
    // the size of that encoding; without one, no body and size 0.
    static S2CMsgData BuildServerData(const google::protobuf::Message* data, eMsgId ms);
    // A frame over body bytes as they are (size 0, session 0).
    static S2CMsgData BuildServerFrame(eMsgId ms, std::span<const uint8_t> body, uint16_t errorCode);
    // Only ids a game server sends to the client are handed on; any other
    // (a lobby or login reply such as a recharge result, a client request, an
    // unknown id) is dropped with a log line. Neither this nor the check
    // takes a patch.
    static void SendServerData(const S2CMsgData& d);
    static bool IsGameServerMessage(eMsgId ms);
    static void BuildAndSendServerData(const google::protobuf::Message* data, eMsgId ms);
};

}  // namespace poke
