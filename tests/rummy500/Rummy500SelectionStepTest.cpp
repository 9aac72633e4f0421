/*
 * Checks what each selection step posts when the chosen hand cards change. A normal step asks for
 * the hand tips and then for the discard tip. The step after a pile take is bound to the taken
 * card: with that card selected it asks for hand tips, and without it posts a table blink that
 * names no slots. Both are called through the same interface, and the posts are compared in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Ry500DesCalcMidder.h"
#include "client/rummy500/Ry500NorCalcMidder.h"
#include "tests/rummy500/Rummy500Fixture.h"

namespace poke {
namespace {

using test::Cards;

// Lists the messages in the order they were posted, so a row with the right messages in the wrong
// order fails.
std::vector<eMsg> Order(const test::TableBus& bus) {
    std::vector<eMsg> out;
    for (const auto& p : bus.mPosts) out.push_back(p.ms);
    return out;
}

TEST(Rummy500SelectionStep, EachStepAsksForWhatItsDrawAllows) {
    const auto tips = eMsg::eHandCardsTipsCalc;
    const auto discard = eMsg::eDiscardTip;
    const auto blink = eMsg::eTableHintBlink;
    struct Case {
        const char* name;
        std::shared_ptr<ICalcMidder> step;
        const char* selected;
        std::vector<eMsg> posts;
    } cases[] = {
        {"normal, one card", std::make_shared<Ry500NorCalcMidder>(), "5H", {tips, discard}},
        {"normal, empty selection", std::make_shared<Ry500NorCalcMidder>(), "", {tips, discard}},
        {"after a take, with the taken card", std::make_shared<Ry500DesCalcMidder>(test::Card("7H")), "5H 7H",
         {tips}},
        {"after a take, taken card alone", std::make_shared<Ry500DesCalcMidder>(test::Card("7H")), "7H", {tips}},
        {"after a take, without it", std::make_shared<Ry500DesCalcMidder>(test::Card("7H")), "5H 6H", {blink}},
        {"after a take, nothing selected", std::make_shared<Ry500DesCalcMidder>(test::Card("7H")), "", {blink}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bus for each row, listening to all three messages, so an extra post shows up as
        // well as a missing one.
        test::TableBus bus{{tips, discard, blink}};
        // Kept in a named variable because its address is what the step sends; a temporary would
        // be gone before the comparison.
        const std::vector<int32_t> selected = Cards(c.selected);
        c.step->CalcAndSend(selected);
        EXPECT_EQ(Order(bus), c.posts);
        for (const auto& p : bus.Of(tips)) {
            // The fan's own list goes out, not a copy.
            EXPECT_EQ(std::any_cast<const std::vector<int32_t>*>(p.extra), &selected);
        }
        for (const auto& p : bus.Of(blink)) EXPECT_TRUE(p.slots.empty());
    }
}

// The same step object is asked twice, so the second result also shows that a selection without
// the taken card leaves nothing behind.
TEST(Rummy500SelectionStep, AfterATakeOnlyTheTakenCardMarksTheTable) {
    auto data = test::EnterTable();
    data->mTableGroupData->AddOrFreshServerGroup(0, Cards("4H 5H 6H"), "rival");
    test::TableBus bus{{eMsg::eTableHintBlink}};
    Ry500DesCalcMidder step(test::Card("7H"));
    // The 8H alone could join meld 0's run only through the 7H: nothing marked.
    step.CalcAndSend(Cards("8H"));
    // The 7H continues 4H 5H 6H, the meld in slot 0, so the second blink names exactly that slot.
    step.CalcAndSend(Cards("7H"));
    const auto blinks = bus.Of(eMsg::eTableHintBlink);
    ASSERT_EQ(blinks.size(), 2u);
    EXPECT_TRUE(blinks[0].slots.empty());
    EXPECT_EQ(blinks[1].slots, (std::vector<int32_t>{0}));
}

}  // namespace
}  // namespace poke
