#pragma once

// What a table bench puts where the table's server would be: a connection
// that swallows every request, and server frames encoded once.

#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"

namespace bench {

// The table's connection in process: every request is swallowed. Made with
// its owner, `Open` tells the owner the link is up, as a real one would.
struct SwallowWeb : poke::IWebFuction {
    SwallowWeb() = default;
    explicit SwallowWeb(poke::IWebConfig* owner) : mOwner(owner) {}
    void Open() {
        if (mOwner) mOwner->OnConnectSuc();
    }
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(poke::eMsgId, const google::protobuf::Message*) override {}
    poke::IWebFuction::GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(poke::IWebFuction::GetMsgHook) override {}
    poke::IWebFuction::SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(poke::IWebFuction::SendMsgHook) override {}

private:
    poke::IWebConfig* mOwner = nullptr;
};

// A server frame in the protocol's encoding, built once.
inline poke::S2CMsgData Frame(poke::eMsgId id, const google::protobuf::Message& body) {
    std::vector<uint8_t> bytes = poke::MsgCodec::EncodeBody(body);
    auto held = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    poke::S2CMsgData data;
    data.ms = id;
    data.ob = poke::BodyBytes(std::shared_ptr<const uint8_t>(held, held->data()), held->size());
    return data;
}

}  // namespace bench
