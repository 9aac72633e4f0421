/*
 * Feeds script text to `Driver::Parse` and checks what comes back, either the list of steps or the
 * error message. No driver is started, so the views, cards and paths named in the scripts need not
 * exist. One test compares a long script field by field with a table of expected steps; the other
 * gives the parser one bad script at a time and looks for a fragment of the message.
 */
#include <gtest/gtest.h>

#include "app/Driver.h"

namespace poke {
namespace {

using Kind = Driver::Kind;

TEST(DriverScript, ReadsEveryStepWithItsArgumentsAndTimeOut) {
    // The script also varies the form of its lines: escaped quotes inside a quoted argument, one
    // line ending in a carriage return, one indented line, and a path with brackets that is quoted
    // as a whole.
    auto steps = Driver::Parse(
        "# a comment, then a blank line\n"
        "\n"
        "wait view lobby_view within 90\n"
        "wait closed comPopWindow_view\n"
        "wait log \"role login \\\"ok\\\"\" within 5\r\n"
        "wait frames 12\n"
        "  press Root/a_view/btn\n"
        "drag Root/hand/card_1 onto Root/table/pile within 40\n"
        "check text Root/a_view/title_txt \"Two words\"\n"
        "screenshot out.png\n"
        "hold hand/7S' within 30\n"
        "drop onto Root/table/pile\n"
        "wait hand 14 within 60\n"
        "mark dealt\n"
        "report counts\n"
        "report memory\n"
        "clock fixed\n"
        "check text \"Root/list/Item_tr[1]/name_txt\" Ravi\n"
        "wait turn within 900\n"
        "wait music within 150\n"
        "type Root/kyc_view/name_input \"Ravi Kumar\" within 20\n"
        "open promotion_view\n"
        "quit 3\n");
    // Stops here on a parse error, since the checks below dereference `steps`.
    ASSERT_TRUE(steps) << steps.error().message;
    // `frames` holds the `within` number, or the default when the line has none. In `wait frames
    // 12` the count itself goes there and `args` stays empty, while `wait hand 14 within 60` keeps
    // "14" as a text argument and puts 60 in `frames`.
    const struct {
        Kind kind;
        int line;
        std::vector<std::string> args;
        long frames;
    } want[] = {
        {Kind::WaitView, 3, {"lobby_view"}, 90},
        {Kind::WaitClosed, 4, {"comPopWindow_view"}, Driver::kDefaultWithin},
        {Kind::WaitLog, 5, {"role login \"ok\""}, 5},
        {Kind::WaitFrames, 6, {}, 12},
        {Kind::Press, 7, {"Root/a_view/btn"}, Driver::kDefaultWithin},
        {Kind::Drag, 8, {"Root/hand/card_1", "Root/table/pile"}, 40},
        {Kind::CheckText, 9, {"Root/a_view/title_txt", "Two words"}, Driver::kDefaultWithin},
        {Kind::Screenshot, 10, {"out.png"}, Driver::kDefaultWithin},
        {Kind::Hold, 11, {"hand/7S'"}, 30},
        {Kind::Drop, 12, {"Root/table/pile"}, Driver::kDefaultWithin},
        {Kind::WaitHand, 13, {"14"}, 60},
        {Kind::Mark, 14, {"dealt"}, Driver::kDefaultWithin},
        {Kind::ReportCounts, 15, {}, Driver::kDefaultWithin},
        {Kind::ReportMemory, 16, {}, Driver::kDefaultWithin},
        {Kind::FixedClock, 17, {}, Driver::kDefaultWithin},
        {Kind::CheckText, 18, {"Root/list/Item_tr[1]/name_txt", "Ravi"}, Driver::kDefaultWithin},
        {Kind::WaitTurn, 19, {}, 900},
        {Kind::WaitMusic, 20, {}, 150},
        {Kind::Type, 21, {"Root/kyc_view/name_input", "Ravi Kumar"}, 20},
        {Kind::Open, 22, {"promotion_view"}, Driver::kDefaultWithin},
        {Kind::Quit, 23, {"3"}, Driver::kDefaultWithin},
    };
    // The sizes must agree before the loop, which indexes `want` by the position in `steps`; a
    // surplus step would read past the end of the array.
    ASSERT_EQ(steps->size(), std::size(want));
    for (std::size_t i = 0; i < steps->size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*steps)[i].kind, want[i].kind);
        EXPECT_EQ((*steps)[i].line, want[i].line);
        EXPECT_EQ((*steps)[i].args, want[i].args);
        EXPECT_EQ((*steps)[i].frames, want[i].frames);
    }
    // Index 4 is the `press` line, written with two leading spaces. The step keeps its source text
    // without them.
    EXPECT_EQ((*steps)[4].text, "press Root/a_view/btn");
}

TEST(DriverScript, RefusesALineItCannotRunAndNamesIt) {
    const struct {
        const char* script;
        const char* said;
    } cases[] = {
        {"wait view\n", "line 1: not a step"},
        {"wait view a within soon\n", "line 1: \"within\" needs a number"},
        {"# ok\npress\n", "line 2: not a step"},
        {"drag a to b\n", "not a step"},
        {"check text a \"open\n", "quote is not closed"},
        {"quit 256\n", "status from 0 to 255"},
        {"wait frames -1\n", "needs a number"},
        {"click a\n", "not a step"},
        {"drop a\n", "not a step"},
        {"hold a onto b\n", "not a step"},
        {"wait hand many\n", "needs a number of cards"},
        {"report\n", "not a step"},
        {"report everything\n", "not a step"},
        {"clock slow\n", "not a step"},
        {"wait music loud\n", "not a step"},
        {"type Root/a_input\n", "not a step"},
        {"type Root/a_input one two\n", "not a step"},
        {"open\n", "not a step"},
        {"open a_view b_view\n", "not a step"},
    };
    // The assertion inside the loop ends the whole test at the first script that parses, so the
    // scripts after it are not tried.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto steps = Driver::Parse(c.script);
        ASSERT_FALSE(steps);
        // Searches for the fragment anywhere in the message, so the wording around it may change
        // without breaking the test.
        EXPECT_NE(steps.error().message.find(c.said), std::string::npos) << steps.error().message;
    }
}

}  // namespace
}  // namespace poke
