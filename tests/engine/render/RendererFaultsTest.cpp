#include <optional>
#include <string>

#include "engine/render/PixelTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/log/LogCapture.h"

namespace engine {
namespace {

using namespace test;

// The drawing faults a frame logs, for the process tests that fail on them.
// They do not depend on the backend: the software one draws.
class RendererFaults : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // After the engine's reset, which drops the log's listeners.
        capture.emplace();
        renderer.SetKind(RendererKind::Software);
        ASSERT_TRUE(renderer.fonts()->usable()) << "no font installed: run ./setup.sh";
    }

    Text* AddText(GameObject* parent, const std::string& name, Rect r, const std::string& text) {
        auto* t = AddBox(parent, name, r)->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(16);
        t->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
        return t;
    }
    void Draw() { ASSERT_TRUE(renderer.RenderToImage(kWidth, kHeight)); }

    static constexpr int kWidth = 200, kHeight = 100;
    std::optional<::poke::test::LogCapture> capture;
    ::poke::test::LogCapture& logged = *capture;
};

TEST_F(RendererFaults, ATextOnAnotherTextIsReportedOnceByTheUpperOne) {
    AddText(canvasGo, "points", {20.f, 40.f, 60.f, 24.f}, "0");
    AddText(canvasGo, "gain", {20.f, 40.f, 60.f, 24.f}, "+80");
    Draw();
    Draw();
    ASSERT_EQ(logged.Count("renderer: text drawn over another text"), 1) << ::testing::PrintToString(logged.Texts());
    EXPECT_TRUE(logged.Has("text drawn over another text: Canvas/gain \"+80\" over Canvas/points \"0\""))
        << ::testing::PrintToString(logged.Texts());
}

TEST_F(RendererFaults, TextsApartUnderAnOpaquePanelOrAsTheirOwnShadowAreNotReported) {
    // Two lines one above the other, touching at most.
    AddText(canvasGo, "title", {10.f, 60.f, 120.f, 20.f}, "Title");
    AddText(canvasGo, "subtitle", {10.f, 40.f, 120.f, 20.f}, "Subtitle");
    // A shadow copy a pixel off repeats its own letters.
    AddText(canvasGo, "shadow", {141.f, 9.f, 50.f, 24.f}, "Go");
    AddText(canvasGo, "label", {140.f, 10.f, 50.f, 24.f}, "Go");
    // A view's panel hides the table's text under the view's own.
    AddText(canvasGo, "table", {10.f, 10.f, 100.f, 24.f}, "Waiting");
    AddImage(canvasGo, "panel", {0.f, 0.f, 120.f, 40.f}, {0.2f, 0.2f, 0.2f, 1.f});
    AddText(canvasGo, "view", {10.f, 10.f, 100.f, 24.f}, "Settled");
    Draw();
    EXPECT_EQ(logged.Count(LogType::Warning, "renderer: "), 0) << ::testing::PrintToString(logged.Texts());
}

