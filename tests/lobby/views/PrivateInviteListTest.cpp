/*
 * Checks the list from which the host of a private table invites friends and proposed players. The
 * fixture seats the host at a private table, with the match data in GinEntryUtil, the game choice
 * in GameLobby and the seated players supplied by a stand-alone table source. Opening the list
 * sends a request for proposed players, and replies and friend pushes then change its rows. Tests
 * compare the rows' invite buttons with the ids that are really sent, since the two follow
 * different rules.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/views/friendItem.h"
#include "client/lobby/views/privat_friends_view.h"
#include "client/net/NetMgr.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke {
namespace {

// Builds the seats anew on each call, so a test can fill `ids` after the table has been
// registered. A seat carries nothing but its role id.
struct Seated : ILobbyOpenTable {
    std::vector<std::string> ids;
    std::vector<LobbySeat> Seats() override {
        std::vector<LobbySeat> out;
        for (const auto& id : ids) {
            LobbySeat s;
            s.info.set_roleid(id);
            out.push_back(s);
        }
        return out;
    }
};

struct InviteList : test::PrivateTableViewsScene {
    std::shared_ptr<Seated> table = std::make_shared<Seated>();

    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        LogIn();
        UI().CloseAll();
        Frame();
        // Registered before any list opens, because opening compares the friends with the seated
        // players.
        PrivateTableHosts::SetOpenTable(table);
        // The host sits at a private 13-card table.
        GameLobby& lobby = GameLobby::Instance();
        // Two fields describe the table: the chosen type says that it is private, the private type
        // says which game is played there.
        lobby.mCurChooseGameType = Play_Private;
        lobby.mPrivateGameType = Play_13;
        role::MatchRsp match;
        match.set_gameid(0x7001);
        match.mutable_game_detail()->set_game_type(Play_13);
        match.mutable_game_detail()->set_point2glod(2);
        match.mutable_game_detail()->set_host("10042");
        // The list takes the game id and the detail for its messages from this stored match.
        GinEntryUtil::mMatchInfo() = match;
    }
    // `online` is 0 for a friend who is online and -1 for one who is not; a `room` other than 0
    // puts the friend in a room.
    static role::FriendList Friend(const std::string& id, int32_t online, int32_t room) {
        role::FriendList f;
        f.set_role(id);
        f.set_isonline(online);
        f.set_roomnum(room);
        f.mutable_headinfo()->set_name("p" + id);
        return f;
    }
    privat_friends_view* OpenList() { return Open<privat_friends_view>(privat_friends_view::kName); }
    // A destroyed row and a row without a button count as not shown, just like a hidden button.
    static bool InviteShown(const engine::Handle<friendItem>& row) {
        return row.Get() && row.Get()->btnInvite && row.Get()->btnInvite->activeSelf();
    }
    // Feeds the reply through NetMgr, so it reaches the list by its message handler and not by a
    // direct call.
    static void Reply(const std::vector<std::string>& ids) {
        role::PrivateGamePlayerResp resp;
        for (const auto& id : ids) resp.add_list()->mutable_baseinfo()->set_role(id);
        NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_PRIVATE_GAME_PLAYER, resp));
    }
};

TEST_F(InviteList, RowsOfferInvitesOnlyToTheFreeButInviteAllTakesEveryoneOnlineOnTheTab) {
    // One friend per case: "a" is free, "b" is online in room 12, "c" is online but gets seated
    // below, "d" is offline. The button is therefore shown for "a" alone.
    GameLobby::Instance().friendsList = {Friend("a", 0, 0), Friend("b", 0, 12), Friend("c", 0, 0),
                                         Friend("d", -1, 0)};
    table->ids = {"c"};  // already at the table
    privat_friends_view* view = OpenList();
    ASSERT_NE(view, nullptr);
    const auto asks = SentOf<role::PrivateGamePlayerReq>(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_PLAYER);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].game_id(), 0x7001);
    ASSERT_EQ(view->friendsItemList.size(), 4u);
    std::vector<bool> shown;
    for (const auto& row : view->friendsItemList) shown.push_back(InviteShown(row));
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false}));
    // The chosen tab decides whose ids invite-all collects. It checks just the online state, so
    // "b" and "c" are sent although their rows have no button, and "d" is left out.
    view->SetChooseTab(pageType::MyFriends);
    view->OnAddAllFriand();
    const auto invites = SentOf<role::PrivateGameInvite>(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_INVTIE);
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(invites[0].friend_role_id().begin(), invites[0].friend_role_id().end()),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(invites[0].game_id(), 0x7001);
}

TEST_F(InviteList, ProposedPlayersLeaveOutFriendsCountAsOnlineAndASecondReplyAddsOn) {
    GameLobby::Instance().friendsList = {Friend("f", 0, 0)};
    privat_friends_view* view = OpenList();
    ASSERT_NE(view, nullptr);
    // "f" is already a friend and gets no second row. The next reply is appended without looking
    // for repeats, so "p1" is listed twice.
    Reply({"p1", "f", "p2"});
    Reply({"p1"});
    std::vector<std::string> ids;
    for (const auto& row : view->PlayerItemList) ids.push_back(row.Get()->mCurFriendData.role());
    EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p2", "p1"}));
    EXPECT_TRUE(InviteShown(view->PlayerItemList[0]));
    // Invite all on the Players tab: the proposed players only.
    view->OnAddAllFriand();
    const auto invites = SentOf<role::PrivateGameInvite>(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_INVTIE);
    ASSERT_EQ(invites.size(), 1u);
    // Three ids for two different players: the repeated row is sent as it stands.
    EXPECT_EQ(invites[0].friend_role_id_size(), 3);
}

TEST_F(InviteList, ATableTheEntryDoesNotNameStillSendsItsOwnIdAndDetail) {
    // A private Rummy 500 table: the entry's queries answer 0 and none.
    GameLobby::Instance().mPrivateGameType = Play_Rummy500;
    // The match has to name the same game as the lobby, since the detail sent with an invitation
    // is taken from it.
    GinEntryUtil::mMatchInfo()->mutable_game_detail()->set_game_type(Play_Rummy500);
    // A precondition: with the entry answering 0, an id of 0x7001 in the messages can come from
    // the stored match alone.
    ASSERT_EQ(GinEntryUtil::GetNowGameId(), 0);
    GameLobby::Instance().friendsList = {Friend("a", 0, 0)};
    privat_friends_view* view = OpenList();
    ASSERT_NE(view, nullptr);
    // One invitation from the row and one from invite-all make the two messages compared below.
    // The row's own tap also hides its button.
    view->friendsItemList[0].Get()->OnClickInvite();
    view->SetChooseTab(pageType::MyFriends);
    view->OnAddAllFriand();
    const auto invites = SentOf<role::PrivateGameInvite>(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_INVTIE);
    ASSERT_EQ(invites.size(), 2u);
    for (const auto& invite : invites) {
        EXPECT_EQ(invite.game_id(), 0x7001);
        EXPECT_EQ(invite.game_detail().game_type(), Play_Rummy500);
    }
    const auto asks = SentOf<role::PrivateGamePlayerReq>(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_PLAYER);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].game_id(), 0x7001);
    EXPECT_FALSE(InviteShown(view->friendsItemList[0])) << "a row invites once";
}

TEST_F(InviteList, FriendPushesUpdateTheirRowsAndTheLastRemovalShowsTheHint) {
    // Offline and with a room number left over, so the push below changes the online state while
    // the room stays 5.
    GameLobby::Instance().friendsList = {Friend("a", -1, 5)};
    privat_friends_view* view = OpenList();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(InviteShown(view->friendsItemList[0]));
    role::RetFriendOnLine online;
    online.set_role("a");
    online.set_success(true);
    // The push decides by the online state alone. When a list is built, a friend in a room gets no
    // button, as "b" shows in the first test.
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshOnlineAndOutLine, std::any(online));
    EXPECT_TRUE(InviteShown(view->friendsItemList[0])) << "online in a room still shows the button";
    EXPECT_FALSE(view->noFriendsNode_tr->activeSelf());
    // The deleted friend was the last one, so the row goes and the empty hint appears, although
    // the friends tab was never chosen.
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshFriendListWhenDelete, std::any(std::string("a")));
    EXPECT_TRUE(view->friendsItemList.empty());
    EXPECT_TRUE(view->noFriendsNode_tr->activeSelf()) << "shown over the Players tab too";
}

}  // namespace
}  // namespace poke
