// The odds panel over a table's action tables and view nodes on the stepped
// clock: the rows of each case, when the eye button comes and goes (the
// delay, the own fold, the river, all-in, the settlement, a turn card that
// arrives before the flop's delay), the panel behind the eye, and deferred
// actions that outlive the system.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/texas/TexasProbablity.h"
#include "client/texas/TexasRatioSystem.h"
#include "client/ui/widgets/EventListener.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasHandTableFixture.h"

namespace poke::test {
namespace {

constexpr int32_t C(int32_t r) { return 0x10 | r; }
constexpr int32_t D(int32_t r) { return 0x20 | r; }
constexpr int32_t S(int32_t r) { return 0x30 | r; }
constexpr int32_t H(int32_t r) { return 0x40 | r; }

using R = TexasRatioSystem;

// CalcRows fills two outputs, the shares by type and the rows to display, and returns how many
// rows are valid. It needs no system or view, so it is tested without the fixture.
TEST(TexasRatioRowsTest, RowsOfEachCase) {
    struct Case {
        const char* what;
        std::vector<int32_t> desk;
        std::vector<int32_t> hole;
        std::vector<std::pair<int32_t, float>> rows;
        // Null means that no error at all may be logged, which holds for a standing straight flush
        // too: an empty list is then a normal result.
        const char* logged;
    };
    // The first case has a pair at 29.14% and two pairs at 7.22% as well, yet neither is listed:
    // rows start at type 4, which leaves types 4 to 9 for the six rows. In the bad card, 0x4E, the
    // rank is 14, one past the king.
    const Case cases[] = {
        {"four spades to the ace", {S(12), S(11), H(2)}, {S(1), S(13)},
         {{9, 4.26f}, {6, 30.71f}, {5, 9.99f}, {4, 1.20f}}, nullptr},
        {"open straight on the turn", {C(12), D(11), H(2), C(3)}, {S(1), H(13)}, {{5, 8.70f}}, nullptr},
        {"a straight flush stands", {S(9), S(10), S(11), H(2)}, {S(12), S(13)}, {}, nullptr},
        {"a royal flush stands", {S(10), S(11), S(12)}, {S(1), S(13)}, {}, nullptr},
        {"one hole card", {S(12), S(11), H(2)}, {S(1)}, {}, "self cards is null"},
        {"no hole cards", {S(12), S(11), H(2)}, {}, {}, "self cards is null"},
        {"a repeated card", {S(12), S(11), S(1)}, {S(1), S(13)}, {}, "comes twice"},
        {"a bad card", {S(12), S(11), 0x4E}, {S(1), S(13)}, {}, "is not a card"},
        {"the river", {S(12), S(11), H(2), C(3), D(4)}, {S(1), S(13)}, {}, "5 desk cards"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::array<float, 11> ratios{};
        std::array<R::Row, 6> rows{};
        const std::size_t n = R::CalcRows(c.desk, c.hole, ratios, rows);
        // An assertion and not an expectation, because the loop below indexes the wanted rows up
        // to n.
        ASSERT_EQ(n, c.rows.size()) << c.what;
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(rows[i].type, c.rows[i].first) << c.what;
            EXPECT_NEAR(rows[i].share, c.rows[i].second, 0.005f) << c.what;
            EXPECT_EQ(ratios[static_cast<std::size_t>(rows[i].type)], rows[i].share) << c.what;
        }
        if (c.logged) {
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.logged)) << c.what;
        } else {
            EXPECT_TRUE(log.Errors().empty()) << c.what;
        }
    }

    // Three of a kind on the flop: only the types above it are listed, the
    // strongest first, without the empty ones (no straight or flush is
    // possible here).
    std::array<float, 11> ratios{};
    std::array<R::Row, 6> rows{};
    const std::vector<int32_t> desk = {C(9), D(9), H(2)};
    const std::vector<int32_t> hole = {S(9), H(13)};
    ASSERT_EQ(R::CalcRows(desk, hole, ratios, rows), 2u);
    EXPECT_EQ(rows[0].type, 8);
    EXPECT_EQ(rows[1].type, 7);
    // Type 4 is the hand already made, so its share stays zero even though many draws leave it at
    // that; type 5 is zero because no straight can be reached.
    EXPECT_EQ(ratios[4], 0.0f);
    EXPECT_EQ(ratios[5], 0.0f);
}

// Tests set the table's inherited state, such as desk, hole, state and ownTurn, and then fire an
// event. The system reads that state when the event or its delayed calculation runs, so the state
// has to be changed first.
class TexasRatioSystemTest : public TexasHandTableFixture {
protected:
    std::unique_ptr<TexasRatioSystem> sys;
    // Index 0 belongs to row1 of the panel. The pointers do not own the texts.
    std::vector<engine::Text*> names, shares;
    engine::GameObject* eye = nullptr;

