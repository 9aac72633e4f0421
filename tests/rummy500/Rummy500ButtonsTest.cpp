// The table buttons on the table view from its template: the meld hints in
// turn, the last card going by itself, the stock, sorting, leaving and
// switching table with what leaving costs, the top menu and the online
// rewards, the heads' profiles and the neighbours that are not in this build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/rummy500/Rummy500StageFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// The fixture stands in for the table's other parts. The button system asks for the selection,
// settings and tutorial state through hooks that read and write these fields, so a test sets a
// field to change the answer and reads a counter to see what was called. The bus records the
// messages the buttons post.
class Rummy500Buttons : public Rummy500StageFixture {
protected:
    rummy500_view* view = nullptr;
    std::unique_ptr<TableBus> bus;
    std::vector<int32_t> selected;
    int sorts = 0;
    // Empty when the hand was not extended from the pile, which makes hint presses post the step
    // for a stock draw.
    std::optional<int32_t> pileCard;
    // The tutorial allows a hint press only while armed is true, and the press clears it through
    // the clearClickTarget hook.
    bool inTutorial = false, armed = false;
    int triggers = 0;
    bool sound = true, vibration = false;

    void SetUp() override {
        Rummy500StageFixture::SetUp();
        Rummy500BtnListenerSystem::Hooks hooks;
        // The hooks capture this, so they see the current field values at each call and not those
        // from set-up.
        hooks.selectedCards = [this] { return selected; };
        hooks.sortHand = [this] { ++sorts; };
        hooks.pileTakeCard = [this](const ICalcMidder*) { return pileCard; };
        hooks.isInTutorial = [this] { return inTutorial; };
        hooks.hasClickTarget = [this] { return armed; };
        hooks.clearClickTarget = [this] { armed = false; };
        hooks.triggerTutorial = [this] { ++triggers; };
        hooks.getSound = [this] { return sound; };
        hooks.setSound = [this](bool on) { sound = on; };
        hooks.getVibration = [this] { return vibration; };
        hooks.setVibration = [this](bool on) { vibration = on; };
        // Installed before the systems are built, so that anything asked while they start is
        // already answered from the fields.
        Rummy500BtnListenerSystem::SetHooks(std::move(hooks));
        BuildSystems();
        SeatAt(kSelf, 0);
        SeatAt("r1", 1);
        Play(eRY500Stage::eEnterGame);
        Frame();
        view = rummy500_view::mIns();
        ASSERT_NE(view, nullptr);
        // Created after the table has been entered, so that messages from the entry are not
        // counted. A test that checks another message has to add it to this list, or it finds no
        // posts of it.
        bus = std::make_unique<TableBus>(std::vector<eMsg>{
            eMsg::eFreshHandCardsTip, eMsg::eHandCardsTipsCalc, eMsg::eDiscardTip, eMsg::eRy500HandCardTipFrmDisArea,
            eMsg::eR500SendDiscard, eMsg::eGameNetMsgSend, eMsg::eTableHintBlink, eMsg::eSwitchTable,
            eMsg::eQuitGame, eMsg::eGameOver});
    }
    void TearDown() override {
        // Torn down in the reverse order of set-up: the bus goes before the stage it listens to.
        bus.reset();
        Rummy500StageFixture::TearDown();
    }
    // The own turn after the draw, the search over with these hints.
    void HintsOf(const std::vector<const char*>& hints, bool searchEnds = true) {
        // Both flags are set because hints need the own turn and a finished draw. Tests for other
        // states change the flags after this call.
        HintActiveData& flags = data->mExData.mHintActiveData();
        flags._isOwnTurn = flags._isPickCard = true;
        data->mHintData = std::make_shared<CardLists>();
        for (const char* h : hints) {
            CardList list = ListPool<int32_t>::Get();
            *list = Cards(h);
            data->mHintData->push_back(std::move(list));
        }
        // With searchEnds false the caller can still alter the flags and then post the end of the
        // search itself.
        if (searchEnds) Post(eMsg::eHintCalcEnd);
    }
    // Lists the hints in the order they were shown. The cast throws when the payload is not a card
    // list, which fails the test.
    std::vector<std::string> ShownHints() const {
        std::vector<std::string> out;
        for (const auto& p : bus->Of(eMsg::eFreshHandCardsTip)) out.push_back(Text(std::any_cast<std::vector<int32_t>>(p.extra)));
        return out;
    }
    // Cards are joined with single spaces, so the result compares directly with card notation such
    // as "7H 8H 9H"; an empty list gives an empty string.
    static std::string Text(const std::vector<int32_t>& cards) {
        std::string out;
        for (const std::string& n : Names(cards)) out += (out.empty() ? "" : " ") + n;
        return out;
    }
    // Gives only the message ids, in sending order. Tests that need the body take it from the bus
    // after checking the id.
    std::vector<eMsgId> Sent() const {
        std::vector<eMsgId> out;
        for (const auto& p : bus->Of(eMsg::eGameNetMsgSend)) out.push_back(std::any_cast<NetMsg>(p.extra).id);
        return out;
    }
    // A missing image or sprite gives an empty name, so a comparison fails with a readable message
    // instead of a crash.
    std::string SpriteOf(engine::RectTransform* rt) const {
        auto* image = rt->gameObject()->GetComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->name : "";
    }
};

