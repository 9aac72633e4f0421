#pragma once

#include <string>

#include "client/core/Singleton.h"
#include "client/localserver/rummy500/TestServerTypes.h"

namespace poke::testServer {

// Where the test server's messages go: the player's are encoded and
// injected as server frames; a robot gets a copy of the body object itself.
class ServerSendMsg : public Singleton<ServerSendMsg> {
    friend class Singleton<ServerSendMsg>;

public:
    void SendMsg(const std::string& id, eMsgId ms, const google::protobuf::Message& ob);
    // Every seated player, the player first.
    void SendMsg2All(eMsgId ms, const google::protobuf::Message& ob);
    void Send2Self(eMsgId ms, const google::protobuf::Message& ob);

private:
    ServerSendMsg() = default;
    void Send2Ai(const std::string& id, eMsgId ms, const google::protobuf::Message& ob);
};

}  // namespace poke::testServer
