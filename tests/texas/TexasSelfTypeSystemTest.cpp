// The own hand-type display over a table's action tables and view nodes on
// the stepped clock: which type is named and which cards light, when it
// shows (after the deal, after each desk card, all-in included) and when it
// goes (the own fold, the settlement), and cards it must never evaluate.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/texas/TexasSelfTypeSystem.h"
#include "tests/support/log/LogCapture.h"
#include "tests/texas/TexasHandTableFixture.h"

namespace poke::test {
namespace {

constexpr int32_t C(int32_t r) { return 0x10 | r; }
constexpr int32_t D(int32_t r) { return 0x20 | r; }
constexpr int32_t S(int32_t r) { return 0x30 | r; }
constexpr int32_t H(int32_t r) { return 0x40 | r; }

using Sys = TexasSelfTypeSystem;

// Lit cards are compared as sets, so the order in which they were collected is not part of what
// these tests demand.
std::vector<int32_t> Sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Type 0 means there is nothing to show, and it covers two different situations: valid cards that
// make no pair or better, which log nothing, and cards that can't be evaluated, which must log an
// error. The logged text tells them apart.
TEST(TexasSelfTypeDecideTest, TypeAndLitCards) {
    struct Case {
        const char* what;
        std::vector<int32_t> hole;
        std::vector<int32_t> desk;
        int32_t type;
        std::vector<int32_t> lit;
        // Null means that the case must log no error at all.
        const char* logged;
    };
    const Case cases[] = {
        {"two ranks, no desk", {C(13), D(7)}, {}, 0, {}, nullptr},
        {"a pair in the hand", {C(13), D(13)}, {}, 2, {C(13), D(13)}, nullptr},
        {"the flop makes three", {C(13), D(13)}, {S(13), H(2), C(7)}, 4, {C(13), D(13), S(13)}, nullptr},
        {"a pair on the desk", {C(1), D(7)}, {S(9), H(9), C(4)}, 2, {S(9), H(9)}, nullptr},
        {"a straight with the river", {C(6), D(7)}, {S(8), H(9), C(2), D(13), S(10)}, 5,
         {C(6), D(7), S(8), H(9), S(10)}, nullptr},
        {"a high card on the flop", {C(6), D(7)}, {S(9), H(12), C(2)}, 0, {}, nullptr},
        {"one hole card", {C(6)}, {S(9), H(12), C(2)}, 0, {}, "1 hole cards"},
        {"no hole cards", {}, {S(9), S(9 + 1), C(2)}, 0, {}, "0 hole cards"},
        {"a repeated card", {C(6), D(7)}, {C(6), H(12), C(2)}, 0, {}, "comes twice"},
        {"a bad card", {C(6), 0x00}, {S(9), H(12), C(2)}, 0, {}, "is not a card"},
        {"six desk cards", {C(6), D(7)}, {S(9), H(12), C(2), C(3), C(4), C(5)}, 0, {}, "6 desk cards"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::vector<int32_t> cards, lit;
        EXPECT_EQ(Sys::DecideType(c.hole, c.desk, cards, lit), c.type) << c.what;
        EXPECT_EQ(Sorted(lit), Sorted(c.lit)) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.logged)) << c.what;
        } else {
            EXPECT_TRUE(log.Errors().empty()) << c.what;
        }
    }
    // An all-in player still holds cards that can improve, so that state counts as being in the
    // hand just as play does.
    for (int32_t s : {TexasHandTable::kPlay, TexasHandTable::kAllIn}) EXPECT_TRUE(Sys::ValidGameState(s));
    for (int32_t s : {TexasHandTable::kFold, TexasHandTable::kObserver, TexasHandTable::kNoSeat}) {
        EXPECT_FALSE(Sys::ValidGameState(s));
    }
}

// The tests set the hand through the fixture's hole, desk, state and ownTurn, fire table events
// and step the clock. What comes out is the node's scale, the name text and one entry in lights
// for each list of lit cards handed over.
class TexasSelfTypeSystemTest : public TexasHandTableFixture {
protected:
    std::unique_ptr<TexasSelfTypeSystem> sys;
    engine::Text* name = nullptr;

    void SetUp() override {
        TexasHandTableFixture::SetUp();
        name = AddText(std::string(Sys::kTypeShow) + "/bg/name");
        // Scaled to nothing before the system exists, so a later scale of 1 can only come from the
        // system.
        Shown(0.f);
        sys = SystemBase::Create<TexasSelfTypeSystem>();
    }
    void TearDown() override {
        // The system goes before the base fixture is torn down, while the tables and nodes it
        // works on still stand.
        sys.reset();
        TexasHandTableFixture::TearDown();
    }
    void Shown(float s) { Node(Sys::kTypeShow)->GetComponent<engine::RectTransform>()->localScale = glm::vec3(s); }
    float Display() { return Scale(Sys::kTypeShow); }
    std::string Named(int32_t type) { return Localization::GetStr("TEXAS_CARD_TYPE_" + std::to_string(type)); }
};

TEST_F(TexasSelfTypeSystemTest, PairAfterTheDealThenThreeOfAKindAfterTheFlop) {
    hole = {C(13), D(13)};
    Event(kGameBegin);
    // The display waits after the event: nothing at 0.4 seconds, fully up by 0.6. The other tests
    // use 0.6 as the time by which it must have shown.
    Run(0.4);
    EXPECT_EQ(Display(), 0.f);
    Run(0.2);
    EXPECT_EQ(Display(), 1.f);
    EXPECT_EQ(name->text(), Named(2));
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0], Sorted({C(13), D(13)}));

    // The third king turns the pair, type 2, into three of a kind, type 4. The new name replaces
    // the old one without a hide in between.
    desk = {S(13), H(2), C(7)};
    Event(kBigTurnEnd);
    Run(0.6);
    EXPECT_EQ(name->text(), Named(4));
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[1], Sorted({C(13), D(13), S(13)}));
    EXPECT_EQ(sys->mShownType, 4);
}