// A cursor moves one hint per press and wraps at the end, so the fourth press on three hints shows
// the first again. Each press that shows a hint also posts the calculation of its tips and the
// step to take next.
TEST_F(Rummy500Buttons, HintPressesWalkThroughTheHintsAndARecalculationStartsAgain) {
    HintsOf({"3C 4C 5C", "7H 8H 9H", "KS KH KD"});
    EXPECT_EQ(SpriteOf(view->hintBtn_tr), Rummy500BtnListenerSystem::kHint);
    for (int i = 0; i < 4; ++i) Press(view->hintBtn_tr);
    EXPECT_EQ(ShownHints(), (std::vector<std::string>{"3C 4C 5C", "7H 8H 9H", "KS KH KD", "3C 4C 5C"}));
    EXPECT_EQ(bus->Of(eMsg::eHandCardsTipsCalc).size(), 4u);
    EXPECT_EQ(bus->Of(eMsg::eDiscardTip).size(), 4u) << "the step after a stock draw";

    bus->mPosts.clear();
    // The cursor stands on the second hint here, so this press shows 7H 8H 9H. Without a restart
    // the press after the new search would not show 3C 4C 5C.
    Press(view->hintBtn_tr);
    HintsOf({"3C 4C 5C", "7H 8H 9H"});
    Press(view->hintBtn_tr);
    EXPECT_EQ(ShownHints(), (std::vector<std::string>{"7H 8H 9H", "3C 4C 5C"})) << "a new search starts at its first";

    // A hint the player has already selected shows nothing, and the next press goes on.
    bus->mPosts.clear();
    // The same cards in another order than the hint's, so the comparison has to ignore order. The
    // cursor still moves on, and with two hints the next press wraps to the first.
    selected = Cards("7H 9H 8H");
    Press(view->hintBtn_tr);
    EXPECT_TRUE(ShownHints().empty());
    selected.clear();
    Press(view->hintBtn_tr);
    EXPECT_EQ(ShownHints(), (std::vector<std::string>{"3C 4C 5C"}));
}

// The taken card 8H is missing from the first hint and present in the second, so two presses must
// give exactly one pile mark and no stock-draw step.
TEST_F(Rummy500Buttons, AfterAPileTakeOnlyAHintWithTheTakenCardMarksThePile) {
    HintsOf({"3C 4C 5C", "7H 8H 9H"});
    pileCard = Cards("8H").front();
    Press(view->hintBtn_tr);
    Press(view->hintBtn_tr);
    EXPECT_EQ(bus->Of(eMsg::eDiscardTip).size(), 0u);
    EXPECT_EQ(bus->Of(eMsg::eRy500HandCardTipFrmDisArea).size(), 1u) << "only 7H 8H 9H holds the taken card";
}

