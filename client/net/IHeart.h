#pragma once

#include "client/core/ThreadMgr.h"
#include "client/net/protocol/S2CMsgData.h"

namespace poke {

class WebSocketConnect;

// The heartbeat of a connection as the connection sees it.
class IHeart {
public:
    virtual ~IHeart() = default;
    virtual void SetWebSocketConnect(WebSocketConnect* connect) = 0;
    // The body of the heartbeat thread.
    virtual void HeartCycle(const ThreadPara& ob) = 0;
    // A heartbeat reply has arrived (receive thread).
    virtual void HeartCallBack(const S2CMsgData& ob) = 0;
};

}  // namespace poke
