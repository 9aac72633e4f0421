#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/net/protocol/MsgId.h"

namespace google::protobuf {
class Message;
}

namespace poke::testServer {

// The robot seat's role id.
inline constexpr const char* kRobotId = "9999";
// Seconds a turn lasts before the server discards for the turn holder.
inline constexpr int32_t kTurnSeconds = 30;

using Body = std::shared_ptr<google::protobuf::Message>;
// A request or message handler: (role id, message id, body).
using MsgHandler = std::function<void(const std::string&, eMsgId, const Body&)>;

// The body as its own message: a sender's object may change or go before it is handled.
Body CopyBody(const google::protobuf::Message* ob);
// The member name of a message id, or its number.
std::string MsgName(eMsgId ms);

}  // namespace poke::testServer
