/*
 * Exercises the round-detail panel in its two uses: a confirmation that counts down before a
 * match, and a gin waiting room that counts while a rival is seated. Show() puts the chosen game
 * and the match data into the lobby's shared state and then opens the view, which works from that
 * state. Ready and leave presses are followed through the click log sent to the server, the match
 * requests and the messages given to the gin table double. A test that needs a gin table must
 * install the double before Show().
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/roundDetail_view.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The gin controller's stand-in: its seats, what it was asked to send, quits.
struct GinDouble : ILobbyGinTable {
    std::vector<LobbySeat> seats;
    std::vector<std::pair<eMsgId, std::string>> sent;
    int quits = 0;
    // A seat whose player has left stays in the list but is not counted: three seats with one left
    // give 2.
    int32_t GetPlayerCount() override {
        int32_t n = 0;
        for (const auto& s : seats) n += !s.left;
        return n;
    }
    std::vector<LobbySeat> Seats() override { return seats; }
    void SendNetMsg(eMsgId id, const google::protobuf::Message* body) override {
        // A message without a body is recorded as an empty string, so the call still counts.
        sent.emplace_back(id, body ? body->SerializeAsString() : "");
    }
    void QuitGame(bool) override { ++quits; }
};

struct RoundDetail : test::PrivateTableViewsScene {
    // Created for each test but not installed; tests that never pass it to SetGinTable run without
    // a table.
    std::shared_ptr<GinDouble> gin = std::make_shared<GinDouble>();

    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        // The invitation list has its own tests; here only its opening counts.
        bareViews.insert("privat_friends_view");
        UIManager::RegisterView<Neighbour>("privat_friends_view");
        LogIn();
        UI().CloseAll();
        Frame();
        opened.clear();
        // The login sends messages of its own, so the record is emptied before the test starts
        // counting.
        web->sent.clear();
    }
    // Rivals are named after their id, so a label such as "Rival 901" tells which seat the view
    // picked.
    static LobbySeat Seat(const std::string& id, bool left = false) {
        LobbySeat s;
        s.info.set_roleid(id);
        s.info.mutable_headinfo()->set_name("Rival " + id);
        s.left = left;
        return s;
    }
    // The match record describes gin whatever `type` is. Everything is written before Open(),
    // because the view may read it while it opens.
    roundDetail_view* Show(PlayMethodType type, ePrivateGameState state = ePrivateGameState::NoPrivate) {
        GameLobby& lobby = GameLobby::Instance();
        lobby.mCurChooseGameType = type;
        lobby.mPrivateGameState = state;
        lobby.mPrivateGameType = Play_Gin;
        role::GinMatchRsp match;
        match.set_gameid(0xab);
        match.mutable_game_detail()->set_game_type(Play_Gin);
        match.mutable_game_detail()->set_point2glod(1);
        match.mutable_game_detail()->set_score(100);
        GinEntryUtil::mGinMatchInfo() = match;
        return Open<roundDetail_view>(roundDetail_view::kName);
    }
    // Lists the logged press codes in order. In these tests 12 is a ready press and 11 a leave.
    std::vector<int32_t> Clicks() const {
        std::vector<int32_t> out;
        for (const auto& m : SentOf<role::HallOnclick>(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG))
            out.push_back(m.onclicktype());
        return out;
    }
    // A view can be out of sight by an inactive object or by its isHide flag, so both are checked.
    static bool Shown(roundDetail_view* view) { return view->gameObject()->activeSelf() && !view->isHide; }
    // Announces the rival on the message bus as the session would. The payload must be a
    // game::RivalEnter held by value in the std::any.
    static void Enter(const std::string& id) {
        game::RivalEnter rival;
        rival.mutable_player()->mutable_info()->set_roleid(id);
        rival.mutable_player()->mutable_info()->mutable_headinfo()->set_name("Rival " + id);
        MsgMgr::Instance().SendMsg(0, eMsg::ePlayerInto, std::any(rival));
    }
};

// A full-screen view puts the lobby under it away, so the panel stands on a
// backdrop of its own under its dark mask, never on the bare room.
TEST_F(RoundDetail, ThePanelStandsOnAnOpaqueBackdropOfItsOwn) {
    roundDetail_view* view = Show(Play_13);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsFullScreenView());
    const auto children = view->gameObject()->children();
    ASSERT_GE(children.size(), 2u);
    auto* backdrop = children.front()->GetComponent<engine::Image>();
    ASSERT_NE(backdrop, nullptr) << children.front()->name() << " is drawn first";
    // Anchors from 0 to 1 with a zero size delta stretch the image over its whole parent at any
    // screen size.
    const engine::RectTransform* rt = engine::RectTransform::Of(children.front());
    EXPECT_EQ(rt->anchorMin, glm::vec2(0.f));
    EXPECT_EQ(rt->anchorMax, glm::vec2(1.f));
    EXPECT_EQ(rt->sizeDelta, glm::vec2(0.f));
    EXPECT_EQ(backdrop->color().a, 1.f);
    EXPECT_FALSE(backdrop->raycastTarget) << "a tap beside the panel still reaches the mask";
    EXPECT_EQ(children[1]->name(), "maskBg_tr");
}

TEST_F(RoundDetail, AConfirmationLeftAloneCountsDownThenLeavesWithoutAMatch) {
    roundDetail_view* view = Show(Play_13);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->values[0]), Localization::GetStr("MES_GAME_06"));
    std::vector<std::string> shown{Text(view->surplusTime_txt)};
    // Each long frame takes off one second and drops the other 0.7. Had the remainder been carried
    // over, the total would be 3.4 after two frames and the text would jump from 4 to 2.
    for (int i = 0; i < 4; ++i) {
        Frame(1.7);  // the part above a second is dropped
        shown.push_back(Text(view->surplusTime_txt));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // Uses up the last second; the run after it leaves time for the panel to close itself.
    Frame(1.0);
    Run(1.0);
    EXPECT_EQ(Clicks(), std::vector<int32_t>{roundDetail_view::kClickLeave});
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), 0u);
    EXPECT_FALSE(Shown(view));
}

TEST_F(RoundDetail, ReadySendsTheMatchOfThePlayMethodAndUnknownMethodsOnlyLog) {
    struct Case {
        PlayMethodType type;
        const char* row1;
        size_t matches;
    };
    // The third case has no row text and no match request: its label shows the literal "key not
    // found" and the panel stays open after the press. The press is still logged.
    for (const Case& c : {Case{Play_13, "MES_GAME_06", 1}, Case{Play_Pool, "MES_GAME_10", 1},
                          Case{Play_Texas, "key not found", 0}}) {
        SCOPED_TRACE(c.type);
        // Sent messages pile up across the cases, so both counts below need an empty record.
        web->sent.clear();
        roundDetail_view* view = Show(c.type);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(view->values[0]), c.type == Play_Texas ? c.row1 : Localization::GetStr(c.row1));
        view->OnClickReady();
        EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), c.matches);
        EXPECT_EQ(Clicks(), std::vector<int32_t>{roundDetail_view::kClickReady});
        EXPECT_EQ(Shown(view), c.matches == 0);
        UI().CloseAll();
        Frame();
    }
}

TEST_F(RoundDetail, TheGinWaitingRoomCountsOnlyWhileARivalSitsAndConfirmsOnce) {
    PrivateTableHosts::SetGinTable(gin);
    roundDetail_view* view = Show(Play_Gin);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->surplusTime_txt), "10");
    Run(3.0);
    EXPECT_EQ(Text(view->surplusTime_txt), "10") << "no rival: no count";
    // The rival's arrival starts the count from 10.
    Enter("555");
    EXPECT_TRUE(view->gin10InfoNode_tr->activeSelf());
    // Two whole seconds pass, 10 - 2 = 8; the extra 0.05 keeps the second tick clear of rounding.
    Run(2.05);
    EXPECT_EQ(Text(view->surplusTime_txt), "8");
    // Sets the count back to 10 at once, not at the next tick.
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayerLevelGame);
    EXPECT_EQ(Text(view->surplusTime_txt), "10");
    Run(3.0);
    EXPECT_EQ(Text(view->surplusTime_txt), "10") << "the rival left: waiting again";
    Enter("556");
    // The second press is logged again but sends nothing more to the table, hence one message and
    // the codes 12, 12, 11 below.
    view->OnClickReady();
    view->OnClickReady();
    ASSERT_EQ(gin->sent.size(), 1u);
    game::GinRummyRoleReady ready;
    ASSERT_TRUE(ready.ParseFromString(gin->sent[0].second));
    // The id comes from the match record that Show() stored.
    EXPECT_EQ(ready.game_id(), 0xab);
    EXPECT_EQ(ready.role_id(), "10042");
    view->OnClickLeave();
    EXPECT_EQ(gin->quits, 1);
    EXPECT_EQ(Clicks(), (std::vector<int32_t>{12, 12, 11}));
}

TEST_F(RoundDetail, ARivalAlreadySeatedShowsAtOnceAndTheHostsReadyInvitesFriends) {
    PrivateTableHosts::SetGinTable(gin);
    // The first seat is the player's own id and the second has been left, so the view must skip
    // both and show 901.
    gin->seats = {Seat("10042"), Seat("900", true), Seat("901")};
    roundDetail_view* view = Show(Play_Gin);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isMatc);
    EXPECT_EQ(Text(view->palyerName2_txt), "Rival 901");
    EXPECT_TRUE(view->emptyPlayersNode_tr->activeSelf()) << "the waiting node stays as well";
    UI().CloseAll();
    Frame();
    // The seats are emptied so that the host's room opens without a rival; ready then opens the
    // friends list and nothing goes to the table.
    gin->seats.clear();
    view = Show(Play_Private, ePrivateGameState::PrivateMaster);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->ready_txt), Localization::GetStr("MES_GAME_15"));
    view->OnClickReady();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(OpenedNames().back(), "privat_friends_view");
    EXPECT_TRUE(gin->sent.empty());
}

TEST_F(RoundDetail, TheBackKeyClosesTheWaitingRoomWithoutLeavingTheGinTable) {
    PrivateTableHosts::SetGinTable(gin);
    roundDetail_view* view = Show(Play_Gin);
    ASSERT_NE(view, nullptr);
    // The back key takes another path than OnClickLeave(): no quit reaches the table and no press
    // is logged.
    UI().BackBefore();
    Frame();
    EXPECT_EQ(gin->quits, 0);
    EXPECT_TRUE(Clicks().empty());
    // The object itself must be gone, not merely hidden.
    EXPECT_EQ(engine::World::Instance().FindObject(roundDetail_view::kName), nullptr);
}

TEST_F(RoundDetail, WithoutAGinTableTheWaitingRoomSaysSoAndStillLeaves) {
    test::LogCapture log;
    roundDetail_view* view = Show(Play_Gin);
    ASSERT_NE(view, nullptr);
    view->OnClickLeave();
    // Gives the panel time to close after the leave press.
    Run(1.0);
    EXPECT_FALSE(Shown(view));
    EXPECT_GE(log.Count("no gin table"), 1);
}

}  // namespace
}  // namespace poke