    void SetUp() override {
        TexasHandTableFixture::SetUp();
        Node(std::string(R::kPanel) + "/title");
        for (int i = 1; i <= 6; ++i) {
            const std::string row = std::string(R::kPanel) + "/row" + std::to_string(i);
            names.push_back(AddText(row + "/ItemInfo"));
            shares.push_back(AddText(row + "/ItemRatio"));
        }
        // The click goes to the child "button", while showing and hiding is read from the scale of
        // its parent, kEyeButton.
        eye = Node(std::string(R::kEyeButton) + "/button");
        Node(R::kEyeShow);
        Node(R::kEyeHide);
        Node(R::kEyeButton)->GetComponent<engine::RectTransform>()->localScale = glm::vec3(0.f);
        hole = {S(1), S(13)};
        sys = SystemBase::Create<TexasRatioSystem>();
        // Sent last, when the nodes and the system exist, since this message tells the system that
        // the view is there.
        MsgMgr::Instance().SendMsg(0, eMsg::eGameViewCreate, {});
    }
    void TearDown() override {
        // The system goes before the base tears down the table and the nodes it works on.
        sys.reset();
        TexasHandTableFixture::TearDown();
    }

    // Replaces the desk instead of adding to it, so it can start a new flop after a turn or river
    // in the same test.
    void Flop() {
        desk = {S(12), S(11), H(2)};
        Event(kBigTurnEnd);
    }
    float EyeButton() { return Scale(R::kEyeButton); }
    bool PanelActive() { return root->Find(R::kPanel)->activeSelf(); }
    bool RowActive(int i) { return root->Find(std::string(R::kPanel) + "/row" + std::to_string(i))->activeSelf(); }
    // Calls the relay's handler directly, without a pointer hit test. The assertion needs a
    // function that returns void, and when it fails it ends this helper but not the calling test.
    void ClickEye() {
        engine::PointerEventData click;
        auto* relay = eye->GetComponent<EventListener>();
        ASSERT_TRUE(relay && relay->onClick);
        relay->onClick(click, eye);
    }
};

