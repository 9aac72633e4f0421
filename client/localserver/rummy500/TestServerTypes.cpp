/*
 * Small helpers for the test server: one clones a message body of any type, the other names a
 * message id for logs.
 */
#include "client/localserver/rummy500/TestServerTypes.h"

#include <google/protobuf/message.h>

#include "client/net/protocol/MsgIdTable.h"
#include "engine/patch/PatchSlot.h"

namespace poke::testServer {

Body CopyBody(const google::protobuf::Message* ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (ob == nullptr) return nullptr;
    // New() makes an empty message of the same concrete type as the source, so a receiver can
    // still cast the copy to that type.
    Body copy(ob->New());
    copy->CopyFrom(*ob);
    return copy;
}

std::string MsgName(eMsgId ms) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    const std::string_view name = MsgIdTable::Name(static_cast<int>(ms));
    return name.empty() ? std::to_string(static_cast<int>(ms)) : std::string(name);
}

}  // namespace poke::testServer
