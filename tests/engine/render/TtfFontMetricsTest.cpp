/*
 * Checks text measurement against the fonts installed on the machine, with FixedAdvanceMetrics as
 * the contrast wherever the real font is not in use. The fixture finds a main font and its
 * fallbacks afresh for each test. The tests then cover single advances, line metrics, Text
 * components before and after a renderer adopts them, the configured font paths, and the choice of
 * face for each character.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>

#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
namespace {

class FontMetrics : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        // A fatal assertion in SetUp keeps the test body from running, so the tests may use the
        // fonts and the front of the fallback list without checking again.
        fonts = TtfFontMetrics::CreateDefault();
        // setup.sh installs both fonts, so a missing one is a broken set-up.
        ASSERT_TRUE(fonts->usable()) << "no DejaVu Sans: run ./setup.sh";
        ASSERT_FALSE(fonts->fallbackPaths().empty()) << "no CJK font: run ./setup.sh";
    }
    void TearDown() override { Engine::ResetForTests(); }

    // Adds up plain advances, one char to one code point, so it suits ASCII text only; a
    // multi-byte UTF-8 character would be measured byte by byte.
    float Width(const std::string& s, int size = 20) const {
        float w = 0.f;
        for (char c : s) w += fonts->Advance(static_cast<char32_t>(c), size, false);
        return w;
    }

    std::shared_ptr<TtfFontMetrics> fonts;
};

TEST_F(FontMetrics, RealAdvancesDifferByGlyph) {
    EXPECT_GT(Width("WWW"), Width("iii") * 1.5f);
    // Fixed advances would make these equal.
    FixedAdvanceMetrics fixed;
    EXPECT_FLOAT_EQ(fixed.Advance('W', 20, false), fixed.Advance('i', 20, false));
    // Twice the size should give about twice the width; 1.8 leaves room for rounding of the
    // advances.
    EXPECT_GT(Width("WWW", 40), Width("WWW", 20) * 1.8f);
    EXPECT_GE(fonts->Advance('W', 20, true), fonts->Advance('W', 20, false));
    EXPECT_EQ(fonts->Advance('\n', 20, false), 0.f);
}

TEST_F(FontMetrics, LineMetricsComeFromTheFace) {
    EXPECT_GT(fonts->Ascent(20), 10.f);
    EXPECT_GT(fonts->Descent(20), 0.f);
    EXPECT_GE(fonts->LineHeight(20), fonts->Ascent(20) + fonts->Descent(20) - 1.f);
    // Out-of-range sizes are clamped, never handed to the font library.
    EXPECT_GT(fonts->LineHeight(0), 0.f);
    EXPECT_GT(fonts->LineHeight(100000), 0.f);
}

TEST_F(FontMetrics, TextsAdoptedByTheRendererMeasureWithTheRealFont) {
    auto* go = World::Instance().CreateObject("label");
    go->AddComponent<RectTransform>();
    auto* wide = go->AddComponent<Text>();
    wide->SetText("WWW");
    wide->SetFontSize(20);
    auto* go2 = World::Instance().CreateObject("label2");
    go2->AddComponent<RectTransform>();
    auto* narrow = go2->AddComponent<Text>();
    narrow->SetText("iii");
    narrow->SetFontSize(20);
    // No renderer has adopted the texts yet, so both measure with fixed advances and three letters
    // are as wide as any other three.
    EXPECT_FLOAT_EQ(wide->preferredWidth(), narrow->preferredWidth());

    Renderer renderer;
    // The same two Text objects are measured again afterwards, so a width worked out before
    // adoption must not be kept.
    renderer.AdoptTexts();
    EXPECT_GT(wide->preferredWidth(), narrow->preferredWidth() * 1.5f);
    EXPECT_NEAR(wide->preferredWidth(), Width("WWW"), 0.5f);
}

TEST_F(FontMetrics, ConfiguredFontWinsAndABadOneFallsBack) {
    std::string path = fonts->fontPath();
    Config::Set("render.font", path);
    EXPECT_EQ(TtfFontMetrics::FindFontFile(), path);

    Log::SetEcho(false);
    int failures = 0;
    // The capture writes to a local by reference, so it is removed by its id before the test ends.
    int id = Log::AddCapture([&](const LogEntry& e) { failures += e.type == LogType::Error ? 1 : 0; });
    Config::Set("render.font", ::testing::TempDir() + "no_such_font.ttf");
    auto found = TtfFontMetrics::FindFontFile();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, path);  // the usual places still answer

    // A file that is not a font: logged once, fixed advances answer.
    std::string junk = ::testing::TempDir() + "junk_font.ttf";
    std::ofstream(junk) << "not a font";
    // The path goes straight to the constructor, past the search in FindFontFile, so nothing
    // replaces the bad file with a usable font.
    TtfFontMetrics broken(junk);
    EXPECT_FALSE(broken.usable());
    FixedAdvanceMetrics fixed;
    EXPECT_FLOAT_EQ(broken.Advance('W', 20, false), fixed.Advance('W', 20, false));
    EXPECT_FLOAT_EQ(broken.LineHeight(20), fixed.LineHeight(20));
    Log::RemoveCapture(id);
    // The count spans both steps above: the configured file that does not exist and the file that
    // is not a font.
    EXPECT_GE(failures, 2);
}

// The Latin font lacks CJK; those characters are measured from the fallback
// (a full em, not the main font's missing-glyph box) and Latin stays Latin.
TEST_F(FontMetrics, CjkCharactersComeFromTheFallbackFont) {
    // Comparing the face pointers tells which font serves a character: 'A' must give the very face
    // that Face returns, the CJK character another.
    TTF_Font* latin = fonts->FaceFor('A', 20, false);
    TTF_Font* cjk = fonts->FaceFor(U'\u724C', 20, false);  // 牌
    EXPECT_EQ(latin, fonts->Face(20, false));
    EXPECT_NE(cjk, latin);
    for (char32_t cp : {U'\u4E2D', U'\u6587', U'\u724C', U'\u3002', U'A', U'z'}) EXPECT_TRUE(fonts->HasGlyph(cp)) << static_cast<uint32_t>(cp);
    // A full em at size 20 is 20 wide; 2 either way allows for the font's own rounding.
    EXPECT_NEAR(fonts->Advance(U'\u4E2D', 20, false), 20.f, 2.f);
    EXPECT_NE(fonts->Advance(U'\u4E2D', 20, false), fonts->Advance('i', 20, false));
    // A configured fallback comes first; an unreadable one is passed over.
    Config::Set("render.fallbackFont", fonts->fallbackPaths().front());
    EXPECT_EQ(TtfFontMetrics::FindFallbackFiles().front(), fonts->fallbackPaths().front());
    Log::SetEcho(false);
    Config::Set("render.fallbackFont", ::testing::TempDir() + "no_such_cjk_font.ttc");
    // The whole list must match the one found in SetUp, so the bad entry neither appears in it nor
    // pushes out a usable font.
    EXPECT_EQ(TtfFontMetrics::FindFallbackFiles(), fonts->fallbackPaths());
}

}  // namespace
}  // namespace engine
