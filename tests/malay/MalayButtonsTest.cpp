// The Malay table buttons on the table view from its template, pressed by
// node path (the top menu by presses through the event system): the tips a
// selection puts on the table and a touch on a tipped slot, sort, hint and
// their gates (the automatic fold, a fold or out, a tutorial), leaving, the
// top menu and the online rewards, the switches and the neighbour views.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/table/chat_warm_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/platform/Settings.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/content/lua/LuaTestContent.h"
#include "tests/malay/MalayButtonsFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

constexpr const char* kSort = "contentNode/handAreaNode/vsBtns_tr/btnSort_tr";
constexpr const char* kHint = "contentNode/handAreaNode/vsBtns_tr/btnHint_tr";
constexpr const char* kLeave = "Down_tr/btnBack_tr";
constexpr const char* kStore = "Down_tr/BtnStore_tr";

// Catches click sounds in sounds and builds turns for the tests; Grey reads a card's look.
class MalayButtons : public MalayButtonsScene {
protected:
    void SetUp() override {
        MalayButtonsScene::SetUp();
        // The sound player is static and this lambda captures the fixture, so TearDown has to
        // clear it; a click after the fixture is gone would otherwise write into a destroyed
        // vector.
        ButtonWarp::SetSoundPlayer([this](int id) { sounds.push_back(id); });
    }
    void TearDown() override {
        ButtonWarp::SetSoundPlayer(nullptr);
        LuaAssets::SetLoader(nullptr);
        MalayButtonsScene::TearDown();
    }
    // A turn with a hint state over the real play search, as the turn handler makes it.
    template <class Helper>
    void Turn(std::string_view hand, const std::vector<const char*>& table) {
        // Table, hand and turn owner are set before InitData, so the hint state starts from the
        // finished position.
        Table(table);
        Deal(hand);
        // Only SelfTurnHintHelper makes it the own turn; with another helper type the turn belongs
        // to another player.
        OwnTurn(std::is_same_v<Helper, SelfTurnHintHelper>);
        auto helper = std::make_shared<Helper>();
        data->mHelper = helper;
        helper->InitData(false);
        // What the turn handler posts after it.
        if (data->mTurn.mIsMyTurn)
            Post(eMsg::eFreshTipWhenHasSelCard);
        else
            Post(eMsg::eFreshUI, eMalayRyUI::eTableGroupTip);
        // The posts made by this set-up are dropped, so a test that counts posts sees only what
        // its own presses and touches caused.
        bus->mPosts.clear();
    }
    // A null card or one without an image counts as not grey. Only the red channel is read, with
    // 0.6 as the limit.
    static bool Grey(MalayRyCardController* c) {
        auto* image = c && c->mCardImg ? c->mCardImg : nullptr;
        return image && image->color().r < 0.6f;
    }
};

// The buttons stay hidden until eDealingEnd arrives; the count reads "X 1" because a new round
// starts with mBoomNums at 1.
TEST_F(MalayButtons, TheDealsEndShowsSortAndHintAndTheFirstBoomCount) {
    EXPECT_FALSE(Shown(view->vsBtns_tr));
    Post(eMsg::eDealingEnd);
    EXPECT_TRUE(Shown(view->vsBtns_tr));
    EXPECT_EQ(view->boom_txt->text(), "X 1");
}