TEST_F(Rummy500Buttons, HintsNeedTheirTurnTheDrawAndInATutorialTheArmedClick) {
    HintsOf({"3C 4C 5C"});
    // The button's look and its effect are checked separately: the message refreshes the sprite to
    // grey, and a press on the grey button must show nothing.
    data->mExData.mHintActiveData()._isPickCard = false;
    Post(eMsg::eHintBtnActive);
    EXPECT_EQ(SpriteOf(view->hintBtn_tr), Rummy500BtnListenerSystem::kGrey);
    Press(view->hintBtn_tr);
    EXPECT_TRUE(ShownHints().empty());

    data->mExData.mHintActiveData()._isPickCard = true;
    inTutorial = true;
    // A press the tutorial has not asked for neither shows a hint nor moves the tutorial forward.
    Press(view->hintBtn_tr);
    EXPECT_TRUE(ShownHints().empty()) << "the tutorial has not armed the click";
    EXPECT_EQ(triggers, 0);
    armed = true;
    Press(view->hintBtn_tr);
    EXPECT_EQ(ShownHints().size(), 1u);
    EXPECT_EQ(triggers, 1);
    EXPECT_FALSE(armed) << "the armed click is used up";
}

// The discard is sent when the search ends with no hint, one card is in hand and it is the own
// turn. Each of the last three cases breaks exactly one of these conditions.
TEST_F(Rummy500Buttons, TheLastCardGoesByItselfWhenNoHintExists) {
    struct Case {
        const char* name;
        const char* hand;
        std::vector<const char*> hints;
        bool ownTurn;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"one card, no hint", "QD", {}, true, true},
        {"one card, a hint", "QD", {"QD QH QS"}, true, false},
        {"two cards", "QD 4S", {}, true, false},
        {"a rival's turn", "QD", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bus->mPosts.clear();
        data->mHandCardsData.mClientCards = Cards(c.hand);
        HintsOf(c.hints, false);
        // Has to follow HintsOf, which sets the own turn, and to come before the message that ends
        // the search, since the decision is made then.
        data->mExData.mHintActiveData()._isOwnTurn = c.ownTurn;
        Post(eMsg::eHintCalcEnd);
        const auto sent = bus->Of(eMsg::eR500SendDiscard);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(std::any_cast<int32_t>(sent.back().extra), Cards("QD").front());
        }
        EXPECT_EQ(data->mHandCardsData.mClientCards->size(), Cards(c.hand).size()) << "the reply changes the hand";
    }
}

// The stock needs the own turn and no draw yet. The first press fails on the turn and the second
// on the draw already made, each with its own toast; only the third sends a request.
TEST_F(Rummy500Buttons, TheStockDrawsOnlyOnTheOwnTurnBeforeTheDraw) {
    HintActiveData& flags = data->mExData.mHintActiveData();
    Press(view->pilecard_tr);
    flags._isOwnTurn = true;
    flags._isPickCard = true;
    Press(view->pilecard_tr);
    // In the expected texts a key is followed by {0} when no argument was filled in, and by the
    // value when there was one, as in "EXIT_tips_1 30".
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"TIPS_PJ_001 {0}", "TIPS_PJ_003 {0}"}));
    EXPECT_TRUE(Sent().empty());
    flags._isPickCard = false;
    Press(view->pilecard_tr);
    ASSERT_EQ(Sent(), (std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK}));
    // The body is reached through a base type, so the cast is only valid because the id was
    // asserted just before.
    const auto& pick =
        static_cast<const game::PickCardPersianRummyC2S&>(*std::any_cast<NetMsg>(bus->Of(eMsg::eGameNetMsgSend)[0].extra).obj);
    // A draw from the stock names no card, so both fields go out as 0.
    EXPECT_EQ(pick.picktype(), 0);
    EXPECT_EQ(pick.poker(), 0);
}

