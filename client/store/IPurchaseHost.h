#pragma once

#include "client/net/protocol/MsgId.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// What the purchase manager needs of the layers above it (the login route,
// the lobby connection), installed by the app. Main thread.
class IPurchaseHost {
public:
    virtual ~IPurchaseHost() = default;
    // The login type of the current login (0 = guest); -1 when none.
    virtual int CurrentLoginType() = 0;
    // Sends on the lobby connection; nothing when there is none.
    virtual void SendLobbyMsg(eMsgId id, const google::protobuf::Message* body) = 0;
};

}  // namespace poke
