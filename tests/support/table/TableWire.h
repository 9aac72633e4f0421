#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/core/localization_interface.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/StageMgrBase.h"
#include "client/ui/UIBase.h"
#include "client/ui/UIManager.h"

// What a gin-family table's tests put around its controller: the table
// server in process, the bus and stage records, the views and boxes opened,
// and texts that read as their keys.
namespace poke::test {

// The table server in process: it records every request the controller sends
// and hands server frames to the network manager, whose dispatch runs them on
// the next frame as it does for a real connection.
class TableWire : public IWebFuction {
public:
    struct Sent {
        eMsgId ms;
        std::string bytes;
    };

    explicit TableWire(IWebConfig* owner) : mOwner(owner) {}

    void Connect() override { ++connects; }
    void AsyClose() override { ++asyncCloses; }
    void ReConnect() override { ++reconnects; }
    void Close() override { ++closes; }
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        sent.push_back({ms, ob ? ob->SerializeAsString() : std::string()});
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}

    // The link is up: the owner sends what it sends on open.
    void Open() { mOwner->OnConnectSuc(); }

    void Push(eMsgId id, const google::protobuf::Message& body, uint16_t errorCode = 0) {
        NetMgr::Instance().AddServerMsg(Frame(id, body.SerializePartialAsString(), errorCode));
    }
    void PushEmpty(eMsgId id, uint16_t errorCode = 0) {
        NetMgr::Instance().AddServerMsg(Frame(id, std::string(), errorCode));
    }

    static S2CMsgData Frame(eMsgId id, const std::string& body, uint16_t errorCode) {
        auto bytes = std::make_shared<std::string>(body);
        S2CMsgData data;
        data.ms = id;
        data.errorCode = errorCode;
        data.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, reinterpret_cast<const uint8_t*>(bytes->data())),
                            bytes->size());
        return data;
    }

    size_t Count(eMsgId ms) const {
        size_t n = 0;
        for (const Sent& s : sent) n += s.ms == ms;
        return n;
    }
    // The last request of that id, decoded; fails the test when there is none.
    template <class T>
    T Last(eMsgId ms) const {
        T out;
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->ms != ms) continue;
            EXPECT_TRUE(out.ParseFromString(it->bytes));
            return out;
        }
        ADD_FAILURE() << "nothing sent as " << static_cast<int>(ms);
        return out;
    }

    std::vector<Sent> sent;
    int connects = 0, asyncCloses = 0, reconnects = 0, closes = 0;

private:
    IWebConfig* mOwner;
};

// Records bus messages of the given ids, with their extras.
class BusLog : public IMsg {
public:
    explicit BusLog(std::vector<eMsg> ids) : mIds(std::move(ids)) {
        for (eMsg ms : mIds) MsgMgr::Instance().Regist(ms, this);
    }
    ~BusLog() override {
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
    // The extra of the last post of `ms`, or none.
    const std::any* LastExtra(eMsg ms) const {
        for (size_t i = seen.size(); i-- > 0;)
            if (seen[i] == ms) return &extras[i];
        return nullptr;
    }
    void Clear() {
        seen.clear();
        extras.clear();
    }
    std::vector<eMsg> seen;
    std::vector<std::any> extras;

private:
    std::vector<eMsg> mIds;
};

// The stage manager of the table as the controller sees it.
class StageLog : public IGameStageMgr {
public:
    void PlayStage(int32_t stage) override { played.push_back(stage); }
    void EndStage() override { ++ends; }
    IGameStage* GetCurrentStage() override { return nullptr; }
    void Recovery() override { ++recoveries; }
    std::vector<int32_t> played;
    int ends = 0, recoveries = 0;
};

// Every view opened by name: its name and the arguments it was shown with.
struct OpenedView {
    std::string name;
    ViewArgs args;
};
inline std::vector<OpenedView>& OpenedViews() {
    static std::vector<OpenedView> views;
    return views;
}
class RecordedView : public UIBase {
public:
    ViewType GetViewType() override { return ViewType::Pop; }
    void OnShow(const ViewArgs& objs) override {
        OpenedViews().push_back({ViewName(), objs});
        UIBase::OnShow(objs);
    }
};

// The common message box's title, text and button, as the box is opened.
struct Box {
    std::string title, text, button;
    std::function<void()> action;
};

// The network code's toasts and boxes.
class TipsLog : public INetTips {
public:
    void OpenTips(const std::string& content, float) override { tips.push_back(content); }
    void OpenMessageBox(const std::string& title, const std::string& content, const std::string& confirm) override {
        boxes.push_back({title, content, confirm, nullptr});
    }
    std::vector<std::string> tips;
    std::vector<Box> boxes;
};

// Every text is its key, so what the player is shown names its key; "SHARED_37"
// has its place for the name.
class KeyWords : public localization_interface {
public:
    std::string GetStr(const std::string& key, const std::string&) override {
        if (key == "SHARED_37") return "{0} left";
        return key;
    }
};
class KeyWordsSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<KeyWords>();
    }
};

}  // namespace poke::test
