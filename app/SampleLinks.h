#pragma once

// What the sample scenes put where a table's server would be: a game
// connection that takes every send and answers nothing, and the server's
// frames, which the scene hands the table itself.

#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <string>

#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"

namespace poke {

class SilentSampleLink : public IWebFuction {
public:
    explicit SilentSampleLink(IWebConfig* owner) : mOwner(owner) {}
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId, const google::protobuf::Message*) override {}
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}
    IWebConfig* mOwner;
};

// A silent link for every connection a table's connection maker asks for.
inline std::shared_ptr<IWebFuction> MakeSilentSampleLink(IWebConfig* owner) {
    return std::make_shared<SilentSampleLink>(owner);
}

// One server frame: `body` as the wire carries it.
inline S2CMsgData SampleFrame(eMsgId id, const google::protobuf::Message& body) {
    auto bytes = std::make_shared<std::string>(body.SerializePartialAsString());
    S2CMsgData frame;
    frame.ms = id;
    frame.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, reinterpret_cast<const uint8_t*>(bytes->data())),
                         bytes->size());
    return frame;
}

// The frame handed to the tables through the network manager, as a live
// connection hands it.
inline void FeedSampleFrame(eMsgId id, const google::protobuf::Message& body) {
    NetMgr::Instance().HandleMsg(SampleFrame(id, body));
}

}  // namespace poke
