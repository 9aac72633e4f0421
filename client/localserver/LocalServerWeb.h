#pragma once

#include <memory>

#include "client/localserver/ILocalServer.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A game connection whose server lives inside the client. It counts as open
// 0.03 s after every Connect (each call reports once, and closing does not
// cancel a report), runs no heartbeat and never reconnects. The plain class
// hands each sent message id to the replay server; the body is not passed.
// Main thread only.
class LocalServerWeb : public IWebFuction {
public:
    static constexpr double kConnectDelay = 0.03;

    // The owner must outlive the connection's pending reports or the
    // connection itself; a report of a destroyed connection is dropped.
    explicit LocalServerWeb(IWebConfig* config) : mConfig(config) {
        ENGINE_SLOT_CTOR(LocalServerWeb, config);
    }

    void Connect() final;
    void ReConnect() final;
    void Close() final;
    void AsyClose() override;
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override;

    // Kept for the owner; a substitute connection never calls them.
    GetMsgHook mGetMsgHook() const final;
    void mGetMsgHook(GetMsgHook hook) final;
    SendMsgHook mSendMsgHook() const final;
    void mSendMsgHook(SendMsgHook hook) final;

protected:
    IWebConfig* mConfig = nullptr;

private:
    GetMsgHook mGetMsgHook_;
    SendMsgHook mSendMsgHook_;
    std::shared_ptr<int> mAlive_ = std::make_shared<int>(0);
};

// A substitute connection in front of any in-process server: each sent
// message reaches the server with the player's own role id and its body.
class WarpLocalServerWeb : public LocalServerWeb {
public:
    WarpLocalServerWeb(IWebConfig* config, std::shared_ptr<ILocalServer> server)
        : LocalServerWeb(config), mServer(std::move(server)) {
        ENGINE_SLOT_CTOR(WarpLocalServerWeb, config, mServer);
    }

    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override;

    std::shared_ptr<ILocalServer> mServer;
};

}  // namespace poke
