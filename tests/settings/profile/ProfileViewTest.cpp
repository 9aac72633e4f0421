/*
 * Exercises the profile view from opening to closing: texts, buttons, tabs, countdown, friend and
 * block replies, the request gates and the two choosers. A typical test puts state into the lobby,
 * opens the view with Show or ShowOwn, lets the opening animation finish with Settle, taps, and
 * then looks at the sent messages or feeds in a reply. Lobby state that the view is built from has
 * to be in place before it opens. Area and gender travel as one packed number, area in the low six
 * bits and gender in the two above.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/LevelFormula.h"
#include "client/lobby/views/LobbyViewCommon.h"
#include "client/ui/NumberShow.h"
#include "common.pb.h"
#include "role.pb.h"
#include "tests/settings/profile/ProfileScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using Scene = test::ProfileScene;
using V = roleinfo_view_v2;

std::string L(const char* key) {
    return Localization::GetStr(key);
}

struct ProfileView : Scene {};

TEST_F(ProfileView, AnotherPlayersInformationTab) {
    RoleDisplayInfo r = Other();
    // Gems and the highest win are kept in thousandths: 2,450,500 reads 2,450.50, while coins are
    // shown as they are. The win count is cut and not rounded, so 1,286,000 becomes 1.2M.
    r.winMax = 2450500;
    r.win = 1286000;
    V* view = Show(r);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->userName_txt), "Meera");
    EXPECT_EQ(TextOf(view->id_txt), "ID: 20518");
    EXPECT_EQ(TextOf(view->coins_txt), "8,425,300");
    EXPECT_EQ(TextOf(view->gems_txt), "1,275.25");
    EXPECT_EQ(TextOf(view->highestWinLabel_txt), "2,450.50");
    EXPECT_EQ(TextOf(view->roundDetailLabel_txt), "1.2M/3");
    EXPECT_EQ(TextOf(view->lv_txt), "3");
    EXPECT_EQ(TextOf(view->title_txt), L("LOBBY_PERSONAL_2"));
    EXPECT_FALSE(Shown(view->BtnChangeArea_tr));
    EXPECT_FALSE(Shown(view->btnRemoveFriend_tr));
    EXPECT_TRUE(Shown(view->btnAddFriend_tr));
    EXPECT_TRUE(Shown(view->btnAddBlackList_tr));
    EXPECT_TRUE(view->mCanAddBlackList);
}

TEST_F(ProfileView, FriendsOwnAndPlatformFriendsButtons) {
    // Friends come in two kinds here: the one with from set to 2 gets no remove button but can
    // still be blocked. A role already on the black list cannot be blocked again, and neither can
    // the player.
    role::FriendList game, platform;
    game.set_role("20518");
    platform.set_role("20519");
    platform.set_from(2);
    GameLobby::Instance().friendsList = {game, platform};
    GameLobby::Instance().mBlackList = {"20520"};
    struct Case {
        std::string id;
        bool change, remove, block;
    };
    const Case cases[] = {{"20518", false, true, true},
                          {"20519", false, false, true},
                          {"20520", false, false, false},
                          {"10042", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        V* view = c.id == "10042" ? ShowOwn() : Show(Other(c.id));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->BtnChangeArea_tr), c.change);
        EXPECT_EQ(Shown(view->btnRemoveFriend_tr), c.remove);
        EXPECT_EQ(view->mCanAddBlackList, c.block);
        UI().CloseAll();
    }
}

TEST_F(ProfileView, PrivateTableTimeByWhatIsLeft) {
    const int32_t now = GameLobby::Instance().ServerTime();
    struct Case {
        int64_t left;
        std::string text;
        bool counting;
    };
    // From 86,400 s up the text gives whole days, so 30 days and 5 s reads 30 and no countdown
    // runs. One second less than a day switches to a running clock at 23:59:59. Zero and below
    // share one text.
    const std::vector<Case> cases = {
        {86400, CompositeFormat(L("ROLE_19"), {"1"}), false},
        {86400 * 30 + 5, CompositeFormat(L("ROLE_19"), {"30"}), false},
        {86399, "23:59:59", true},
        {5, "00:00:05", true},
        {0, L("SHARED_40"), false},
        {-100, L("SHARED_40"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        RoleDisplayInfo r = Other();
        r.root_time = static_cast<int32_t>(now + c.left);
        V* view = Show(r);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view->PrivateTableLabel_txt), c.text);
        EXPECT_EQ(view->updatePrivateTable, c.counting);
        UI().CloseAll();
    }
    // Far past the server time in 32 bits: the difference is taken in 64 and reads as none left.
    RoleDisplayInfo r = Other();
    // The difference is -4,000,000,000. Wrapped to 32 bits it would be 294,967,296 and show up as
    // 3,413 days left.
    GameLobby::Instance().serverTime = 2000000000;
    r.root_time = -2000000000;
    V* view = Show(r);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->PrivateTableLabel_txt), L("SHARED_40"));
}

TEST_F(ProfileView, TheCountdownStepsOncePerSecondAndStopsAtZero) {
    RoleDisplayInfo r = Other();
    r.root_time = GameLobby::Instance().ServerTime() + 2;
    V* view = Show(r);
    ASSERT_NE(view, nullptr);
    auto seconds = [&](double s) {
        // Adding 0.5 rounds to the nearest count of 0.1 s steps: 1.05 gives 11 steps, so the label
        // is read about 0.1 s past the change and not on its edge.
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) Frame(0.1);
    };
    Frame(0.01);
    EXPECT_EQ(TextOf(view->PrivateTableLabel_txt), "00:00:02");
    seconds(1.05);
    EXPECT_EQ(TextOf(view->PrivateTableLabel_txt), "00:00:01");
    seconds(1.0);
    EXPECT_EQ(TextOf(view->PrivateTableLabel_txt), "00:00:00");
    // Three more seconds after zero: the clock must stop and not run into negative times.
    seconds(3.0);
    EXPECT_FALSE(view->updatePrivateTable);
    EXPECT_EQ(TextOf(view->PrivateTableLabel_txt), "00:00:00");
}

TEST(ProfileTime, TranslateTimeFormat) {
    // Hours are not folded into days, so 360,000 s is 100:00:00. 3,725 s is one hour, two minutes
    // and five seconds.
    const std::pair<int32_t, const char*> cases[] = {
        {36000, "10:00:00"}, {3599, "00:59:59"}, {5, "00:00:05"}, {0, "00:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [s, text] : cases) EXPECT_EQ(V::TranslateTimeFormat(s), text) << s;
}

TEST_F(ProfileView, LevelTipsShowLevelExperienceAndTheNextLevelsStart) {
    RoleDisplayInfo r = Other();
    r.exp = 30;
    V* view = Show(r);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->lvTipsNode_tr));
    Settle();
    Tap(view->lvStar_tr);
    EXPECT_TRUE(Shown(view->lvTipsNode_tr));
    EXPECT_EQ(TextOf(view->levelInfo_txt), CompositeFormat(L("LOBBY_PERSONAL_12"), {"3", "30", "45"}));
    Tap(view->lvTipsMask_tr);
    EXPECT_FALSE(Shown(view->lvTipsNode_tr));
}

TEST_F(ProfileView, TabsSwitchTheirNodesAndTitle) {
    V* view = ShowOwn();
    ASSERT_NE(view, nullptr);
    Settle();
    // Information comes last, so the view has to come back to it from another tab, and the checks
    // after the loop see the other two nodes hidden again.
    const std::pair<engine::GameObject*, const char*> tabs[] = {{view->tabPerformance_tr, "LOBBY_PERSONAL_14"},
                                                               {view->tabSeason_tr, "LOBBY_PERSONAL_15"},
                                                               {view->tabInformation_tr, "LOBBY_PERSONAL_2"}};
    for (const auto& [button, title] : tabs) {
        Tap(button);
        EXPECT_EQ(TextOf(view->title_txt), L(title));
        EXPECT_TRUE(Chosen(button));
    }
    EXPECT_TRUE(Shown(view->informationNode_tr));
    EXPECT_FALSE(Shown(view->performanceNode_tr));
    EXPECT_FALSE(Shown(view->seasonNode_tr));
}

TEST_F(ProfileView, AddFriendSendsToastsAndCloses) {
    V* view = Show(Other());
    ASSERT_NE(view, nullptr);
    Settle();
    Tap(view->btnAddFriend_tr);
    // The add button sends its request under this id, with the shown role in fid. The toast comes
    // at once, without a reply.
    ASSERT_EQ(Sent(eMsgId::CMD_C2S_ROLE_GET_RECEIVE_FRIEND_REQUESTS), 1u);
    common::FriendRequest ask;
    ask.ParseFromString(Bodies(eMsgId::CMD_C2S_ROLE_GET_RECEIVE_FRIEND_REQUESTS)[0]);
    EXPECT_EQ(ask.fid(), "20518");
    EXPECT_TRUE(Toasted(L("FRIEND_tips_4")));
    Settle();
    EXPECT_EQ(Current(), nullptr) << "closed at the end of its animation";
}

TEST_F(ProfileView, ARemovedFriendLeavesTheListEvenWhenAlreadyGone) {
    role::FriendList f;
    f.set_role("20518");
    GameLobby::Instance().friendsList = {f};
    V* view = Show(Other());
    ASSERT_NE(view, nullptr);
    Settle();
    Tap(view->btnRemoveFriend_tr);
    ASSERT_EQ(Sent(eMsgId::CMD_C2S_ROLE_DELETE_FRIEND_REQ), 1u);
    // The handler looks for the role in a list that no longer has it; it must still toast, send
    // its messages and close.
    GameLobby::Instance().friendsList.clear();  // gone before the reply
    test::BusRecorder bus({eMsg::eRefreshLobbyFriendFunctionRedPoint, eMsg::eRefreshFriendListWhenDelete});
    common::FriendRequestStatus ok;
    ok.set_success(0);
    Reply(eMsgId::CMD_S2C_ROLE_DELETE_FRIEND_RETURN, ok);
    EXPECT_TRUE(Toasted("remove friend success"));
    // The order is part of the check: extras[1] belongs to the second message and has to hold a
    // std::string, or the cast throws. The assert keeps the index valid.
    ASSERT_EQ(bus.seen, (std::vector<eMsg>{eMsg::eRefreshLobbyFriendFunctionRedPoint,
                                           eMsg::eRefreshFriendListWhenDelete}));
    EXPECT_EQ(std::any_cast<std::string>(bus.extras[1]), "20518");
    Settle();
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(ProfileView, ARefusedRemovalToastsAndCloses) {
    role::FriendList f;
    f.set_role("20518");
    GameLobby::Instance().friendsList = {f};
    ASSERT_NE(Show(Other()), nullptr);
    // The reply is fed in without a tap, so the view handles it just by being shown. The value 3
    // counts as a refusal, and the friend stays in the list.
    common::FriendRequestStatus refused;
    refused.set_success(3);
    Reply(eMsgId::CMD_S2C_ROLE_DELETE_FRIEND_RETURN, refused);
    EXPECT_TRUE(Toasted("remove friend failed"));
    EXPECT_EQ(GameLobby::Instance().friendsList.size(), 1u);
    Settle();
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(ProfileView, BlockAsksThenSendsTheShownRoleAndTakesOnlyAnAddReply) {
    V* view = Show(Other());
    ASSERT_NE(view, nullptr);
    Settle();
    Tap(view->btnAddBlackList_tr);
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(BoxText(boxes[0], 0), L("LOBBY_TIPS_3"));
    EXPECT_EQ(BoxText(boxes[0], 1), L("LOBBY_TIPS_4"));
    EXPECT_EQ(BoxText(boxes[0], 3), L("SHARED_18"));
    EXPECT_FALSE(std::any_cast<UIManager::Action>(boxes[0].args.at(4))) << "the confirm button alone";
    PressSure(boxes[0]);
    ASSERT_EQ(Sent(eMsgId::CMD_C2S_ROLE_BLACKLIST_ADD), 1u);
    role::AddBlackList add;
    add.ParseFromString(Bodies(eMsgId::CMD_C2S_ROLE_BLACKLIST_ADD)[0]);
    EXPECT_EQ(add.role(), "20518");

    test::BusRecorder bus({eMsg::eRefreshBlackListWhenAdd});
    role::ResultBlackList result;
    result.set_targetrole("20518");
    struct Case {
        int32_t result;
        role::ResultBlackList::Otype type;
        bool added;
    };
    // The successful add comes last because it changes the black list. A failed add and a
    // successful removal have to leave both the list and the message count alone.
    const Case cases[] = {{-1, role::ResultBlackList::OptAdd, false}, {0, role::ResultBlackList::OptDel, false}, {0, role::ResultBlackList::OptAdd, true}};
    for (const Case& c : cases) {
        result.set_result(c.result);
        result.set_type(c.type);
        Reply(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, result);
        EXPECT_EQ(GameLobby::Instance().IsContainInBlackList("20518"), c.added) << c.type;
        EXPECT_EQ(bus.Count(eMsg::eRefreshBlackListWhenAdd), c.added ? 1 : 0);
    }
    EXPECT_TRUE(Toasted(L("LOBBY_7")));
    EXPECT_FALSE(view->mCanAddBlackList);
    EXPECT_EQ(Current(), view) << "the view stays open";
}

// Kept as written: a friend-status reply re-initialises whatever profile is shown, the own one too.
TEST_F(ProfileView, AFriendStatusReplyMakesEvenTheOwnProfileAFriends) {
    V* view = ShowOwn();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->BtnChangeArea_tr));
    common::FriendRequestStatus status;
    status.set_success(0);
    Reply(eMsgId::CMD_S2C_ROLE_RET_FRIEND_STATUS, status);
    EXPECT_TRUE(Shown(view->BtnChangeArea_tr)) << "only success 1 counts";
    status.set_success(1);
    // The view is set up again as for a friend, though the shown role is the player.
    Reply(eMsgId::CMD_S2C_ROLE_RET_FRIEND_STATUS, status);
    EXPECT_FALSE(Shown(view->BtnChangeArea_tr));
    EXPECT_TRUE(Shown(view->btnRemoveFriend_tr));
}

// Kept as written: the head-info refresh writes the own money into another player's profile, and is consumed.
TEST_F(ProfileView, AHeadRefreshWritesTheOwnMoneyIntoAnotherProfile) {
    V* view = Show(Other());
    ASSERT_NE(view, nullptr);
    // Registered after the view, so it sees what the profile lets through. A count of 0 shows that
    // the message stopped there.
    test::BusRecorder later({eMsg::eRefreshHeadInfo});
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshHeadInfo);
    EXPECT_EQ(TextOf(view->coins_txt), "1,284,500");
    EXPECT_EQ(TextOf(view->gems_txt), "2,450.75");
    EXPECT_EQ(later.Count(eMsg::eRefreshHeadInfo), 0) << "consumed by the profile";
}

TEST_F(ProfileView, TheSeasonRedPointOnlyOnTheOwnProfile) {
    GameLobby::Instance().mRedPointFreshs[eRedPointEnum::eSeasonRewards] = true;
    V* own = ShowOwn();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(Shown(own->tabSeasonRedPoint_tr));
    EXPECT_FALSE(Shown(own->tabInfoRedPoint_tr));
    GameLobby::Instance().mRedPointFreshs[eRedPointEnum::eSeasonRewards] = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshRedPoint);
    EXPECT_FALSE(Shown(own->tabSeasonRedPoint_tr));
    UI().CloseAll();
    // Set again so that the hidden dot on the other profile comes from whose profile it is and not
    // from the flag.
    GameLobby::Instance().mRedPointFreshs[eRedPointEnum::eSeasonRewards] = true;
    V* other = Show(Other());
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(Shown(other->tabSeasonRedPoint_tr));
}

TEST_F(ProfileView, TheBlacklistReplyIsTheProfilesWhileShownAndNobodysAfter) {
    ASSERT_NE(Show(Other()), nullptr);
    // Closing must also release the reply handler; a handler left behind would still add the role
    // to the list.
    UI().CloseAll();
    role::ResultBlackList result;
    result.set_result(0);
    result.set_targetrole("20518");
    result.set_type(role::ResultBlackList::OptAdd);
    Reply(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, result);
    EXPECT_FALSE(GameLobby::Instance().IsContainInBlackList("20518")) << "the released profile took its handler along";
}

// ---- the gates ----

struct ProfileGates : Scene {};

TEST_F(ProfileGates, OneRequestAtATimeAndShowingTheProfileReopens) {
    chatReopens = 0;
    RoleProfile::SetChatSendReopen([this] { ++chatReopens; });
    ASSERT_TRUE(RoleProfile::TakeAsk());
    GameLobby::Instance().AskRoleInfo("20518");
    ASSERT_EQ(Sent(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO), 1u);
    EXPECT_FALSE(RoleProfile::TakeAsk()) << "an unanswered request keeps the gate";
    LobbyViewCommon::OpenOwnProfile();
    EXPECT_EQ(Current(), nullptr) << "the own head waits behind the gate too";

    // One reply opens the two gates at different times: the ask gate when the view shows its data,
    // the chat rows when its opening animation has ended.
    role::RetRoleInfo reply;
    reply.mutable_baseinfo()->set_role("20518");
    reply.mutable_baseinfo()->mutable_headinfo()->set_name("Meera");
    Reply(eMsgId::CMD_S2C_ROLE_RET_ROLE_INFO, reply);
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(V::canBeAsk) << "showing its data reopens the gate";
    EXPECT_EQ(chatReopens, 0) << "the chat rows wait for the open animation";
    Settle();
    EXPECT_EQ(chatReopens, 1);
}

TEST_F(ProfileGates, ClosingBeforeTheOpenAnimationEndedReopensTheChatRows) {
    RoleProfile::SetChatSendReopen([this] { ++chatReopens; });
    V* view = Show(Other());
    ASSERT_NE(view, nullptr);
    // The opening animation is cut short here, so the close has to reopen the chat rows in its
    // place. The later frames must not do it a second time.
    view->OnClickClose();
    EXPECT_EQ(chatReopens, 1);
    Settle();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(chatReopens, 1) << "once";
}

TEST_F(ProfileGates, AReplyThatDoesNotReadReopensBoth) {
    RoleProfile::SetChatSendReopen([this] { ++chatReopens; });
    ASSERT_TRUE(RoleProfile::TakeAsk());
    // Both bytes have the varint continuation bit set, so the first field tag does not end and
    // parsing fails. No view opens, yet both gates must come back or the player could not ask
    // again.
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_RET_ROLE_INFO, std::string("\xff\xff", 2)));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(V::canBeAsk);
    EXPECT_EQ(chatReopens, 1);
}

// Kept as written: the confirm compares with the area the rows were built with, so A -> B -> A sends nothing.
struct AreaChooser : Scene {
    V* OpenChooser() {
        V* view = ShowOwn();
        if (!view) return nullptr;
        Settle();
        Tap(view->BtnChangeArea_tr);
        Frame();  // the rows' layout
        return view;
    }
    // Null when the content is not built or has no such row, so a test that taps a row has to use
    // an id from 0 to 4.
    engine::GameObject* Row(V* view, int id) const {
        return view->AreaContent_tr ? view->AreaContent_tr->Find("area_" + std::to_string(id)) : nullptr;
    }
    void Answer(int32_t packed) {
        role::AreaChangeS2C answer;
        answer.set_area(packed);
        Reply(eMsgId::CMD_S2C_ROLE_COMFIRM_AREA_CHANGE, answer);
    }
};

TEST_F(AreaChooser, AnOwnAreaWithoutARowConfirmsNothing) {
    V* view = OpenChooser();  // area 12: the content has rows 0 to 4
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->chooseAreaNode_tr));
    EXPECT_FALSE(Shown(view->ViewNode_tr));
    ASSERT_EQ(view->AreaContent_tr->children().size(), 5u);
    // Area 12 has no row, so nothing is preselected and the confirm button has no choice to send.
    // It goes straight back to the profile.
    EXPECT_EQ(view->_curChooseAreaItem, nullptr);
    Tap(view->btnConfirmArea_tr);
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE), 0u);
    EXPECT_FALSE(Shown(view->chooseAreaNode_tr));
    EXPECT_TRUE(Shown(view->ViewNode_tr));
}

TEST_F(AreaChooser, ChoosingAreaThreeSendsThePackedValueAndTheReplyStoresIt) {
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    Tap(Row(view, 3));
    EXPECT_EQ(view->_curChooseAreaItem, Row(view, 3));
    EXPECT_TRUE(Shown(Row(view, 3)->Find("chooseBg")));
    Tap(view->btnConfirmArea_tr);
    // 08 is the tag of field 1 as a varint and 43 is 67: area 3 with gender 1 in bit 6, 64 + 3.
    // The gender of the old value 76 is carried over.
    ASSERT_EQ(Bodies(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE), (std::vector<std::string>{std::string("\x08\x43", 2)}));
    Tap(view->btnConfirmArea_tr);
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE), 1u) << "blocked until the reply";
    EXPECT_TRUE(Shown(view->chooseAreaNode_tr)) << "the panel waits for the reply";
    Answer(67);
    EXPECT_EQ(GameLobby::Instance().Player()->area(), 67);
    EXPECT_FALSE(Shown(view->chooseAreaNode_tr));
    EXPECT_EQ(view->_initChooseAreaId, 12) << "the built-with area stays";
}

TEST_F(AreaChooser, ANoneReplyUnblocksAndChangesNothing) {
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    Tap(Row(view, 1));
    Tap(view->btnConfirmArea_tr);
    // -1 is the reply that names no area. The stored value stays 76, the chooser closes, and the
    // next confirm is allowed again.
    Answer(-1);
    EXPECT_EQ(GameLobby::Instance().Player()->area(), 76);
    EXPECT_TRUE(view->_canBeAsk);
    EXPECT_FALSE(Shown(view->chooseAreaNode_tr));
}

TEST_F(AreaChooser, AtoBtoASendsNothingTheSecondTime) {
    GameLobby::Instance().Player()->set_area(0x42);  // area 2, gender 1
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->_curChooseAreaItem, Row(view, 2));
    Tap(Row(view, 4));
    Tap(view->btnConfirmArea_tr);
    Answer(0x44);
    Tap(view->BtnChangeArea_tr);
    Frame();
    // The player now has area 4, but the rows were built with area 2, so this choice counts as no
    // change and the count stays at 1.
    Tap(Row(view, 2));
    Tap(view->btnConfirmArea_tr);
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE), 1u);
    EXPECT_FALSE(Shown(view->chooseAreaNode_tr));
}

TEST_F(AreaChooser, AReplyNamingAnAreaWithoutARowClearsTheChoice) {
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    Tap(Row(view, 1));
    Tap(view->btnConfirmArea_tr);
    // Area 9 with gender 1, 0x49 or 73. There is no row for 9, so the mark on row 1 goes and the
    // picture is left without a sprite.
    Answer(0x40 | 9);
    EXPECT_EQ(GameLobby::Instance().Player()->area(), 0x49) << "the packed value is stored";
    EXPECT_EQ(view->_curChooseAreaItem, nullptr);
    EXPECT_FALSE(Shown(Row(view, 1)->Find("chooseBg")));
    ASSERT_NE(view->curChooseArea_img, nullptr);
    EXPECT_EQ(view->curChooseArea_img->sprite(), nullptr);
}

TEST_F(AreaChooser, TheBackKeyClosesAChooserBeforeTheView) {
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    // Two presses: the first closes the chooser and keeps the view, the second closes the view.
    view->BackBefore();
    EXPECT_FALSE(Shown(view->chooseAreaNode_tr));
    EXPECT_TRUE(Shown(view->ViewNode_tr));
    EXPECT_EQ(Current(), view);
    Tap(view->lvStar_tr);
    view->BackBefore();  // the level tips do not count
    Settle();
    EXPECT_EQ(Current(), nullptr);
}

struct HeadChooser : Scene {
    V* OpenChooser() {
        V* view = ShowOwn();
        if (!view) return nullptr;
        Settle();
        Tap(view->head_img);
        Frame();  // the rows' layout
        return view;
    }
    static std::vector<HeadIconItem*> Rows(V* view) {
        std::vector<HeadIconItem*> out;
        for (auto& r : view->headIconItems) out.push_back(r.Get());
        return out;
    }
    // -1 stands for no selection, as no row compares equal to an empty choice.
    static int Selected(V* view) {
        HeadIconItem* chosen = view->_curChooseHeadItem.Get();
        auto rows = Rows(view);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == chosen) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(HeadChooser, ElevenRowsForTenHeadsThePlatformRowFirst) {
    // Edited before opening, since the rows are built from this count: ten heads and one platform
    // row. Row 0 holds 101 and row n holds head n - 1, which puts head 4 in row 5.
    values->edits["NUM_HEAD_IMG"] = 10;
    GameLobby::Instance().Player()->mutable_headinfo()->set_icon(4);
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->chooseHeadIcon_tr));
    auto rows = Rows(view);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0]->_iconId, 101) << "a guest's platform head";
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(rows[i]->_iconId, i - 1);
    EXPECT_EQ(Selected(view), 5) << "built-in head 4";
    EXPECT_TRUE(Shown(rows[5]->chooseImg));
    EXPECT_FALSE(Shown(rows[5]->normalBg));
}

TEST_F(HeadChooser, AGuestsHead101IsRowZeroAndConfirmingSendsGenderAndHead) {
    GameLobby::Instance().Player()->mutable_headinfo()->set_icon(101);
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Selected(view), 0);
    EXPECT_EQ(view->_curGender, eGenderEnum::eGirl) << "packed 76 holds gender 1";
    Tap(view->btnGenderBoy_tr);
    Tap(view->btnChooseGender_tr);
    // Boy is gender 0, so the packed value goes from 76 to 12, sent as 08 0c. The head goes out
    // separately as text: 0a is field 1 with a length, 03 the length, then 101. The literal is
    // split because the digits would otherwise be read as part of the hex escape.
    EXPECT_EQ(Bodies(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE), (std::vector<std::string>{std::string("\x08\x0c", 2)}));
    EXPECT_EQ(Bodies(eMsgId::CMD_C2S_ROLE_SET_PLAYER_INFO), (std::vector<std::string>{std::string("\x0a\x03" "101", 5)}));
}

TEST_F(HeadChooser, AGoogleAddressOtherThanTheSavedOneSelectsNothing) {
    // The own address matches neither the saved one in row 0 nor a built-in head, so no row is
    // chosen. Confirming then sends the area message and no head.
    UseLogin(eLoginType::eGoogle);
    PlayerInfoUtil::SetAvataURL("https://pics.example/saved.png");
    GameLobby::Instance().Player()->mutable_headinfo()->set_avator("https://pics.example/other.png");
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Selected(view), -1);
    EXPECT_TRUE(Rows(view)[0]->IsUrl());
    EXPECT_EQ(Rows(view)[0]->GetHeadId(), "https://pics.example/saved.png");
    Tap(view->btnChooseGender_tr);
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_ROLE_COMFIRM_AREA_CHANGE), 1u);
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_ROLE_SET_PLAYER_INFO), 0u) << "only the area message";

    // A click on the address row, then the server's answer: the own head takes the address.
    Tap(Rows(view)[0]->gameObject());
    Tap(view->btnChooseGender_tr);
    ASSERT_EQ(Sent(eMsgId::CMD_C2S_ROLE_SET_PLAYER_INFO), 1u);
    test::BusRecorder bus({eMsg::eRefreshHeadInfo});
    // The answer has no body, so the new address comes from the choice made on the client and not
    // from the server.
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_SET_PLAYER_INFO, std::string()));
    EXPECT_EQ(GameLobby::Instance().Player()->headinfo().avator(), "https://pics.example/saved.png");
    engine::Settings::DeleteKey(PlayerInfoUtil::avataUrl);
}

TEST_F(HeadChooser, ABuiltInHeadReplacesAnAddress) {
    GameLobby::Instance().Player()->mutable_headinfo()->set_avator("https://pics.example/other.png");
    V* view = OpenChooser();
    ASSERT_NE(view, nullptr);
    // Row 3 is built-in head 2. After the answer the address has to be empty too, as the picture
    // would otherwise have two sources.
    Tap(Rows(view)[3]->gameObject());
    EXPECT_EQ(Selected(view), 3);
    Tap(view->btnChooseGender_tr);
    NetMgr::Instance().HandleMsg(test::Received(eMsgId::CMD_S2C_ROLE_SET_PLAYER_INFO, std::string()));
    EXPECT_EQ(GameLobby::Instance().Player()->headinfo().icon(), 2);
    EXPECT_EQ(GameLobby::Instance().Player()->headinfo().avator(), "");
}

TEST_F(HeadChooser, OnlyOnTheOwnProfile) {
    V* view = Show(Other());
    ASSERT_NE(view, nullptr);
    Settle();
    test::LogCapture log;
    // The tap on another player's head must not even build the rows.
    Tap(view->head_img);
    EXPECT_FALSE(Shown(view->chooseHeadIcon_tr));
    EXPECT_TRUE(view->headIconItems.empty());
}

}  // namespace
}  // namespace poke