TEST_F(Rummy500Buttons, SortingRunsOnlyInARoundAndTheButtonShowsTheAppliedMode) {
    Press(view->sortBtn_tr);
    EXPECT_EQ(sorts, 0);
    EXPECT_EQ(SpriteOf(view->sortBtn_tr), Rummy500BtnListenerSystem::kGrey) << "grey until the deal";
    data->IsBeginGame = true;
    Press(view->sortBtn_tr);
    EXPECT_EQ(sorts, 1);
    ASSERT_EQ(bus->Of(eMsg::eTableHintBlink).size(), 1u);
    // Sorting posts an empty card list to the table's blinking hint, so no card is left marked.
    EXPECT_TRUE(std::any_cast<std::vector<int32_t>>(bus->Of(eMsg::eTableHintBlink)[0].extra).empty());
    engine::GameObject* sortOb = view->sortBtn_tr->gameObject();
    // The template's button may have no child label, so the text is checked only when there is
    // one.
    engine::Text* label = sortOb->childCount() ? sortOb->GetChild(0)->GetComponent<engine::Text>() : nullptr;
    // The button changes with this message, not with the press, so it shows the mode that was
    // really applied to the hand.
    Post(eMsg::eRy500SortBtnShow, eRy500SortEnum::eSuit);
    EXPECT_EQ(SpriteOf(view->sortBtn_tr), Rummy500BtnListenerSystem::kSortBySuit);
    if (label) {
        EXPECT_EQ(label->text(), "TUT_RUL_13C_11 {0}");
    }
    Post(eMsg::eRy500SortBtnShow, eRy500SortEnum::eRank);
    EXPECT_EQ(SpriteOf(view->sortBtn_tr), Rummy500BtnListenerSystem::kSortByRank);
    if (label) {
        EXPECT_EQ(label->text(), "GV_6 {0}");
    }
    // The settlement ends the round, so both buttons turn grey again.
    Post(eMsg::eR500jiesuan);
    EXPECT_EQ(SpriteOf(view->sortBtn_tr), Rummy500BtnListenerSystem::kGrey);
    EXPECT_EQ(SpriteOf(view->hintBtn_tr), Rummy500BtnListenerSystem::kGrey);
}

