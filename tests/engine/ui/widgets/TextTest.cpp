#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::RichText;
using engine::Text;
using engine::Utf8;
using test::UiTest;
using K = RichText::UnitKind;

struct TextTest : UiTest {
    Text* text = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* go = world.CreateObject("label", canvas->gameObject());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->sizeDelta = {200, 100};
        rt->pivot = {0, 1};  // local (0,0) at the top-left corner
        text = go->AddComponent<Text>();
        text->SetFontSize(20);  // fixed metrics: 10 per narrow glyph, lines of 24
    }
    std::vector<K> Kinds() {
        std::vector<K> out;
        for (auto& u : text->units()) out.push_back(u.kind);
        return out;
    }
};

TEST(Utf8Test, CountsAndCutsInUtf16UnitsOnCharacterBoundaries) {
    struct Case {
        const char* text;
        size_t limit;
        const char* cut;
        size_t units;
    };
    const Case cases[] = {
        {"abc", 2, "ab", 3},
        {"a\xF0\x9F\x98\x80", 2, "a", 3},  // an emoji is two units: never half of it
        {"a\xF0\x9F\x98\x80", 3, "a\xF0\x9F\x98\x80", 3},
        {"\xE4\xB8\xAD\xE6\x96\x87", 1, "\xE4\xB8\xAD", 2},
        {"", 5, "", 0},
        {"ab\xFF"
         "c",
         3, "ab\xFF", 4},  // a stray byte counts as one unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8::TruncateUtf16(c.text, c.limit), c.cut);
        EXPECT_EQ(Utf8::Utf16Length(c.text), c.units);
    }
    EXPECT_EQ(Utf8::Decode("\xE4\xB8"), (std::vector<char32_t>{0xFFFD, 0xFFFD})) << "truncated sequence";
    EXPECT_EQ(Utf8::Decode("\xC0\x80"), (std::vector<char32_t>{0xFFFD})) << "overlong form";
    EXPECT_EQ(Utf8::Encode({0x4E2D, 0x1F600, 'x'}), "\xE4\xB8\xAD\xF0\x9F\x98\x80x");
}

TEST_F(TextTest, TheMeshHasFourVerticesPerUtf16UnitOfTheRawText) {
    struct Case {
        const char* raw;
        size_t units;
    };
    const Case cases[] = {
        {"abc", 3},
        {"<color=#ff0000>hi</color>", 25},
        {"<b>x", 4},
        {"\xF0\x9F\x98\x80!", 3},
        {"\xE4\xB8\xAD\xE6\x96\x87", 2},
        {"line\nnext", 9},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        text->SetText(c.raw);
        EXPECT_EQ(text->vertices().size(), 4 * c.units);
    }
}

TEST_F(TextTest, RecognisedTagsAreMarkupAndEverythingElseIsText) {
    text->SetText("<b>a</b><foo>b</i>");
    std::vector<K> expected(3, K::Markup);
    expected.push_back(K::Glyph);
    expected.insert(expected.end(), 4, K::Markup);
    expected.insert(expected.end(), 5, K::Glyph);  // unknown tag: shown as typed
    expected.push_back(K::Glyph);
    expected.insert(expected.end(), 4, K::Glyph);  // closing tag without its opening
    EXPECT_EQ(Kinds(), expected);
    EXPECT_EQ(RichText::StripTags("<color=red>x</color><size=30>y</size>z"), "xyz");

    text->SetSupportRichText(false);
    EXPECT_EQ(Kinds(), std::vector<K>(18, K::Glyph));

    // Sizes from other players' text never overflow.
    text->SetSupportRichText(true);
    text->SetText("<size=1e30>x</size><quad size=1e30 width=1 />");
    EXPECT_EQ(text->units()[11].size, 100000);
    EXPECT_EQ(text->vertices().size(), 4u * text->units().size());
}

