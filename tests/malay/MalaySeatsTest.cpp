// The seats of the Malay table: which head node shows which seat, the state
// marks, the turn ring, the head click and the player system's messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/malay/MalayRyPlayerSystem.h"
#include "client/table/SystemBase.h"
#include "tests/malay/MalaySeatFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

class MalaySeatsTest : public MalaySeatScene {
protected:
    std::unique_ptr<MalayRyPlayerSystem> system;

    void Build(bool four) {
        Enter(four);
        system = SystemBase::Create<MalayRyPlayerSystem>();
        MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate);
    }
    void Post(eMsg id) { MsgMgr::Instance().SendMsg(0, id); }
    void Turn(const std::string& id, int32_t seconds) {
        game::Turn turn;
        turn.set_id(id);
        data->mTurn.SetTurnInfo(turn);
        data->mTurn.mTurnTime = seconds;
        Post(eMsg::eFreshTurn);
    }
};

TEST_F(MalaySeatsTest, HeadNodesFollowTheTableSizeAndTheOwnSeat) {
    struct Case {
        bool four;
        int32_t ownAbsolute;
        std::vector<std::pair<std::string, int32_t>> rivals;  // id, absolute seat
        std::vector<int> nodeOfSeat;                         // relative seat -> node
        std::vector<std::string> countOnNode;                // node 0..3
        bool node2Shown;
    };
    const std::vector<Case> cases = {
        // Own absolute seat 2 of four: rivals at 0, 1, 3 sit at relative 2, 3, 1.
        {true, 2, {{"a", 0}, {"b", 1}, {"c", 3}}, {0, 1, 2, 3}, {"7", "3", "1", "2"}, true},
        // Three seats: relative seat 2 is shown on node 3, node 2 hidden.
        {false, 0, {{"a", 1}, {"b", 2}}, {0, 1, 3}, {"7", "1", "", "2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.four ? "four seats" : "three seats");
        Build(c.four);
        Sit(kSelf, c.ownAbsolute, 7);
        int32_t n = 1;
        for (const auto& [id, pos] : c.rivals) Sit(id, pos, n++);
        Post(eMsg::eFreshPlayer);
        ASSERT_NE(data->mHeadUi, nullptr);
        EXPECT_EQ(data->mHeadUi.get(), system->mModual());
        ASSERT_EQ(data->mHeadUi->Count(), c.nodeOfSeat.size());
        for (size_t seat = 0; seat < c.nodeOfSeat.size(); ++seat)
            EXPECT_EQ(data->mHeadUi->GetHeadByPos(static_cast<int32_t>(seat))->gameObject(),
                      HeadNode(c.nodeOfSeat[seat]));
        for (int node = 0; node < 4; ++node) {
            if (!c.countOnNode[static_cast<size_t>(node)].empty()) {
                EXPECT_EQ(CardsLeft(node), c.countOnNode[static_cast<size_t>(node)]) << "node " << node;
            }
        }
        EXPECT_EQ(HeadNode(2)->activeSelf(), c.node2Shown);
        // Outside the seats there is no head.
        EXPECT_EQ(data->mHeadUi->GetHeadByPos(-1), nullptr);
        EXPECT_EQ(data->mHeadUi->GetHeadByPos(static_cast<int32_t>(c.nodeOfSeat.size())), nullptr);
        system.reset();
    }
}

TEST_F(MalaySeatsTest, StateMarksFollowTheSeatsRecord) {
    struct Case {
        eHeadState state;
        bool gray, fold, out, robot;
    };
    const std::vector<Case> cases = {
        {eHeadState::eNormal, false, false, false, false},
        {eHeadState::eAuto, true, false, false, true},
        {eHeadState::eFold, true, true, false, false},
        {eHeadState::eOut, true, false, true, false},
        // A folded player whose trusteeship ends is shown normal again.
        {eHeadState::eNormal, false, false, false, false},
    };
    Build(true);
    Sit(kSelf, 0, 20);
    Sit("r", 1, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        data->mPlayer.FreshPlayerState("r", c.state);
        Post(eMsg::eFreshPlayer);
        EXPECT_EQ(Shown(1, "info/grayImg"), c.gray);
        EXPECT_EQ(Shown(1, "info/foldImg"), c.fold);
        EXPECT_EQ(Shown(1, "info/outImg"), c.out);
        EXPECT_EQ(Shown(1, "info/robot"), c.robot);
        EXPECT_TRUE(Shown(1, "info/surplus"));
        EXPECT_FALSE(Shown(0, "info/grayImg"));
    }
    // The play-again reset hides the marks and the count background; the
    // picture is not put in again.
    const size_t before = pictures.size();
    data->mPlayer.FreshPlayerState("r", eHeadState::eFold);
    Post(eMsg::eFreshPlayer);
    Post(eMsg::eRstHead);
    for (const char* part : {"info/grayImg", "info/foldImg", "info/surplus"}) EXPECT_FALSE(Shown(1, part)) << part;
    EXPECT_TRUE(Shown(1, "info"));
    EXPECT_EQ(pictures.size(), before);
}

TEST_F(MalaySeatsTest, PicturesArePutInOncePerPlayerOfASeat) {
    Build(true);
    Sit(kSelf, 0, 20, "me.png");
    Post(eMsg::eFreshPlayer);
    // An empty seat: its info hidden, the empty-seat picture shown.
    EXPECT_FALSE(Shown(1, "info"));
    auto* picture = HeadNode(1)->Find("headImg")->GetComponent<engine::Image>();
    ASSERT_NE(picture->sprite(), nullptr);
    EXPECT_EQ(picture->sprite()->name, MalayRyHeadUiItem::kNoUserSprite);

    Sit("r", 1, 20, "first.png");
    Post(eMsg::eFreshPlayer);
    Post(eMsg::eFreshPlayer);
    EXPECT_TRUE(Shown(1, "info"));
    EXPECT_EQ(pictures, (std::vector<std::string>{"me.png#0", "first.png#0"}));
    // The seat's colour comes with the seat.
    EXPECT_EQ(HeadNode(1)->Find("info/posImg")->GetComponent<engine::Image>()->sprite()->name,
              "Assets/client_res/ui_atlas/malay/img_p2.asset");

    // The rival leaves and another takes the freed seat: the head shows the newcomer.
    data->mPlayer.RemovePlayer("r");
    Post(eMsg::eFreshPlayer);
    Sit("s", 1, 20, "second.png");
    Post(eMsg::eFreshPlayer);
    EXPECT_EQ(pictures.back(), "second.png#0");
    EXPECT_EQ(pictures.size(), 3u);
}

TEST_F(MalaySeatsTest, TheTurnRingDrainsAndTurnsRedAtFourFifths) {
    Build(true);
    Sit(kSelf, 0, 20);
    Sit("r", 1, 20);
    Post(eMsg::eFreshPlayer);
    MalayPosts warns({eMsg::eTurnTimeWarn});
    struct Case {
        std::string turn;
        int node;
        int warnSounds;
    };
    // The own head warns with sound 16; a rival's posts the warning silently.
    for (const Case& c : {Case{kSelf, 0, 1}, Case{"r", 1, 0}}) {
        SCOPED_TRACE(c.turn);
        sounds.clear();
        warns.mPosts.clear();
        Turn(c.turn, 10);
        Run(0.1);
        auto* ring = HeadNode(c.node)->Find("info/timeImg")->GetComponent<engine::Image>();
        EXPECT_NEAR(ring->color().g, 0.8039216f, 1e-4);
        EXPECT_NEAR(ring->color().a, 0.7f, 1e-4);
        EXPECT_FLOAT_EQ(Fill(1 - c.node), 0.f);
        Run(4.9);
        EXPECT_NEAR(Fill(c.node), 0.5f, 0.02f);
        Run(2.9);
        EXPECT_EQ(warns.Count(eMsg::eTurnTimeWarn), 0);
        EXPECT_EQ(Count(16), 0);
        Run(0.2);
        EXPECT_EQ(warns.Count(eMsg::eTurnTimeWarn), 1);
        EXPECT_EQ(Count(16), c.warnSounds);
        EXPECT_NEAR(ring->color().r, 0.68235296f, 1e-4);
    }
    // No turn time, or the turn of no one after the settlement: every ring empty.
    for (const auto& [id, seconds] : std::vector<std::pair<std::string, int32_t>>{{kSelf, 0}, {"", 10}}) {
        Turn(id, seconds);
        Run(1.0);
        EXPECT_FLOAT_EQ(Fill(0), 0.f);
        EXPECT_FLOAT_EQ(Fill(1), 0.f);
    }
}

TEST_F(MalaySeatsTest, AHeadClickOpensTheProfileOnceInHalfASecond) {
    LogCapture log;
    Build(true);
    Sit(kSelf, 0, 20);
    Sit("r", 1, 20);
    auto& profile = RoleProfile::selectPlayerData;
    profile = {};
    data->mPlayer.GetPlayerByID("r")->mPlayer.mutable_info()->set_area(5 | (2 << 6));
    Post(eMsg::eFreshPlayer);
    MalayRyHeadUiItem* head = data->mHeadUi->GetHeadByPos(1);
    // Within 0.5 s of the head's data being put in: ignored.
    Run(0.3);
    head->HeadClickAction();
    EXPECT_EQ(profile.roleId, "");
    Run(0.3);
    head->HeadClickAction();
    EXPECT_EQ(profile.roleId, "r");
    EXPECT_EQ(profile.area, 5);
    EXPECT_EQ(profile.gender, 2);
    profile = {};
    Run(0.3);
    head->HeadClickAction();
    EXPECT_EQ(profile.roleId, "");
    // An empty seat opens nothing.
    EXPECT_FALSE(data->mHeadUi->GetHeadByPos(2)->CreateInfoData().has_value());
}

TEST_F(MalaySeatsTest, TheHeadsAreBuiltOncePerRoundAndEachViewCreationAnnouncesThem) {
    MalayPosts done({eMsg::eHeadCreateDown});
    Build(true);
    MalayRyHeadUi* first = system->mModual();
    ASSERT_NE(first, nullptr);
    Post(eMsg::eGameViewCreate);
    EXPECT_EQ(system->mModual(), first);
    EXPECT_EQ(done.Count(eMsg::eHeadCreateDown), 2);
    // Refreshes before any view change nothing; eGameOver ends the system.
    Post(eMsg::eGameOver);
    Sit(kSelf, 0, 9);
    Post(eMsg::eFreshPlayer);
    EXPECT_NE(CardsLeft(0), "9");
}

TEST_F(MalaySeatsTest, NoViewNoHeads) {
    LogCapture log;
    MalayRyViewNodes::SetRootFinder([] { return nullptr; });
    Build(true);
    EXPECT_EQ(system->mModual(), nullptr);
    EXPECT_EQ(data->mHeadUi, nullptr);
    Post(eMsg::eFreshPlayer);
    Post(eMsg::eFreshTurn);
    EXPECT_EQ(log.Count("failed to find the table's contentNode/headNode_tr"), 1);
}

}  // namespace
}  // namespace poke::test
