/*
 * Checks what the buttons of the 13-card table do, from the click to the request, view, toast or
 * box that results. Most tests open a real table view for a points, pool or tournament game, put
 * the controller into the needed state, click, and then read the recording wire or the recorded
 * views. The round's buttons start disabled, so tests that use them first call
 * EnableOnlyRunningBtns(true), directly or through the stage hooks. The controller is a singleton
 * shared with the view, which is why cards, players and round flags are set on it and not on the
 * buttons.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/gin13/Gin13Stages.h"
#include "client/gin13/Pool13Center.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/ui/HelpPageEntry.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/gin13/Gin13BtnsScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Gin13BtnsScene;
using test::OpenedViews;
using test::TableWire;

// A null transform, a missing image and an image without a sprite all give an empty string, so a
// wrong setup shows up as a failed name comparison and not as a crash.
std::string SpriteOf(engine::RectTransform* rt) {
    auto* image = rt ? rt->gameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name : std::string();
}

// Keeps the controller's current card order, so comparing two results also detects a mere
// reordering of the same cards.
std::vector<std::string> HandText() {
    std::vector<std::string> out;
    for (const GinPokeData& c : Gin13Rummy::Instance().mCards()) out.push_back(test::Text(c));
    return out;
}

game::CardGroup Group(const char* cards) {
    game::CardGroup group;
    for (int32_t v : test::Cards(cards)) group.add_cards(v);
    return group;
}

class Gin13Buttons : public Gin13BtnsScene {
protected:
    // A points table in play with an unsorted hand of 13 in the fan.
    CardOperatorManager& OpenRunningHand() {
        // The view must be open first: Buttons() returns null without one, and the fan set up
        // below belongs to it.
        OpenTable(std::make_shared<Gin13GameViewCreator>());
        Buttons()->EnableOnlyRunningBtns(true);
        // The same 13 cards go to the view's game and to the controller, so that the fan and the
        // hand read by HandText() agree. 4H, 5H and 6H lie apart on purpose of the grouping tests:
        // they stand at positions 3, 5 and 1, counted from 0.
        viewGame->hand = test::GinCards("9C 6H 2S 4H KD 5H 7D 8C TS JS QC AD 3H");
        Game().SetCards(viewGame->hand);
        view->InitCardOperatorAndGroupOperator(&Game(), 40.f);
        return CardOperatorManager::Instance();
    }
};

// Looks the models up by position in the view's list, so a change in the order in which a creator
// adds them fails here even if the same models are present.
TEST_F(Gin13Buttons, EachTableKindGetsItsListenerAndDropModelRightAfterTheHeads) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IGameViewCreator>()> make;
        const std::type_info& listener;
        const std::type_info& drop;
    };
    const Case cases[] = {
        {"points", [] { return std::make_shared<Gin13GameViewCreator>(); }, typeid(Gin13BtnsListener),
         typeid(DropBtnModel)},
        {"pool", [] { return std::make_shared<GinPool13GameViewCreator>(); }, typeid(ginPoolBtnListner),
         typeid(PoolDropBtnModel)},
        {"tournament", [] { return std::make_shared<GinPRIX13GameViewCreator>(); }, typeid(ginPRIXBtnListner),
         typeid(DropBtnModel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenTable(c.make()), nullptr);
        const auto& all = view->ModelFunctions();
        // After the view's own five models and the head controller, the drop model right behind it.
        size_t at = 6;
        while (at < all.size() && !dynamic_cast<GinBtnsListenerBase*>(all[at].get())) ++at;
        // When no listener is found, the search ends with at equal to the size, so this stops the
        // test before either index below is read.
        ASSERT_LT(at + 1, all.size());
        // typeid compares the exact dynamic type; a dynamic_cast would also accept a class derived
        // from the expected one.
        EXPECT_EQ(typeid(*all[at]), c.listener);
        EXPECT_EQ(typeid(*all[at + 1]), c.drop);
        EXPECT_EQ(view->mGameHead, dynamic_cast<IGameViewHead*>(all[5].get()));
        // The running-only buttons start disabled: the view's creation says no round runs.
        ASSERT_NE(Buttons(), nullptr);
        for (const auto& btn : Buttons()->OnlyRunningBtns()) {
            ASSERT_NE(btn, nullptr);
            EXPECT_EQ(btn->mState(), ButtonWarp::eDisable);
        }
        EXPECT_FALSE(Shown(view->RecordBtn_tr));
        EXPECT_EQ(view->declareTime_txt->text(), "GV_8 {0}");
        EXPECT_EQ(view->Group_tr->gameObject()->GetComponentInChildren<engine::Text>(true)->text(), "GV_7 {0}");
        EXPECT_EQ(view->Start_tr->gameObject()->GetComponentInChildren<engine::Text>(true)->text(), "SHARED_26 {0}");
        Close();
    }
}

// Each case opens one kind of table, starts play through the hook and then ends the round's
// buttons with the declare message. A watcher loses the two hand buttons only, while pool and
// tournament tables lose only the table switch.
TEST_F(Gin13Buttons, RunningOnlyButtonsFollowThePlayStageTheTableKindAndTheWatcher) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IGameViewCreator>()> make;
        bool watcher;
        ePrivateGameState privateState;
        bool handEnabled, switchShown, switchEnabled;
    };
    const Case cases[] = {
        {"points", [] { return std::make_shared<Gin13GameViewCreator>(); }, false, ePrivateGameState::NoPrivate, true,
         true, true},
        {"points, watching", [] { return std::make_shared<Gin13GameViewCreator>(); }, true,
         ePrivateGameState::NoPrivate, false, true, true},
        {"points, private", [] { return std::make_shared<Gin13GameViewCreator>(); }, false,
         ePrivateGameState::PrivateMaster, true, false, true},
        {"pool", [] { return std::make_shared<GinPool13GameViewCreator>(); }, false, ePrivateGameState::NoPrivate,
         true, true, false},
        {"tournament", [] { return std::make_shared<GinPRIX13GameViewCreator>(); }, false,
         ePrivateGameState::NoPrivate, true, false, false},
    };
    // The play stage reaches the listener through the stage hooks the install fills.
    InstallGin13Buttons({}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings live outside the view and survive Close(), so every case writes them anew,
        // and does so before its table opens.
        Game().mSelfPlayer()->mGamePlayer->mutable_info()->set_iswatcher(c.watcher);
        GameLobby::Instance().mPrivateGameState = c.privateState;
        ASSERT_NE(OpenTable(c.make()), nullptr);
        ASSERT_TRUE(Gin13StageHooks::Get().enableOnlyRunningBtns);
        Gin13StageHooks::Get().enableOnlyRunningBtns(true);
        const auto& btns = Buttons()->OnlyRunningBtns();
        // The list's order matters here: entries 0 and 1 act on the own hand, entry 2 is enabled
        // in all the cases, and entry 3 is the table switch. Comparing with eNormal first lets one
        // line check both the enabled and the disabled outcome.
        EXPECT_EQ(btns[0]->mState() == ButtonWarp::eNormal, c.handEnabled);
        EXPECT_EQ(btns[1]->mState() == ButtonWarp::eNormal, c.handEnabled);
        EXPECT_EQ(btns[2]->mState(), ButtonWarp::eNormal);
        EXPECT_EQ(btns[3]->mState() == ButtonWarp::eNormal, c.switchEnabled);
        // Visibility is checked apart from the enabled state because the two can differ: on the
        // private table the switch is hidden although its state is normal, and on the pool table
        // it is shown but disabled.
        EXPECT_EQ(view->BtnSwitchTable_tr->gameObject()->activeSelf(), c.switchShown);
        EXPECT_EQ(SpriteOf(view->Sort_tr), Gin13BtnsListener::kSortSprite);
        EXPECT_EQ(SpriteOf(view->Group_tr), Gin13BtnsListener::kGroupSprite);
        // The own declare's answer ends the round's buttons.
        Post(eMsg::eGameDeclarCallBack);
        for (const auto& btn : btns) EXPECT_EQ(btn->mState(), ButtonWarp::eDisable);
        EXPECT_EQ(SpriteOf(view->Sort_tr), Gin13BtnsListener::kGreySprite);
        EXPECT_EQ(SpriteOf(view->Group_tr), Gin13BtnsListener::kGreySprite);
        Close();
    }
}

// Of the six heads only 0 and 3 stay active. The drop button must become a child of the top right
// bar and stand first among its children, so both its parent and its position are checked.
TEST_F(Gin13Buttons, TheTournamentTableKeepsTwoHeadsAndMovesTheDropButtonToTheTop) {
    OpenTable(std::make_shared<GinPRIX13GameViewCreator>());
    Buttons()->EnableOnlyRunningBtns(true);
    for (engine::RectTransform* rt : {view->Head1_tr, view->Head2_tr, view->Head4_tr, view->Head5_tr, view->dial_tr})
        EXPECT_FALSE(rt->gameObject()->activeSelf()) << rt->gameObject()->name();
    EXPECT_TRUE(view->Head0_tr->gameObject()->activeSelf());
    EXPECT_TRUE(view->Head3_tr->gameObject()->activeSelf());
    EXPECT_EQ(view->Drop_tr->gameObject()->parent(), view->rightTopBtn_tr->gameObject());
    EXPECT_EQ(view->rightTopBtn_tr->gameObject()->children().front(), view->Drop_tr->gameObject());
}

TEST_F(Gin13Buttons, ADisabledSortDoesNothingAndAnEnabledOneOrdersMeldsThenSortedDeadwood) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    Game().SetCards(test::GinCards("KS 9C 4H 2S 5H KD 9D 6H JH KC 7H KH 3C"));
    // The 13 cards are split by hand into a run of four, five loose cards and four kings. The
    // loose cards stand in the middle, so a sort that merely joined the groups in their given
    // order would fail.
    google::protobuf::RepeatedPtrField<game::CardGroup> groups;
    *groups.Add() = Group("4H 5H 6H 7H");
    *groups.Add() = Group("9C 2S 9D JH 3C");
    *groups.Add() = Group("KS KD KC KH");
    Game().mGroups->SetGroupData(groups, 0, false);
    ASSERT_EQ(Game().mGroups->GetGroups().size(), 3u);
    const std::vector<std::string> dealt = HandText();
    // The first tap comes before the buttons are enabled and must leave the dealt order alone; the
    // same tap after enabling does the sorting.
    Tap(view->Sort_tr);
    EXPECT_EQ(HandText(), dealt) << "the round's buttons are off until play begins";
    Buttons()->EnableOnlyRunningBtns(true);
    Tap(view->Sort_tr);
    // The two melds come first in their group order. The five loose cards follow by suit, and by
    // rising rank within a suit: 3C 9C, then 9D, then 2S, then JH.
    EXPECT_EQ(HandText(), (std::vector<std::string>{"4H", "5H", "6H", "7H", "KS", "KD", "KC", "KH", "3C", "9C", "9D",
                                                    "2S", "JH"}));
}

TEST_F(Gin13Buttons, GroupingMovesAValidMeldToTheFrontAndRefusesOneThatIsNot) {
    CardOperatorManager& fan = OpenRunningHand();
    // Clears the old selection and clicks each wanted card in the fan. The count check catches a
    // card that is not in the hand, but as an ASSERT inside a lambda it leaves only the lambda,
    // not the test.
    auto select = [&](const char* cards) {
        fan.ClearSelectedList();
        for (int32_t v : test::Cards(cards))
            for (const auto& op : fan.CardsList())
                if (op->SelfObject()->mData.mValue == v) fan.UpdateScaleWhenClick(op);
        ASSERT_EQ(fan.GetSelectedCardDataList().size(), test::Cards(cards).size());
    };
    // The group button shows while cards are selected; shown here by hand.
    view->Group_tr->gameObject()->SetActive(true);
    // Nothing selected: nothing happens.
    Tap(view->Group_tr);
    EXPECT_TRUE(Toasts().empty());

    // Three cards of different suits and ranks form neither a run nor a set. The refusal shows a
    // toast, drops the selection and leaves 9C in front.
    select("2S KD 8C");
    Tap(view->Group_tr);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"TIPS_PJ_010 {0}"});
    EXPECT_EQ(fan.GetSelectedCardsCount(), 0);
    EXPECT_EQ(HandText()[0], "9C") << "a refused group keeps the hand";

    // Selected out of order, the run still comes out as 4H 5H 6H. The other ten cards keep their
    // relative order, so 3H stays last even though it would extend the run.
    select("6H 4H 5H");
    Tap(view->Group_tr);
    EXPECT_EQ(HandText(), (std::vector<std::string>{"4H", "5H", "6H", "9C", "2S", "KD", "7D", "8C", "TS", "JS", "QC",
                                                    "AD", "3H"}));
}

// Sort and group share one place: the group button stands there while two or
// more hand cards are selected, the sort button otherwise.
TEST_F(Gin13Buttons, TheGroupButtonTakesTheSortButtonsPlaceWhileCardsToGroupAreSelected) {
    CardOperatorManager& fan = OpenRunningHand();
    // Besides reporting which button stands, every call checks that exactly one of the two is
    // active, so the swap is verified after each click.
    auto groupShown = [&] {
        const bool group = view->Group_tr->gameObject()->activeSelf();
        EXPECT_NE(group, view->Sort_tr->gameObject()->activeSelf()) << "one of the two stands";
        return group;
    };
    EXPECT_FALSE(groupShown());
    struct Case {
        const char* click;  // a card that a click selects, or deselects when selected
        bool group;
    };
    // The number of selected cards goes 1, 2, 3, 2, 1, 0 through these clicks, because the last
    // three deselect. The group button therefore stands for the second to fourth click only, and
    // the change is tested in both directions at two cards.
    const Case cases[] = {{"4H", false}, {"5H", true}, {"6H", true}, {"5H", true}, {"4H", false}, {"6H", false}};
    for (const Case& c : cases) {
        for (const auto& op : fan.CardsList())
            if (op->SelfObject()->mData.mValue == test::Card(c.click)) fan.UpdateScaleWhenClick(op);
        EXPECT_EQ(groupShown(), c.group) << "after the click on " << c.click;
    }
    // Grouping lays the hand out again without a selection: sort is back.
    for (const auto& op : fan.CardsList())
        if (const std::string card = test::Text(op->SelfObject()->mData); card == "4H" || card == "5H" || card == "6H")
            fan.UpdateScaleWhenClick(op);
    ASSERT_TRUE(groupShown());
    Tap(view->Group_tr);
    EXPECT_EQ(HandText()[0], "4H");
    EXPECT_FALSE(groupShown());
}

// With the tutorial on and no click target set, a tap must change neither the hand nor the
// recorded steps. Once a target is set, the same tap sorts.
TEST_F(Gin13Buttons, TheTutorialGateHoldsSortWhileTheTutorialWaitsForNoClick) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    Buttons()->EnableOnlyRunningBtns(true);
    Game().SetCards(test::GinCards("KS 9C 4H 2S 5H KD 9D 6H JH KC 7H KH 3C"));
    Game().CalcStrategy();
    bool inTutorial = true, target = false;
    std::vector<std::string> steps;
    // The hooks are, in order: in tutorial, has a click target, clear the target, trigger the next
    // step. They capture locals of this test by reference, so they must not be called after it;
    // the fixture's TearDown replaces them with empty ones.
    Gin13BtnsListener::SetTutorialHooks({[&] { return inTutorial; }, [&] { return target; },
                                         [&] {
                                             steps.push_back("clear");
                                             target = false;
                                         },
                                         [&] { steps.push_back("trigger"); }});
    const std::vector<std::string> dealt = HandText();
    Tap(view->Sort_tr);
    EXPECT_EQ(HandText(), dealt);
    EXPECT_TRUE(steps.empty());
    target = true;
    Tap(view->Sort_tr);
    EXPECT_NE(HandText(), dealt);
    // The sort clears the click target before the tutorial goes on.
    EXPECT_EQ(steps, (std::vector<std::string>{"clear", "trigger"}));
}

// Runs the exit message through every kind of table. Without a round the quit is sent at once;
// during play a box must name the loss first, and the quit goes out only after OK.
TEST_F(Gin13Buttons, LeavingWithoutARoundQuitsAtOnceAndDuringPlayAsksWithTheLoss) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IGameViewCreator>()> make;
        PlayMethodType play;
        bool playing, declaring;
        std::string text;  // empty: no box, the table is left at once
    };
    // 50 a point before any announcement; 20 points before the first pick.
    const Case cases[] = {
        {"points, no round", [] { return std::make_shared<Gin13GameViewCreator>(); }, Play_13, false, false, ""},
        {"points", [] { return std::make_shared<Gin13GameViewCreator>(); }, Play_13, true, false, "EXIT_tips_1 1,000"},
        {"gem points", [] { return std::make_shared<Gin13GameViewCreator>(); }, Play_13Gem, true, false,
         "REAL_EXIT_tips_1 \u20B91.00"},
        {"points, declaring", [] { return std::make_shared<Gin13GameViewCreator>(); }, Play_13, true, true,
         "EXIT_tips_1 1,750"},
        {"pool", [] { return std::make_shared<GinPool13GameViewCreator>(); }, Play_Pool, true, false, "EXIT_tips_3 {0}"},
        {"tournament", [] { return std::make_shared<GinPRIX13GameViewCreator>(); }, Play_13PRIX, true, false,
         "PRIX_TIPS_16 1,000"},
    };
    // The back key's box stands on the scene's UI camera.
    auto* config = world.CreateObject("SceneConfig");
    auto* ugui = world.CreateObject("UGUI", config);
    world.CreateObject("UICamera", ugui)->AddComponent<engine::Camera>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedViews().clear();
        // Leaving destroys the controller, so every case needs a new one, created on access
        // through Game(), with its own wire and the own player seated again. A new wire also
        // starts its counts at zero.
        wire = std::make_shared<TableWire>(&Game());
        Game().mWeb = wire;
        PlayMethod(c.play);
        Sit("me", 3, 4000);
        if (c.playing) PlayRound();
        if (c.declaring) {
            // Both parts are needed for the declaring case: the state selects the loss by invalid
            // points, and mInvalidNum supplies the 35.
            Game().mSelfPlayer()->mActionState(ePlayerActionState::eDeclaring);
            Game().mGroups->mInvalidNum = 35;
        }
        ASSERT_NE(OpenTable(c.make()), nullptr);
        Post(eMsg::eClickExitGame);
        AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
        if (c.text.empty()) {
            EXPECT_EQ(box, nullptr);
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->title_txt->text(), "GV_11 {0}");
            EXPECT_EQ(box->content_txt->text(), c.text);
            EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 0u) << "nothing is sent before the confirmation";
            box->OkOnClick();
            Frame();
        }
        // Holds for both paths: exactly one quit is sent, whether directly or after the
        // confirmation.
        EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
        EXPECT_FALSE(Gin13Rummy::HasInstance()) << "the table is left";
        EXPECT_EQ(Opened(GameLobby::kLobbyView), 1);
        // A tournament player gets the tournament view in addition to the lobby, which the line
        // above expects for every case.
        EXPECT_EQ(Opened(ginPRIXBtnListner::kPrixView), c.play == Play_13PRIX ? 1 : 0);
        // Current() is global, so a box left open here would be taken for the next case's box and
        // break the check that expects none.
        if (AndroidBackMessageBox* open = AndroidBackMessageBox::Current()) open->Close();
        Frame(2);
    }
}

// Covers three states in turn: disabled, where nothing is sent; enabled without a round, where the
// request goes out at once; and during a round, where it waits for the box.
TEST_F(Gin13Buttons, SwitchingTableSendsAtOnceWhenFreeAndOtherwiseAfterTheBox) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    Press(view->BtnSwitchTable_tr);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 0u) << "disabled until play begins";
    Buttons()->EnableOnlyRunningBtns(true);
    Press(view->BtnSwitchTable_tr);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 1u);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Game().mSwitchBtnTime, 0.f) << "a direct switch keeps no time";

    PlayRound();
    // One card has been picked, which raises the loss from 20 to 40 points: 40 x 50 = 2,000 in the
    // box's text.
    Game().mPickCardCound = 1;
    engine::PointerEventData ev;
    Buttons()->SwitchTableBtnClick(ev, view->BtnSwitchTable_tr->gameObject());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "GV_12 {0}");
    EXPECT_EQ(Boxes()[0].text, "EXIT_tips_2 2,000");
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 1u);
    // Lets about a third of a second pass between opening the box and confirming it. The stored
    // time must match the moment of the confirmation to within 1e-3, so a time taken when the box
    // opened would fail.
    Frame(10);
    // The recorded box keeps its confirm callback; calling it stands for the player's OK and sends
    // the second request.
    Boxes()[0].action();
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_SWITCH_TABLE), 2u);
    EXPECT_NEAR(Game().mSwitchBtnTime, engine::Time::realtimeSinceStartup(), 1e-3);
}

// Clicks heads on a points table and then on a pool table. Frames last 1/30 s here, so the Frame()
// counts between the clicks decide whether a click falls inside the debounce window.
TEST_F(Gin13Buttons, HeadClicksShareOneDebounceAndAnEmptySeatToastsOnlyOffPointsTables) {
    role::LoginRsp login;
    login.mutable_playeinfo()->set_roleid("me");
    login.mutable_playeinfo()->set_gold(123456);
    GameLobby::Instance().LobbyConnectServerCallBack(
        TableWire::Frame(eMsgId::CMD_S2C_ROLE_LOGIN, login.SerializeAsString(), 0));
    ASSERT_NE(GameLobby::Instance().Player(), nullptr);
    // Two values share this field: the low bits hold the area and bit 6 the gender. The stored 2 +
    // 64 = 66 must come back as area 2 and gender 1.
    Game().GetPlayerById("r4")->mGamePlayer->mutable_info()->set_area(2 | (1 << 6));
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    auto headRoot = [&](int uiSeat) { return view->mHeadInfo[static_cast<size_t>(uiSeat)]->mBar()->parentRect(); };
    // Own seat 3: r4 shows on UI head 1, the own head is UI head 0.
    Frame(16);  // past the debounce the click function starts with
    Press(headRoot(1));
    ASSERT_EQ(Opened("roleinfo_view_v2"), 1);
    EXPECT_EQ(RoleProfile::selectPlayerData.roleId, "r4");
    EXPECT_EQ(RoleProfile::selectPlayerData.gold, 900);
    EXPECT_EQ(RoleProfile::selectPlayerData.area, 2);
    EXPECT_EQ(RoleProfile::selectPlayerData.gender, 1);
    Frame(12);  // 0.4 s: another head is still within the window
    Press(headRoot(0));
    EXPECT_EQ(Opened("roleinfo_view_v2"), 1);
    // Counted from the accepted click, not from the refused one just before: a refused click must
    // not restart the window, or this one would be refused as well.
    Frame(6);  // 0.6 s after the accepted click
    Press(headRoot(0));
    ASSERT_EQ(Opened("roleinfo_view_v2"), 2);
    EXPECT_EQ(RoleProfile::selectPlayerData.roleId, "me");
    // The table's own record was seated with 4000, so the login's 123456 shows which of the two
    // sources the profile uses.
    EXPECT_EQ(RoleProfile::selectPlayerData.gold, 123456) << "the own money comes from the lobby session";
    // UI head 2 is an empty seat.
    Frame(16);
    Press(headRoot(2));
    EXPECT_TRUE(Toasts().empty());
    Close();

    // The same empty seat is clicked again on a pool table, where it does give a toast. The new
    // view starts its own debounce, hence the wait before the click.
    OpenTable(std::make_shared<GinPool13GameViewCreator>());
    Frame(16);
    Press(view->mHeadInfo[2]->mBar()->parentRect());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"TIPS_PJ_012 {0}"});
}

TEST_F(Gin13Buttons, PrivateTableStartNeedsARivalAndRemovingNamesTheHeadsPlayer) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    engine::PointerEventData ev;
    // The rivals stay known to the controller and only their state says that they left, so the
    // start must count players by state and not by the length of the list.
    for (const char* id : {"r4", "r0"}) Game().GetPlayerById(id)->mActionState(ePlayerActionState::eLeaveTable);
    Buttons()->StartBtnClick(ev, view->Start_tr->gameObject());
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_BEGIN), 0u) << "the host alone starts nothing";
    Game().GetPlayerById("r4")->mActionState(ePlayerActionState::eNormal);
    // The id is set before the click because the request takes it from the match info at that
    // moment; 77012 must arrive unchanged.
    GinEntryUtil::mMatchInfo()->set_gameid(77012);
    Buttons()->StartBtnClick(ev, view->Start_tr->gameObject());
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_BEGIN), 1u);
    EXPECT_EQ(wire->Last<game::PrivateGameBegin>(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_BEGIN).game_id(), 77012);

    // UI head 1 shows r4, so the kick request must carry that role id although the click itself
    // names only a head.
    engine::RectTransform* dec = view->mHeadInfo[1]->mDec();
    dec->gameObject()->SetActive(true);
    Press(dec);
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_KICK), 1u);
    EXPECT_EQ(wire->Last<game::PrivateGameKick>(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_KICK).role_id(), "r4");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"TIPS_PRIVATE_TABLE_7 {0}"});
    // An empty seat's remove button names nobody.
    engine::RectTransform* emptyDec = view->mHeadInfo[2]->mDec();
    emptyDec->gameObject()->SetActive(true);
    Press(emptyDec);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_KICK), 1u);
}

TEST_F(Gin13Buttons, AutoPlayShowsTheOwnOverlayAndRivalsRobotMarks) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    auto robot = [&](int uiSeat) { return view->mHeadInfo[static_cast<size_t>(uiSeat)]->mRobot()->gameObject()->activeSelf(); };
    game::S2CChangeTrusteeShip change;
    change.set_roleid("me");
    change.set_state(true);
    Game().RefTrusteeshipState(TableWire::Frame(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, change.SerializeAsString(), 0));
    EXPECT_TRUE(Shown(view->trusteeship_tr));
    Tap(view->trusteCancel_tr);
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP), 1u);
    EXPECT_FALSE(wire->Last<game::C2SChangeTrusteeShip>(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP).state());
    // Only the role id changes; the state is still true from above, so this message turns auto
    // play on for r4.
    change.set_roleid("r4");
    Game().RefTrusteeshipState(TableWire::Frame(eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, change.SerializeAsString(), 0));
    EXPECT_TRUE(robot(1));
    // A fresh seat list rebuilds every mark from the players' records.
    Game().GetPlayerById("me")->mGamePlayer->mutable_info()->set_trusteeship(false);
    Game().GetPlayerById("r4")->mGamePlayer->mutable_info()->set_trusteeship(false);
    Game().GetPlayerById("r0")->mGamePlayer->mutable_info()->set_trusteeship(true);
    Post(eMsg::eFreshPlayer);
    EXPECT_FALSE(Shown(view->trusteeship_tr));
    EXPECT_FALSE(robot(1));
    EXPECT_TRUE(robot(3));
}

TEST_F(Gin13Buttons, DeclareRecordHelpAndInviteButtonsAskTheirServerOrView) {
    OpenTable(std::make_shared<Gin13GameViewCreator>());
    Buttons()->EnableOnlyRunningBtns(true);
    // Fourteen cards: melds of 4, 3, 3 and 3 make 13, and JD is left over as the card to discard
    // with the declare.
    Game().SetCards(test::GinCards("4H 5H 6H 7H KS KD KC 9C 9D 9S 2C 3C 4C JD"));
    Game().CalcStrategy();
    Game().mGroups->mDeclareDiscardCard = test::Card("JD");
    view->GinLock_tr->gameObject()->SetActive(true);
    Tap(view->GinLock_tr);
    ASSERT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_DECLARE), 1u);
    const game::Declare declare = wire->Last<game::Declare>(eMsgId::CMD_C2S_GAME_DECLARE);
    EXPECT_EQ(declare.declare(), test::Card("JD"));
    // The discard travels in its own field, so it must not appear in a group as well.
    for (const auto& group : declare.groups())
        for (int32_t card : group.cards()) EXPECT_NE(card, test::Card("JD"));
    view->selfDeclare_tr->gameObject()->SetActive(true);
    Tap(view->selfDeclare_tr);
    // This button declares without a discard, which the request expresses as -1, even though JD is
    // still set as the discard card.
    EXPECT_EQ(wire->Last<game::Declare>(eMsgId::CMD_C2S_GAME_DECLARE).declare(), -1);

    view->RecordBtn_tr->gameObject()->SetActive(true);
    Tap(view->RecordBtn_tr);
    EXPECT_EQ(wire->Count(eMsgId::CMD_C2S_GAME_PRE_ROUND_HISTORY), 1u);
    engine::PointerEventData ev;
    Buttons()->HelpBtnClick(ev, nullptr);
    Buttons()->InviteBtnClick(ev, nullptr);
    EXPECT_EQ(Opened("help_view"), 1);
    EXPECT_EQ(HelpPageEntry::noMaskPageIndex, 0) << "the 13-card rules alone";
    EXPECT_EQ(HelpPageEntry::rulesIndex, 0);
    // The page indexes are static and would carry over into later tests, so they are reset once
    // they have been checked.
    HelpPageEntry::Reset();
    EXPECT_EQ(Opened("privat_friends_view"), 1);
}

}  // namespace
}  // namespace poke
