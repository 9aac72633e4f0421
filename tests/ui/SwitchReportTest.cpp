/*
 * Taps a switch in a small widget scene and reads back what reached the lobby connection. A fake
 * connection, installed in the GameLobby singleton, stores the id and click type of each message
 * sent, so the test follows a report from the tap through to the network interface.
 */
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/lobby/GameLobby.h"
#include "client/net/IWebFuction.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "engine/ui/widgets/Image.h"
#include "role.pb.h"
#include "tests/ui/widgets/WidgetTestScene.h"

namespace poke {
namespace {

// A lobby connection that records what is sent on it.
class SentLog : public IWebFuction {
public:
    void Connect() override {}
    void AsyClose() override {}
    void ReConnect() override {}
    void Close() override {}
    void SendMsg(eMsgId ms, const google::protobuf::Message* ob) override {
        role::HallOnclick report;
        // Going through the serialized bytes avoids a cast to the concrete type. With no message,
        // the click type stays at its default.
        if (ob) report.ParseFromString(ob->SerializeAsString());
        sent.push_back({ms, report.onclicktype()});
    }
    GetMsgHook mGetMsgHook() const override { return {}; }
    void mGetMsgHook(GetMsgHook) override {}
    SendMsgHook mSendMsgHook() const override { return {}; }
    void mSendMsgHook(SendMsgHook) override {}

    std::vector<std::pair<eMsgId, int32_t>> sent;
};

struct SwitchReport : test::WidgetScene {};

// The switch's own layer cannot reach the lobby; the lobby installs the report.
TEST_F(SwitchReport, EachUseOfASwitchIsReportedOnTheLobbyConnection) {
    auto web = std::make_shared<SentLog>();
    GameLobby::Instance().SetLobbyWeb(web);
    auto* canvas = MakeCanvas("Canvas")->gameObject();
    auto* root = MakeWidget("switch", canvas, {0, 0}, {100, 50});
    MakeWidget("dropdown_purple", root, {0, 0}, {40, 40})->AddComponent<engine::Image>();
    bool setting = false;
    // 17 is the click type that has to come out in both reports.
    root->AddComponent<SwitchBtn>()->Init([&] { return setting; }, [&](bool v) { setting = v; }, 17, -1);
    // Two taps take the setting to true and back to false, and each sends a report.
    Tap(At(0, 0));
    Tap(At(0, 0));
    using Sent = std::pair<eMsgId, int32_t>;
    EXPECT_EQ(web->sent, (std::vector<Sent>{{eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, 17},
                                            {eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, 17}}));
    EXPECT_FALSE(setting);
    // The singleton outlives this test, so the fake is taken out again.
    GameLobby::Instance().SetLobbyWeb(nullptr);
}

}  // namespace
}  // namespace poke
