#pragma once

#include <string>

#include "client/net/protocol/MsgId.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The owner of a connection. Every call comes on the main thread.
class IWebConfig {
public:
    virtual ~IWebConfig() = default;

    // True when the owner has reconnected this connection.
    virtual bool OnReConnect() = 0;
    virtual eMsgId GetS2CHeart() = 0;
    virtual std::string GetHost() = 0;
    virtual void OnConnectSuc() = 0;
    virtual std::string GetWebUniqueName() = 0;
    virtual void TryTimeOutCallBack() = 0;
};

// Optional besides IWebConfig: 0 heartbeat started, 1 an attempt timed out,
// 3 closed asynchronously.
class IWebStateCallBack {
public:
    virtual ~IWebStateCallBack() = default;
    virtual void CallState(int state) = 0;
};

// An owner through which views send on whatever connection it holds.
class IWebUserInterface : public IWebConfig {
public:
    virtual void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) = 0;
};

}  // namespace poke
