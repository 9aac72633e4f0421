/*
 * Forwards what the table sends straight to the in-process test server, adding the player's own
 * role id as the sender.
 */
#include "client/localserver/rummy500/Rummy500ServerWeb.h"

#include "client/core/role/RoleInfo.h"
#include "client/localserver/rummy500/LocalServerFinal.h"

namespace poke {

void Rummy500ServerWeb::SendMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT_OVERRIDE(Rummy500ServerWeb, poke::LocalServerWeb, SendMsg, ms, ob);
    testServer::LocalServerFinal::Instance().Client2Server(RoleInfo::Instance().mSelfId(), ms, ob);
}

}  // namespace poke
