/*
 * Carries the red/black table's outgoing messages straight to the in-process demo server instead
 * of a socket; Make builds the shared connection for its owner, and SendMsg hands over the message
 * pointer as it is.
 */
#include "client/redblack/localserver/RedBlackServerWeb.h"

#include "client/core/role/RoleInfo.h"
#include "client/redblack/localserver/redBlackLocalServer.h"

namespace poke {

std::shared_ptr<IWebFuction> RedBlackServerWeb::Make(IWebConfig* config) {
    ENGINE_SLOT_STATIC(RedBlackServerWeb, Make, config);
    return std::make_shared<RedBlackServerWeb>(config);
}

void RedBlackServerWeb::SendMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT_OVERRIDE(RedBlackServerWeb, poke::LocalServerWeb, SendMsg, ms, ob);
    redBlackLocalServer::Instance().Client2Server(RoleInfo::Instance().mSelfId(), ms, ob);
}

}  // namespace poke
