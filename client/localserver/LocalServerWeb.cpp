/*
 * Stands in for a network connection: opening is a timer that calls the config back, and sending
 * is a direct call into a server in the same process. The base class passes a message id on to the
 * LocalServer singleton, while the derived class replaces only SendMsg and calls the server it was
 * built with.
 */
#include "client/localserver/LocalServerWeb.h"

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/LocalServer.h"
#include "engine/tween/Tweens.h"

namespace poke {

void LocalServerWeb::Connect() {
    ENGINE_SLOT(LocalServerWeb, Connect);
    // The timer can outlast the connection, so it captures this weak token and a copy of the
    // config pointer instead of `this`; the token expires when mAlive_ goes away with the
    // connection.
    std::weak_ptr<int> alive = mAlive_;
    IWebConfig* config = mConfig;
    engine::Tweens::DelayedCall(kConnectDelay, [alive, config] {
        // Tested before config is touched, since a connection may own its config and take it along
        // when destroyed.
        if (alive.expired()) return;
        if (config == nullptr) {
            CustomDebug::LogWarning("local server connection has no owner to report the connection to");
            return;
        }
        config->OnConnectSuc();
    });
}

void LocalServerWeb::ReConnect() {
    ENGINE_SLOT(LocalServerWeb, ReConnect);
}

void LocalServerWeb::Close() {
    ENGINE_SLOT(LocalServerWeb, Close);
}

void LocalServerWeb::AsyClose() {
    ENGINE_SLOT(LocalServerWeb, AsyClose);
}

void LocalServerWeb::SendMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(LocalServerWeb, SendMsg, ms, ob);
    LocalServer::Instance().ClientSend(ms);
}

IWebFuction::GetMsgHook LocalServerWeb::mGetMsgHook() const {
    ENGINE_SLOT_OVERLOAD(LocalServerWeb, mGetMsgHook, "()");
    return mGetMsgHook_;
}

void LocalServerWeb::mGetMsgHook(GetMsgHook hook) {
    ENGINE_SLOT_OVERLOAD(LocalServerWeb, mGetMsgHook, "(GetMsgHook)", hook);
    mGetMsgHook_ = std::move(hook);
}

IWebFuction::SendMsgHook LocalServerWeb::mSendMsgHook() const {
    ENGINE_SLOT_OVERLOAD(LocalServerWeb, mSendMsgHook, "()");
    return mSendMsgHook_;
}

void LocalServerWeb::mSendMsgHook(SendMsgHook hook) {
    ENGINE_SLOT_OVERLOAD(LocalServerWeb, mSendMsgHook, "(SendMsgHook)", hook);
    mSendMsgHook_ = std::move(hook);
}

void WarpLocalServerWeb::SendMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT_OVERRIDE(WarpLocalServerWeb, poke::LocalServerWeb, SendMsg, ms, ob);
    if (!mServer) {
        CustomDebug::LogError("local server connection has no server: message dropped");
        return;
    }
    mServer->Client2Server(RoleInfo::Instance().mSelfId(), ms, ob);
}

}  // namespace poke
