/*
 * Drives jump and text-typing tweens with frames of hand-picked length and compares the values
 * they write with numbers worked out beforehand. The jump tests feed a vec3 through a getter and
 * setter pair, so the local variable is both the source of the start value and the place where
 * results land. The typing tests collect each written string in a vector, which exposes skipped
 * and repeated writes as well as the final text. One table test calls the counting helpers
 * directly and needs no frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/tween/TextTyping.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::TweenTest;

using engine::Ease;
using engine::TextTyping;
using engine::Tweens;

using Jump = TweenTest;
using Typing = TweenTest;

// Ground and hop are added together. With two hops in 1 s, the tops fall at 0.25 s and 0.75 s,
// where the ground has reached y 1.5 and 4.5 of 6. The highest point is therefore 4.5 + 4 = 8.5,
// in the second hop.
TEST_F(Jump, HopsOnTopOfAStraightGroundLineAndLandsExactly) {
    glm::vec3 p{0, 0, 0};
    float highest = 0;
    auto jump = Tweens::Jump([&] { return p; },
                             [&](glm::vec3 v) {
                                 p = v;
                                 highest = std::max(highest, v.y);
                             },
                             {12, 6, 0}, 4.0, 2, 1.0);
    jump.SetEase(Ease::Linear);
    Frames(1, 0.25);  // top of the first hop: half the ground plus the full height
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 1.5 + 4, 1e-4);
    Frames(1, 0.25);  // between the hops: on the ground
    EXPECT_NEAR(p.x, 6, 1e-4);
    EXPECT_NEAR(p.y, 3, 1e-4);
    Frames(2, 0.25);
    EXPECT_EQ(p, (glm::vec3{12, 6, 0}));
    EXPECT_NEAR(highest, 4.5 + 4, 1e-4);
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(Jump, TakesOffFromWhereTheValueIsWhenItStarts) {
    glm::vec3 p{0, 0, 0};
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::To([&] { return p; }, [&](glm::vec3 v) { p = v; }, glm::vec3{10, 0, 0}, 0.5));
    // Built while p is still 0, yet it must take off from 10, the value the first tween leaves
    // behind. A start read at creation would give x 10 instead of 15 half way through.
    auto jump = Tweens::Jump([&] { return p; }, [&](glm::vec3 v) { p = v; }, {20, 0, 0}, 2.0, 1, 0.5);
    seq.Append(jump);
    seq.SetEase(Ease::Linear);
    Frames(1, 0.5);
    EXPECT_EQ(p, (glm::vec3{10, 0, 0}));
    Frames(1, 0.25);  // half way through the jump: half way from 10, not from 0
    EXPECT_NEAR(p.x, 15, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    Frames(1, 0.25);
    EXPECT_EQ(p, (glm::vec3{20, 0, 0}));
}

// A hop count of 0 is treated as 1; without a hop y would stay at 0. Snapping rounds the height
// too, so a peak of 3.3 shows up as 3.
TEST_F(Jump, SnappingRoundsAndBadCountsStillJumpOnce) {
    glm::vec3 p{0, 0, 0};
    std::vector<glm::vec3> seen;
    Tweens::Jump([&] { return p; },
                 [&](glm::vec3 v) {
                     p = v;
                     seen.push_back(v);
                 },
                 {7, 0, 0}, 3.3, 0, 0.3, true);
    Frames(12);
    ASSERT_FALSE(seen.empty());
    for (const auto& v : seen) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
    }
    EXPECT_EQ(p, (glm::vec3{7, 0, 0}));
    EXPECT_GE(std::max_element(seen.begin(), seen.end(), [](auto a, auto b) { return a.y < b.y; })->y, 3.f);
}

TEST(TextTypingCounts, CharactersNotBytesOrMarkup) {
    struct Case {
        std::string text;
        bool rich;
        size_t length;
        size_t count;
        std::string prefix;
    };
    // Length counts visible characters, while Prefix keeps the mark-up around them: tags cost
    // nothing and a closing tag right behind the last counted character is included. Open tags are
    // not closed. With rich text off, the colour case has 15 + 2 + 8 + 1 = 26 characters. The
    // emoji literal is split before "b" because a hex escape would otherwise swallow that letter
    // as another digit.
    const std::vector<Case> cases = {
        {"hello", true, 5, 2, "he"},
        {"h\xC3\xA9llo", true, 5, 2, "h\xC3\xA9"},  // a two-byte letter is one character
        {"a\xF0\x9F\x98\x80"
         "b",
         true, 3, 2, "a\xF0\x9F\x98\x80"},  // so is a pair beyond the BMP
        {"<color=#ff0000>ab</color>c", true, 3, 1, "<color=#ff0000>a"},
        {"<color=#ff0000>ab</color>c", true, 3, 2, "<color=#ff0000>ab</color>"},
        {"<color=#ff0000>ab</color>c", false, 26, 3, "<co"},      // no rich text: mark-up is text
        {"a<quad size=10 />b", true, 3, 2, "a<quad size=10 />"},  // a picture counts once
        {"<x>y", true, 4, 2, "<x"},                               // not a tag: plain text
        {"<b>a\nb</b>", true, 3, 2, "<b>a\n"},
        {"<noparse><b></noparse>", true, 3, 1, "<noparse><"},
        {"abc", true, 3, 0, ""},
        {"abc", true, 3, 9, "abc"},
        {"", true, 0, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextTyping::Length(c.text, c.rich), c.length) << c.text;
        EXPECT_EQ(TextTyping::Prefix(c.text, c.count, c.rich), c.prefix) << c.text << " after " << c.count;
    }
}

TEST_F(Typing, TypesFromNothingToTheWholeTextWritingOnlyChanges) {
    std::vector<std::string> written;
    // Four characters in 0.4 s make one per 0.1 s. At 0.15 s the count is still 1, so the setter
    // is not called again.
    auto t = Tweens::Text([&](const std::string& s) { written.push_back(s); }, "<b>abcd</b>", 0.4);
    t.SetEase(Ease::Linear);
    Frames(1, 0.1);
    EXPECT_EQ(written, (std::vector<std::string>{"<b>a"}));
    Frames(1, 0.05);  // still one character: nothing written
    EXPECT_EQ(written.size(), 1u);
    Frames(1, 0.25);
    EXPECT_EQ(written.back(), "<b>abcd</b>");
    EXPECT_FALSE(t.IsActive());

    written.clear();
    auto looped = Tweens::Text([&](const std::string& s) { written.push_back(s); }, "xy", 0.2);
    looped.SetEase(Ease::Linear).SetLoops(2);
    Frames(1, 0.1);
    Frames(1, 0.1);
    Frames(1, 0.1);  // the second loop types again from nothing
    // Three frames give four writes, because going back to an empty text at the loop change is a
    // change of its own.
    EXPECT_EQ(written, (std::vector<std::string>{"x", "xy", "", "x"}));
}

}  // namespace
}  // namespace engine