TEST_F(TexasSelfTypeSystemTest, NothingForTwoRanksAndAHighCardKeepsWhatIsUp) {
    hole = {C(13), D(7)};
    Event(kGameBegin);
    Run(1.0);
    EXPECT_EQ(Display(), 0.f);
    EXPECT_TRUE(lights.empty());

    // A pair on the flop shows; a turn that adds nothing keeps it.
    desk = {S(13), H(2), C(5)};
    Event(kBigTurnEnd);
    Run(0.6);
    EXPECT_EQ(name->text(), Named(2));
    // The nine leaves the best type at a pair of kings. The display stays up, and the second entry
    // in lights shows that the cards were still handed over again.
    desk.push_back(D(9));
    Event(kBigTurnEnd);
    Run(0.6);
    EXPECT_EQ(Display(), 1.f);
    EXPECT_EQ(lights.size(), 2u);
}

TEST_F(TexasSelfTypeSystemTest, AllInKeepsGettingTheDisplay) {
    hole = {C(13), D(12)};
    state = TexasHandTable::kAllIn;
    desk = {S(13), H(2), C(5)};
    Event(kBigTurnEnd);
    Run(0.6);
    EXPECT_EQ(name->text(), Named(2));
    // The queen pairs the second hole card, so kings alone (type 2) become kings and queens (type
    // 3).
    desk.push_back(S(12));
    Event(kBigTurnEnd);
    Run(0.6);
    EXPECT_EQ(name->text(), Named(3));
    EXPECT_EQ(lights.back(), Sorted({C(13), D(12), S(13), S(12)}));
}

TEST_F(TexasSelfTypeSystemTest, OwnFoldHidesAtOnce) {
    hole = {C(13), D(13)};
    Event(kGameBegin);
    Run(0.6);
    ASSERT_EQ(Display(), 1.f);
    // Another player's bet, or the own bet while in, leaves it.
    state = TexasHandTable::kFold;
    Event(kServerTurnBetDown);
    EXPECT_EQ(Display(), 1.f);
    // The same event now concerns the own player, and with the fold state it hides at once, before
    // the clock moves. Both conditions are needed, as the call above shows.
    ownTurn = true;
    Event(kServerTurnBetDown);
    EXPECT_EQ(Display(), 0.f);
    EXPECT_FALSE(sys->mIsShow);
    ASSERT_EQ(lights.size(), 2u);
    // Hiding hands over an empty list, which puts out the cards lit by the deal.
    EXPECT_TRUE(lights[1].empty());
    // Folded, later desk cards show nothing.
    desk = {S(13), H(2), C(5)};
    Event(kBigTurnEnd);
    Run(1.0);
    EXPECT_EQ(Display(), 0.f);
}

TEST_F(TexasSelfTypeSystemTest, SettlementHidesAndTheStreetEndBeforeItNeverComesBack) {
    hole = {C(13), D(13)};
    Event(kGameBegin);
    Run(0.6);
    ASSERT_EQ(Display(), 1.f);
    desk = {S(13), H(2), C(5)};
    Event(kBigTurnEnd);
    // Sent while the flop's display is still waiting. The settlement must both hide what is up and
    // cancel what is due.
    Event(kGameSettle);
    EXPECT_EQ(Display(), 0.f);
    Run(1.0);
    EXPECT_EQ(Display(), 0.f);
    // The deal gave the first list, so only one more may follow; a flop display that survived the
    // settlement would add a third.
    EXPECT_EQ(lights.size(), 2u);
}

TEST_F(TexasSelfTypeSystemTest, ADisplayWaitingIsReplacedAndGameOverDropsIt) {
    hole = {C(13), D(13)};
    Event(kGameBegin);
    Run(0.3);
    // The flop lands 0.3 seconds into the deal's wait and starts a new wait of its own. At 0.6 the
    // deal's pair would be up, and at 0.9 the three of a kind is.
    desk = {S(13), H(2), C(5)};
    Event(kBigTurnEnd);
    Run(0.3);
    // The first one would have shown by now; only the second runs.
    EXPECT_EQ(Display(), 0.f);
    Run(0.3);
    EXPECT_EQ(name->text(), Named(4));
    EXPECT_EQ(lights.size(), 1u);

    // A fourth king would raise the type to 8, so a shown type still at 4 proves that the game
    // over dropped the waiting display.
    desk.push_back(H(13));
    Event(kBigTurnEnd);
    Event(kGameOver);
    Run(1.0);
    EXPECT_EQ(sys->mShownType, 4);
    // And nothing left in the tables reaches a system that is gone.
    Event(kBigTurnEnd);
    // Destroyed with a display still waiting, so both the pending timer and the later events would
    // touch a dead object if either were left registered.
    sys.reset();
    Run(1.0);
    Event(kGameBegin);
    Event(kServerTurnBetDown);
    Event(kGameSettle);
    Run(1.0);
    // Still the single list from the flop: unlike a fold, the game over hands over no empty list.
    EXPECT_EQ(lights.size(), 1u);
}

}  // namespace
}  // namespace poke::test
