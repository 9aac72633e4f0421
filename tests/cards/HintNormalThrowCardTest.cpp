/*
 * Runs HintNormalThrowCard through HintSearchStepper to see which melds and table extensions it
 * offers for a card from the pile. InitCalc installs the search, Calc hands over the cards, result
 * list, table, cap, callback and target, and Step is repeated until IsCalculating turns false. The
 * hints are then read from the shared result list.
 */
#include <gtest/gtest.h>

#include "client/cards/GroupLinkedFactor.h"
#include "client/cards/HintSearchStepper.h"
#include "client/cards/HintNormalThrowCard.h"
#include "tests/cards/GinHandFixture.h"

namespace poke {
namespace {

using test::Card;
using test::Cards;

// A lone pair gives nothing: 7D with 7H lacks a third card, and the table's eights cannot take it.
TEST(HintNormalThrowCard, HintsForAPileCard) {
    struct Case {
        const char* pile;
        const char* hand;
        std::vector<std::string> table;
        std::vector<std::string> hints;
    } cases[] = {
        {"7C", "5C 6C", {}, {"7C 6C 5C"}},
        // The joker is always placed.
        {"7C", "5C 6C X1", {}, {"7C 6C 5C X1"}},
        {"9C", "", {"6C 7C 8C"}, {"9C"}},
        {"8C", "", {"6C 7C 8C"}, {}},
        {"7D", "", {"7C 7S 7H"}, {"7D"}},
        {"7D", "7H", {"8C 8S 8H"}, {}},
        {"7D", "7H X1", {}, {"7H 7D X1"}},
        {"7D", "7S", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pile) + " with " + c.hand);
        auto table = std::make_shared<LinkSlots>();
        for (size_t i = 0; i < c.table.size(); ++i)
            (*table)[i] = GroupLinkedFactor::CalcInfo(Cards(c.table[i]));
        HintSearchStepper driver;
        driver.InitCalc(std::make_unique<HintNormalThrowCard>());
        auto res = std::make_shared<CardLists>();
        auto skin = Cards(c.hand);
        // The pile card goes in twice, as the last card of the hand and as the target of Calc.
        skin.push_back(Card(c.pile));
        int callbacks = 0;
        driver.Calc(skin, res, table, INT32_MAX, [&] { ++callbacks; }, {Card(c.pile)});
        int frames = 0;
        // The limit of ten frames turns a search that never ends into a failed count instead of a
        // hang.
        while (driver.IsCalculating() && frames < 10) {
            driver.Step();
            ++frames;
        }
        EXPECT_EQ(frames, 2);  // one step, then none left
        EXPECT_EQ(callbacks, 1);
        std::vector<std::vector<int32_t>> got;
        for (auto& l : *res) got.push_back(*l);
        std::vector<std::vector<int32_t>> want;
        for (const auto& h : c.hints) want.push_back(Cards(h));
        // Compares the order of the hints and of the cards within each one.
        EXPECT_EQ(got, want);
    }
}

TEST(HintNormalThrowCard, WithoutATargetThereIsNoStep) {
    HintSearchStepper driver;
    driver.InitCalc(std::make_unique<HintNormalThrowCard>());
    auto res = std::make_shared<CardLists>();
    int callbacks = 0;
    // The hand is a complete run, but the target argument is left out, so the first Step ends the
    // search with no hints and still fires the callback.
    driver.Calc(Cards("5C 6C 7C"), res, {}, INT32_MAX, [&] { ++callbacks; });
    driver.Step();
    EXPECT_FALSE(driver.IsCalculating());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(res->empty());
}

}  // namespace
}  // namespace poke
