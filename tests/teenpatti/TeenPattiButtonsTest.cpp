// The table buttons: the betting presses and their gates, the money flag,
// leaving, switch table across rounds, the menu and the heads' profiles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/HelpPageEntry.h"
#include "client/table/SystemBase.h"
#include "client/teenpatti/TeenPattiBtnListenerSystem.h"
#include "client/teenpatti/TeenPattiPanelSystem.h"
#include "client/ui/widgets/TransePress.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Graphic.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiTableFixture.h"

namespace poke {
namespace {

using test::BusLog;
using test::kSelf;
using N = TeenPattiViewNodes;

class TeenPattiButtonsTest : public test::TeenPattiTableFixture {
protected:
    std::unique_ptr<TeenPattiBtnListenerSystem> buttons;
    std::unique_ptr<BusLog> bus;

    void SetUp() override {
        TeenPattiTableFixture::SetUp();
        SeatAt(kSelf, 3, 1000);
        SeatAt("a", 4);
        SeatAt("b", 0);
        Make();
    }
    // Kept apart from SetUp so that a test can build a second system for a new round. The system
    // and the log must exist before eGameViewCreate is posted, as the new system has to hear that
    // message to take up its buttons.
    void Make() {
        buttons = SystemBase::Create<TeenPattiBtnListenerSystem>();
        // Lists the messages the log listens for; a test that expects some other message has to
        // add it here, or Posted() will not show it.
        bus = std::make_unique<BusLog>(std::vector<eMsg>{eMsg::eTP1DiscardPack, eMsg::eTP1MakeBet,
                                                         eMsg::eTPThanCardClick, eMsg::eTPOpBet,
                                                         eMsg::eTPAffirmThanCard, eMsg::eSwitchTable, eMsg::ePlayStage});
        Post(eMsg::eGameViewCreate);
    }
    std::vector<eMsg> Posted() const { return bus->seen; }
};

TEST_F(TeenPattiButtonsTest, BettingPressesPostOnlyPastTheirChecks) {
    struct Case {
        const char* name;
        const char* button;
        bool inHand, ownTurn, showPending, atMaxChaal;
        int32_t rateBefore;
        std::vector<eMsg> posted;
        int32_t rateAfter;
    };
    // A press stopped by a gate posts nothing and leaves the rate alone. A raise at 2 or a cut at
    // 1 passes its gates, so it still posts eTPOpBet although the rate stays inside 1 to 2.
    const std::vector<Case> cases = {
        {"pack", N::BtnPack_tr, true, true, false, false, 1, {eMsg::eTP1DiscardPack}, 1},
        {"pack by a watcher", N::BtnPack_tr, false, true, false, false, 1, {}, 1},
        {"pack on a rival's turn", N::BtnPack_tr, true, false, false, false, 1, {}, 1},
        {"chaal", N::BtnBlind_tr, true, true, false, false, 2, {eMsg::eTP1MakeBet}, 2},
        {"chaal by a watcher", N::BtnBlind_tr, false, true, false, false, 1, {}, 1},
        {"show needs the turn alone", N::btnShow_tr, false, true, true, false, 1, {eMsg::eTPThanCardClick}, 1},
        {"show on a rival's turn", N::btnShow_tr, true, false, false, false, 1, {}, 1},
        {"chaal up", N::btnAdd_tr, true, true, false, false, 1, {eMsg::eTPOpBet}, 2},
        {"chaal up at the top", N::btnAdd_tr, true, true, false, false, 2, {eMsg::eTPOpBet}, 2},
        {"chaal up at the maximum chaal", N::btnAdd_tr, true, true, false, true, 1, {}, 1},
        {"chaal up with a show pending", N::btnAdd_tr, true, true, true, false, 1, {}, 1},
        {"chaal down", N::btnReduce_tr, true, true, false, false, 2, {eMsg::eTPOpBet}, 1},
        {"chaal down at 1", N::btnReduce_tr, true, true, false, false, 1, {eMsg::eTPOpBet}, 1},
        {"chaal down with a show pending", N::btnReduce_tr, true, true, true, false, 2, {}, 2},
        {"chaal down on a rival's turn", N::btnReduce_tr, true, false, false, false, 2, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->mGameBeginData.set_basic(10);
        // With a basic of 10, a bet of 640 is 64 times the basic and blocks a raise, while 639 is
        // just under that limit and lets it through.
        data->mBasicBets = c.atMaxChaal ? 640 : 639;
        // Every flag is written for each case, so nothing carries over from the case before.
        data->mPanel.mIsMarchGame = c.inHand;
        data->mTurn.mIsMyTurn = c.ownTurn;
        data->mPanel.mIsInThanCard = c.showPending;
        data->mPanel.mBetRate = c.rateBefore;
        bus->Clear();
        Press(c.button);
        EXPECT_EQ(Posted(), c.posted);
        EXPECT_EQ(data->mPanel.mBetRate, c.rateAfter);
    }
}

TEST_F(TeenPattiButtonsTest, SideShowAnswersPostOneOrZero) {
    for (const auto& [button, answer] : {std::pair{N::btn_yes_tr, 1}, std::pair{N::btn_no_tr, 0}}) {
        bus->Clear();
        Press(button);
        ASSERT_EQ(Posted(), std::vector<eMsg>{eMsg::eTPAffirmThanCard});
        // any_cast throws unless the stored type matches exactly, so this also fixes the payload
        // as int32_t.
        EXPECT_EQ(std::any_cast<int32_t>(*bus->LastExtra(eMsg::eTPAffirmThanCard)), answer);
    }
}

TEST_F(TeenPattiButtonsTest, MoneyFlagComparesTheMoneyWithWhatTheBetButtonPays) {
    struct Case {
        const char* name;
        bool seated, seen;
        int32_t money, stake, rate;
        bool lacking;
    };
    // The need is stake times rate, doubled for a seen hand: 10 * 2 = 20 when blind and 10 * 2 * 2
    // = 40 when seen. Having exactly the need is enough. In the last case the need is
    // 4,000,000,000; kept in 32 signed bits it would wrap to -294,967,296 and the flag would
    // wrongly stay off.
    for (const Case& c : {Case{"blind, 20 of 20", true, false, 20, 10, 2, false},
                          Case{"seen, 40 of 40", true, true, 40, 10, 2, false},
                          Case{"seen, 39 of 40", true, true, 39, 10, 2, true},
                          Case{"no own record pays as seen", false, false, 39, 10, 2, true},
                          Case{"a need past 32 bits", true, true, 2'000'000'000, 1'000'000'000, 2, true}}) {
        SCOPED_TRACE(c.name);
        // Clears the seats made by SetUp, so the case without an own record really has none. The
        // login below carries the same money, which gives that case a balance to compare.
        data->mPlayers.RstPlayersData();
        role::LoginRsp login;
        login.mutable_playeinfo()->set_roleid(kSelf);
        login.mutable_playeinfo()->set_gold(c.money);
        RoleInfo::Instance().SetLoginRsp(login);
        if (c.seated) {
            auto own = SeatAt(kSelf, 3, c.money);
            own->mType = c.seen ? PlayerGameType::Know : PlayerGameType::Dark;
        }
        data->mBasicBets = c.stake;
        data->mPanel.mBetRate = c.rate;
        // Money, stake and rate are set directly, so this message is needed to have the flag
        // worked out again.
        Post(eMsg::eFreshPlayer);
        EXPECT_EQ(data->mPanel.mIsGoldLack, c.lacking);
    }
    // A chaal down recomputes it at once.
    data->mTurn.mIsMyTurn = true;
    // Works on what the last case left behind: money of 2e9, a stake of 1e9, a seen hand and a
    // rate of 2. The press takes the rate to 1 and so halves the need from 4e9 to 2e9.
    Press(N::btnReduce_tr);
    EXPECT_FALSE(data->mPanel.mIsGoldLack) << "2e9 covers 2e9 at rate 1";
}

TEST_F(TeenPattiButtonsTest, ExitLeavesAtOnceBetweenHandsAndAsksDuringOne) {
    Press(N::btnBack_tr);
    ASSERT_EQ(Posted(), std::vector<eMsg>{eMsg::ePlayStage});
    EXPECT_EQ(std::any_cast<eTeenPattiStage>(*bus->LastExtra(eMsg::ePlayStage)), eTeenPattiStage::eBack2Lobby);
    EXPECT_TRUE(test::OpenedBoxes().empty());

    bus->Clear();
    // This flag alone changes what the button does: the first press posted the stage at once, the
    // next one opens a box and posts nothing.
    data->mIsInPlayGame = true;
    Press(N::btnBack_tr);
    EXPECT_TRUE(Posted().empty());
    const auto boxes = test::OpenedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "SHARED_22");
    EXPECT_EQ(boxes[0].text, "QUIT_GAME_02");
    EXPECT_EQ(boxes[0].button, "SHARED_9");
    const auto& args = test::OpenedViews().back().args;
    // The box's arguments are read by position: 5 is the cancel button's text and 6 the action run
    // on closing. An empty action converts to false.
    EXPECT_EQ(std::any_cast<std::string>(args.at(5)), "") << "no cancel button";
    EXPECT_FALSE(std::any_cast<UIManager::Action>(args.at(6))) << "closing keeps the player";
    // Confirming runs the box's action, which posts the same message as leaving between hands.
    boxes[0].action();
    EXPECT_EQ(Posted(), std::vector<eMsg>{eMsg::ePlayStage});
}

TEST_F(TeenPattiButtonsTest, SwitchTableAtMostOnceInTenSecondsAcrossRounds) {
    Run(11.0);
    Press(N::BtnSwitchTable_tr);
    EXPECT_EQ(bus->Count(eMsg::eSwitchTable), 1);
    // The time of the last switch is static, so it outlives the system and carries the wait into
    // the next round.
    const float switched = TeenPattiData::mSwitchBtnNowTime;
    EXPECT_GT(switched, 10.f);
    // This press follows at once, so the count stays at 1 and the player gets a toast instead.
    Press(N::BtnSwitchTable_tr);
    EXPECT_EQ(bus->Count(eMsg::eSwitchTable), 1);
    EXPECT_EQ(test::QueuedToasts(), (std::vector<std::string>{"TIPS_PJ_020"}));

    // The switch builds a new round; its button still waits.
    Post(eMsg::eGameOver);
    // The old system goes before the next round is set up. Make then builds a new system and a new
    // log, which is why the counts below start from 0 again.
    buttons.reset();
    NextRound();
    Make();
    Run(2.0);
    Press(N::btnMenu_tr);
    Frame();
    // rfind with position 0 tests whether the label starts with the key; the rest of the text
    // changes with the countdown and is not checked.
    EXPECT_EQ(TextAt(std::string(N::BtnSwitchTable_tr) + "/label")->text().rfind("GV_47", 0), 0u)
        << "the open menu's label counts down";
    Press(N::BtnSwitchTable_tr);
    EXPECT_EQ(bus->Count(eMsg::eSwitchTable), 0);
    // A refused press must leave the stored time alone, or repeated pressing would keep pushing
    // the wait further out.
    EXPECT_FLOAT_EQ(TeenPattiData::mSwitchBtnNowTime, switched);
    // 2.0 and 8.5 seconds add up to 10.5 since the switch, just past the ten-second wait.
    Run(8.5);
    Press(N::BtnSwitchTable_tr);
    EXPECT_EQ(bus->Count(eMsg::eSwitchTable), 1);
    EXPECT_FALSE(Shown(N::Down_tr)) << "the menu closes";
}

TEST_F(TeenPattiButtonsTest, MenuOpensOnItsButtonAndAnyPressClosesIt) {
    EXPECT_FALSE(Shown(N::btnOnlineReward_tr));
    EXPECT_FALSE(Shown(N::BtnStore_tr));
    EXPECT_FALSE(Shown(N::btnChat_tr));
    EXPECT_FALSE(Shown(N::Down_tr));
    auto* catcher = view->Find(N::TopEv_tr);
    // Switched off by hand, so that finding it on after the press shows that opening the menu
    // armed it.
    catcher->GetComponent<engine::Graphic>()->raycastTarget = false;
    Press(N::btnMenu_tr);
    EXPECT_TRUE(buttons->MenuOpen());
    EXPECT_TRUE(Shown(N::Down_tr));
    EXPECT_TRUE(catcher->GetComponent<engine::Graphic>()->raycastTarget) << "the catcher is armed";

    TransePress* press = TransePress::Get(catcher);
    engine::PointerEventData ev;
    // If this press were passed on, it would close the menu and then reach the button, which would
    // open it again.
    EXPECT_FALSE(press->mNeedTranse(view->Find(N::btnMenu_tr), ev)) << "the open menu's own button only closes it";
    EXPECT_TRUE(press->mNeedTranse(view->Find(N::btnHelp_tr), ev)) << "anything else gets the press";
    EXPECT_TRUE(press->mNeedTranse(view->Find(N::Down_tr), ev)) << "no pointer relay: the press goes through";
    // mNeedTranse only decides who gets the press; closing the menu happens in mFunc, whatever was
    // under the pointer.
    press->mFunc(ev, catcher);
    EXPECT_FALSE(buttons->MenuOpen());
    EXPECT_FALSE(Shown(N::Down_tr));
    EXPECT_TRUE(press->mNeedTranse(view->Find(N::btnMenu_tr), ev)) << "a closed menu's button opens it again";
}

TEST_F(TeenPattiButtonsTest, OtherButtonsOpenTheirViews) {
    Press(N::btnHelp_tr);
    Press(N::btnEmoji_tr);
    Press(N::BtnStore_tr);
    // Removes a value an earlier run may have stored. Without the key the chat button opens
    // chat_warm_view; with the value 1, set below, it opens globalChat_view.
    engine::Settings::DeleteKey(std::string(kSelf) + "chatWarm");
    Press(N::btnChat_tr);
    engine::Settings::SetInt(std::string(kSelf) + "chatWarm", 1);
    Press(N::btnChat_tr);
    std::vector<std::string> names;
    for (const auto& v : test::OpenedViews()) names.push_back(v.name);
    EXPECT_EQ(names, (std::vector<std::string>{"help_view", "gamechat_view_v1", "innerStore_view", "chat_warm_view",
                                               "globalChat_view"}));
    const auto& opened = test::OpenedViews();
    EXPECT_TRUE(opened[0].args.empty());
    // The help view is opened without arguments; its page is chosen through these static fields
    // instead. They are reset afterwards so that the choice does not leak into other tests.
    EXPECT_EQ(HelpPageEntry::noMaskPageIndex, 0);
    EXPECT_EQ(HelpPageEntry::rulesIndex, 2);
    HelpPageEntry::Reset();
    // Views are indexed in the order they were opened: 2 is the store, opened on its gold page,
    // and 4 is the global chat.
    EXPECT_EQ(std::any_cast<int32_t>(opened[2].args.at(0)), TeenPattiPanelSystem::kGoldPage);
    EXPECT_FALSE(std::any_cast<bool>(opened[4].args.at(0)));
}

TEST_F(TeenPattiButtonsTest, ButtonsOutlivingTheirSystemDoNothing) {
    // In this state a live system would let the pack, chaal, show and raise presses through, so
    // the silence below comes from the system being gone.
    data->mPanel.mIsMarchGame = true;
    data->mTurn.mIsMyTurn = true;
    // The view keeps its buttons and whatever was attached to them, so each press handler has to
    // notice that its system no longer exists.
    buttons.reset();
    for (const char* button : {N::BtnPack_tr, N::BtnBlind_tr, N::btnShow_tr, N::btnAdd_tr, N::btn_yes_tr, N::btnBack_tr})
        Press(button);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(data->mPanel.mBetRate, 1);
}

// The five heads bound, the own player at server seat 3, rival a at relative seat 1.
class TeenPattiButtonsHeadTest : public TeenPattiButtonsTest {
protected:
    void SetUp() override {
        TeenPattiButtonsTest::SetUp();
        MakeHeads();
        // Maps a relative seat to a role id. Seats 3 and 4 are left out, which makes them the
        // empty seats.
        data->mUiId2HeadId = {{0, kSelf}, {1, "a"}, {2, "b"}};
        auto a = data->mPlayers.GetPlayerById("a");
        a->mPlayer.mutable_info()->mutable_headinfo()->set_name("Asha");
        // One number carries two values: 5 | (2 << 6) is 133, where the low six bits give area 5
        // and the bits above give gender 2.
        a->mPlayer.mutable_info()->set_area(5 | (2 << 6));
        a->mPlayer.mutable_info()->set_gold(700);
        // Posted after the map and the player's data are filled in; it binds the heads and also
        // starts the first half-second wait.
        Post(eMsg::eHeadCreateDown);
    }
    // A head object's name is its relative seat number, so the path below headParent_tr ends in
    // that number.
    engine::GameObject* Head(int seat) const { return view->Find("headParent_tr/" + std::to_string(seat)); }
    int Profiles() const { return test::OpenedCount("roleinfo_view_v2"); }
};

TEST_F(TeenPattiButtonsHeadTest, PressesWithinHalfASecondOpenOneProfile) {
    Press(Head(1));
    EXPECT_EQ(Profiles(), 0) << "too soon after the heads were bound";
    Run(0.6);
    Press(Head(1));
    EXPECT_EQ(Profiles(), 1);
    // The profile's data is handed over through this static field, filled from the pressed
    // player's record.
    const RoleDisplayInfo& shown = RoleProfile::selectPlayerData;
    EXPECT_EQ(shown.roleId, "a");
    EXPECT_EQ(shown.name, "Asha");
    EXPECT_EQ(shown.area, 5);
    EXPECT_EQ(shown.gender, 2);
    EXPECT_EQ(shown.gold, 700);
    // 0.4 s after the last accepted press is still inside the wait, so no second profile opens.
    Run(0.4);
    Press(Head(1));
    EXPECT_EQ(Profiles(), 1);
    // By now at least 0.6 s have passed since any earlier press, so the refusal that follows is
    // due to the empty seat and not to the wait.
    Run(0.6);
    Press(Head(3));
    EXPECT_EQ(Profiles(), 1) << "an empty seat";
}

TEST_F(TeenPattiButtonsHeadTest, AHeadNotNamedBySeatDoesNothingAndIsLogged) {
    test::LogCapture log;
    // The pointer is taken before the renaming, because a lookup by seat would no longer find the
    // head afterwards.
    engine::GameObject* head = Head(1);
    // "7" is a number beyond the five seats, "-1" lies below them and "x" is no number. "1a"
    // starts with a valid seat, so the whole name has to be read as a number and not just its
    // beginning.
    for (const char* name : {"7", "-1", "x", "1a"}) {
        SCOPED_TRACE(name);
        // The heads are already bound at this point, so the seat must be read from the name at the
        // time of the press.
        head->SetName(name);
        // Waits past the half second, so that each press reaches the reading of the name;
        // otherwise fewer than four errors would be logged.
        Run(0.6);
        Press(head);
        EXPECT_EQ(Profiles(), 0);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error, "failed to read a seat"), 4);
}

}  // namespace
}  // namespace poke