TEST_F(TextTest, ColourTagsColourTheirGlyphsOnly) {
    text->SetColor({1, 1, 1, 0.5f});
    text->SetText("<color=#ff000080>r<color=blue>b</color></color>w");
    const auto& v = text->vertices();
    auto colourOfUnit = [&](size_t unit) { return v[unit * 4].color; };
    EXPECT_EQ(colourOfUnit(17), (engine::Color{1, 0, 0, 128.f / 255.f * 0.5f}));
    EXPECT_EQ(colourOfUnit(30), (engine::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(colourOfUnit(47), (engine::Color{1, 1, 1, 0.5f}));
    for (const char* bad : {"#12345", "#gg0000", "nocolour", ""})
        EXPECT_FALSE(RichText::ParseColor(bad)) << bad;
}

TEST_F(TextTest, AQuadTagReservesItsPlaceAtItsFirstCharacter) {
    text->SetText("ab<quad name=gem size=30 width=1 />c");
    const auto& v = text->vertices();
    const size_t tag = 2;
    // The placeholder: 30x30 from the baseline, right after "ab".
    const float baseline = -0.8f * 30.f;  // the line's ascent follows its biggest glyph
    EXPECT_FLOAT_EQ(v[tag * 4].position.x, 20.f);
    EXPECT_FLOAT_EQ(v[tag * 4].position.y, baseline);
    EXPECT_FLOAT_EQ(v[tag * 4 + 2].position.x, 50.f);
    EXPECT_FLOAT_EQ(v[tag * 4 + 2].position.y, baseline + 30.f);
    // The rest of the tag has no area.
    const size_t tagLength = std::string("<quad name=gem size=30 width=1 />").size();
    for (size_t u = tag + 1; u < tag + tagLength; ++u) {
        EXPECT_EQ(v[u * 4].position, v[u * 4 + 2].position) << "unit " << u;
    }
    // The next glyph follows the reserved width.
    EXPECT_FLOAT_EQ(v[(tag + tagLength) * 4].position.x, 50.f);
}

TEST_F(TextTest, PreferredSizeFollowsTheFontMetrics) {
    text->SetText("abcd");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 40.f);
    text->SetText("<b>ab</b><size=40>c</size>");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 22.f + 20.f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 1.2f * 40.f) << "the line is as tall as its biggest glyph";
    text->SetText("\xE4\xB8\xAD\xE6\x96\x87 ab");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 40.f + 10.f + 20.f) << "wide characters take a whole em";

    // Real metrics come through the interface.
    struct Monospace : engine::IFontMetrics {
        float Advance(char32_t, int size, bool) const override { return 0.6f * size; }
        float Ascent(int size) const override { return size; }
        float Descent(int) const override { return 0; }
        float LineHeight(int size) const override { return 2.f * size; }
    };
    text->SetMetrics(std::make_shared<Monospace>());
    text->SetText("abcde");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 60.f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40.f);
}

TEST_F(TextTest, LongTextWrapsAtWordsWithinTheRect) {
    engine::RectTransform::Of(text->gameObject())->sizeDelta = {75, 100};
    text->SetText("aaa bbb cccccccccc");
    auto layout = text->LayoutText(75.f, true, engine::RectTransform::Of(text->gameObject())->rect());
    ASSERT_EQ(layout.lineCount, 3) << "aaa bbb | cccccccccc would not fit: the long word breaks inside";
    EXPECT_EQ(layout.lineOfUnit[4], 0) << "aaa bbb (70) fits in 75";
    EXPECT_EQ(layout.lineOfUnit[8], 1);
    EXPECT_FLOAT_EQ(layout.boxes[8].x, 0.f) << "a wrapped line starts at the left edge";
    EXPECT_EQ(layout.lineOfUnit[17], 2);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * 24.f);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 180.f) << "preferred width never wraps";

    text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 24.f);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRect) {
    text->SetText("ab");  // 20 wide, 24 high, in a 200x100 rect from (0,-100) to (200,0)
    struct Case {
        engine::TextAnchor anchor;
        float left;
        float lineTop;
    };
    const Case cases[] = {
        {engine::TextAnchor::UpperLeft, 0.f, 0.f},
        {engine::TextAnchor::MiddleCenter, 90.f, -38.f},
        {engine::TextAnchor::LowerRight, 180.f, -76.f},
    };
    for (const auto& c : cases) {
        text->SetAlignment(c.anchor);
        const auto& v = text->vertices();
        EXPECT_FLOAT_EQ(v[0].position.x, c.left);
        // The glyph box runs from the baseline's descent up to its ascent.
        EXPECT_FLOAT_EQ(v[1].position.y, c.lineTop);
    }
}

