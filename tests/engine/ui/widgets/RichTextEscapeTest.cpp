/*
 * Checks that text written by other players can be put inside the client's own mark-up without its
 * tags taking effect. Such text goes through RichText::Escape, is parsed as rich text, and the
 * glyphs that come out must spell the original. The cases go from parsed units, through the
 * colours in a Text widget's mesh, to names that are cut to a length before they are escaped.
 */
#include <string>
#include <vector>

#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::RichText;
using engine::Text;
using engine::Utf8;
using K = RichText::UnitKind;

// The visible characters of the parsed text, and whether any of them took a
// style from mark-up.
struct Shown {
    std::string glyphs;
    bool styled = false;
    bool quad = false;
};

// Line breaks count as visible, while mark-up units are skipped. A quad is noted before the skip,
// since it is no glyph and would otherwise go unseen.
Shown Show(const std::string& text) {
    Shown out;
    for (const auto& u : RichText::Parse(text, true)) {
        if (u.kind == K::Quad) out.quad = true;
        if (u.kind != K::Glyph && u.kind != K::LineBreak) continue;
        Utf8::Append(out.glyphs, u.cp);
        if (u.color || u.bold || u.italic || u.size) out.styled = true;
    }
    return out;
}

TEST(RichTextEscape, OtherPlayersMarkupShowsAsItStands) {
    const char* cases[] = {
        "<color=red>hi</color>",
        "<b>bold</b><i>it</i><size=80>big</size>",
        "gem<quad name=gem size=30 width=1 />",
        "a</noparse><color=red>b</color>",  // tries to end the escape early
        "</NOPARSE><b>x</b>",
        "<noparse>nested</noparse><b>y</b>",
        "x</noparse",
        "ends with <",
        "<color=red",
        "\xF0\x9F\x98\x80<i>\xE4\xB8\xAD</i>",
        "plain name",
        "",
    };
    for (const std::string raw : cases) {
        std::string escaped = RichText::Escape(raw);
        Shown shown = Show(escaped);
        // The tags must come out letter by letter, including those that try to close the span, so
        // nothing may be lost or added.
        EXPECT_EQ(shown.glyphs, raw) << raw;
        EXPECT_FALSE(shown.styled) << raw;
        EXPECT_FALSE(shown.quad) << raw;
        // Still one unit per UTF-16 unit of what the widget is given.
        EXPECT_EQ(RichText::Parse(escaped, true).size(), Utf8::Utf16Length(escaped)) << raw;
    }
    // Text without a '<' needs no span and is left alone.
    EXPECT_EQ(RichText::Escape("a > b"), "a > b");
}

// Uses a real Text widget, because the colour a glyph ends up with can be read only from its
// vertices.
struct RichTextEscapeText : test::UiTest {
    Text* text = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* go = world.CreateObject("label", canvas->gameObject());
        go->AddComponent<engine::RectTransform>()->sizeDelta = {400, 100};
        text = go->AddComponent<Text>();
        text->SetFontSize(20);
    }
};

TEST_F(RichTextEscapeText, TheClientsOwnTagsStillColourEscapedChat) {
    const std::string chat = "<color=red>hi</color>";
    const std::string shown = "<b><color=#00ff00>" + RichText::Escape(chat) + "</color></b>: ok";
    text->SetText(shown);
    const auto& us = text->units();
    const auto& v = text->vertices();
    ASSERT_EQ(us.size(), Utf8::Utf16Length(shown));
    // Unit i owns the vertices from i * 4 on, which is how the colours are looked up below.
    ASSERT_EQ(v.size(), 4 * us.size());

    std::string glyphs;
    for (size_t i = 0; i < us.size(); ++i) {
        if (us[i].kind != K::Glyph) continue;
        Utf8::Append(glyphs, us[i].cp);
        // Tested after the append: the first 21 glyphs are the chat and must have the client's
        // green and bold, not the red named in the chat. The rest, ": ok", comes after the closing
        // tags and has no colour.
        if (glyphs.size() <= chat.size()) {
            EXPECT_EQ(v[i * 4].color, (engine::Color{0, 1, 0, 1})) << i;
            EXPECT_TRUE(us[i].bold) << i;
        } else {
            EXPECT_FALSE(us[i].color) << i;
        }
    }
    EXPECT_EQ(glyphs, chat + ": ok");
}

TEST(RichTextEscape, ACutNameThenEscapedKeepsWholeCharacters) {
    struct Case {
        const char* name;
        size_t maxUnits;
        const char* cut;
    };
    // Limits are in UTF-16 units. In the second case the emoji takes 2 of the 6 and leaves 4 for
    // "<col", a tag cut in the middle.
    const Case cases[] = {
        {"ab\xF0\x9F\x98\x80<b>x</b>", 3, "ab"},  // the emoji would be split: left out
        {"\xF0\x9F\x98\x80<color=red>x", 6, "\xF0\x9F\x98\x80<col"},
        {"\xE4\xB8\xAD</noparse>", 5, "\xE4\xB8\xAD</no"},
    };
    for (const auto& c : cases) {
        std::string cut = Utf8::TruncateUtf16(c.name, c.maxUnits);
        ASSERT_EQ(cut, c.cut) << c.name;
        // Cut first and escaped after: the other way round, the cut could remove the end of the
        // span and let it swallow the client's closing tag.
        std::string shown = "<color=yellow>" + RichText::Escape(cut) + "</color>";
        std::string glyphs;
        for (const auto& u : RichText::Parse(shown, true)) {
            // Decoding puts U+FFFD in place of broken bytes, so finding one would mean that the
            // cut went through a character. Mark-up units are checked too, before the skip.
            EXPECT_NE(u.cp, U'\uFFFD') << c.name;
            if (u.kind != K::Glyph) continue;
            Utf8::Append(glyphs, u.cp);
            EXPECT_TRUE(u.color) << c.name;
        }
        EXPECT_EQ(glyphs, cut) << c.name;
    }
}

}  // namespace
}  // namespace engine
