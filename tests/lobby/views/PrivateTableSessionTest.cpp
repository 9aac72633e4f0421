/*
 * Feeds a logged-in session the two server messages that carry a private room's end time, then
 * reads the seconds left as time passes. The end time is an absolute server time, so it stays put
 * while the remainder shrinks.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/lobby/GameLobby.h"
#include "client/ui/TipsMessage.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke {
namespace {

struct PrivateTableSession : test::PrivateTableViewsScene {
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        LogIn();
    }
};

// The invitation-code hand-back between the session and the settings view is tested with the real view
// (tests/settings).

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
    // `now` was read before the 40 seconds ran, so an end time of now + 7200 leaves 7160. The
    // tolerance of 1 covers a second boundary crossed in between.
    EXPECT_NEAR(lobby.PrivateRoomTime(), 7200 - 40, 1);
    role::BuyPrivateRoomTimeRet bought;
    bought.set_result(0);
    bought.set_endtime(now + 90000);
    lobby.ResponseByPrivateTime(test::Received(eMsgId::CMD_S2C_ROLE_BUY_PRIVATE_ROOM_TIME, bought));
    EXPECT_EQ(lobby.Player()->room_time(), now + 90000);
    Run(100.0);
    // 40 + 100 seconds have run since `now`: 90000 - 140 = 89860.
    EXPECT_NEAR(lobby.PrivateRoomTime(), 90000 - 140, 1);
    EXPECT_EQ(OpenedNames().back(), "PlayInfo_view") << "the private stake panel follows a purchase";
}

}  // namespace
}  // namespace poke
