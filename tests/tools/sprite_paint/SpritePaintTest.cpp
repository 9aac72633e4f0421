/*
 * Checks painted pictures by reading single pixels back and comparing them with loose colour and
 * coverage limits, so small changes of shade pass and a wrong shape or colour does not. The canvas
 * and spinner tests need no fonts; the card and coverage tests share one font set, loaded once for
 * their suite. The last test works from the other end: it gathers sprite names from the prefab
 * JSON, adds those named in code, and looks each up among everything PaintAll returns. It reads a
 * relative assets path, so the working directory matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace {

using namespace sprites;

struct Px {
    int r, g, b, a;
};
Px At(const engine::RgbaImage& img, int x, int y) {
    // Four bytes per pixel, row after row: (16, 16) in a 32 wide image starts at (16 * 32 + 16) *
    // 4 = 2112. Nothing checks the range, so x and y must lie inside the picture.
    size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
}

// Edges blend over about a pixel: inside opaque, outside clear, the edge between.
TEST(SpriteCanvas, ShapesAreAntiAliasedAtTheirEdges) {
    Canvas c(32, 32);
    // The fractional radius puts the edge inside a pixel: row 16 is crossed near x = 5.7 and x =
    // 26.3, so pixels 5 and 26 blend and their neighbours do not.
    c.Paint([](float x, float y) { return CircleDistance(x, y, 16.f, 16.f, 10.3f); }, Rgba::Hex(0xff0000));
    auto img = c.ToImage();
    EXPECT_EQ(At(img, 16, 16).a, 255);
    EXPECT_EQ(At(img, 16, 16).r, 255);
    EXPECT_EQ(At(img, 1, 1).a, 0);
    int partial = 0;
    for (int x = 0; x < 32; ++x) {
        int a = At(img, x, 16).a;
        partial += a > 0 && a < 255 ? 1 : 0;
    }
    EXPECT_EQ(partial, 2) << "one blended pixel at each side of the row";

    Canvas r(40, 20);
    // The box fills the canvas exactly, so its straight edges fall between pixels and leave no
    // blend. Pixel (0, 0) has its centre about 10.6 from the corner's centre at (8, 8), well
    // beyond the radius of 8.
    r.Paint([](float x, float y) { return RoundRectDistance(x, y, 0.f, 0.f, 40.f, 20.f, 8.f); }, Rgba::Hex(0x00ff00));
    auto box = r.ToImage();
    EXPECT_EQ(At(box, 0, 0).a, 0) << "the corner is rounded off";
    EXPECT_EQ(At(box, 20, 0).a, 255) << "the straight edge is whole";
    EXPECT_EQ(At(box, 0, 10).a, 255);
}

// The fonts are loaded once and shared by the suite's tests. A failed assertion in SetUp keeps the
// test body from running, so no test paints with unusable fonts.
class SpritePaint : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = std::make_unique<PaintFonts>(PaintFonts::DefaultFolder()); }
    static void TearDownTestSuite() { fonts.reset(); }
    void SetUp() override { ASSERT_TRUE(fonts->usable()) << "no DejaVu fonts: run ./setup.sh"; }
    static std::unique_ptr<PaintFonts> fonts;
};
std::unique_ptr<PaintFonts> SpritePaint::fonts;

struct Ink {
    int red = 0, dark = 0;
};
// Counts clearly red and clearly dark pixels. The two ranges cannot overlap, and blended edges or
// middle tones count as neither: (200, 40, 40) is red, (30, 30, 30) is dark, (120, 60, 60) is
// nothing.
Ink InkOf(const engine::RgbaImage& img) {
    Ink ink;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Px p = At(img, x, y);
            if (p.a < 200) continue;
            if (p.r > 150 && p.g < 90 && p.b < 90) ++ink.red;
            if (p.r < 70 && p.g < 70 && p.b < 70) ++ink.dark;
        }
    return ink;
}

// A card is a white face with rounded corners; hearts and diamonds are
// printed red, spades and clubs black; more pips mean more ink.
TEST_F(SpritePaint, CardsLookLikePlayingCards) {
    struct Case {
        int suit, rank;
        bool red;
    };
    // Suits 4 and 2 must come out red, 3 and 1 black; the ranks run from the ace through a full
    // ten to a king.
    const Case cases[] = {{4, 1, true}, {2, 10, true}, {3, 1, false}, {1, 13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.suit) + "/" + std::to_string(c.rank));
        auto card = PaintCard(*fonts, c.suit, c.rank, 80, 112);
        ASSERT_EQ(card.width, 80);
        ASSERT_EQ(card.height, 112);
        EXPECT_EQ(At(card, 0, 0).a, 0) << "rounded corner";
        Px face = At(card, 40, 6);
        EXPECT_GT(face.r + face.g + face.b, 3 * 235) << "a white face";
        Ink ink = InkOf(card);
        EXPECT_GT(c.red ? ink.red : ink.dark, 150);
        EXPECT_LT(c.red ? ink.dark : ink.red, 10);
    }
    // Both cards share suit and size, so the difference in ink comes from the rank alone.
    Ink two = InkOf(PaintCard(*fonts, 3, 2, 80, 112)), ten = InkOf(PaintCard(*fonts, 3, 10, 80, 112));
    EXPECT_GT(ten.dark, two.dark * 2);
}

// The ring is open in the middle, solid at its head and fading to its tail.
TEST(SpriteSpinner, IsARingThatFades) {
    auto img = PaintSpinner(96);
    EXPECT_EQ(At(img, 48, 48).a, 0);
    // 96 * 0.38 is 36.48, cut to 36, so the samples lie at x or y = 12 and 84 around the centre at
    // 48.
    int ring = static_cast<int>(96 * 0.38f);
    // Clockwise from the top: a quarter turn in is fainter than three quarters.
    EXPECT_LT(At(img, 48 + ring, 48).a, At(img, 48 - ring, 48).a);
    EXPECT_LT(At(img, 48, 48 - ring).a, 40) << "the tail starts faint";
    EXPECT_LT(At(img, 48, 48 + ring).a, 255);
    // This point is 30 left of and 22 above the centre, about 37 away and some 306 degrees
    // clockwise from the top, so the head stops short of the faint tail.
    EXPECT_EQ(At(img, 18, 26).a, 255) << "the round head, solid";
}

// Every sprite a template or the code names is painted, and the ones the
// templates nine-slice carry borders.
TEST_F(SpritePaint, EverySpriteTheViewsAndCodeNameIsPainted) {
    // The values point into `all`, which must stay alive and unchanged while they are used.
    std::map<std::string, const PaintedSprite*> painted;
    auto all = PaintAll(*fonts);
    for (const auto& s : all) {
        EXPECT_TRUE(painted.emplace("Assets/client_res/" + s.path + ".asset", &s).second) << s.path << " twice";
        EXPECT_GT(s.image.width, 0);
    }
    // A flag only ever goes from false to true: a sprite drawn plain in one prefab and sliced in
    // another needs borders.
    std::map<std::string, bool> named;  // key -> drawn sliced
    namespace fs = std::filesystem;
    ASSERT_TRUE(fs::is_directory("assets/client_res/prefab")) << "run from the source folder";
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            const std::string type = node.value("type", "");
            if ((type == "Image" || type == "ParticleSystem") && node.contains("sprite"))
                named[node["sprite"].get<std::string>()] |= node.value("imageType", "") == "Sliced";
            for (const auto& [k, v] : node.items()) walk(v);
        } else if (node.is_array()) {
            for (const auto& v : node) walk(v);
        }
    };
    for (const auto& e : fs::recursive_directory_iterator("assets/client_res/prefab"))
        if (e.path().extension() == ".prefab") {
            std::ifstream in(e.path());
            walk(nlohmann::json::parse(in));
        }
    // Checked before the code's own names go in; the 56 suited cards alone would otherwise satisfy
    // it even if the walk had found nothing.
    EXPECT_GE(named.size(), 10u) << "the views name their pictures";
    // Named by the code: the deck, the empty seat's head, the coin frames.
    for (const char* suit : {"Clubs", "Diamonds", "Spades", "Hearts"})
        for (int r = 1; r <= 14; ++r) named.emplace(std::string("Assets/client_res/ui_atlas/cards/") + suit + std::to_string(r) + ".asset", false);
    // emplace leaves an existing entry alone, so a key that a prefab marked as sliced keeps its
    // mark.
    named.emplace("Assets/client_res/ui_atlas/cards/Jokers0.asset", false);
    named.emplace("Assets/client_res/ui_atlas/cards/copy00_btn_nouser.asset", false);
    // The declare banner's two faces go on the view's sliced banner image.
    named.emplace("Assets/client_res/ui_atlas/cards/btn_declare1.asset", true);
    named.emplace("Assets/client_res/ui_atlas/cards/btn_declare3.asset", true);
    for (int n = 1; n <= 7; ++n) named.emplace("Assets/client_res/ui_atlas/common/goldsAni_0" + std::to_string(n) + ".asset", false);
    for (const auto& [key, sliced] : named) {
        auto it = painted.find(key);
        if (it == painted.end()) {
            ADD_FAILURE() << key << " is not painted";
            continue;
        }
        // Borders are demanded only where the picture is drawn sliced; having them on a plain one
        // is no failure.
        EXPECT_TRUE(!sliced || it->second->sliced.has_value()) << key << " is sliced without borders";
    }
}

}  // namespace