TEST_F(TexasRatioSystemTest, FlopOddsComeAfterTheDelayBehindTheEye) {
    Flop();
    // The eye is still hidden at 0.4 s and shown at 0.6 s, so the delay lies between the two.
    Run(0.4);
    EXPECT_EQ(EyeButton(), 0.f);
    Run(0.2);
    EXPECT_EQ(EyeButton(), 1.f);
    const char* want[][2] = {{"TEXAS_CARD_TYPE_9", "4.26%"},
                             {"TEXAS_CARD_TYPE_6", "30.71%"},
                             {"TEXAS_CARD_TYPE_5", "9.99%"},
                             {"TEXAS_CARD_TYPE_4", "1.20%"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(names[static_cast<std::size_t>(i)]->text(), Localization::GetStr(want[i][0])) << i;
        EXPECT_EQ(shares[static_cast<std::size_t>(i)]->text(), want[i][1]) << i;
        EXPECT_TRUE(RowActive(i + 1)) << i;
    }
    // Four types are possible, so the last two of the six rows are switched off.
    EXPECT_FALSE(RowActive(5));
    EXPECT_FALSE(RowActive(6));
    // The panel opens only through the eye; a press outside closes it.
    EXPECT_FALSE(PanelActive());
    ClickEye();
    EXPECT_TRUE(PanelActive());
    EXPECT_EQ(Scale(R::kEyeShow), 1.f);
    EXPECT_EQ(Scale(R::kEyeHide), 0.f);
    // Stands for the press outside. It must also reset the system's own flag and the two eye
    // images, or the next click would close a panel that is already closed.
    catcher->HideAll();
    EXPECT_FALSE(PanelActive());
    EXPECT_FALSE(sys->mRatioTouchShow);
    EXPECT_EQ(Scale(R::kEyeShow), 0.f);
    EXPECT_EQ(Scale(R::kEyeHide), 1.f);
    // One click opens and the next closes, which leaves the panel closed.
    ClickEye();
    ClickEye();
    EXPECT_FALSE(PanelActive());
}

TEST_F(TexasRatioSystemTest, EyeLeavesAtTheOwnFoldAtOnceAndAfterTheRiverWithTheDelay) {
    Flop();
    Run(0.6);
    ASSERT_EQ(EyeButton(), 1.f);
    // Another player's bet, or the own bet while still in, changes nothing.
    Event(kServerTurnBetDown);
    ownTurn = true;
    Event(kServerTurnBetDown);
    EXPECT_EQ(EyeButton(), 1.f);
    // The eye goes when it is the own turn and the state is a fold; the two events before had just
    // one of these or neither. No time passes here, so the fold does not wait for the delay.
    state = TexasHandTable::kFold;
    Event(kServerTurnBetDown);
    EXPECT_EQ(EyeButton(), 0.f);

    // Back in play for the second half, otherwise the next flop would show no odds.
    state = TexasHandTable::kPlay;
    ownTurn = false;
    Flop();
    Run(0.6);
    ASSERT_EQ(EyeButton(), 1.f);
    // With five cards nothing is left to draw. The eye stays for the usual delay and then goes,
    // unlike at the fold.
    desk = {S(12), S(11), H(2), C(3), D(4)};
    Event(kBigTurnEnd);
    EXPECT_EQ(EyeButton(), 1.f);
    Run(0.4);
    EXPECT_EQ(EyeButton(), 1.f);
    Run(0.2);
    EXPECT_EQ(EyeButton(), 0.f);
}

TEST_F(TexasRatioSystemTest, NoOddsWhileAllInFoldedOrWatching) {
    for (int32_t s : {TexasHandTable::kAllIn, TexasHandTable::kFold, TexasHandTable::kObserver,
                      TexasHandTable::kNoSeat}) {
        // One system goes through all four states in turn, so none may leave a calculation behind
        // for the next. The 1.0 s is well past the delay.
        state = s;
        Flop();
        Run(1.0);
        EXPECT_EQ(EyeButton(), 0.f) << s;
        EXPECT_FALSE(sys->mRatioCanShowPreCheck) << s;
    }
}

TEST_F(TexasRatioSystemTest, NoEyeOnceAStraightFlushStands) {
    // With these the spades run from nine to king, a straight flush on the flop, and no listed
    // type is higher.
    hole = {S(12), S(13)};
    desk = {S(9), S(10), S(11)};
    Event(kBigTurnEnd);
    Run(1.0);
    EXPECT_EQ(EyeButton(), 0.f);
    EXPECT_EQ(sys->mRowCount, 0u);
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(RowActive(i)) << i;
    // With no rows a click must not open an empty panel.
    ClickEye();
    EXPECT_FALSE(PanelActive());
}

TEST_F(TexasRatioSystemTest, TurnBeforeTheFlopsDelayShowsAtOnceAndSchedulesAgain) {
    desk = {C(12), D(11), H(2)};
    hole = {S(1), H(13)};
    Event(kBigTurnEnd);
    // Still within the flop's delay, so its calculation is pending when the turn card comes.
    Run(0.2);
    desk.push_back(C(3));
    Event(kBigTurnEnd);
    // At once, from the six cards now known: the four tens for the straight.
    EXPECT_EQ(EyeButton(), 1.f);
    // Six known cards leave 52 - 6 = 46 draws, which shows that the early calculation already
    // included the turn card and did not use the flop alone.
    EXPECT_EQ(TexasProbablity::Instance()._all, 46);
    ASSERT_EQ(sys->mRowCount, 1u);
    EXPECT_EQ(shares[0]->text(), "8.70%");
    // The turn's own calculation still runs at its delay, on the cards known then.
    desk.back() = C(10);  // now a straight stands: nothing better than it is left to list
    // 0.6 s after the flop and 0.4 s after the turn. The flop's own calculation would have run by
    // now and found the ten, clearing the row; that the row is still there shows it no longer
    // waits.
    Run(0.4);
    EXPECT_EQ(sys->mRowCount, 1u);
    Run(0.2);
    EXPECT_EQ(sys->mRowCount, 0u);
    EXPECT_FALSE(RowActive(1));
    EXPECT_EQ(EyeButton(), 0.f);
}

TEST_F(TexasRatioSystemTest, SettlementAndGameOverStopAPendingCalculation) {
    for (int32_t end : {kGameSettle, kGameOver}) {
        Flop();
        // Fired while the calculation is pending. Without the stop, the eye would appear during
        // the 1.0 s that follows.
        Event(end);
        Run(1.0);
        EXPECT_EQ(EyeButton(), 0.f) << end;
        EXPECT_EQ(sys->mRowCount, 0u) << end;
    }
    // The settlement of a hand that ends on the flop: its street end schedules,
    // the settlement stops it.
    Flop();
    Run(0.6);
    ASSERT_EQ(EyeButton(), 1.f);
    // The eye is already shown and a second calculation is scheduled. The settlement must do two
    // things: hide the eye at once and keep the pending one from bringing it back.
    Event(kBigTurnEnd);
    Event(kGameSettle);
    EXPECT_EQ(EyeButton(), 0.f);
    Run(1.0);
    EXPECT_EQ(EyeButton(), 0.f);
}

TEST_F(TexasRatioSystemTest, MissingOwnCardsWithdrawTheOdds) {
    Flop();
    Run(0.6);
    ASSERT_EQ(EyeButton(), 1.f);
    // One hole card is too few. The earlier flop had left valid rows and a visible eye, so the
    // failed calculation has to clear them and not just log the error.
    hole = {S(1)};
    LogCapture log;
    desk.push_back(C(3));
    Event(kBigTurnEnd);
    Run(0.6);
    EXPECT_EQ(EyeButton(), 0.f);
    EXPECT_EQ(sys->mRowCount, 0u);
    EXPECT_FALSE(RowActive(1));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "CreateCardDatas：self cards is null!"));
}

TEST_F(TexasRatioSystemTest, ActionsLeftInTheTablesOutliveTheSystem) {
    Flop();
    // Destroyed with the flop's calculation still pending. The delay then runs out, and the four
    // events reach the actions the system had registered; these must notice that it is gone and
    // leave the view alone.
    sys.reset();
    Run(1.0);
    Event(kBigTurnEnd);
    Event(kServerTurnBetDown);
    Event(kGameSettle);
    Event(kGameOver);
    EXPECT_EQ(EyeButton(), 0.f);
}

}  // namespace
}  // namespace poke::test
