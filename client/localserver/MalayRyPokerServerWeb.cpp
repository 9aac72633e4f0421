/*
 * Links a game connection to the demo server: Make returns it as the general interface type, and
 * SendMsg calls the MalayRyLocalServer singleton directly.
 */
#include "client/localserver/MalayRyPokerServerWeb.h"

#include "client/core/role/RoleInfo.h"
#include "client/localserver/MalayRyLocalServer.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::shared_ptr<IWebFuction> MalayRyPokerServerWeb::Make(IWebConfig* config) {
    ENGINE_SLOT_STATIC(MalayRyPokerServerWeb, Make, config);
    return std::make_shared<MalayRyPokerServerWeb>(config);
}

void MalayRyPokerServerWeb::SendMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT_OVERRIDE(MalayRyPokerServerWeb, poke::LocalServerWeb, SendMsg, ms, ob);
    // The role id is read on each send, so a changed id takes effect with the next message.
    MalayRyLocalServer::Instance().Client2Server(RoleInfo::Instance().mSelfId(), ms, ob);
}

}  // namespace poke
