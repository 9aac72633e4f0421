/*
 * Drives the betting bar through its visible state: a test sets the street's figures, hands the
 * turn to a seat, clicks, then checks which buttons show and which messages went out. The bar is
 * set up on a rival's turn, where pre-selections can be armed; the own turn swaps them for action
 * buttons or sends the armed choice at once. Street figures have to stand before the turn arrives,
 * because the bar is judged by them then. Sent raises pile up over a whole test, so looped cases
 * compare against a copy taken beforehand. The last test needs no table and checks the bet label
 * alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasBarFixture.h"

namespace poke::test {
namespace {

std::vector<game::GamePlayer> Seats() {
    return {TexasTable::Seat(kSelf, 0), TexasTable::Seat("b", 1), TexasTable::Seat("c", 2)};
}

struct TexasBar : TexasBarTable {
    void SetUp() override {
        // The base table has to exist before seats are opened on it, and the turn for b comes last
        // so that the pre-selections appear with oneBet already set.
        TexasBarTable::SetUp();
        Open(Seats());
        Data()->oneBet = 100;
        // A rival's turn opens the street.
        Turn("b");
    }
    // The own turn with these street figures.
    void OwnTurn(int32_t maxBet, int32_t minAdd, int32_t ownBet, int32_t coins) {
        // The figures go in first: the turn decides the buttons from them, so the reverse order
        // would show a bar for the previous street.
        Street(maxBet, minAdd, ownBet, coins);
        Turn(kSelf);
    }
    // The names are joined in a fixed order with single spaces, so one string comparison checks
    // both what is shown and what is not. An empty string means no button at all.
    std::string Buttons() const {
        std::string out;
        for (const char* b : {"fold_tr", "check_tr", "call_tr", "add_tr", "allIn_tr"})
            if (Shown(b)) out += std::string(out.empty() ? "" : " ") + b;
        return out;
    }
    std::string Predics() const {
        std::string out;
        for (const char* b : {"predicFold_tr", "predicCheck_tr", "predicCall_tr", "predicAnyCall_tr"})
            if (Shown(b)) out += std::string(out.empty() ? "" : " ") + b;
        return out;
    }
    // These are the marks inside the pre-selection buttons. The result names the whole path, and
    // at most one is expected at a time.
    std::string Armed() const {
        std::string out;
        for (const char* b : {"predicFold_tr/btnroot/predicFoldChoose_tr", "predicCheck_tr/btnroot/predicCheckChoose_tr",
                              "predicCall_tr/btnroot/predicCallChoose_tr",
                              "predicAnyCall_tr/btnroot/predicAnyCallChoose_tr"})
            if (Shown(b)) out += std::string(out.empty() ? "" : " ") + b;
        return out;
    }
    engine::Slider* Slider() { return At("commonBtns_tr/addCoinRoot_tr/addPro_tr")->GetComponent<engine::Slider>(); }
    // The tests read 1 as an enabled preset and 0.5 as a disabled one.
    float Alpha(const char* preset) {
        return At(std::string("commonBtns_tr/addCoinRoot_tr/") + preset)->GetComponent<engine::CanvasGroup>()->alpha;
    }
    std::string Amount() const { return TextOf("commonBtns_tr/addCoinRoot_tr/AddBetShow_txt"); }
    bool PanelOpen() const { return At("commonBtns_tr/addCoinRoot_tr")->activeSelf(); }
};

// The amount owed is maxBet - ownBet and the minimum raise is maxBet + minAdd - ownBet. With 100,
// 100, 0 and 150 coins the call costs 100 but the raise 200, so all-in replaces the raise. In the
// wide case the raise is 4,000,000,000, which would wrap to a negative number in 32 bits and look
// affordable.
TEST_F(TexasBar, TheOwnTurnOffersWhatItsCallAndMinimumRaiseAllowAndEachButtonSendsItsAmount) {
    struct Case {
        const char* what;
        int32_t maxBet, minAdd, ownBet, coins;
        const char* buttons;
        const char* press;
        // The value -1 marks a fold, which travels as its own message; 0 is a real amount, the
        // check.
        int32_t sent;
        const char* callText;
    };
    const Case cases[] = {
        {"no bet yet in the street", 0, 100, 0, 2000, "fold_tr check_tr add_tr", "check_tr", 0, ""},
        {"the own bet is the highest", 100, 100, 100, 2000, "fold_tr check_tr add_tr", "check_tr", 0, ""},
        {"a call below the coins, a raise too", 100, 100, 0, 2000, "fold_tr call_tr add_tr", "call_tr", 100, "100"},
        {"a call below the coins, a raise only all-in", 100, 100, 0, 150, "fold_tr call_tr allIn_tr", "allIn_tr", 150,
         "100"},
        {"the call takes all the coins", 300, 200, 0, 200, "fold_tr allIn_tr", "allIn_tr", 200, ""},
        {"nothing owed, the raise only all-in", 0, 100, 0, 80, "fold_tr check_tr allIn_tr", "check_tr", 0, ""},
        {"amounts past 32 bits", 2000000000, 2000000000, 0, INT_MAX, "fold_tr call_tr allIn_tr", "allIn_tr", INT_MAX,
         "2B"},
        {"fold", 100, 100, 0, 2000, "fold_tr call_tr add_tr", "fold_tr", -1, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases have already sent raises, so this copy is the base that exactly one new
        // entry is added to.
        const std::vector<int32_t> before = Raises();
        const size_t foldsBefore = Sent(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND);
        OwnTurn(c.maxBet, c.minAdd, c.ownBet, c.coins);
        EXPECT_EQ(Buttons(), c.buttons);
        // An empty callText stands for a case without a call button, whose label is not compared.
        if (*c.callText) {
            EXPECT_EQ(TextOf("call_tr/btnroot/callNum_txt"), c.callText);
        }
        EXPECT_EQ(Predics(), "") << "the pre-selections go at the own turn";
        Click(c.press, true);
        if (c.sent < 0) {
            EXPECT_EQ(Sent(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), foldsBefore + 1);
            EXPECT_EQ(Raises(), before);
        } else {
            std::vector<int32_t> expected = before;
            expected.push_back(c.sent);
            EXPECT_EQ(Raises(), expected);
            game::Raise raise = Wire().Last<game::Raise>(eMsgId::CMD_C2S_GAME_RAISE);
            EXPECT_EQ(raise.role(), kSelf);
        }
        EXPECT_EQ(Buttons(), "") << "a send hides the bar";
        // The turn moves on; the next case starts on a rival's turn.
        Turn("b");
    }
}

TEST_F(TexasBar, ActionsOffTheOwnTurnSendNothingAndLeaveTheButtonsAsTheyAre) {
    OwnTurn(100, 100, 0, 2000);
    // The turn id is changed behind the bar's back, without a turn message. The buttons therefore
    // stay up, and the presses, two of them on buttons not on show, have to be stopped by the turn
    // check.
    Data()->mTurnId = "b";
    for (const char* b : {"fold_tr", "check_tr", "call_tr", "allIn_tr"}) Click(b, true);
    EXPECT_TRUE(Raises().empty());
    EXPECT_EQ(Sent(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND), 0u);
    EXPECT_EQ(Buttons(), "fold_tr call_tr add_tr");
}

TEST_F(TexasBar, FoldedObservingAndAllInSeatsGetNoBar) {
    // The state is written before the turn arrives, since that is when the bar decides whether the
    // seat gets buttons.
    for (int32_t state : {TexasPlayerData::eGameFold, TexasPlayerData::eGameObserver, TexasPlayerData::eGameAllIn}) {
        SCOPED_TRACE(state);
        Record(kSelf)->mPlayerGameState = state;
        // SetUp has already shown the pre-selections. Scaling them to zero here means that an
        // empty list after the rival's turn proves they were not shown again.
        for (const char* b : {"predicFold_tr", "predicCheck_tr", "predicCall_tr", "predicAnyCall_tr"})
            engine::RectTransform::Of(At(b))->localScale = glm::vec3(0.f);
        OwnTurn(100, 100, 0, 2000);
        EXPECT_EQ(Buttons(), "");
        Turn("b");
        EXPECT_EQ(Predics(), "");
    }
}

// One selection is held at a time: check gives way to fold, and a second click on fold leaves
// none.
TEST_F(TexasBar, ClickingAnArmedPreSelectionDisarmsItAndArmingAnotherReplacesIt) {
    EXPECT_EQ(Predics(), "predicFold_tr predicCheck_tr predicAnyCall_tr") << "nothing to call yet";
    Click("predicCheck_tr", true);
    EXPECT_EQ(Armed(), "predicCheck_tr/btnroot/predicCheckChoose_tr");
    Click("predicFold_tr", true);
    EXPECT_EQ(Armed(), "predicFold_tr/btnroot/predicFoldChoose_tr");
    Click("predicFold_tr", true);
    EXPECT_EQ(Armed(), "");
}

TEST_F(TexasBar, ABetTheOwnSeatHasNotMatchedDisarmsACheckAndOffersTheCall) {
    Street(0, 100, 0, 2000);
    Click("predicCheck_tr", true);
    // The reported 200 against an own bet of 0 leaves 200 owed, so checking is no longer possible
    // and the call button takes its place.
    Raise("b", 200);
    EXPECT_EQ(Predics(), "predicFold_tr predicCall_tr predicAnyCall_tr");
    EXPECT_EQ(TextOf("predicCall_tr/btnroot/predicCallNum_txt"), "200");
    EXPECT_EQ(Armed(), "");
    // Nothing is sent at the own turn.
    Turn(kSelf);
    EXPECT_TRUE(Raises().empty());
    EXPECT_EQ(Buttons(), "fold_tr call_tr add_tr");
}

// The armed call is not tied to the amount shown when it was clicked. It was armed at 100 owed, c
// lifts that to 300, and 300 is sent because it is still below 2,000.
TEST_F(TexasBar, AnArmedCallSendsTheLargerAmountOwedWhenTheTurnComes) {
    Street(0, 100, 0, 2000);
    Raise("b", 100);
    Click("predicCall_tr", true);
    EXPECT_EQ(TextOf("predicCall_tr/btnroot/predicCallNum_txt"), "100");
    Turn("c");
    Raise("c", 300);
    EXPECT_EQ(Armed(), "predicCall_tr/btnroot/predicCallChoose_tr") << "still below the own coins";
    Turn(kSelf);
    EXPECT_EQ(Raises(), std::vector<int32_t>{300});
    EXPECT_EQ(Buttons(), "") << "sent at once";
    EXPECT_EQ(Predics(), "");
}

TEST_F(TexasBar, ACallThatReachesTheCoinsIsWithdrawnWhileCallAnyStaysArmedAndGoesAllIn) {
    Street(0, 100, 0, 500);
    Raise("b", 100);
    Click("predicCall_tr", true);
    Turn("c");
    // Owing 500 with 500 coins already counts as reaching the coins, so equality is enough to
    // withdraw the plain call.
    Raise("c", 500);
    EXPECT_EQ(Predics(), "predicFold_tr predicAnyCall_tr");
    EXPECT_EQ(Armed(), "");
    Click("predicAnyCall_tr", true);
    Turn(kSelf);
    EXPECT_EQ(Raises(), std::vector<int32_t>{500});
}

// The amount is the smaller of what is owed and the coins: 300 - 100 = 200 with 2,000 coins, but
// 150 with 150. In the last case the minimum raise of 100 exceeds the 50 coins, yet nothing is
// owed, so 0 is sent and not an all-in.
TEST_F(TexasBar, CallAnySendsWhatIsOwedAllTheCoinsWhenTheCallTakesThemOrACheck) {
    struct Case {
        const char* what;
        int32_t maxBet, minAdd, ownBet, coins;
        int32_t sent;
    };
    const Case cases[] = {
        {"owed below the coins", 300, 200, 100, 2000, 200},
        {"owed at least the coins", 300, 200, 100, 150, 150},
        {"nothing owed", 0, 100, 0, 2000, 0},
        {"nothing owed, a raise only all-in", 100, 100, 100, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A click toggles, so from the second case on this arms the choice again only if the
        // previous send cleared it. A leftover selection would be switched off here and the case
        // would send nothing.
        Click("predicAnyCall_tr", true);
        const std::vector<int32_t> before = Raises();
        OwnTurn(c.maxBet, c.minAdd, c.ownBet, c.coins);
        std::vector<int32_t> expected = before;
        expected.push_back(c.sent);
        EXPECT_EQ(Raises(), expected);
        Turn("b");
    }
}

TEST_F(TexasBar, TheSettlementDisarmsWhileTheStreetsEndKeepsThePreSelection) {
    Street(0, 100, 0, 2000);
    Click("predicFold_tr", true);
    // Desk cards end the street, but the armed fold is meant for the next own turn and has to
    // survive them.
    Draw({0x11, 0x12, 0x13});
    EXPECT_EQ(Armed(), "predicFold_tr/btnroot/predicFoldChoose_tr");
    game::TexasOver over;
    Push(eMsgId::CMD_S2C_GAME_OVER, over);
    ASSERT_NE(SystemOf<TexasBetBtnSystem>(), nullptr);
    // The field is read directly because an empty Predics() only tells that the buttons are
    // hidden, not that the choice is gone.
    EXPECT_EQ(SystemOf<TexasBetBtnSystem>()->mPreDic, TexasBetBtnSystem::ePredic::eNone);
    EXPECT_EQ(Predics(), "");
}

TEST_F(TexasBar, TheOwnFoldReplyHidesTheBarOnceAndASecondBetInTheTurnChangesNothing) {
    OwnTurn(100, 100, 0, 2000);
    // The reply to the own fold counts as the first bet of this turn, which is what makes the
    // later one from c the second.
    PushEmpty(eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND);
    EXPECT_EQ(Buttons(), "");
    EXPECT_EQ(Predics(), "");
    // This button is shown by hand as a marker. Had the bar reacted to the next bet, the set of
    // visible pre-selections would differ from this single one.
    engine::RectTransform::Of(At("predicFold_tr"))->localScale = glm::vec3(1.f);
    Raise("c", 100);
    EXPECT_EQ(Predics(), "predicFold_tr") << "the second bet of the turn is not reacted to";
}

// A preset is enabled when its amount lies between R and the coins. A pot of 250 gives a half of
// 125, below 150, so only the whole pot is offered; a pot of 3,000 gives 1,500, while the whole
// exceeds 2,000.
TEST_F(TexasBar, TheRaisePanelOpensAtTheMinimumRaiseWithItsTicksAndPresetsByThePot) {
    struct Case {
        const char* what;
        int32_t pot;
        float half, all;
        const char *halfText, *potText;
    };
    // R = 100 + 100 - 50 = 150 of 2,000 coins.
    const Case cases[] = {
        {"first street: no pot yet", 0, 0.5f, 0.5f, "150", "150"},
        {"half the pot and the pot both reach R", 1000, 1.f, 1.f, "500", "1,000"},
        {"half the pot below R", 250, 0.5f, 1.f, "150", "250"},
        {"the pot above the coins", 3000, 1.f, 0.5f, "1,500", "1,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data()->mTotalBet = c.pot;
        OwnTurn(100, 100, 50, 2000);
        Click("add_tr", true);
        EXPECT_TRUE(PanelOpen());
        EXPECT_EQ(Amount(), "150");
        EXPECT_FLOAT_EQ(Slider()->value(), 0.f);
        // The ticks stand at the quarters of the range from 150 to 2,000: 150 + 1,850 / 4 = 612.5
        // and 150 + 1,850 * 3 / 4 = 1,537.5, both shown without their fraction.
        EXPECT_EQ(TextOf("commonBtns_tr/addCoinRoot_tr/addPro_tr/slider0_txt"), "612");
        EXPECT_EQ(TextOf("commonBtns_tr/addCoinRoot_tr/addPro_tr/slider1_txt"), "1,075");
        EXPECT_EQ(TextOf("commonBtns_tr/addCoinRoot_tr/addPro_tr/slider2_txt"), "1,537");
        EXPECT_FLOAT_EQ(Alpha("halfPoolBtn_tr"), c.half);
        EXPECT_FLOAT_EQ(Alpha("AllPoolBtn_tr"), c.all);
        EXPECT_FLOAT_EQ(Alpha("AllInBtn_tr"), 1.f);
        // A disabled preset ignores its press.
        Click("commonBtns_tr/addCoinRoot_tr/halfPoolBtn_tr");
        EXPECT_EQ(Amount(), c.halfText);
        Click("commonBtns_tr/addCoinRoot_tr/AllPoolBtn_tr");
        // Where the pot preset is disabled the amount from the half preset stays, hence 1,500 for
        // the pot of 3,000.
        EXPECT_EQ(Amount(), c.potText);
        Click("commonBtns_tr/addCoinRoot_tr/confire_tr", true);
        EXPECT_FALSE(PanelOpen()) << "the send closes the panel";
        Turn("b");
    }
}

// The middle of 150 to 2,000 is 1,075. A oneBet of 100 turns it into 1,000, while 0 or a negative
// oneBet leaves it unrounded, so no division by zero may happen. At 0.02 the result stays at 150,
// as rounding must not go below the minimum raise.
TEST_F(TexasBar, TheSliderRoundsToTheSingleBetBetweenTheMinimumRaiseAndAllTheCoins) {
    struct Case {
        int32_t oneBet;
        float t;
        const char* amount;
    };
    const Case cases[] = {
        {100, 0.f, "150"},   {100, 0.5f, "1,000"}, {100, 0.99f, "2,000"}, {100, 1.f, "2,000"},
        {100, 0.02f, "150"}, {0, 0.5f, "1,075"},   {-5, 0.5f, "1,075"},   {0, 0.f, "150"},
    };
    OwnTurn(100, 100, 50, 2000);
    Click("add_tr", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "oneBet " << c.oneBet << " at " << c.t);
        Data()->oneBet = c.oneBet;
        // The slider is moved elsewhere first so that setting c.t is a real change and the amount
        // is worked out with the new oneBet.
        Slider()->SetValue(c.t == 0.f ? 0.5f : 0.f);
        Slider()->SetValue(c.t);
        EXPECT_EQ(Amount(), c.amount);
    }
    Data()->oneBet = 100;
    Slider()->SetValue(0.5f);
    Click("commonBtns_tr/addCoinRoot_tr/confire_tr", true);
    EXPECT_EQ(Raises(), std::vector<int32_t>{1000});
}

// The range is 150 to 400 and a step is oneBet, 100. Three presses of plus from 150 would reach
// 450 and are held at 400; minus then steps from 400 to 300.
TEST_F(TexasBar, PlusAndMinusStopAtTheirLimitsAndAPresetAtTheMaximumDisablesPlus) {
    OwnTurn(100, 100, 50, 400);
    Click("add_tr", true);
    Click("commonBtns_tr/addCoinRoot_tr/subBtn_tr");
    EXPECT_EQ(Amount(), "150") << "minus is disabled at the minimum";
    Click("commonBtns_tr/addCoinRoot_tr/addBtn_tr");
    EXPECT_EQ(Amount(), "250");
    // The slider follows the button: (250 - 150) / (400 - 150) = 0.4. The amount stays 250
    // although that is no multiple of oneBet.
    EXPECT_NEAR(Slider()->value(), 100.f / 250.f, 1e-5);
    Click("commonBtns_tr/addCoinRoot_tr/addBtn_tr");
    Click("commonBtns_tr/addCoinRoot_tr/addBtn_tr");
    EXPECT_EQ(Amount(), "400") << "plus stops at the coins";
    Click("commonBtns_tr/addCoinRoot_tr/subBtn_tr");
    EXPECT_EQ(Amount(), "300");
    Click("commonBtns_tr/addCoinRoot_tr/AllInBtn_tr");
    EXPECT_EQ(Amount(), "400");
    Click("commonBtns_tr/addCoinRoot_tr/addBtn_tr");
    EXPECT_EQ(Amount(), "400") << "plus is disabled at the maximum";
    Click("commonBtns_tr/addCoinRoot_tr/subBtn_tr");
    EXPECT_EQ(Amount(), "300");
}

TEST_F(TexasBar, TheSliderSoundPlaysAtMostOnceInFourTenthsOfASecond) {
    OwnTurn(100, 100, 50, 2000);
    Click("add_tr", true);
    // A full second passes so that a sound from opening the panel cannot silence the first one
    // counted.
    Frame(1.0);
    const int before = Heard(TexasBetBtnSystem::kSliderSound);
    Slider()->SetValue(0.3f);
    EXPECT_EQ(Heard(TexasBetBtnSystem::kSliderSound), before + 1);
    Frame(0.3);
    Slider()->SetValue(0.6f);
    EXPECT_EQ(Heard(TexasBetBtnSystem::kSliderSound), before + 1) << "0.3 s later";
    EXPECT_EQ(Amount(), "1,200") << "the amount follows the slider all the same";
    // The gap runs from the last sound played, 0.3 + 0.15 = 0.45 s ago. The silent move in between
    // must not restart it.
    Frame(0.15);
    Slider()->SetValue(0.7f);
    EXPECT_EQ(Heard(TexasBetBtnSystem::kSliderSound), before + 2) << "0.45 s later";
    Frame(0.5);
    // Here the time has passed, but 0.0001 of a range of 1,850 is under one coin, so the amount
    // does not change.
    Slider()->SetValue(0.7f + 1e-4f);
    EXPECT_EQ(Heard(TexasBetBtnSystem::kSliderSound), before + 2) << "the same amount plays nothing";
}

TEST_F(TexasBar, APanelThatCannotOpenLogsAndChangesNothing) {
    OwnTurn(100, 100, 50, 2000);
    // The figures change after the turn has come: the minimum raise is now 100 + 100 - 0 = 200,
    // above the 150 coins. The panel is then opened directly, not through a button.
    Street(100, 100, 0, 150);
    LogCapture log;
    TexasBetBtnSystem* bar = SystemOf<TexasBetBtnSystem>();
    ASSERT_NE(bar, nullptr);
    bar->OpenAddBet();
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(log.Has("failed to open the raise panel"));
}

// The label takes its texts and figures through four callbacks, read at Fresh. A state of 0 or
// below hides the whole label whatever the bet; a bet of 0 under a valid state shows the state
// without a number.
TEST(TexasBetState, TheLabelShowsTheStateAndTheStreetBetOrHidesWithoutAState) {
    engine::World& world = engine::World::Instance();
    auto* label = world.CreateObject("label");
    auto* numText = label->AddComponent<engine::Text>();
    auto* stateOb = world.CreateObject("turnState", label);
    auto* stateText = stateOb->AddComponent<engine::Text>();
    struct Case {
        int32_t state, bet;
        bool active;
        const char* num;
    };
    const Case cases[] = {
        {TexasPlayerData::eCall, 1500, true, "1,500"},
        {TexasPlayerData::eCheck, 0, true, ""},
        {0, 100, false, ""},
        {-1, 100, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The number of the previous case is wiped, so the text compared below owes nothing to it.
        numText->SetText("");
        TexasBetState bet([&] { return stateText; }, [&] { return numText; }, [&] { return c.state; },
                          [&] { return c.bet; });
        bet.Fresh(nullptr);
        EXPECT_EQ(label->activeSelf(), c.active);
        EXPECT_EQ(numText->text(), c.num);
        if (c.active) {
            EXPECT_EQ(stateText->text(), TexasPlayerData::GetStateName(c.state));
        }
    }
    // Both texts are null while state and bet are valid. There is nothing to compare: the check is
    // that Fresh returns without using them.
    TexasBetState none([] { return nullptr; }, [] { return nullptr; }, [] { return 3; }, [] { return 1; });
    none.Fresh(nullptr);
    // The world is a shared instance, so the label is removed to keep it out of later tests.
    world.Destroy(label);
}

}  // namespace
}  // namespace poke::test
