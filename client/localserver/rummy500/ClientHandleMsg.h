#pragma once

#include <map>
#include <string>

#include "client/localserver/rummy500/TestServerTypes.h"

namespace poke::testServer {

// The request table of one seated player.
class ClientHandleMsg {
public:
    explicit ClientHandleMsg(std::string id);

    // Runs the handler when the request is this player's and its id has one.
    bool HandleMs(const std::string& id, eMsgId ms, const Body& ob);

    std::string mCurrentId;
    std::map<eMsgId, MsgHandler> mOkMs_;
};

}  // namespace poke::testServer