// The cost is leave points times stake times the number of rivals: 3 * 10 * 1 = 30 with two seated
// and 3 * 10 * 3 = 90 with four. With nobody seated the rival count would be -1, so it is held at
// 0. In a running round even a cost of 0 asks first, while a watcher or a table before the deal
// leaves at once.
TEST_F(Rummy500Buttons, LeavingAsksWithTheCostOnlyWhenItApplies) {
    struct Case {
        const char* name;
        int seated;
        int leavePoint;
        bool watcher;
        bool playing;
        PlayMethodType play;
        std::string text;  // the box's text, empty: left at once
    };
    const std::vector<Case> cases = {
        {"two seated", 2, 3, false, true, Play_Rummy500, "EXIT_tips_1 30"},
        {"four seated", 4, 3, false, true, Play_Rummy500, "EXIT_tips_1 90"},
        {"cost 0", 2, 0, false, true, Play_Rummy500, "EXIT_tips_1 0"},
        {"a watcher", 4, 3, true, true, Play_Rummy500, ""},
        {"before the deal", 4, 3, false, false, Play_Rummy500, ""},
        {"the match mode", 2, 3, false, true, Play_Rummy500Tow, "EXIT_tips_3 {0}"},
        // Before the seating message places anybody: nothing, not a negative amount.
        {"nobody seated yet", 0, 3, false, true, Play_Rummy500, "EXIT_tips_1 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bus->mPosts.clear();
        // Each case enters a new table, so seats and stakes from the previous case do not change
        // the cost.
        data = EnterTable();
        if (c.seated > 0) SeatAt(kSelf, 0, c.watcher);
        for (int s = 1; s < c.seated; ++s) SeatAt("r" + std::to_string(s), s);
        if (c.watcher) SeatAt("r9", 1);
        Stake(c.leavePoint, 10);
        data->IsBeginGame = c.playing;
        GameLobby::Instance().mCurChooseGameType = c.play;
        buttons->ExitToLobbyExit();
        AndroidBackMessageBox* box = AndroidBackMessageBox::Current();
        if (c.text.empty()) {
            EXPECT_EQ(box, nullptr);
            EXPECT_EQ(bus->Of(eMsg::eQuitGame).size(), 1u);
            EXPECT_EQ(bus->Of(eMsg::eGameOver).size(), 1u);
            // Leaving has ended this table's game, so the systems are built again for the next
            // case.
            BuildSystems();
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->content_txt->text(), c.text);
        EXPECT_EQ(box->OkBtn_txt->text(), "SHARED_18 {0}");
        // The box counts as having OK alone when the second label does not exist, is hidden or has
        // no text.
        EXPECT_TRUE(box->NoBtn_txt == nullptr || !box->NoBtn_txt->gameObject()->activeInHierarchy() ||
                    box->NoBtn_txt->text().empty())
            << "OK alone";
        EXPECT_TRUE(bus->Of(eMsg::eQuitGame).empty());
        // The box must be gone before the next case, whose check may expect no current box at all.
        box->Close();
        Frame(10);
    }
}

// Unlike leaving, switching with a cost of 0 does not ask. With a cost the switch waits for the
// sure button's action.
TEST_F(Rummy500Buttons, SwitchingTableAsksOnlyWhenItCosts) {
    data->IsBeginGame = true;
    Stake(0, 10);
    buttons->MakeSwitchTable();
    EXPECT_EQ(bus->Of(eMsg::eSwitchTable).size(), 1u) << "cost 0 switches at once";
    EXPECT_EQ(Opened("comPopWindow_view"), 0);

    Stake(3, 10);
    buttons->MakeSwitchTable();
    EXPECT_EQ(bus->Of(eMsg::eSwitchTable).size(), 1u);
    // The window is opened by name with positional arguments: 0 is the title, 1 the text, 2 the
    // sure action and 5 the other button's label. A change in that order breaks these checks.
    const OpenedByName* box = LastOpened("comPopWindow_view");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(box->args.at(0)), "GV_12 {0}");
    EXPECT_EQ(std::any_cast<std::string>(box->args.at(1)), "EXIT_tips_2 30");
    EXPECT_EQ(std::any_cast<std::string>(box->args.at(5)), "") << "the sure button alone";
    // Runs the action as the sure button would; only then does the second switch message appear.
    std::any_cast<UIManager::Action>(box->args.at(2))();
    EXPECT_EQ(bus->Of(eMsg::eSwitchTable).size(), 2u);
}

// The button follows the round through the stages: off at entry, still off at the deal, on from
// play, off again once the next round is prepared. A watcher is free of the wait, and the match
// mode turns the button off altogether.
TEST_F(Rummy500Buttons, TheSwitchButtonWaitsWhileTheTableIsBetweenRounds) {
    // Costless here, so a working button switches at once.
    auto switches = [&] {
        // Earlier posts are dropped so that the result is the count from this one press.
        bus->mPosts.clear();
        Press(view->BtnSwitchTable_tr);
        return bus->Of(eMsg::eSwitchTable).size();
    };
    // The new round's handler: the stage, then the round's set-up.
    auto nextRound = [] {
        Play(eRY500Stage::eNextRoundReady);
        Post(eMsg::eNextNewGame);
    };
    EXPECT_EQ(switches(), 0u) << "from the table's entry";
    // The buttons see each stage before the stage machine plays it, so the
    // deal's own stage still finds the table between rounds.
    Play(eRY500Stage::eDealingCard);
    EXPECT_EQ(switches(), 0u);
    Play(eRY500Stage::ePlay);
    EXPECT_EQ(switches(), 1u);
    nextRound();
    EXPECT_EQ(switches(), 0u) << "between rounds again";
    SeatAt(kSelf, 0, true);
    // Posted again so that the button is worked out anew with the own seat now marked as a
    // watcher.
    Post(eMsg::eNextNewGame);
    EXPECT_EQ(switches(), 1u) << "a watcher may switch between rounds";
    GameLobby::Instance().mCurChooseGameType = Play_Rummy500Tow;
    Play(eRY500Stage::eDealingCard);
    Play(eRY500Stage::ePlay);
    EXPECT_EQ(switches(), 0u) << "never in the match mode";
}

