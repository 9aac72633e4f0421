#pragma once

#include <google/protobuf/message.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/IWebFuction.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIManager.h"

namespace poke::test {

// A connection that records what is sent on it.
class FakeWeb : public IWebFuction {
public:
    struct Sent {
        eMsgId ms;
        std::string type;
        std::string body;
    };
    void Connect() override { ++connects; }
    void AsyClose() override {}
    void ReConnect() override { ++reconnects; }
    void Close() override { ++closes; }
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        sent.push_back({ms, ob ? ob->GetTypeName() : "", ob ? ob->SerializeAsString() : ""});
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}

    size_t Count(eMsgId ms) const {
        size_t n = 0;
        for (const Sent& s : sent) n += s.ms == ms;
        return n;
    }

    std::vector<Sent> sent;
    int connects = 0, reconnects = 0, closes = 0;
};

inline S2CMsgData Received(eMsgId id, const std::string& body, uint16_t errorCode = 0) {
    auto bytes = std::make_shared<std::string>(body);
    S2CMsgData data;
    data.ms = id;
    data.errorCode = errorCode;
    data.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, reinterpret_cast<const uint8_t*>(bytes->data())),
                        bytes->size());
    return data;
}

inline S2CMsgData Received(eMsgId id, const google::protobuf::Message& msg) {
    return Received(id, msg.SerializePartialAsString());
}

// Records bus messages of the given ids, with their extras.
class BusRecorder : public IMsg {
public:
    explicit BusRecorder(std::vector<eMsg> ids) : mIds(std::move(ids)) {
        for (eMsg ms : mIds) MsgMgr::Instance().Regist(ms, this);
    }
    ~BusRecorder() override {
        if (MsgMgr::HasInstance())
            for (eMsg ms : mIds) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        seen.push_back(ms);
        extras.push_back(extra);
        return false;
    }
    int Count(eMsg ms) const {
        int n = 0;
        for (eMsg s : seen) n += s == ms;
        return n;
    }
    std::vector<eMsg> seen;
    std::vector<std::any> extras;

private:
    std::vector<eMsg> mIds;
};

// The login manager's stand-in: a fixed route and the client's key.
class FakeLogin : public ILobbyLogin {
public:
    int32_t LoginType() override { return type; }
    std::string Name() override { return "Ann"; }
    std::string Avator() override { return "https://a.example/ann.png"; }
    std::string DeviceVerify(const std::string& text) override { return verify ? verify(text) : text; }
    void Logout() override { ++logouts; }
    void GetFriendsList() override { ++friendLists; }

    int32_t type = 0;
    std::function<std::string(const std::string&)> verify;
    int logouts = 0, friendLists = 0;
};

class FakeGameEntry : public ILobbyGameEntry {
public:
    bool EnterGin13OrPool(const role::MatchRsp& match) override {
        entered13.push_back(match.gameid());
        return match.has_game_detail();
    }
    void Gin10MatchEnter(const role::GinMatchRsp& match) override { entered10.push_back(match.gameid()); }
    void MatchCallBack(const S2CMsgData&) override { ++matchReplies; }
    void MatchGin10CallBack(const S2CMsgData&) override { ++ginMatchReplies; }
    void BeginnerCallBack(const S2CMsgData&) override {}
    LobbyTableFlags TableFlags() override { return flags; }

    LobbyTableFlags flags;
    std::vector<int64_t> entered13, entered10;
    int matchReplies = 0, ginMatchReplies = 0;
};

class FakePurchase : public ILobbyPurchase {
public:
    void SetCurrentPurchase() override { ++chosen; }
    void Buy(const std::string& token, const std::string& produceId) override { bought.push_back(token + "/" + produceId); }
    void Consume(const std::string& orderId) override { consumed.push_back(orderId); }
    int chosen = 0;
    std::vector<std::string> bought, consumed;
};

}  // namespace poke::test
