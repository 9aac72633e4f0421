#pragma once

#include <memory>

#include "client/net/protocol/MsgId.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// One outgoing game message, posted on the bus for the game's network system.
// The body is shared because bus extras are copied to every listener.
class NetMsg {
public:
    NetMsg(eMsgId id_, std::shared_ptr<google::protobuf::Message> obj_) : id(id_), obj(std::move(obj_)) {
        ENGINE_SLOT_CTOR(NetMsg, id_, obj);
    }

    eMsgId id;
    std::shared_ptr<google::protobuf::Message> obj;
};

}  // namespace poke
