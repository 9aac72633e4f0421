/*
 * Opens the result page of a finished match and checks which side it shows, how the gold rolls up
 * and how the player leaves or stays. Result writes the settlement into the shared data before
 * Open, so the page finds it there. Time moves only through Run, and the bus records the quit,
 * game-over and network messages. The tests loop over cases on one scene, so every case first
 * closes the views, lets a second pass and resets the static open flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/RummyTowJiesuanResult_view.h"
#include "tests/rummy500/Rummy500BoardFixture.h"

namespace poke {
namespace {

using test::BoardScene;

struct Rummy500Match : BoardScene {
    std::unique_ptr<test::BoardBus> bus;
    void SetUp() override {
        BoardScene::SetUp();
        GameLobby::Instance().mCurChooseGameType = Play_Rummy500Tow;
        RummyTowJiesuanResult_view::isOpen = false;
        bus = std::make_unique<test::BoardBus>(
            std::vector<eMsg>{eMsg::eQuitGame, eMsg::eGameOver, eMsg::eGameNetMsgSend});
    }
    // The open flag is static, so it is put back here as well as in SetUp and does not depend on
    // how a test ended.
    void TearDown() override {
        bus.reset();
        RummyTowJiesuanResult_view::isOpen = false;
        BoardScene::TearDown();
    }
    // Stores a settlement of exactly one row, replacing any earlier one, and marks the match as
    // settled. An empty winner gives a row that belongs to nobody.
    void Result(const std::string& winner, int32_t gold) {
        game::Rummy500BigSettleItem row;
        row.set_winroleid(winner);
        row.set_winlostgold(gold);
        data->mRummy500TowData.mIsBigSettle = true;
        data->mRummy500TowData.BigSettleData = std::vector<game::Rummy500BigSettleItem>{row};
    }
    RummyTowJiesuanResult_view* Open() {
        auto opened = UI().OpenView(RummyTowJiesuanResult_view::kName);
        return opened ? dynamic_cast<RummyTowJiesuanResult_view*>(*opened) : nullptr;
    }
    static std::string Surplus(engine::GameObject* button) { return Text(button, "surplusLabel"); }
    // Changes one field on a copy of the login reply and puts the copy back, so the rest of the
    // reply stays as it was. The reply must already be there, because it is dereferenced.
    void SetTrusteeship(bool on) {
        role::LoginRsp reply = *RoleInfo::Instance().mLoginRsp;
        reply.mutable_playeinfo()->set_trusteeship(on);
        RoleInfo::Instance().mLoginRsp = reply;
    }
};

TEST_F(Rummy500Match, TheWinnerSeesTheGoldRollUpAfterHalfASecondAndTheLoserTheTip) {
    struct Case {
        const char* name;
        const char* winner;
        bool won;
    };
    const Case cases[] = {{"won", test::kSelf, true}, {"lost", "ann", false}, {"no own row", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI().CloseAll();
        Run(1.0);
        RummyTowJiesuanResult_view::isOpen = false;
        // The amount is negative for all three cases; the winner's text shows it without the sign
        // and with a thousands comma, as 7,500.
        Result(c.winner, -7500);
        RummyTowJiesuanResult_view* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(RummyTowJiesuanResult_view::isOpen);
        EXPECT_EQ(Active(view->normalWinNode_tr), c.won);
        EXPECT_EQ(Active(view->normalLostAndSpWinNode_tr), !c.won);
        EXPECT_EQ(Text(view->lose_tip_txt), "eng:TIPS_LOBBY_6");
        EXPECT_EQ(Text(view->normalWinCoins_txt), "0");
        Run(0.4);
        EXPECT_EQ(Text(view->normalWinCoins_txt), "0") << "the roll waits half a second";
        // Two seconds have now passed in all: half a second of waiting, and the rest is enough for
        // the roll to reach its final value.
        Run(1.6);
        EXPECT_EQ(Text(view->normalWinCoins_txt), c.won ? "7,500" : "0") << "the winner's gold, unsigned";
    }
}

TEST_F(Rummy500Match, TheLeaveCountdownLeavesAtZeroExceptInATutorial) {
    for (bool inTutorial : {false, true}) {
        SCOPED_TRACE(inTutorial ? "tutorial" : "table");
        UI().CloseAll();
        Run(1.0);
        bus->posts.clear();
        RummyTowJiesuanResult_view::isOpen = false;
        // The tutorial flag is set before the page opens, so the countdown runs under it from the
        // start.
        tutorial = inTutorial;
        Result(test::kSelf, 100);
        RummyTowJiesuanResult_view* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Surplus(view->btnLeaveNormalWin_tr), "4");
        EXPECT_EQ(Surplus(view->btnLeave_tr), "4");
        // The label starts at 4 and drops once a second: after 3.9 s three steps are done and it
        // shows 1. The next 0.2 s cross the fourth second, and only then does the page leave.
        Run(3.9);
        EXPECT_EQ(Surplus(view->btnLeaveNormalWin_tr), "1");
        EXPECT_EQ(bus->Count(eMsg::eQuitGame), 0);
        Run(0.2);
        EXPECT_EQ(Surplus(view->btnLeaveNormalWin_tr), "0");
        EXPECT_EQ(bus->Count(eMsg::eQuitGame), inTutorial ? 0 : 1);
        EXPECT_EQ(bus->Count(eMsg::eGameOver), inTutorial ? 0 : 1);
        EXPECT_EQ(RummyTowJiesuanResult_view::isOpen, inTutorial) << "the leave closes the page";
        // In the table case this catches a second leave, in the tutorial case a count that runs on
        // below zero.
        Run(3.0);
        EXPECT_EQ(bus->Count(eMsg::eQuitGame), inTutorial ? 0 : 1) << "one leave";
        if (inTutorial) {
            EXPECT_EQ(Surplus(view->btnLeaveNormalWin_tr), "0") << "never below zero";
        } else {
            EXPECT_EQ(Showing<RummyTowJiesuanResult_view>(), nullptr);
        }
    }
}

TEST_F(Rummy500Match, StayingTurnsTrusteeshipOffOnlyWhenItIsOnAndLeavesNothing) {
    struct Case {
        const char* name;
        const char* winner;
        bool trustee;
        int sends;
    };
    const Case cases[] = {
        {"back, trustee", test::kSelf, true, 1},
        {"back", test::kSelf, false, 0},
        {"new game, trustee", "ann", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI().CloseAll();
        Run(1.0);
        bus->posts.clear();
        sounds.clear();
        RummyTowJiesuanResult_view::isOpen = false;
        SetTrusteeship(c.trustee);
        Result(c.winner, 100);
        RummyTowJiesuanResult_view* view = Open();
        ASSERT_NE(view, nullptr);
        // The winner's side offers the back button and the other side the new-game button; both
        // have to treat trusteeship alike.
        engine::GameObject* button = std::string(c.winner) == test::kSelf ? view->btnBackNormalWin_tr : view->btnNewGame_tr;
        ASSERT_NE(button, nullptr);
        Click(button);
        EXPECT_EQ(SoundCount(RummyTowJiesuanResult_view::kButtonSound), 1);
        EXPECT_FALSE(RummyTowJiesuanResult_view::isOpen);
        ASSERT_EQ(bus->Count(eMsg::eGameNetMsgSend), c.sends);
        if (c.sends) {
            const auto* msg = std::any_cast<NetMsg>(&bus->posts.back().second);
            ASSERT_NE(msg, nullptr);
            EXPECT_EQ(msg->id, eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP);
            const auto* body = dynamic_cast<const game::C2SChangeTrusteeShip*>(msg->obj.get());
            ASSERT_NE(body, nullptr);
            // False is also what an unset field reads as, so presence is checked first: the
            // message has to say "off" explicitly.
            EXPECT_TRUE(body->has_state());
            EXPECT_FALSE(body->state());
        }
        EXPECT_EQ(bus->Count(eMsg::eQuitGame), 0) << "the player stays at the table";
        // Six seconds is well past the four of the countdown, so a timer that outlived the page
        // would have quit the game by now.
        Run(6.0);
        EXPECT_EQ(bus->Count(eMsg::eQuitGame), 0) << "the countdown went with the page";
    }
}

}  // namespace
}  // namespace poke