// 8H extends 5H 6H 7H at its end and 9H TH JH at its start, so slots 0 and 1 are both tipped.
// Three nines fit no group there but form a set of their own, so the tip goes to slot 1, the first
// one free. 2C with 9D makes no play and tips no slot.
TEST_F(MalayButtons, ASelectionOnTheOwnTurnTipsTheSlotsItFitsAndTheirTouchPlaysThere) {
    struct Case {
        const char* name;
        bool ownTurn;
        std::vector<const char*> table;
        const char* touched;
        std::vector<int> tipped;
        const char* tipPoints;  // of the hand, after the touches
        int pointTips;          // the point tipper's marks at the last touch
    };
    const std::vector<Case> cases = {
        {"one card for two groups", true, {"5H 6H 7H", "9H TH JH"}, "8H", {0, 1}, "8H", 0},
        {"a new set in the free slot", true, {"5H 6H 7H"}, "9C 9D 9S", {1}, "9C 9D 9S", 0},
        {"no play: the point tips instead", true, {"5H 6H 7H"}, "2C 9D", {}, "2C", 1},
        {"another player's turn", false, {"5H 6H 7H", "9H TH JH"}, "8H", {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new round, and a new round has no view, so the view is attached again
        // by hand.
        data = EnterTable();
        data->mView = view;
        Turn<SelfTurnHintHelper>("8H 2C 9C 9D 9S", c.table);
        // Overrides the owner that Turn has set. The last case therefore keeps the own-turn helper
        // and differs only in whose turn it is, which shows that the turn alone stops the tips.
        OwnTurn(c.ownTurn);
        // Cleared so that a calc found after the touches must come from them.
        data->mCalc.reset();
        markedCards.clear();
        // The point tiper is a singleton that outlives the round, so its state is set afresh for
        // each case.
        MalayRyPointTiper::Instance().mIsAll = false;
        MalayRyPointTiper::Instance().mCurTips = Cards("2C");
        const std::vector<int32_t> touched = Cards(c.touched);
        for (size_t i = 0; i < touched.size(); ++i) {
            // Clearing before each touch leaves only the last touch's marks to count; for 2C and
            // 9D, those of the touch on 9D.
            markedCards.clear();
            Touch(MText(touched[i]));
        }
        EXPECT_EQ(Tipped(), c.tipped);
        EXPECT_EQ(static_cast<int>(markedCards.size()), c.pointTips);
        if (c.ownTurn) {
            EXPECT_EQ(TipPoints(), c.tipPoints);
            // The calc's type tells how the selection was made: touches leave a
            // MalayRyClickCalcMidder, the hint button a MalayRyHintCalcMidder.
            EXPECT_NE(dynamic_cast<MalayRyClickCalcMidder*>(data->mCalc.get()), nullptr) << "a touch on a slot plays the selection";
        } else {
            EXPECT_EQ(data->mCalc, nullptr);
        }
        EXPECT_TRUE(data->mUiData.GetSupposeTableGroupTipsIndexList().empty()) << "the tip refresher took the list";
    }
    // A touch on a tipped slot plays the selection there.
    data = EnterTable();
    data->mView = view;
    // 8H fits both slots, so pressing the second one shows that the pressed slot decides where the
    // card goes, not the first that fits.
    Turn<SelfTurnHintHelper>("8H 2C", {"5H 6H 7H", "9H TH JH"});
    Touch("8H");
    Press(SlotPath(1) + "/frame");
    EXPECT_EQ(Sticks(), (std::vector<std::string>{"1: 8H"}));
    EXPECT_EQ(RowText(), "2C");
    EXPECT_EQ(data->mHelper, nullptr) << "one play a turn";
}

// A second touch on a selected card deselects it, and both slot tips have to go with it.
TEST_F(MalayButtons, TakingBackTheSelectionSwitchesItsTipsOff) {
    Turn<SelfTurnHintHelper>("8H 2C", {"5H 6H 7H", "9H TH JH"});
    Touch("8H");
    ASSERT_EQ(Tipped(), (std::vector<int>{0, 1}));
    Touch("8H");
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(Tipped().empty());
}

// Sorting KH 2H 8H 5H gives rising ranks, 2H 5H 8H KH. It drops the selected 8H and the tip on
// slot 0 in every case, but asks for new tips only while a hint state exists, whoever's turn it
// is.
TEST_F(MalayButtons, SortOrdersTheRowDropsTheSelectionAndItsTipsOnAnyTurn) {
    struct Case {
        const char* name;
        bool ownTurn;
        bool helper;
        size_t tipRequests;  // eFreshTipWhenHasSelCard after the sort
    };
    const std::vector<Case> cases = {
        {"own turn", true, true, 1},
        {"another player's turn", false, true, 1},
        {"no hint state: after the own play", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data = EnterTable();
        data->mView = view;
        Turn<SelfTurnHintHelper>("KH 2H 8H 5H", {"9H TH JH"});
        Touch("8H");
        ASSERT_EQ(Tipped(), (std::vector<int>{0}));
        // Turn owner and helper are changed only after the touch, because the check before it
        // needs an own turn with a helper to get slot 0 tipped.
        OwnTurn(c.ownTurn);
        if (!c.helper) data->mHelper.reset();
        // Removes the posts of the touch, which would otherwise be counted as the sort's.
        bus->mPosts.clear();
        Press(kSort);
        Run(0.5);
        EXPECT_EQ(RowText(), "2H 5H 8H KH");
        EXPECT_EQ(Selected(), "");
        EXPECT_TRUE(Tipped().empty());
        EXPECT_EQ(bus->Of(eMsg::eFreshTipWhenHasSelCard).size(), c.tipRequests);
        EXPECT_EQ(data->mHandCard.mCards, Cards("2H 5H 8H KH")) << "the server copy takes the shown order";
    }
}

// The hand holds two plays: 8H onto the run in slot 0, and the three nines as a new set in slot 1.
// The third press wraps round to 8H; 2C fits nowhere and is never shown.
TEST_F(MalayButtons, HintPressesCycleAndOnlyTheOwnTurnTipsTheirSlots) {
    Turn<SelfTurnHintHelper>("8H 2C 9C 9D 9S", {"5H 6H 7H"});
    std::vector<std::string> shown;
    std::vector<std::vector<int>> tips;
    for (int i = 0; i < 3; ++i) {
        Press(kHint);
        shown.push_back(Selected());
        tips.push_back(Tipped());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"8H", "9C 9D 9S", "8H"}));
    EXPECT_EQ(tips, (std::vector<std::vector<int>>{{0}, {1}, {0}}));
    EXPECT_NE(dynamic_cast<MalayRyHintCalcMidder*>(data->mCalc.get()), nullptr);
    // The third hint left 8H selected with slot 0 tipped, so this press plays it there. The play
    // also ends the hint state, which is why the next hint selects nothing.
    Press(SlotPath(0) + "/frame");
    EXPECT_EQ(Sticks(), (std::vector<std::string>{"0: 8H"}));
    Press(kHint);
    EXPECT_EQ(Selected(), "") << "after the play the hint does nothing";

    // The same cards again with a new helper, since the play used up the last one. The hint still
    // selects 8H, but off turn it leaves the slots untipped.
    Turn<NoSelfTurnHintHelper>("8H 2C 9C 9D 9S", {"5H 6H 7H"});
    Press(kHint);
    EXPECT_EQ(Selected(), "8H");
    EXPECT_TRUE(Tipped().empty()) << "another player's turn tips no slot";
}

// The gate is the operator object in mOperator. While it is the asking one, hint, sort and touch
// change neither selection nor row; hand and hint state stay as they were, so once the normal
// operator is back the first hint finds 8H for slot 0, in front of 9H.
TEST_F(MalayButtons, AfterTheAutomaticFoldSortHintAndTouchesDoNothingUntilItIsRefused) {
    Turn<SelfTurnHintHelper>("KH 2H 8H 5H", {"9H TH JH"});
    data->mOperator = std::make_shared<MalayRyAskFlodOperatorMidder>();
    Press(kHint);
    Press(kSort);
    Run(0.5);
    Touch("2H");
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(RowText(), "KH 2H 8H 5H");
    EXPECT_TRUE(Tipped().empty());
    // The refused fold brings the normal operator back.
    data->mOperator = std::make_shared<MalayRyNormalOperatorMidder>();
    Press(kHint);
    EXPECT_EQ(Selected(), "8H");
    EXPECT_EQ(Tipped(), (std::vector<int>{0}));
}

// Unlike the automatic fold, which swaps the operator, this message disables the buttons
// themselves. A selection made before it is dropped together with its point tips.
TEST_F(MalayButtons, AFoldOrOutGreysTheHandAndDisablesSortAndHintForTheRound) {
    Turn<SelfTurnHintHelper>("KH 2H 8H 5H", {"9H TH JH"});
    Touch("8H");
    Post(eMsg::eMalayRyHandCardsAndBtnsDisable);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(TipPoints(), "");
    for (const auto& h : Hand().CardsList()) EXPECT_TRUE(Grey(h.Get())) << MText(h->cardValue());
    // Emptied after the touch, so a recorded sound could only come from the two presses below.
    sounds.clear();
    Press(kSort);
    Press(kHint);
    Run(0.5);
    EXPECT_EQ(RowText(), "KH 2H 8H 5H");
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(sounds.empty()) << "a disabled button does not even click";
}

// A press during a tutorial counts only while armed is set. The first press selects nothing and
// triggers nothing; the second selects 8H, triggers once and clears armed, so one arming allows
// one press.
TEST_F(MalayButtons, InATutorialTheHintWaitsForTheTutorialToNameIt) {
    Turn<SelfTurnHintHelper>("8H 2C", {"5H 6H 7H"});
    inTutorial = true;
    Press(kHint);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(triggers, 0);
    armed = true;
    Press(kHint);
    EXPECT_EQ(Selected(), "8H");
    EXPECT_EQ(triggers, 1);
    EXPECT_FALSE(armed) << "the named button is used up";
}

// Any one of the three flags is enough to leave, which posts a stage change and opens no box. With
// none set, the press opens the box and posts no stage.
TEST_F(MalayButtons, LeavingDuringARoundOnlySaysSoOtherwiseItGoesBackToTheLobby) {
    struct Case {
        const char* name;
        bool matching, settling, out;
        bool leaves;
    };
    const std::vector<Case> cases = {
        {"mid-round", false, false, false, false},
        {"still matching", true, false, false, true},
        {"in the settlement", false, true, false, true},
        {"out", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of opened views lasts across the cases; without this, the box from the first
        // case would be counted in the three that must open none.
        MalayOpens().clear();
        bus->mPosts.clear();
        data->mIsInMatch = c.matching;
        data->mIsInSettle = c.settling;
        data->mIsOut = c.out;
        Press(kLeave);
        if (c.leaves) {
            EXPECT_EQ(bus->Stages(), (std::vector<int32_t>{5}));
            EXPECT_EQ(Opened("comPopWindow_view"), 0);
            continue;
        }
        EXPECT_TRUE(bus->Stages().empty());
        const MalayOpened* box = LastOpened("comPopWindow_view");
        ASSERT_NE(box, nullptr);
        // any_cast throws when the stored type differs, and at() when an argument is missing, so
        // these lines also pin the argument types and order the box is opened with.
        EXPECT_EQ(std::any_cast<std::string>(box->args.at(0)), "SHARED_22");
        EXPECT_EQ(std::any_cast<std::string>(box->args.at(1)), "TIPS_MALAY_RUMMY_1");
        EXPECT_EQ(std::any_cast<std::string>(box->args.at(3)), "SHARED_18");
        EXPECT_EQ(std::any_cast<std::string>(box->args.at(5)), "") << "no cancel button";
        EXPECT_FALSE(std::any_cast<UIManager::Action>(box->args.at(2))) << "the box's button does nothing more";
    }
}

TEST_F(MalayButtons, AgainstTheDemoServerLeavingGoesBackAtOnceMidRound) {
    UseBuiltinContent();
    // The assignment indexes view_effect.values, so the content has to be loaded first; a Lua
    // error ends the test with its message.
    auto ran = XLuaMgr::env().DoString("view_effect.values.localServer = 0");
    ASSERT_TRUE(ran.ok()) << ran.error().message;
    Press(kLeave);
    EXPECT_EQ(bus->Stages(), (std::vector<int32_t>{5}));
    EXPECT_EQ(Opened("comPopWindow_view"), 0);
}

TEST_F(MalayButtons, TheMenuAndTheRewardWindowAnswerPressesOneAtATime) {
    // First the menu, then the reward window. The two are never expected open together.
    auto open = [this] { return std::pair{Shown(view->Down_tr), Shown(view->Ol_rewards_win_tr)}; };
    EXPECT_EQ(open(), std::pair(false, false));
    TapAt(view->btnMenu_tr);
    EXPECT_EQ(open(), std::pair(true, false));
    TapAt(view->btnMenu_tr);
    EXPECT_EQ(open(), std::pair(false, false)) << "a second press on the menu closes it";
    TapAt(view->btnMenu_tr);
    TapAt(view->btnOnlineReward_tr);
    EXPECT_EQ(open(), std::pair(false, true)) << "the reward button swaps the menu for its window";
    EXPECT_TRUE(buttons->RewardOpen());
    EXPECT_FALSE(buttons->MenuOpen());
    TapAt(view->btnHelp_tr);
    EXPECT_EQ(open(), std::pair(false, false)) << "a press elsewhere closes it";
}

// The box depends on the number taken, not on how far the schedule has come: at "3/5" with 2 taken
// it still shows, and with all 5 taken it goes.
TEST_F(MalayButtons, TheRewardFiguresComeFromTheHostsAndTheBoxGoesOnceAllAreTaken) {
    struct Case {
        const char* schedule;
        int32_t taken;
        bool boxShown;
    };
    const std::vector<Case> cases = {{"0/5", 0, true}, {"3/5", 2, true}, {"5/5", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schedule);
        rewardsSchedule = c.schedule;
        rewardsNum = c.taken;
        Post(eMsg::eGameViewCreate);
        EXPECT_EQ(view->Ol_rewards_schedule_txt->text(), c.schedule);
        // The whole box is the button's parent node, so the parent's own active flag is read
        // instead of the button's.
        EXPECT_EQ(view->btnOnlineReward_tr->gameObject()->parent()->activeSelf(), c.boxShown);
    }
    // The last case has hidden the box, so it is brought back before the press. The schedule then
    // changes without a post, so "4/5" can reach the text only through the opening of the window.
    rewardsNum = 0;
    Post(eMsg::eGameViewCreate);
    rewardsSchedule = "4/5";
    Press(view->btnOnlineReward_tr->gameObject());
    EXPECT_TRUE(Shown(view->Ol_rewards_win_tr));
    EXPECT_EQ(view->Ol_rewards_schedule_txt->text(), "4/5") << "the window refreshes as it opens";
    ASSERT_FALSE(rewardWindowShows.empty());
    EXPECT_TRUE(rewardWindowShows.back()) << "the widget's host is asked to show it";
}

TEST_F(MalayButtons, TheSwitchesShowAndFlipTheirSettings) {
    // The knob's side shows the setting: a positive local x is on, a negative one off.
    auto knobX = [](engine::RectTransform* sw) {
        return engine::RectTransform::Of(sw->gameObject()->Find("dropdown_purple"))->localPosition().x;
    };
    EXPECT_GT(knobX(view->switchSound_tr), 0.f) << "sound on";
    EXPECT_LT(knobX(view->switchVib_tr), 0.f) << "vibration off";
    sounds.clear();
    Press(view->switchSound_tr->gameObject());
    Press(view->switchVib_tr->gameObject());
    EXPECT_FALSE(sound);
    EXPECT_TRUE(vibration);
    EXPECT_EQ(sounds, (std::vector<int>{2})) << "only the vibration switch clicks";
}

TEST_F(MalayButtons, NeighbourViewsOpenByNameAndAMissingOneIsLogged) {
    // Has to exist before the presses, since the warnings about the views that fail to open are
    // read from it at the end.
    LogCapture log;
    sounds.clear();
    Press("btnsParent/btnEmoji_tr");
    EXPECT_EQ(Opened("gamechat_view_v1"), 1);

    Press("btnsParent/btnChat_tr");
    EXPECT_EQ(Opened("chat_warm_view"), 1) << "the chat rules come first";
    EXPECT_EQ(Opened("globalChat_view"), 0);
    // The value 1 under this key marks the chat rules as seen, so the same button now opens the
    // chat itself.
    engine::Settings::SetInt(chat_warm_view::GetChatWarmID(), 1);
    Press("btnsParent/btnChat_tr");
    const MalayOpened* chat = LastOpened("globalChat_view");
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(std::any_cast<bool>(chat->args.at(0)));

    Press("btnsParent/btnHelp_tr");
    // The store button is a child of Down_tr, so the menu is opened before the store is pressed.
    TapAt(view->btnMenu_tr);
    Press(kStore);
    EXPECT_FALSE(Shown(view->Down_tr)) << "the store closes the menu";
    std::string warnings;
    for (const std::string& w : log.Texts(engine::LogType::Warning)) warnings += w + "\n";
    EXPECT_NE(warnings.find("failed to open help_view"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("failed to open innerStore_view"), std::string::npos) << warnings;
    // Six presses: emoji, chat twice, help, menu and store. The two whose views fail to open click
    // as well.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 2), 6) << "every press clicks";
}

TEST_F(MalayButtons, TheTrusteeshipCancelAsksTheServerToEndIt) {
    Press("trusteeship_tr/mask/trusteCancel_tr");
    // The id is asserted before the body is read, because the static_cast below is only valid for
    // this message type.
    ASSERT_EQ(bus->Sent(), (std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP}));
    const auto& body = static_cast<const game::C2SChangeTrusteeShip&>(
        *std::any_cast<NetMsg>(bus->Of(eMsg::eGameNetMsgSend).front()).obj);
    EXPECT_FALSE(body.state());
}

// Two stages are checked: after eGameOver the system no longer hears eDealingEnd, and once it is
// destroyed, presses on the view's remaining nodes reach nothing.
TEST_F(MalayButtons, AfterGameOverTheSystemAndItsButtonsDoNothing) {
    Turn<SelfTurnHintHelper>("8H 2C", {"5H 6H 7H"});
    Post(eMsg::eGameOver);
    Post(eMsg::eDealingEnd);
    EXPECT_FALSE(Shown(view->vsBtns_tr)) << "unsubscribed";
    buttons.reset();
    Press(kHint);
    Press(kLeave);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Opened("comPopWindow_view"), 0);
}

}  // namespace
}  // namespace poke::test
