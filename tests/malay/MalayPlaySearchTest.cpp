/*
 * Checks which plays `MalayRySupposeMachine` finds for a hand, a table and a first or later turn.
 * Each case runs through `Check`, which sets up the table data the machine reads, starts the
 * search and compares the whole result list, so the order of the plays counts as well as their
 * content. A result reads "slot: cards", and X1=4H is a joker standing for 4H.
 */
#include <gtest/gtest.h>

#include "client/malay/MalayRySupposeMachine.h"
#include "tests/malay/MalayFixture.h"

namespace poke {
namespace {

using test::EnterTable;
using test::LayTable;
using test::Lines;
using test::Cards;

// `table` fills the slots from 0 upwards, so with four groups a result starting with "3:" extends
// the last one and "4:" lays a new group behind them.
struct Case {
    const char* hand;
    std::vector<const char*> table;
    bool firstTurn;
    std::vector<std::string> results;
};

void Check(const Case& c) {
    SCOPED_TRACE(testing::Message() << "[" << c.hand << "]" << (c.firstTurn ? " first turn" : ""));
    auto data = EnterTable();
    LayTable(*data, c.table);
    data->mHandCard.mClientCards = Cards(c.hand);
    MalayRySupposeMachine::Instance().PossibleCalc(c.firstTurn);
    EXPECT_EQ(Lines(MalayRySupposeMachine::Instance().mSupposeResults()), c.results);
}

TEST(MalayPlaySearchTest, PlaysFromTheHandAlone) {
    // An ace may end a run at either side: AH 2H 3H QH KH gives AH 2H 3H and QH KH AH, but no run
    // through the ace. On a first turn sets are left out, so 7H 7S X1 yields nothing, and joker
    // runs appear when no run without a joker exists.
    const Case cases[] = {
        {"3H 4H 5H 6H", {}, false, {"0: 3H 4H 5H 6H"}},
        {"AH 2H 3H QH KH", {}, false, {"0: AH 2H 3H", "0: QH KH AH"}},
        {"5H 6H 6H' 7H X1",
         {},
         false,
         {"0: 5H 6H 7H", "0: X1=4H 5H 6H", "0: 5H 6H X1=7H", "0: X1=5H 6H' 7H", "0: 6H' 7H X1=8H",
          "0: 6H 6H' X1=6H"}},
        {"5H 6H 6H' 7H X1", {}, true, {"0: 5H 6H 7H"}},
        {"4H 5H 7H 8H X1",
         {},
         false,
         {"0: X1=3H 4H 5H", "0: 4H 5H X1=6H", "0: X1=6H 7H 8H", "0: 7H 8H X1=9H", "0: 4H 5H X1=6H 7H 8H"}},
        {"4H 5H 7H 8H X1", {}, true, {"0: X1=3H 4H 5H", "0: 4H 5H X1=6H", "0: X1=6H 7H 8H", "0: 7H 8H X1=9H",
                                       "0: 4H 5H X1=6H 7H 8H"}},
        {"AH JH QH X1", {}, false, {"0: X1=TH JH QH", "0: JH QH X1=KH", "0: JH QH X1=KH AH"}},
        {"7H 7S X1", {}, false, {"0: 7H 7S X1=7H"}},
        {"7H 8S X1 X2", {}, false, {"0: 7H X1=7H X2=7H", "0: 8S X1=8S X2=8S"}},
        {"7H 7S 9D X1 X2", {}, false, {"0: 7H 7S X1=7H"}},
        {"7H 7S 7D X1", {}, false, {"0: 7H 7S 7D"}},
        {"AH 2H 2H' X1", {}, false, {"0: AH 2H X1=3H", "0: 2H 2H' X1=2H"}},
        {"7H 7S X1", {}, true, {}},
        {"", {}, false, {}},
    };
    for (const auto& c : cases) Check(c);
}

TEST(MalayPlaySearchTest, PlaysOntoTableGroups) {
    // On a first turn groups on the table are not extended: 3H 4H 5H next to 5H 6H 7H is offered
    // as a new group in slot 1, not as 3H 4H in front of slot 0.
    const Case cases[] = {
        {"3H 4H 8H 9H", {"5H 6H 7H"}, false, {"0: 3H 4H 5H 6H 7H", "0: 5H 6H 7H 8H 9H"}},
        {"9H X1", {"5H 6H 7H"}, false, {"0: 5H 6H 7H X1=8H 9H"}},
        {"8H X1", {"5H 6H 7H"}, false, {"0: 5H 6H 7H 8H"}},
        {"3H X1", {"5H 6H 7H"}, false, {"0: 3H X1=4H 5H 6H 7H"}},
        {"JH KH", {"QH KH' AH"}, false, {"0: JH QH KH' AH"}},
        {"AH", {"JH QH KH"}, false, {"0: JH QH KH AH"}},
        {"KH AH'", {"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"}, false, {}},
        {"9H", {"9C 9D 9S"}, false, {"0: 9C 9D 9S 9H"}},
        {"X1", {"9C 9D 9S"}, false, {}},
        // Table groups first: joker-free extensions, one-joker ones, sets; the new group last.
        {"2S 3S 4S 8H 9D' X1",
         {"5S 6S 7S", "TC JC QC", "9C 9D 9S", "TH JH QH"},
         false,
         {"0: 2S 3S 4S 5S 6S 7S", "3: 8H X1=9H TH JH QH", "2: 9C 9D 9S 9D'", "4: 2S 3S 4S"}},
        {"3H 4H 5H", {"5H 6H 7H"}, true, {"1: 3H 4H 5H"}},
    };
    for (const auto& c : cases) Check(c);
}

TEST(MalayPlaySearchTest, AFullTableOffersNoNewGroup) {
    // All 24 slots are taken. The repeated club run is filler that the heart hand cannot extend,
    // which leaves slot 6 as the one place to play.
    std::vector<const char*> full(24, "2C 3C 4C");
    full[6] = "5H 6H 7H";
    // 8H 9H TH JH would also be a run of its own, but it would need a slot past the last, so just
    // the extension remains.
    Check({"8H 9H TH JH", full, false, {"6: 5H 6H 7H 8H 9H TH JH"}});
    // A first turn needs a new group, and with no slot left there is no play at all.
    Check({"8H 9H TH JH", full, true, {}});
}

}  // namespace
}  // namespace poke
