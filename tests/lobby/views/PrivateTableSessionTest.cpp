#include <gtest/gtest.h>

#include <string>

#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/ui/TipsMessage.h"
#include "engine/device/DeviceBridge.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke {
namespace {

// The settings view as it behaves: its own invitation-code handler while shown.
struct StandInSettings : UIBase {
    static inline int results = 0;
    void OnShow(const ViewArgs& objs) override {
        UIBase::OnShow(objs);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN,
                                        NetHandler(this, "settings", [](S2CMsgData) { ++results; }), true);
    }
    void OnHide() override {
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN, NetHandleKey{this, "settings"});
        UIBase::OnHide();
    }
};

struct PrivateTableSession : test::PrivateTableViewsScene {
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        UIManager::RegisterView<StandInSettings>("setting_view");
        StandInSettings::results = 0;
        LogIn();
    }
    static void CodeResult() {
        role::InvitationCodeRewardRet ret;
        ret.set_success(2);
        NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN, ret));
    }
};

TEST_F(PrivateTableSession, TheSessionTakesTheInvitationCodeResultBackWhenTheSettingsHide) {
    ASSERT_NE(Open<StandInSettings>("setting_view"), nullptr);
    engine::DeviceBridge::CopyText("<DUVEK:1,CODE:x");
    CodeResult();
    EXPECT_EQ(StandInSettings::results, 1);
    EXPECT_EQ(engine::DeviceBridge::PasteText(), "<DUVEK:1,CODE:x") << "the session's handler was displaced";
    UI().HideView("setting_view");
    CodeResult();
    EXPECT_EQ(StandInSettings::results, 1);
    EXPECT_EQ(engine::DeviceBridge::PasteText(), "") << "the session's handler answers again";
    // A session released after that leaves no handler behind.
    GameLobby::StaticRelease();
    engine::DeviceBridge::CopyText("kept");
    CodeResult();
    EXPECT_EQ(engine::DeviceBridge::PasteText(), "kept");
}

TEST_F(PrivateTableSession, RoomTimeComesOnlyFromTheServerAndTheTimeLeftFollowsItsClock) {
    GameLobby& lobby = GameLobby::Instance();
    const int32_t now = lobby.ServerTime();
    lobby.Player()->set_room_time(now + 100);
    Run(40.0);
    EXPECT_EQ(lobby.Player()->room_time(), now + 100) << "the client never moves the end time";
    EXPECT_NEAR(lobby.PrivateRoomTime(), 60, 1);
    role::RefreshPlayerInfo refresh;
    refresh.set_roomtime(now + 7200);
    lobby.RefreshHeadInfo(test::Received(eMsgId::CMD_S2C_ROLE_REFRESH_PLAYER_INFO, refresh));
    EXPECT_NEAR(lobby.PrivateRoomTime(), 7200 - 40, 1);
    role::BuyPrivateRoomTimeRet bought;
    bought.set_result(0);
    bought.set_endtime(now + 90000);
    lobby.ResponseByPrivateTime(test::Received(eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, bought));
    EXPECT_EQ(lobby.Player()->room_time(), now + 90000);
    Run(100.0);
    EXPECT_NEAR(lobby.PrivateRoomTime(), 90000 - 140, 1);
    EXPECT_EQ(OpenedNames().back(), "PlayInfo_view") << "the private stake panel follows a purchase";
}

}  // namespace
}  // namespace poke
