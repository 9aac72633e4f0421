/*
 * Routes the test server's outgoing messages by role id. The player's own id goes through
 * FakeServerUtil, and any other id is looked up among the robots in LocalServerData. A broadcast
 * is the same routing repeated for each seat, so a seat that is neither the player nor a known
 * robot ends in the error log.
 */
#include "client/localserver/rummy500/ServerSendMsg.h"

#include <google/protobuf/message.h>

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/FakeServerUtil.h"
#include "client/localserver/rummy500/LocalServerData.h"
#include "client/localserver/rummy500/RummyAi.h"
#include "engine/patch/PatchSlot.h"

namespace poke::testServer {

void ServerSendMsg::SendMsg(const std::string& id, eMsgId ms, const google::protobuf::Message& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    if (RoleInfo::Instance().isSelfId(id)) {
        FakeServerUtil::BuildAndSendServerData(&ob, ms);
    } else {
        Send2Ai(id, ms, ob);
    }
}

void ServerSendMsg::SendMsg2All(eMsgId ms, const google::protobuf::Message& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    // The ids first: a handler may change the seats.
    std::vector<std::string> ids;
    for (const GamePlayerInfo& p : LocalServerData::Instance().mPlayerInfos) ids.push_back(p.mId);
    // Each id is routed separately, so a robot that cannot be found does not keep the message from
    // the seats after it.
    for (const std::string& id : ids) SendMsg(id, ms, ob);
}

void ServerSendMsg::Send2Self(eMsgId ms, const google::protobuf::Message& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    FakeServerUtil::BuildAndSendServerData(&ob, ms);
}

void ServerSendMsg::Send2Ai(const std::string& id, eMsgId ms, const google::protobuf::Message& ob) {
    ENGINE_NO_SLOT("group testServer: the test server and its robot are the one part without slots");
    LocalServerData& data = LocalServerData::Instance();
    auto it = data.mAis_.find(id);
    // An id without an entry and an entry whose robot has been destroyed both give null here, and
    // both are reported as a missing robot.
    RummyAi* robot = it == data.mAis_.end() ? nullptr : it->second.Get();
    if (robot == nullptr) {
        CustomDebug::LogError("failed to send " + MsgName(ms) + " to \"" + id + "\": no such robot");
        return;
    }
    // A copy of its own: the robot changes the bodies it gets.
    robot->RecMessage(id, ms, CopyBody(&ob));
}

}  // namespace poke::testServer
