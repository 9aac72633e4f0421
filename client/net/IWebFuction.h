#pragma once

#include <functional>
#include <memory>

#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// A connection as its owner and the game code see it: a WebSocket
// connection or an in-process server behind the same calls.
class IWebFuction {
public:
    using GetMsgHook = std::function<void(const S2CMsgData&)>;
    using SendMsgHook = std::function<void(eMsgId)>;

    virtual ~IWebFuction() = default;

    virtual void Connect() = 0;
    virtual void AsyClose() = 0;
    virtual void ReConnect() = 0;
    virtual void Close() = 0;
    virtual void SendMsg(eMsgId ms, const google::protobuf::Message* ob) = 0;

    virtual GetMsgHook mGetMsgHook() const = 0;
    virtual void mGetMsgHook(GetMsgHook hook) = 0;
    virtual SendMsgHook mSendMsgHook() const = 0;
    virtual void mSendMsgHook(SendMsgHook hook) = 0;
};

}  // namespace poke
