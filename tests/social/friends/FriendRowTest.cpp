/*
 * Checks how friend records turn into visible rows, and what clicks, drags and invitations on
 * those rows do. The FriendRow tests feed the window as the server would: a ranking reply goes
 * through NetMgr, and the rows the open window built from it are read back. The InviteTable tests
 * do without the window; they set the lobby's chosen game types and the stored match reply, then
 * ask friendItem for the current table or build a single row from its template. That lobby state
 * lives outside the fixture, so these tests set the values they rely on before using them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/role/RoleDisplayInfo.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/views/friendItem.h"
#include "client/net/NetMgr.h"
#include "engine/ui/layout/ScrollRect.h"
#include "tests/social/friends/FriendsScene.h"

namespace poke {
namespace {

struct FriendRow : test::FriendsScene {
    friends_view* view = nullptr;

    void SetUp() override {
        FriendsScene::SetUp();
        view = OpenFriends();
        // A fatal failure in SetUp keeps the test body from running, so the tests use view without
        // checking it again.
        ASSERT_NE(view, nullptr);
        view->OnClickTab(friends_view::eMyFriends);
        // Drops whatever opening the window and changing the tab sent, so the tests count only
        // their own messages.
        web->sent.clear();
    }
    // The window's friend rows for `records`, in order.
    std::vector<friendItem*> Rows(const std::vector<role::FriendList>& records) {
        role::RetFriendRanking ranking;
        for (const auto& r : records) *ranking.add_data() = r;
        Deliver(eMsgId::CMD_S2C_ROLE_RET_FRIEND_RANKING, ranking);
        std::vector<friendItem*> rows;
        // A handle whose row has been destroyed gives null here, and the null keeps its place in
        // the result.
        for (const auto& h : view->friendsItemList) rows.push_back(h.Get());
        return rows;
    }
    // The order is shared with the expected marks in the case table; moving an entry here means
    // moving it in each case there.
    static std::vector<bool> Marks(const friendItem* row) {
        return {Shown(row->onlinePoint), Shown(row->onlineLabel), Shown(row->outlinePoint), Shown(row->outlineLabel),
                Shown(row->btnSendGold), Shown(row->btnSendedGold), Shown(row->btnJoin)};
    }
};

TEST_F(FriendRow, MarksAndTheGiftFollowTheRecordAndTheOwnRowShowsNeither) {
    struct Case {
        const char* what;
        role::FriendList record;
        std::vector<bool> marks;  // online dot, label; offline dot, label; gift, sent, join
    };
    role::FriendList sent = Friend("s", 0);
    sent.set_issend(true);
    // An isonline of 0 means online, while 1 and -1 both show the offline dot and label. Being
    // offline does not take the gift button away; a gift already sent does, and the own row hides
    // all seven nodes.
    const std::vector<Case> cases = {
        {"online", Friend("a", 0), {true, true, false, false, true, false, false}},
        {"offline as the lobby writes it", Friend("b", 1), {false, false, true, true, true, false, false}},
        {"offline as the row writes it", Friend("c", -1), {false, false, true, true, true, false, false}},
        {"gift sent today", sent, {true, true, false, false, false, false, false}},
        {"the player's own", Own(), {false, false, false, false, false, false, false}},
    };
    std::vector<role::FriendList> records;
    for (const Case& c : cases) records.push_back(c.record);
    const auto rows = Rows(records);
    // Stops the test before rows is indexed by the size of cases.
    ASSERT_EQ(rows.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(Marks(rows[i]), cases[i].marks);
        EXPECT_EQ(Shown(rows[i]->interval_img), i % 2 == 1) << "stripes at odd places";
        EXPECT_EQ(rows[i]->roleId, cases[i].record.role());
    }
    // "Priya Sharma" has 12 units, one more than fits, so the first ten stay and the dots follow.
    EXPECT_EQ(Text(rows.back()->name_txt), "Priya Shar...") << "the own row keeps head, name, level and coins";
    // 1,284,500 is cut to one decimal, not rounded, which would give 1.3M.
    EXPECT_EQ(Text(rows.back()->coin_txt), "1.2M");
    EXPECT_EQ(Text(rows.back()->lv_txt), "3");
    // An online change is written into the row's record as 0 or -1.
    rows[1]->UpdateOnlineAndOutline(true);
    // Row 1 was delivered with 1, so both the 0 here and the -1 below were written by the update.
    EXPECT_EQ(rows[1]->mCurFriendData.isonline(), 0);
    EXPECT_TRUE(Shown(rows[1]->onlinePoint));
    rows[1]->UpdateOnlineAndOutline(false);
    EXPECT_EQ(rows[1]->mCurFriendData.isonline(), -1);
    EXPECT_TRUE(Shown(rows[1]->outlineLabel));
}

TEST_F(FriendRow, NamesAreCutInUtf16UnitsAndShowAsTyped) {
    struct Case {
        std::string name, shown;
    };
    const std::string face = "\xF0\x9F\x98\x80";  // two units
    // Up to 11 units are shown whole; a longer name keeps at most ten and gets the dots. Nine
    // letters, the face and "x" make 9 + 2 + 1 = 12 units, and a cut at ten would fall inside the
    // face, so it is left out whole and nine letters remain. A line break is removed, as
    // "a<b>c\nd" shows.
    const std::vector<Case> cases = {
        {"abcdefghijk", "abcdefghijk"},                  // 11 units: whole
        {"abcdefghijkl", "abcdefghij..."},               // 12: ten and the dots
        {"abcdefghi" + face, "abcdefghi" + face},        // 11 units in ten characters
        {"abcdefghij" + face, "abcdefghij..."},          // 12 units in eleven characters
        {"abcdefgh" + face + "x", "abcdefgh" + face + "x"},
        {"abcdefghi" + face + "x", "abcdefghi..."},      // the cut never splits the pair
        {"a<b>c\nd", "a<b>cd"},                          // mark-up shown as typed
    };
    std::vector<role::FriendList> records;
    for (size_t i = 0; i < cases.size(); ++i) records.push_back(Friend(std::to_string(i), 0, 5, cases[i].name));
    const auto rows = Rows(records);
    ASSERT_EQ(rows.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_NE(rows[i]->name_txt, nullptr);
        // Compared with the escaped name, since the brackets have to reach the label as characters
        // and not as tags.
        EXPECT_EQ(rows[i]->name_txt->text(), engine::RichText::Escape(cases[i].shown)) << cases[i].name;
    }
}

TEST_F(FriendRow, AGuestsGiftOnlyToastsAndASignedInPlayersAsksTheServer) {
    const auto rows = Rows({Friend("a"), Friend("b")});
    // Changed after the rows were built under type 1, so the click has to read the login type at
    // the moment it happens.
    login->type = 0;
    Click(rows[0]->btnSendGold);
    EXPECT_TRUE(Toasted(Localization::GetStr("FRIEND_11")));
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_GET_FRIEND_GIFT), 0u);
    login->type = 2;
    // Uses the other row, so the "b" in the gift shows that it came from this click and not from
    // the guest's.
    Click(rows[1]->btnSendGold);
    const auto gifts = SentOf<role::GetFriendGift>(eMsgId::CMD_C2S_ROLE_GET_FRIEND_GIFT);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].frole(), "b");
    EXPECT_TRUE(Shown(rows[1]->btnSendGold)) << "the row changes only when the server says so";
    EXPECT_TRUE(sounds.empty()) << "plain click relays";
}

TEST_F(FriendRow, TheHeadAsksForTheProfileOnlyWhileTheGateIsOpen) {
    const auto rows = Rows({Friend("a"), Friend("b")});
    Click(rows[0]->head_img);
    Click(rows[1]->head_img);  // the first is unanswered: the gate is closed
    auto asks = SentOf<role::GetRoleInfo>(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].role(), "a");
    RoleProfile::canBeAsk = true;  // the profile showed and opened the gate again
    Click(rows[1]->head_img);
    asks = SentOf<role::GetRoleInfo>(eMsgId::CMD_C2S_ROLE_GET_ROLE_INFO);
    // Exactly two: the click made while the gate was closed was dropped, not kept for later, and
    // only the new click asked for "b".
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[1].role(), "b");
}

TEST_F(FriendRow, ADragStartingOnTheHeadMovesTheList) {
    std::vector<role::FriendList> records;
    for (int i = 0; i < 12; ++i) records.push_back(Friend(std::to_string(i)));
    const auto rows = Rows(records);
    // Run before the starting position is read, so that a shift from laying out the new rows is
    // not taken for the drag.
    Frame();
    auto* scroll = view->friendsContent_tr->parent()->parent()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The head has a listener of its own, so the list moves only if that listener passes the drag
    // on. The three relays are called directly here, without the event system.
    auto* relay = rows[0]->head_img->GetComponent<EventListener>();
    ASSERT_TRUE(relay && relay->onDragBegin && relay->onDrag && relay->onDragEnd);
    const float before = engine::RectTransform::Of(view->friendsContent_tr)->anchoredPosition.y;
    engine::PointerEventData data;
    data.position = {640.f, 300.f};
    data.pressPosition = data.position;
    relay->onDragBegin(data, rows[0]->head_img);
    // The pointer goes from 300 to 420, and delta carries the same 120. The check below asks only
    // that the content moved, not how far.
    data.position = {640.f, 420.f};
    data.delta = {0.f, 120.f};
    relay->onDrag(data, rows[0]->head_img);
    relay->onDragEnd(data, rows[0]->head_img);
    EXPECT_NE(engine::RectTransform::Of(view->friendsContent_tr)->anchoredPosition.y, before);
}

// One invitation a row, naming the table by the play method chosen.
struct InviteTable : test::FriendsScene {
    static role::MatchRsp Match(int64_t id, PlayMethodType type) {
        role::MatchRsp m;
        m.set_gameid(id);
        // Touching the detail makes it present in the message, so a table without one in the cases
        // below did not take it from this reply.
        m.mutable_game_detail()->set_game_type(type);
        m.mutable_game_detail()->set_point2glod(1);
        return m;
    }
};

TEST_F(InviteTable, APrivateRummy500TableIsNamedByItsMatchReplyAndNoOtherMethodBorrowsIt) {
    struct Case {
        const char* what;
        PlayMethodType chosen, privateType;
        bool match;
        int64_t gameId;
        bool detail;
    };
    // Private Rummy 500 and private 13-card both take the stored reply and its id 0x7001. Gin
    // ignores that reply even though it is there, whether chosen directly or as the private type,
    // and yields id 0 with no detail. The private type counts only under Play_Private: with
    // Play_Gin chosen, the Play_13 beside it changes nothing.
    const std::vector<Case> cases = {
        {"private Rummy 500", Play_Private, Play_Rummy500, true, 0x7001, true},
        {"private Rummy 500 before any reply", Play_Private, Play_Rummy500, false, 0, false},
        {"private 13-card", Play_Private, Play_13, true, 0x7001, true},
        {"gin before any gin reply", Play_Gin, Play_13, true, 0, false},
        {"a private gin table before its reply", Play_Private, Play_Gin, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the reply of the case before; without this the second case would still find the
        // first one's match.
        GinEntryUtil::ResetForTests();
        if (c.match) GinEntryUtil::mMatchInfo() = Match(0x7001, Play_Rummy500);
        GameLobby::Instance().mCurChooseGameType = c.chosen;
        GameLobby::Instance().mPrivateGameType = c.privateType;
        const PrivateInviteTable table = friendItem::CurrentTable();
        EXPECT_EQ(table.gameId, c.gameId);
        EXPECT_EQ(table.detail.has_value(), c.detail);
    }
}

TEST_F(InviteTable, AnInviteGoesOutOnceARowWithTheTableAndAToast) {
    // Set before the click, because the invitation names the table from this lobby state and the
    // stored reply, not from the friend's record.
    GameLobby::Instance().mCurChooseGameType = Play_Private;
    GameLobby::Instance().mPrivateGameType = Play_Rummy500;
    GinEntryUtil::mMatchInfo() = Match(0x7002, Play_Rummy500);
    engine::GameObject* parent = world.CreateObject("list");
    friendItem* row = friendItem::Get(engine::Template::Instantiate(friendItem::kTemplate, parent));
    ASSERT_NE(row, nullptr);
    row->InitData(Friend("f1"), 0, parent);
    // Puts the row into invite mode, which trades the gift button for the invite button; the
    // friend's data is filled in first.
    row->RefPrivate(true);
    EXPECT_TRUE(Shown(row->btnInvite));
    EXPECT_FALSE(Shown(row->btnSendGold)) << "invite mode shows no gift";
    Click(row->btnInvite);
    const auto invites = SentOf<role::PrivateGameInvite>(eMsgId::CMD_C2S_ROLE_PRIVATE_GAME_INVTIE);
    ASSERT_EQ(invites.size(), 1u);
    // role_id is the inviting player, the scene's logged-in "10042"; the invited friend goes in
    // the repeated friend_role_id.
    EXPECT_EQ(invites[0].role_id(), "10042");
    ASSERT_EQ(invites[0].friend_role_id_size(), 1);
    EXPECT_EQ(invites[0].friend_role_id(0), "f1");
    EXPECT_EQ(invites[0].game_id(), 0x7002);
    EXPECT_EQ(invites[0].game_detail().game_type(), Play_Rummy500);
    EXPECT_TRUE(Toasted(Localization::GetStr("FRIEND_6")));
    // Hiding the button after the send is what keeps the row from inviting the same friend again.
    EXPECT_FALSE(Shown(row->btnInvite)) << "one invitation a row";
}

}  // namespace
}  // namespace poke
