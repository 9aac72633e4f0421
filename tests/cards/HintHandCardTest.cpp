#include <gtest/gtest.h>

#include "client/cards/GroupLinkedFactor.h"
#include "client/cards/HintSearchStepper.h"
#include "client/cards/HintHandCard.h"
#include "client/cards/RummyEmptyLinked.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

std::shared_ptr<LinkSlots> Table(const std::vector<std::string>& melds) {
    auto slots = std::make_shared<LinkSlots>();
    for (size_t i = 0; i < melds.size(); ++i) (*slots)[i] = GroupLinkedFactor::CalcInfo(Cards(melds[i]));
    (*slots)[18] = TakeLinked<RummyEmptyLinked>();
    return slots;
}

struct Search {
    std::vector<std::vector<int32_t>> hints;
    int frames = 0;
    int callbacks = 0;
};

Search RunSearch(const std::string& hand, std::shared_ptr<LinkSlots> table, int32_t cap = INT32_MAX) {
    HintSearchStepper driver;
    driver.InitCalc(std::make_unique<HintHandCard>());
    auto res = std::make_shared<CardLists>();
    Search s;
    driver.Calc(Cards(hand), res, table, cap, [&s] { ++s.callbacks; });
    while (driver.IsCalculating() && s.frames < 100) {
        driver.Step();
        ++s.frames;
    }
    for (auto& l : *res) s.hints.push_back(*l);
    return s;
}

TEST(HintHandCard, HintsOfAHand) {
    struct Case {
        const char* hand;
        std::vector<std::string> table;
        std::vector<std::string> hints;
    } cases[] = {
        // The whole stretch, not its three-card parts.
        {"3C 4C 5C 6C 9D", {}, {"3C 4C 5C 6C"}},
        {"9C 9D 9S 9H", {}, {"9C 9D 9S 9H"}},
        // [X1 4S 5S] and [4S 5S X1] are one card set.
        {"4S 5S X1", {}, {"X1 4S 5S"}},
        {"7C 7D X1", {}, {"7C 7D X1"}},
        {"9C", {"6C 7C 8C"}, {"9C"}},
        {"4C X1", {"6C 7C 8C"}, {"X1 4C", "X1"}},
        {"5D", {"5C 5S 5H"}, {"5D"}},
        {"5D X1", {"5C 5S 5H"}, {"5D", "5D X1"}},
        {"", {"5C 5S 5H"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        auto s = RunSearch(c.hand, Table(c.table));
        std::vector<std::vector<int32_t>> want;
        for (const auto& h : c.hints) want.push_back(Cards(h));
        EXPECT_EQ(s.hints, want);
        EXPECT_EQ(s.callbacks, 1);
    }
}

// One step a frame: the index, then runs, sets and extensions per joker count.
TEST(HintHandCard, TwoJokersTakeTenSteps) {
    auto s = RunSearch("3C 8D X1 X2", Table({}));
    EXPECT_EQ(s.frames, 11);  // ten steps and the frame that finds none left
    s = RunSearch("3C 8D", Table({}));
    EXPECT_EQ(s.frames, 5);
}

TEST(HintHandCard, TheCapStopsAfterTheStepThatReachesIt) {
    // Plain runs of two suits come in one step: both are kept though the cap is 1.
    auto s = RunSearch("3C 4C 5C 3D 4D 5D 9S 9H 9C", Table({}), 1);
    EXPECT_EQ(s.hints.size(), 2u);
    EXPECT_EQ(s.frames, 2);
    EXPECT_EQ(s.callbacks, 1);
    s = RunSearch("3C 4C 5C 3D 4D 5D 9S 9H 9C", Table({}), 3);
    EXPECT_EQ(s.hints.size(), 3u);
    EXPECT_EQ(s.frames, 3);
}

TEST(HintHandCard, AGoneTableOffersNoExtensions) {
    auto table = Table({"6C 7C 8C"});
    std::weak_ptr<LinkSlots> weak = table;
    HintSearchStepper driver;
    driver.InitCalc(std::make_unique<HintHandCard>());
    auto res = std::make_shared<CardLists>();
    driver.Calc(Cards("9C"), res, weak, INT32_MAX, {});
    driver.Step();
    table.reset();  // the game left between frames
    while (driver.IsCalculating()) driver.Step();
    EXPECT_TRUE(res->empty());
}

}  // namespace
}  // namespace poke