// The menu and the reward window share the screen, so opening one has to close the other, both in
// what is shown and in the state the button system reports.
TEST_F(Rummy500Buttons, TheMenuAndTheRewardWindowOpenOneAtATime) {
    EXPECT_FALSE(Shown(view->Down_tr));
    EXPECT_FALSE(Shown(view->Ol_rewards_win_tr));
    EXPECT_EQ(view->Ol_rewards_schedule_txt->text(), "0/5") << "no reward is claimable in this build";
    EXPECT_TRUE(view->btnOnlineReward_tr->gameObject()->parent()->activeSelf());
    Press(view->btnMenu_tr);
    EXPECT_TRUE(buttons->MenuOpen());
    EXPECT_TRUE(Shown(view->Down_tr));
    Press(view->btnOnlineReward_tr);
    EXPECT_FALSE(Shown(view->Down_tr));
    EXPECT_TRUE(Shown(view->Ol_rewards_win_tr));
    EXPECT_TRUE(buttons->RewardOpen());
    EXPECT_FALSE(buttons->MenuOpen());
}

// The menu's switches stand on the template's knobs: each shows its setting and a press flips it.
TEST_F(Rummy500Buttons, TheMenuSwitchesShowAndFlipTheirSettings) {
    // The knob's x is relative to the switch, so a positive value means right, or on, and a
    // negative one left, or off.
    auto knobX = [](engine::RectTransform* sw) {
        engine::GameObject* knob = sw->gameObject()->Find("dropdown_purple");
        return knob ? engine::RectTransform::Of(knob)->localPosition().x : -1000.f;
    };
    EXPECT_GT(knobX(view->switchSound_tr), 0.f) << "sound on: the knob stands right";
    EXPECT_LT(knobX(view->switchVib_tr), 0.f) << "vibration off: the knob stands left";
    // Captured from here on, so only errors caused by the presses count.
    LogCapture log;
    Press(view->btnMenu_tr);
    Press(view->switchSound_tr);
    Press(view->switchVib_tr);
    // The presses went through the setSound and setVibration hooks, so the fixture's own fields
    // have flipped.
    EXPECT_FALSE(sound);
    EXPECT_TRUE(vibration);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

// A press whose target window does not exist must leave a warning naming it and let the table go
// on. The last press shows that a window which is known still opens.
TEST_F(Rummy500Buttons, NeighboursMissingFromThisBuildAreLoggedNotFatal) {
    LogCapture log;
    Press(view->btnHelp_tr);
    Press(view->BtnStore_tr);
    std::string warnings;
    // The warnings are joined into one string so the checks depend on neither their order nor
    // their full wording, and a failure prints them all.
    for (const std::string& w : log.Texts(engine::LogType::Warning)) warnings += w + "\n";
    EXPECT_NE(warnings.find("help"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("innerStore_view"), std::string::npos) << warnings;
    Press(view->btnPointDetail_tr);
    EXPECT_EQ(Opened("rummy500Detail_view"), 1);
}

// The half second is counted between clicks on heads: the second click comes 0.3 s after the first
// and is dropped. An empty seat opens nothing, however long the wait.
TEST_F(Rummy500Buttons, TwoHeadClicksWithinHalfASecondOpenOneProfile) {
    std::vector<engine::GameObject*> heads;
    for (int i = 0; i < 4; ++i) {
        auto* ob = world.CreateObject(std::to_string(i));
        ob->AddComponent<engine::RectTransform>();
        world.CreateObject("dec", ob)->AddComponent<engine::RectTransform>();
        data->mHeadUis.push_back(std::make_shared<HeadStandIn>(i, ob));
        heads.push_back(ob);
    }
    // Only head 1 is given a player, which makes head 2 the empty seat for the last click.
    data->mUiId2HeadId[1] = "r1";
    // Tells the buttons that the heads exist, so it has to come after they are in mHeadUis or
    // there would be nothing to attach the clicks to.
    Post(eMsg::eHeadCreateDown);
    // Lets the click interval pass first, so the first press cannot be taken for a repeat.
    Run(0.6);
    Press(heads[1]);
    Run(0.3);
    Press(heads[1]);
    EXPECT_EQ(Opened("roleinfo_view_v2"), 1);
    EXPECT_EQ(RoleProfile::selectPlayerData.roleId, "r1");
    // The third press comes 0.6 s after the one that opened the profile, so the interval no longer
    // blocks it and only the empty seat can explain why nothing opens.
    Run(0.3);
    Press(heads[2]);
    EXPECT_EQ(Opened("roleinfo_view_v2"), 1) << "nobody sits at head 2";
}

// The host's start button needs a second player, and a press on a head's "dec" object removes
// whoever sits there. Both requests must carry the right data: the match's game id to start and
// the player's role id to remove.
TEST_F(Rummy500Buttons, ThePrivateTablesHostStartsWithTwoSeatedAndRemovesAPlayerFromAHead) {
    GameLobby::Instance().mCurChooseGameType = Play_Private;
    GameLobby::Instance().mPrivateGameType = Play_Rummy500;
    GameLobby::Instance().mPrivateGameState = ePrivateGameState::PrivateMaster;
    role::MatchRsp match;
    match.set_gameid(77);
    // The match info is static and supplies the game id 77 expected below. It is reset at the end
    // so that later tests do not see this match.
    GinEntryUtil::mMatchInfo() = match;
    // The table is entered after the private mode is chosen, so that its data is created as a
    // private table.
    data = EnterTable();
    SeatAt(kSelf, 0);
    Post(eMsg::eNextNewGame);
    EXPECT_TRUE(data->mIsPrivate);
    EXPECT_TRUE(Shown(view->start_tr));
    Press(view->start_tr);
    EXPECT_TRUE(Sent().empty()) << "alone at the table";
    SeatAt("r1", 1);
    // Tells the buttons that the seating has changed before the host presses start again.
    Post(eMsg::eFreshPlayer);
    Press(view->start_tr);
    ASSERT_EQ(Sent(), (std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_PRIVATE_GAME_BEGIN}));
    const auto& begin =
        static_cast<const game::PrivateGameBegin&>(*std::any_cast<NetMsg>(bus->Of(eMsg::eGameNetMsgSend)[0].extra).obj);
    EXPECT_EQ(begin.game_id(), 77);

    bus->mPosts.clear();
    std::vector<engine::GameObject*> decs;
    for (int i = 0; i < 4; ++i) {
        auto* ob = world.CreateObject(std::to_string(i));
        ob->AddComponent<engine::RectTransform>();
        // The button sits as a child of the head, so the test keeps the children and presses them
        // instead of the heads.
        auto* dec = world.CreateObject("dec", ob);
        dec->AddComponent<engine::RectTransform>();
        decs.push_back(dec);
        data->mHeadUis.push_back(std::make_shared<HeadStandIn>(i, ob));
    }
    Post(eMsg::eHeadCreateDown);
    // The first press hits an empty seat and must send nothing, so the request checked next can
    // only come from head 1.
    Press(decs[2]);
    EXPECT_TRUE(Sent().empty()) << "nobody sits at head 2";
    Press(decs[1]);
    ASSERT_EQ(Sent(), (std::vector<eMsgId>{eMsgId::CMD_C2S_GAME_PRIVATE_GAME_KICK}));
    const auto& kick =
        static_cast<const game::PrivateGameKick&>(*std::any_cast<NetMsg>(bus->Of(eMsg::eGameNetMsgSend)[0].extra).obj);
    EXPECT_EQ(kick.role_id(), "r1");
    EXPECT_EQ(Toasts().back(), "TIPS_PRIVATE_TABLE_7 {0}");
    GinEntryUtil::mMatchInfo().reset();
}

}  // namespace
}  // namespace poke::test
