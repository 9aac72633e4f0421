// The refresh router: which refresher a key runs, when the refreshers are
// made and dropped, the robot marks and the see buttons' reset.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiFuncUi.h"
#include "client/teenpatti/TeenPattiUIFreshSystem.h"
#include "game.pb.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiFreshFixture.h"

namespace poke {
namespace {

using test::Player;

// A refresher that counts what it is asked; counts outlive the registry.
struct Counts {
    int made = 0, fresh = 0, force = 0, disposed = 0;
};
class CountingFre : public IUIFre {
public:
    // Being made counts too, so a test can tell a refresher that was built again from one that was
    // asked again.
    explicit CountingFre(Counts& c) : mC(c) { ++mC.made; }
    void Fresh() override { ++mC.fresh; }
    void ForceFresh() override { ++mC.force; }
    void Dispose() override { ++mC.disposed; }

private:
    // A reference to the fixture's counters, so the numbers can still be read after the router has
    // dropped and destroyed this object.
    Counts& mC;
};

class TeenPattiUIFreshTest : public test::TeenPattiFreshScene {
protected:
    Counts counts;
    // Key 4 belongs to the side show; here it counts.
    void CountKey4() {
        // The maker is stored, not run, here; each run builds a new CountingFre over the same
        // counters. It captures the fixture, so it must not run after the test has ended.
        TeenPattiFuncUi::SetMaker(4, [this] { return std::make_unique<CountingFre>(counts); });
    }
};

// Each key goes out once as a refresh and once as a forced refresh, so a readable key adds one to
// both counters and an unreadable one adds two log lines.
TEST_F(TeenPattiUIFreshTest, KeyIsReadAsTheEnumOrAnIntAndAnythingElseIsLoggedAndIgnored) {
    CountKey4();
    struct Case {
        const char* name;
        std::any extra;
        int runs;
    };
    // std::any keeps the exact type it was given, so int64_t 4 does not pass for int32_t 4
    // although the number is the same.
    const Case cases[] = {
        {"enum", eTeenPattiUI::eThanCard, 1},
        {"int", int32_t{4}, 1},
        {"string", std::string("4"), 0},
        {"int64", int64_t{4}, 0},
        {"nothing", std::any(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zeroed in place. A refresher built for an earlier row keeps its reference to this same
        // object, so its next runs are counted from 0.
        counts = {};
        test::LogCapture log;
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, c.extra);
        MsgMgr::Instance().SendMsg(0, eMsg::eForceFreshUI, c.extra);
        EXPECT_EQ(counts.fresh, c.runs);
        EXPECT_EQ(counts.force, c.runs);
        EXPECT_EQ(log.Count("failed to read a refresh key"), c.runs ? 0 : 2);
    }
    // A key without a refresher, inside or outside the table, is ignored.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, int32_t{5});
    // 42 and -1 lie past either end of the table, while 5 above lies inside it. No expectation
    // follows: the test passes as long as the three sends return.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, int32_t{42});
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, int32_t{-1});
}

TEST_F(TeenPattiUIFreshTest, RefreshersAreMadeOnTheFirstRequestAndClearingOldDataDropsThem) {
    CountKey4();
    EXPECT_FALSE(router->HasModule());
    EXPECT_EQ(counts.made, 0);
    // Two requests, one build: the second finds the refresher made by the first, so made stays 1
    // while fresh reaches 2.
    Post(eTeenPattiUI::eThanCard);
    Post(eTeenPattiUI::eThanCard);
    EXPECT_EQ(counts.made, 1);
    EXPECT_EQ(counts.fresh, 2);

    // Each field is set away from its cleared value, so the expectations after the message can
    // hold only if the clear wrote them. mIsInThanCard is the exception and has to keep its true.
    data->mPanel.mBetRate = 2;
    data->mPanel.mIsSee = true;
    data->mPanel.mIsPack = true;
    data->mPanel.mIsSelThanCard = true;
    data->mPanel.mIsInThanCard = true;
    data->mPanel.mResidualPourNum = 3.f;
    data->mTurn.mIsMyTurn = true;
    data->mTurn.mRound = 4;
    data->mTurn.TurnRoleId = "a";
    MsgMgr::Instance().SendMsg(0, eMsg::eClearOldData);
    EXPECT_FALSE(router->HasModule());
    EXPECT_EQ(data->mPanel.mBetRate, 1);
    EXPECT_FALSE(data->mPanel.mIsSee);
    EXPECT_FALSE(data->mPanel.mIsPack);
    EXPECT_FALSE(data->mPanel.mIsSelThanCard);
    // The cleared value is -1, not 0.
    EXPECT_FLOAT_EQ(data->mPanel.mResidualPourNum, -1.f);
    // An own request still waits for its turn message.
    EXPECT_TRUE(data->mPanel.mIsInThanCard);
    EXPECT_FALSE(data->mTurn.mIsMyTurn);
    EXPECT_EQ(data->mTurn.mRound, 0);
    EXPECT_TRUE(data->mTurn.TurnRoleId.empty());

    // The clear drops the refreshers but not their makers: the same key builds a second one, and
    // made goes from 1 to 2.
    Post(eTeenPattiUI::eThanCard);
    EXPECT_EQ(counts.made, 2);
}

TEST_F(TeenPattiUIFreshTest, GameOverDisposesEveryRefresherAndStopsRouting) {
    CountKey4();
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    // Never built: nothing to dispose, and nothing is built for it.
    EXPECT_EQ(counts.made, 0);
    // The first router has had its game over and no longer routes, so a new one takes its place.
    // The maker for key 4 is set on TeenPattiFuncUi, not on the router, and still serves the new
    // one.
    router = SystemBase::Create<TeenPattiUIFreshSystem>();
    Post(eTeenPattiUI::eThanCard);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    EXPECT_EQ(counts.disposed, 1);
    // Sent after the game over, so fresh stays at the 1 from the request before it.
    Post(eTeenPattiUI::eThanCard);
    EXPECT_EQ(counts.fresh, 1);
}

TEST_F(TeenPattiUIFreshTest, AMakerOutsideTheKeysIsRefused) {
    test::LogCapture log;
    TeenPattiFuncUi::SetMaker(13, [this] { return std::make_unique<CountingFre>(counts); });
    TeenPattiFuncUi::SetMaker(-1, [this] { return std::make_unique<CountingFre>(counts); });
    // Key 4 still has its own refresher here. That made stays 0 shows that neither refused maker
    // was stored under it.
    Post(eTeenPattiUI::eThanCard);
    EXPECT_EQ(counts.made, 0);
    EXPECT_EQ(log.Count("failed to set a refresher maker"), 2);
}

TEST_F(TeenPattiUIFreshTest, ForcingTheDealEndsItAndItsEndAsksForTheHandStates) {
    FillCache(6);
    SeatAll({Player(test::kSelf, 0), Player("a", 1)});
    // This record waits in the queue during the deal; the refresh asked for at the deal's end uses
    // it to show the button of seat 0.
    data->mUiData.AddHandCardsStateData(std::make_shared<HandCardsStateData>(test::kSelf, nullptr));
    // Hidden first, so that the button can be shown later only by the hand state refresh.
    View("cardsGroupParent_tr/cardGroup_0/btnSee")->SetActive(false);
    Post(eTeenPattiUI::eDealingCards);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_FALSE(Shown("cardsGroupParent_tr/cardGroup_0/btnSee"))
        << "the hand states wait for the end of the deal";
    // Forcing ends the running deal at once, and that end in turn asks for the hand states. Both
    // results are there when the call returns, with no frame in between.
    Force(eTeenPattiUI::eDealingCards);
    EXPECT_EQ(deals[0]->mEnds, 1);
    EXPECT_TRUE(Shown("cardsGroupParent_tr/cardGroup_0/btnSee"));
    // A finished deal is not ended again.
    deals[0]->Finish();
    Force(eTeenPattiUI::eDealingCards);
    EXPECT_EQ(deals[0]->mEnds, 1);
}

TEST_F(TeenPattiUIFreshTest, TrusteeshipShowsTheOwnRobotPanelOrTheSeatedPlayersRobotMark) {
    MakeHeads();
    SeatAll({Player(test::kSelf, 0), Player("a", 2)});
    struct Case {
        const char* role;
        bool state;
        const char* panel;   // "on", "off" or "-" (untouched)
        const char* robot2;  // seat 2's robot mark
    };
    // The rows run in order on the same heads, so seat 2's mark carries over: "a" turns it on,
    // then off, and "ghost", who has no seat, must leave it off.
    const Case cases[] = {
        {test::kSelf, true, "on", "off"},
        {test::kSelf, false, "off", "off"},
        {"a", true, "-", "on"},
        {"a", false, "-", "off"},
        {"ghost", true, "-", "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.role) + (c.state ? " on" : " off"));
        // Switched on before each row, so "off" proves a real change and "-" proves that another
        // player's message left the panel alone.
        View("trusteeship_tr")->SetActive(true);
        const bool before = Shown("trusteeship_tr");
        game::S2CChangeTrusteeShip change;
        change.set_roleid(c.role);
        change.set_state(c.state);
        MsgMgr::Instance().SendMsg(0, eMsg::eRefTrusteeshipState, change);
        const std::string panel = c.panel;
        EXPECT_EQ(Shown("trusteeship_tr"), panel == "-" ? before : panel == "on");
        EXPECT_EQ(HeadShown(2, "robot"), std::string(c.robot2) == "on");
    }
    test::LogCapture log;
    // A plain string in place of the S2CChangeTrusteeShip message cannot be read as one, which
    // gives a log line and no change.
    MsgMgr::Instance().SendMsg(0, eMsg::eRefTrusteeshipState, std::string("a"));
    EXPECT_EQ(log.Count("failed to show a robot mark"), 1);
}

TEST_F(TeenPattiUIFreshTest, TheEndOfAHandHidesEverySeeButtonAndTheBeginChangesNothing) {
    for (int seat = 0; seat < kTeenPattiSeats; ++seat)
        View("cardsGroupParent_tr/cardGroup_" + std::to_string(seat) + "/btnSee")->SetActive(true);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameBegin);
    EXPECT_TRUE(Shown("cardsGroupParent_tr/cardGroup_3/btnSee"));
    // The begin message does not build the refreshers either.
    EXPECT_FALSE(router->HasModule());
    MsgMgr::Instance().SendMsg(0, eMsg::eTPSingleGameEnd);
    for (int seat = 0; seat < kTeenPattiSeats; ++seat)
        EXPECT_FALSE(Shown("cardsGroupParent_tr/cardGroup_" + std::to_string(seat) + "/btnSee")) << seat;
    // Without a view there is nothing to hide.
    world.Destroy(root.Get());
    // Passes if the send returns although the button objects went with the root.
    MsgMgr::Instance().SendMsg(0, eMsg::eTPSingleGameEnd);
}

}  // namespace
}  // namespace poke
