/*
 * Opens the friends window in a test scene, feeds it server replies through Deliver and local
 * messages through MsgMgr, and checks the rows, notes, sounds, toasts and requests that follow.
 * The lists in GameLobby are shared with the window: the blocked roles decide what an opening asks
 * for, and the friends supply the heads of newly blocked players. A reply has to come while the
 * window is shown, because hiding it drops its handlers. Where a test checks that a row object is
 * gone, it runs a Frame first, since the window's own lists empty sooner than the screen does.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/core/role/LevelFormula.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/social/views/blackListItem.h"
#include "client/social/views/normalRankItem.h"
#include "client/ui/StackUIManager.h"
#include "engine/device/FacebookAppRequest.h"
#include "tests/social/friends/FriendsScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

struct FriendsWindow : test::FriendsScene {
    // The name is the role with a "t" before it, so a row that shows the role id in place of the
    // head's name fails its check.
    static role::TopList Top(const std::string& role, int64_t gold, int32_t exp = 0) {
        role::TopList t;
        t.set_role(role);
        t.set_gold(gold);
        t.set_exp(exp);
        t.mutable_headinfo()->set_name("t" + role);
        return t;
    }
    // Level and gold go into the head itself, with no experience anywhere. A row built from this
    // must show 7 and 2.5M straight from the head.
    static role::BlackListItemInfo Blocked(const std::string& role) {
        role::BlackListItemInfo b;
        b.set_role(role);
        b.mutable_headinfo()->set_name("b" + role);
        b.mutable_headinfo()->set_level(7);
        b.mutable_headinfo()->set_gold(2500000);
        return b;
    }
    // A result of 0 means success, so the default makes a successful answer. The tests pass -1 for
    // a failure, which must leave the rows as they are.
    static role::ResultBlackList Result(const std::string& role, role::ResultBlackList::Otype type, int32_t result = 0) {
        role::ResultBlackList r;
        r.set_result(result);
        r.set_targetrole(role);
        r.set_type(type);
        return r;
    }
    // An empty vector still delivers a reply, only without records. That differs from no reply at
    // all: it is what brings up the no-friends note.
    void Friends(const std::vector<role::FriendList>& records) {
        role::RetFriendRanking ranking;
        for (const auto& r : records) *ranking.add_data() = r;
        Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_RANKING, ranking);
    }
    void BlackList(const std::vector<std::string>& roles) {
        role::BlackLists list;
        for (const auto& r : roles) *list.add_players() = Blocked(r);
        Deliver(eMsgId::CMD_S2C_ROLE_BLACKDETAIL_INFO, list);
    }
    // A handle whose row is destroyed gives "<gone>" instead of being dereferenced. A list that
    // keeps a dead handle then fails the comparison with a readable message and does not crash the
    // test.
    static std::vector<std::string> BlockedRoles(const friends_view* view) {
        std::vector<std::string> out;
        for (const auto& h : view->_blackListItemList) out.push_back(h.Get() ? h.Get()->roleId : "<gone>");
        return out;
    }
};

TEST_F(FriendsWindow, EachOpeningAsksTheRankingsInOrderAndTheBlacklistOnlyWhenSomeoneIsBlocked) {
    struct Case {
        std::vector<std::string> blocked;
        std::vector<eMsgId> sent;
        bool note;
    };
    // With nobody blocked the window sends three requests and shows the empty note. With "x"
    // blocked the blacklist request comes first, ahead of the same three, and the note stays
    // hidden although no reply has arrived yet.
    const std::vector<Case> cases = {
        {{}, {eMsgId::CMD_C2S_ROLE_GET_TOP_TWENTY_FIVE, eMsgId::CMD_C2S_ROLE_GET_TOP_TODAY,
              eMsgId::CMD_C2S_ROLE_GET_FRIEND_RANKING}, true},
        {{"x"}, {eMsgId::CMD_C2S_ROLE_BLACKDETAIL_INFO, eMsgId::CMD_C2S_ROLE_GET_TOP_TWENTY_FIVE,
                 eMsgId::CMD_C2S_ROLE_GET_TOP_TODAY, eMsgId::CMD_C2S_ROLE_GET_FRIEND_RANKING}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked.size());
        GameLobby::Instance().mBlackList = c.blocked;
        // SentIds is compared as a whole, so requests left from the previous opening would break
        // the second case.
        web->sent.clear();
        friends_view* view = OpenFriends();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(SentIds(), c.sent);
        if (!c.blocked.empty()) {
            // The request carries the player's own role, 10042, and not the blocked one. The guard
            // keeps index 0 from being read when nothing was sent.
            EXPECT_EQ(SentOf<role::GetBlackList>(eMsgId::CMD_C2S_ROLE_BLACKDETAIL_INFO)[0].role(), "10042");
        }
        EXPECT_EQ(Shown(view->noBlackListItem_tr), c.note);
        EXPECT_EQ(view->_curTab, friends_view::eTop25);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(view->ViewNode_tr)->anchoredPosition.y, friends_view::initPos_y);
        view->OnClickClose();
        EXPECT_EQ(sounds.back(), friends_view::kCloseSound);
        // The window is still going through its close when OnClickClose returns. Without this wait
        // the cache check would come too early, and the second case could meet the first window.
        Run(0.6);
        EXPECT_EQ(UI().CachedView(friends_view::kName), nullptr) << "closing releases the window";
    }
}

TEST_F(FriendsWindow, TabsShowTheirPageAndLookAndTheCurrentTabDoesNothing) {
    bareViews.insert("share_view");
    UIManager::RegisterView<Neighbour>("share_view");
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    sounds.clear();
    // The window opens on eTop25, so the order starts with another tab and ends on eTop25. Each of
    // the four taps is therefore a real change, which is why exactly four button sounds are
    // expected below.
    for (auto tab : {friends_view::eBestOfDay, friends_view::eMyFriends, friends_view::eBlackList, friends_view::eTop25}) {
        Tap(view->tabButtons_tr[tab]);
        EXPECT_EQ(view->_curTab, tab);
        // The tab values double as indexes into pages_tr and tabSelected_tr. Changing the enum's
        // order means changing both arrays with it.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Shown(view->pages_tr[i]), i == tab) << tab << " page " << i;
            EXPECT_EQ(Shown(view->tabSelected_tr[i]), i == tab) << tab << " look " << i;
        }
    }
    EXPECT_EQ(sounds, std::vector<int>(4, friends_view::kButtonSound));
    // Calls the handler directly with the tab that is already current; the selection has to stay
    // put.
    view->OnClickTab(friends_view::eTop25);
    EXPECT_EQ(view->_curTab, friends_view::eTop25);
    // The add-friends button opens the share window.
    opened.clear();
    Tap(view->btnAddFriend_tr);
    EXPECT_EQ(OpenedNames(), std::vector<std::string>{"share_view"});
}

TEST_F(FriendsWindow, RankRowsShowPlaceStripeLevelAndTheAmountInThousandths) {
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    role::TopTwentyFiveRsp top;
    *top.add_data() = Top("a", 123456, 30);
    *top.add_data() = Top("b", 5);
    *top.add_data() = Top("c", 2500000000);  // narrowed to 32 bits as the reader takes it
    Deliver(eMsgId::CMD_S2C_ROLE_RET_TOP_TWENTY_FIVE, top);
    ASSERT_EQ(view->top25RankItemList.size(), 3u);
    normalRankItem* first = view->top25RankItemList[0].Get();
    EXPECT_EQ(Text(first->rank_txt), "1");
    // Gold is shown in thousandths and cut, not rounded: 123456 gives 123.456 and then 123.45,
    // where rounding would give 123.46.
    EXPECT_EQ(Text(first->coin_txt), "123.45");
    // The level comes from the experience of 30 set on the record, as Top puts no level in the
    // head.
    EXPECT_EQ(Text(first->lv_txt), "3");
    EXPECT_EQ(Text(first->name_txt), "ta");
    EXPECT_EQ(first->roleId, "a");
    // Stripes go by index: row 0 has none and row 1 has one.
    EXPECT_FALSE(Shown(first->interval_img));
    EXPECT_TRUE(Shown(view->top25RankItemList[1].Get()->interval_img));
    // The smallest amounts show the cut as well: 5 is 0.005, which becomes 0.00 and not 0.01.
    EXPECT_EQ(Text(view->top25RankItemList[1].Get()->coin_txt), "0.00");
    EXPECT_EQ(Text(view->top25RankItemList[2].Get()->rank_txt), "3");
    // A second reply replaces the rows; the daily rows go under their own page.
    Deliver(eMsgId::CMD_S2C_ROLE_RET_TOP_TWENTY_FIVE, top);
    // Three and not six: the rows of the first reply are dropped from the list before the new ones
    // are added.
    EXPECT_EQ(view->top25RankItemList.size(), 3u);
    role::RetTopToday today;
    today.set_times(0);
    *today.add_data() = Top("d", 1000);
    Deliver(eMsgId::CMD_S2C_ROLE_RET_TOP_TODAY, today);
    ASSERT_EQ(view->dailyRankItemList.size(), 1u);
    EXPECT_EQ(view->dailyRankItemList[0].Get()->gameObject()->parent(), view->bestOfDay_Content_tr);
    // A rank head asks for the profile through the same gate.
    Click(first->head_img);
    Click(view->dailyRankItemList[0].Get()->head_img);
    const auto asks = SentOf<role::GetRoleInfo>(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO);
    // Two heads are clicked back to back, but one request goes out, for "a". The click on the
    // daily row is held back because both pages share the gate.
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].role(), "a");
}

TEST_F(FriendsWindow, TheDailyCountdownStepsOncePerSecond) {
    // 3723 is 1 hour, 2 minutes and 3 seconds. The next value, 360000, is 100 hours: hours neither
    // wrap at a day nor get cut to two digits.
    EXPECT_EQ(friends_view::FormatTime(3723), "01:02:03");
    EXPECT_EQ(friends_view::FormatTime(360000), "100:00:00");
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    role::RetTopToday today;
    today.set_times(0);
    Deliver(eMsgId::CMD_S2C_ROLE_RET_TOP_TODAY, today);
    // Long enough for one step, so a countdown that went below zero would show here.
    Run(1.1);
    EXPECT_EQ(Text(view->time_txt), "00:00:00");
    today.set_times(3725);
    Deliver(eMsgId::CMD_S2C_ROLE_RET_TOP_TODAY, today);
    // No step is due after 0.9 s. The time run before this reply must not count either: a leftover
    // 0.1 s would make a full second and step too early.
    Run(0.9);
    EXPECT_EQ(view->mSurplusTime, 3725);
    // Now 1.1 s have passed since the reply, so one step is taken, from 3725 to 3724.
    Run(0.2);
    EXPECT_EQ(view->mSurplusTime, 3724);
    view->OnClickTab(friends_view::eBestOfDay);
    // 3724 is 1 hour, 2 minutes and 4 seconds, so the page shows the value after the step and not
    // the one delivered.
    EXPECT_EQ(Text(view->time_txt), "01:02:04");
}

TEST_F(FriendsWindow, RemovingTheLastFriendTakesTheOwnRowAndShowsTheNote) {
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    Friends({});
    EXPECT_TRUE(view->noFriendsNode_tr->activeSelf()) << "a reply without friends shows the note";
    // The own record sits in the middle on purpose: rows from a reply keep the order of the
    // records, and the own row is not moved to the top.
    Friends({Friend("a"), Own(), Friend("b")});
    EXPECT_FALSE(view->noFriendsNode_tr->activeSelf());
    EXPECT_EQ(Roles(view->friendsItemList), (std::vector<std::string>{"a", "10042", "b"}));
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshFriendListWhenDelete, std::any(std::string("a")));
    EXPECT_EQ(Roles(view->friendsItemList), (std::vector<std::string>{"10042", "b"}));
    {
        // The capture lives in its own block, so it covers just the removal of a role that has no
        // row. Such a removal is logged as an error with the role and leaves the other rows alone.
        test::LogCapture log;
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshFriendListWhenDelete, std::any(std::string("nobody")));
        EXPECT_TRUE(log.Has(engine::LogType::Error, "nobody"));
    }
    EXPECT_EQ(view->friendsItemList.size(), 2u);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshFriendListWhenDelete, std::any(std::string("b")));
    // One message takes the list from two rows to none: with "b" gone only the own row is left,
    // and it is not kept without friends.
    EXPECT_TRUE(view->friendsItemList.empty());
    // The list is empty at once, while the row objects are looked for under the content only after
    // a frame has passed.
    Frame();
    EXPECT_TRUE(RolesOnScreen(view->friendsContent_tr).empty());
    EXPECT_TRUE(view->noFriendsNode_tr->activeSelf());
}

TEST_F(FriendsWindow, AFirstFriendBringsTheOwnRowOnTopUnlessOnlineWithMoreGold) {
    struct Case {
        const char* what;
        int32_t online;
        int64_t gold;
        std::vector<std::string> order;
    };
    // An online value of 0 means online and 1 means offline. The friend goes above the own row
    // only when both conditions hold: 99999999 gold does not help an offline friend, and being
    // online does not help one with 5 gold.
    const std::vector<Case> cases = {
        {"offline", 1, 99999999, {"10042", "f"}},
        {"online with less gold", 0, 5, {"10042", "f"}},
        {"online with more gold", 0, 99999999, {"f", "10042"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        friends_view* view = OpenFriends();
        ASSERT_NE(view, nullptr);
        // The empty reply leaves the window with no rows at all, not even the own one, so the next
        // message really adds a first friend.
        Friends({});
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshFriendListWhenAdd, std::any(Friend("f", c.online, c.gold)));
        EXPECT_EQ(RolesOnScreen(view->friendsContent_tr), c.order);
        EXPECT_FALSE(view->noFriendsNode_tr->activeSelf());
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshFriendListWhenAdd, std::any(Friend("g")));
        // Three rows are "f", "g" and the own one. A second own row would make it four.
        EXPECT_EQ(view->friendsItemList.size(), 3u) << "the own row comes once";
        // An online change reaches its row.
        role::RetFriendOnLine state;
        state.set_role("f");
        // Each case flips the friend's state: the offline one comes online and the online ones go
        // offline.
        state.set_success(c.online != 0);
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshOnlineAndOutLine, std::any(state));
        // Index 0 is the friend even where the own row stands above it on screen, so the list's
        // order is not the display order. Going offline is stored as -1, unlike the 1 used in the
        // first case.
        EXPECT_EQ(view->friendsItemList[0].Get()->mCurFriendData.isonline(), c.online != 0 ? 0 : -1);
        // Closing here gives the next case a new window, without this one's rows.
        UI().CloseView(friends_view::kName);
        Frame();
    }
}

TEST_F(FriendsWindow, GiftResultsHideTheGiftAndTellThePlayerByLoginType) {
    struct Case {
        const char* what;
        int32_t login;
        int32_t from;
        const char* toast;
        bool box;
    };
    // The login type decides first: type 1 gets the toast even for a friend whose origin is 2. For
    // login type 2 the friend's origin matters: 2 opens the box and 0 gives the toast. Types 0 and
    // 3 get neither, though the gift is still marked as sent.
    const std::vector<Case> cases = {
        {"Google", 1, 2, "FRIEND_10", false},
        {"Facebook, a friend from Facebook", 2, 2, nullptr, true},
        {"Facebook, a friend made here", 2, 0, "FRIEND_10", false},
        {"guest", 0, 2, nullptr, false},
        {"Apple", 3, 2, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tips and opened views outlive a case, and the counts below would include those of the
        // case before.
        TipsMessage::Instance().ClearTips();
        opened.clear();
        login->type = c.login;
        role::FriendList f = Friend("f");
        f.set_from(c.from);
        // The lobby's list gets the same record as the window's reply, origin included, so both
        // places agree on where the friend comes from.
        GameLobby::Instance().friendsList = {f};
        friends_view* view = OpenFriends();
        ASSERT_NE(view, nullptr);
        Friends({f, Friend("g")});
        role::RetFriendGift gift;
        // Zero is the success value here, despite the field's name.
        gift.set_success(0);
        gift.set_frole("f");
        Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_GIFT, gift);
        EXPECT_FALSE(Shown(view->friendsItemList[0].Get()->btnSendGold));
        // The second friend is there to show that a result touches only the row of the role it
        // names.
        EXPECT_TRUE(Shown(view->friendsItemList[1].Get()->btnSendGold));
        EXPECT_TRUE(view->friendsItemData[0].issend());
        // A null toast in the table stands for no tip at all, so the queue must then be empty and
        // not merely lack a certain text.
        EXPECT_EQ(TipsMessage::Instance().Queue().size(), c.toast ? 1u : 0u);
        if (c.toast) {
            EXPECT_TRUE(Toasted(Localization::GetStr(c.toast)));
        }
        ASSERT_EQ(Boxes().size(), c.box ? 1u : 0u);
        if (c.box) {
            const auto box = Boxes()[0];
            EXPECT_EQ(BoxText(box, 0), Localization::GetStr("SHARED_22"));
            EXPECT_EQ(BoxText(box, 1), Localization::GetStr("FRIEND_9"));
            EXPECT_EQ(BoxText(box, 3), Localization::GetStr("CHAT_3"));
            EXPECT_EQ(BoxText(box, 5), Localization::GetStr("SHARED_3"));
            // Argument 4 is the cancel action. It runs before the confirm on the same box, so a
            // request found afterwards can come only from the confirm.
            std::any_cast<UIManager::Action>(box.args.at(4))();
            EXPECT_TRUE(engine::FacebookAppRequest::Sent().empty()) << "cancel does nothing";
            PressSure(box);
            const auto sent = engine::FacebookAppRequest::Sent();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].message, CompositeFormat(Localization::GetStr("EMAIL_grab_2"), {"Priya Sharma", "1000"}));
            // The recipient is the friend's account, "acc-f", and not the role id "f" that the
            // game server uses.
            EXPECT_EQ(sent[0].recipients, std::vector<std::string>{"acc-f"});
            EXPECT_EQ(sent[0].data, "");
            EXPECT_EQ(sent[0].title, "");
        }
        UI().CloseView(friends_view::kName);
        Frame();
    }
}

TEST_F(FriendsWindow, AFailedGiftOrAGiftToSomeoneWithoutARowChangesNoRow) {
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    Friends({Friend("f")});
    role::RetFriendGift gift;
    // A value other than 0 is a failure: the gift button stays, the record is not marked as sent
    // and no tip is queued.
    gift.set_success(3);
    gift.set_frole("f");
    Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_GIFT, gift);
    EXPECT_TRUE(Shown(view->friendsItemList[0].Get()->btnSendGold));
    EXPECT_FALSE(view->friendsItemData[0].issend());
    EXPECT_TRUE(TipsMessage::Instance().Queue().empty());
    // The capture starts after the failed gift, so the error it finds belongs to the successful
    // gift for a role without a row.
    test::LogCapture log;
    gift.set_success(0);
    gift.set_frole("stranger");
    Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_GIFT, gift);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "stranger")) << "the row ids are logged";
    EXPECT_TRUE(Shown(view->friendsItemList[0].Get()->btnSendGold));
}

TEST_F(FriendsWindow, UnblockingTheMiddleOfThreeLeavesTwoRowsStripedAgain) {
    GameLobby::Instance().mBlackList = {"a", "b", "c"};
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    BlackList({"a", "b", "c"});
    ASSERT_EQ(BlockedRoles(view), (std::vector<std::string>{"a", "b", "c"}));
    // Index 1 is used for its stripe: after the removal "c" moves up into this place and has to
    // take the stripe over.
    blackListItem* middle = view->_blackListItemList[1].Get();
    EXPECT_EQ(Text(middle->lv_txt), "7") << "the head's level, not one from experience";
    EXPECT_EQ(Text(middle->coin_txt), "2.5M");
    EXPECT_TRUE(Shown(middle->interval_img));
    Click(middle->btnRemove);
    // The click only sends the request. The rows stay until the server's result arrives, as the
    // next two deliveries show.
    const auto removes = SentOf<role::RemoveBlackList>(eMsgId::CMD_C2S_ROLE_BLACKLIST_REMOVE);
    ASSERT_EQ(removes.size(), 1u);
    EXPECT_EQ(removes[0].role(), "b");
    Deliver(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, Result("b", role::ResultBlackList::OptDel, -1));
    EXPECT_EQ(BlockedRoles(view).size(), 3u) << "a failure keeps the rows";
    Deliver(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, Result("b", role::ResultBlackList::OptDel));
    // A success updates three things together: the window's rows, the lobby's list of blocked
    // roles and the toast.
    EXPECT_EQ(BlockedRoles(view), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(Toasted(Localization::GetStr("LOBBY_8")));
    EXPECT_EQ(GameLobby::Instance().mBlackList, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(Shown(view->_blackListItemList[0].Get()->interval_img));
    // "c" was at index 2 without a stripe and is now at index 1 with one, so the stripes are
    // worked out anew after a removal.
    EXPECT_TRUE(Shown(view->_blackListItemList[1].Get()->interval_img));
    EXPECT_FALSE(view->noBlackListItem_tr->activeSelf());
    // The note must wait for the last row: it was still hidden with two left and shows once both
    // are gone.
    for (const char* role : {"a", "c"})
        Deliver(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, Result(role, role::ResultBlackList::OptDel));
    EXPECT_TRUE(view->noBlackListItem_tr->activeSelf());
}

TEST_F(FriendsWindow, ABlockOfSomeoneWhoIsNoFriendGetsAnEmptyHeadAndAFriendTheirs) {
    role::FriendList f = Friend("f", 0, 5, "Rohan");
    f.mutable_headinfo()->set_level(12);
    // "f" is a known friend of the lobby and "stranger" is not, which decides where the head of a
    // new blacklist row comes from.
    GameLobby::Instance().friendsList = {f};
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    // One block arrives as a server result and the next ones as bus messages; both ways have to
    // make a row.
    Deliver(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, Result("f", role::ResultBlackList::OptAdd));
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshBlackListWhenAdd, std::any(Result("stranger", role::ResultBlackList::OptAdd)));
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshBlackListWhenAdd,
                               std::any(Result("failed", role::ResultBlackList::OptAdd, -1)));
    // The result of -1 adds nothing, so "failed" is absent.
    ASSERT_EQ(BlockedRoles(view), (std::vector<std::string>{"f", "stranger"}));
    blackListItem* known = view->_blackListItemList[0].Get();
    EXPECT_EQ(Text(known->name_txt), "Rohan");
    EXPECT_EQ(Text(known->lv_txt), "12");
    blackListItem* stranger = view->_blackListItemList[1].Get();
    // Without a friend record the role id stands in for the name, while level, gold and icon are
    // zero.
    EXPECT_EQ(Text(stranger->name_txt), "stranger");
    EXPECT_EQ(Text(stranger->lv_txt), "0");
    EXPECT_EQ(Text(stranger->coin_txt), "0");
    EXPECT_EQ(stranger->mPlayerData.headinfo().icon(), 0);
    EXPECT_TRUE(Shown(stranger->interval_img));
    EXPECT_FALSE(view->noBlackListItem_tr->activeSelf());

    // A friend whose head carries no level or gold (they travel beside it) shows the friend record's.
    role::FriendList g = Friend("g", 0, 2500, "Meera");
    g.set_exp(5000);
    GameLobby::Instance().friendsList.push_back(g);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshBlackListWhenAdd, std::any(Result("g", role::ResultBlackList::OptAdd)));
    ASSERT_EQ(BlockedRoles(view), (std::vector<std::string>{"f", "stranger", "g"}));
    blackListItem* bare = view->_blackListItemList[2].Get();
    // The head's level is empty here, so the row has to work it out from the experience of 5000.
    EXPECT_EQ(Text(bare->lv_txt), std::to_string(LevelFormula::Instance().TranslateExp2Lv(5000)));
    // Keeps the line above honest: if the formula gave 0, a row that ignored the experience would
    // pass too.
    EXPECT_NE(Text(bare->lv_txt), "0");
    EXPECT_EQ(bare->mPlayerData.headinfo().gold(), 2500);
}

// A profile over the window: takes the unblock result while it stands (single
// registration) and lets it go at its release, as the profile view does.
struct ProfileStandIn : UIBase {
    bool IsFullScreenView() override { return false; }
    ViewType GetViewType() override { return ViewType::Pop; }
    void OnShow(const ViewArgs& objs) override {
        UIBase::OnShow(objs);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT,
                                        NetHandler(this, "profile", [](S2CMsgData) { ++results; }), true);
    }
    void OnRelease() override {
        // The key has to match the registration, the same object and the same "profile" text, or
        // the handler would stay behind with a pointer to a released view.
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, NetHandleKey{this, "profile"});
        UIBase::OnRelease();
    }
    // Static, so the count can still be read after the view is released. For the same reason the
    // test sets it to zero first.
    static inline int results = 0;
};

TEST_F(FriendsWindow, AfterAProfileOverTheWindowClosesAnUnblockStillReachesIt) {
    bareViews.insert(friends_view::kProfileView);
    UIManager::RegisterView<ProfileStandIn>(friends_view::kProfileView);
    ProfileStandIn::results = 0;
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    // The returned value names this one opening and is passed back to CloseView later.
    auto profile = UI().OpenView(friends_view::kProfileView);
    ASSERT_TRUE(profile);
    // A block in the profile: its result goes to the profile, its bus message makes the row at once.
    Deliver(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, Result("p", role::ResultBlackList::OptAdd));
    EXPECT_EQ(ProfileStandIn::results, 1);
    GameLobby::Instance().AddBlackList("p");
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshBlackListWhenAdd, std::any(Result("p", role::ResultBlackList::OptAdd)));
    ASSERT_EQ(BlockedRoles(view), std::vector<std::string>{"p"});
    UI().CloseView(friends_view::kProfileView, *profile);
    // The profile lets go of its handler in its release, which has to be done before the unblock
    // result is delivered.
    Frame();
    Click(view->_blackListItemList[0].Get()->btnRemove);
    Deliver(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, Result("p", role::ResultBlackList::OptDel));
    // Still 1: the second result went past the closed profile to the window, which then removed
    // the row and the lobby's entry.
    EXPECT_EQ(ProfileStandIn::results, 1);
    EXPECT_TRUE(BlockedRoles(view).empty());
    EXPECT_TRUE(GameLobby::Instance().mBlackList.empty());
    EXPECT_TRUE(view->noBlackListItem_tr->activeSelf());
    // Hidden, the window takes nothing and leaves no action behind.
    UI().CloseView(friends_view::kName);
    Frame();
    auto again = UI().OpenView(friends_view::kProfileView);
    ASSERT_TRUE(again);
    UI().CloseView(friends_view::kProfileView, *again);
    // Both views are closed by now. A handler kept by either would be run by this delivery on a
    // released view.
    Deliver(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, Result("q", role::ResultBlackList::OptDel));
    Frame();
}

TEST_F(FriendsWindow, HidingDropsTheHandlersAndTheFriendAndBlacklistRows) {
    GameLobby::Instance().mBlackList = {"a"};
    friends_view* view = OpenFriends();
    ASSERT_NE(view, nullptr);
    Friends({Friend("f"), Own()});
    BlackList({"a"});
    // Copied before the hide, because the window empties its list and the copy is then the only
    // way to see that the row object itself is destroyed.
    engine::Handle<friendItem> row = view->friendsItemList[0];
    // Hiding, unlike closing, keeps the window object, so its lists can still be read through
    // view.
    UI().HideView(friends_view::kName);
    Frame();
    EXPECT_FALSE(row);
    EXPECT_TRUE(view->friendsItemList.empty());
    EXPECT_TRUE(view->_blackListItemList.empty());
    Friends({Friend("x")});
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshFriendListWhenAdd, std::any(Friend("y")));
    EXPECT_TRUE(view->friendsItemList.empty()) << "nothing reaches a hidden window";
}

}  // namespace
}  // namespace poke