// Six lines of 24 in a 100-high rect: truncation keeps the four that fit,
// whole, and centres them; overflow draws all six past both edges.
TEST_F(TextTest, VerticalOverflowTruncatesWholeLinesOrRunsPastTheRect) {
    struct Case {
        Text::VerticalWrap mode;
        float height;
        int visible;
        float firstTop;  // top of the first line's glyph box
    };
    const Case cases[] = {
        {Text::VerticalWrap::Truncate, 100.f, 4, -2.f},
        {Text::VerticalWrap::Overflow, 100.f, 6, 22.f},
        {Text::VerticalWrap::Truncate, 20.f, 0, 0.f},  // not even one line fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visible);
        auto* rt = engine::RectTransform::Of(text->gameObject());
        rt->sizeDelta = {200, c.height};
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetVerticalOverflow(c.mode);
        text->SetText("l1\nl2\nl3\nl4\nl5\nl6");
        auto layout = text->LayoutText(200.f, true, rt->rect());
        EXPECT_EQ(layout.lineCount, 6);
        EXPECT_EQ(layout.visibleLineCount, c.visible);
        EXPECT_FLOAT_EQ(layout.height, 24.f * static_cast<float>(c.visible));
        const auto& v = text->vertices();
        if (c.visible > 0) {
            EXPECT_FLOAT_EQ(v[1].position.y, c.firstTop);
        }
        // Units of a dropped line have no area; a kept line's glyphs do.
        for (size_t unit = 0; unit < text->units().size(); ++unit) {
            bool kept = layout.lineOfUnit[unit] < c.visible;
            if (text->units()[unit].kind != K::Glyph) continue;
            EXPECT_EQ(v[unit * 4].position != v[unit * 4 + 2].position, kept) << unit;
        }
        EXPECT_FLOAT_EQ(text->preferredHeight(), 6 * 24.f) << "the preferred size is never truncated";
    }
}

// Fixed metrics: glyphs half an em wide, lines 1.2 em. "aaaa bbbb cccc dddd"
// in 200x100: at 41 two words fill a line (184.5) and two lines fill 98.4;
// at 42 the two lines are 100.8 high. Nothing fits a 10-high rect, so the
// minimum is used.
TEST_F(TextTest, BestFitChoosesTheLargestSizeThatFits) {
    struct Case {
        float height;
        int minSize, maxSize;
        int chosen;
    };
    const Case cases[] = {
        {100.f, 10, 60, 41},
        {100.f, 10, 30, 30},  // fits at its maximum: never larger
        {10.f, 10, 60, 10},
    };
    text->SetText("aaaa bbbb cccc dddd");
    text->SetResizeTextForBestFit(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        auto* rt = engine::RectTransform::Of(text->gameObject());
        rt->sizeDelta = {200, c.height};
        text->SetResizeTextMinSize(c.minSize);
        text->SetResizeTextMaxSize(c.maxSize);
        auto layout = text->LayoutText(200.f, true, rt->rect());
        EXPECT_EQ(layout.fontSize, c.chosen);
        text->vertices();
        EXPECT_EQ(text->shownFontSize(), c.chosen);
        EXPECT_EQ(text->fontSize(), 20) << "best fit leaves the set size alone";
    }
    // Without best fit the set size is laid out, whatever the rect.
    text->SetResizeTextForBestFit(false);
    EXPECT_EQ(text->LayoutText(200.f, true, engine::RectTransform::Of(text->gameObject())->rect()).fontSize, 20);

    // A <size> tag keeps its proportion: 40 in a text of 20 shown at 10 is 20.
    engine::RectTransform::Of(text->gameObject())->sizeDelta = {200, 12};
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(5);
    text->SetResizeTextMaxSize(10);
    text->SetText("<size=40>a</size>b");
    text->vertices();
    EXPECT_EQ(text->shownFontSize(), 5) << "the tagged glyph's line must fit too";
    EXPECT_EQ(text->ShownSizeOf(text->units()[9]), 10);
}

}  // namespace
}  // namespace engine