TEST_F(RendererFaults, LettersPastTheMaskOfATextLaidOutInsideItAreCut) {
    struct Case {
        const char* what;
        Rect text;
        bool cut;
    };
    const Case cases[] = {
        // A name plate's text overflowing its plate: laid out inside, drawn past it.
        {"overflowing plate", {4.f, 4.f, 50.f, 22.f}, true},
        {"fitting plate", {4.f, 4.f, 50.f, 22.f}, false},
        // A row of a list scrolled half out of the viewport is cut on purpose.
        {"scrolled row", {4.f, -12.f, 50.f, 22.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        auto* plate = AddBox(canvasGo, "plate", {20.f, 20.f, 60.f, 30.f});
        plate->AddComponent<RectMask2D>();
        AddText(plate, "name", c.text, std::string(c.what) == "fitting plate" ? "Ann" : "Alexandra Long");
        ::poke::test::LogCapture seen;
        Draw();
        EXPECT_EQ(seen.Count("renderer: text cut by its rectangle: Canvas/plate/name"), c.cut ? 1 : 0)
            << ::testing::PrintToString(seen.Texts());
    }
}

TEST_F(RendererFaults, LettersOnAPlatesRoundedEndsAreCut) {
    struct Case {
        const char* what;
        float inset;  // of the text's rectangle from the plate's sides
        bool cut;
    };
    // A plate with 22-unit ends: letters may come 5.5 units near its sides.
    const Case cases[] = {{"filling the plate", 0.f, true}, {"kept off its ends", 8.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
        RgbaImage white{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
        auto sprite = Sprite::Create("plate", std::make_shared<PixelTexture>("plate", white));
        sprite->border = {22.f, 22.f, 22.f, 22.f};
        auto* plate = AddImage(canvasGo, "plate", {10.f, 20.f, 150.f, 34.f}, {0.1f, 0.1f, 0.1f, 1.f});
        plate->SetSprite(sprite);
        plate->SetType(Image::Type::Sliced);
        auto* name = AddText(plate->gameObject(), "name", {c.inset, 0.f, 150.f - 2.f * c.inset, 34.f},
                             "Guest_10001  50,000");
        name->SetResizeTextForBestFit(true);
        name->SetResizeTextMinSize(8);
        name->SetResizeTextMaxSize(18);
        ::poke::test::LogCapture seen;
        Draw();
        EXPECT_EQ(seen.Count("renderer: text cut by its rectangle: Canvas/plate/name"), c.cut ? 1 : 0)
            << ::testing::PrintToString(seen.Texts());
    }
}

TEST_F(RendererFaults, TextsAndButtonsPastTheScreensEdgeAreReportedOnce) {
    AddText(canvasGo, "tip", {170.f, 40.f, 60.f, 24.f}, "Turn on Assist");
    auto* close = AddImage(canvasGo, "close", {100.f, 88.f, 30.f, 30.f}, {1.f, 0.f, 0.f, 1.f});
    close->gameObject()->AddComponent<Button>();
    // What is meant to pass the edges: a backdrop wider than the screen, a
    // picture without a button, a button parked wholly off the screen.
    AddImage(canvasGo, "backdrop", {-20.f, -10.f, 240.f, 30.f}, {0.f, 0.f, 1.f, 1.f})->gameObject()->AddComponent<Button>();
    AddImage(canvasGo, "glow", {-10.f, 60.f, 30.f, 30.f}, {0.f, 1.f, 0.f, 1.f});
    AddImage(canvasGo, "parked", {300.f, 10.f, 30.f, 30.f}, {0.f, 1.f, 0.f, 1.f})->gameObject()->AddComponent<Button>();
    Draw();
    Draw();
    EXPECT_EQ(logged.Count("renderer: text outside the screen: Canvas/tip \"Turn on Assist\""), 1)
        << ::testing::PrintToString(logged.Texts());
    EXPECT_EQ(logged.Count("renderer: rectangle outside the screen: Canvas/close at 100,-18 to 130,12"), 1)
        << ::testing::PrintToString(logged.Texts());
    EXPECT_EQ(logged.Count(LogType::Warning, "renderer: "), 2) << ::testing::PrintToString(logged.Texts());
}

// A private text (a player's details) is named in every fault line by its
// path and length; its letters reach no log line.
TEST_F(RendererFaults, APrivateTextsFaultsNameItsLengthNeverItsText) {
    auto* plate = AddBox(canvasGo, "plate", {20.f, 20.f, 60.f, 30.f});
    plate->AddComponent<RectMask2D>();
    AddText(plate, "holder", {4.f, 4.f, 50.f, 22.f}, "Alexandra Long")->SetPrivate(true);
    AddText(canvasGo, "account", {170.f, 40.f, 60.f, 24.f}, "Turn on Assist")->SetPrivate(true);
    AddText(canvasGo, "under", {20.f, 70.f, 60.f, 24.f}, "IFSC");
    AddText(canvasGo, "code", {20.f, 70.f, 60.f, 24.f}, "SBIN0001234")->SetPrivate(true);
    Draw();
    const std::string all = ::testing::PrintToString(logged.Texts());
    EXPECT_TRUE(logged.Has("renderer: text cut by its rectangle: Canvas/plate/holder (private text, 14 characters)"))
        << all;
    EXPECT_TRUE(logged.Has("renderer: text outside the screen: Canvas/account (private text, 14 characters)")) << all;
    EXPECT_TRUE(logged.Has(
        "renderer: text drawn over another text: Canvas/code (private text, 11 characters) over Canvas/under \"IFSC\""))
        << all;
    for (const char* secret : {"Alexandra", "Assist", "SBIN"}) EXPECT_EQ(logged.Count(secret), 0) << secret;
}

}  // namespace
}  // namespace engine
