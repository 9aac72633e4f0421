#pragma once

#include <string>

#include "client/net/protocol/MsgId.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// A game server that lives inside the client. It gets every message the
// game sends, with the sender's role id and the body as the game built it.
class ILocalServer {
public:
    virtual ~ILocalServer() = default;
    virtual void Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob) = 0;
};

}  // namespace poke
