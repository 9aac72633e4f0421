// The red/black table's pictures the player must tell apart: the five chips
// by their colour, the two jokers by their side's, every frame of the
// effects its own picture; the rate bars as wide as the table sizes them and
// the countdown ring white for the code to tint.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace {

using namespace sprites;

struct Colour {
    float r = 0, g = 0, b = 0;
};

// The mean colour of the opaque pixels in a ring between radii r0 and r1 of
// the picture's half side (the chip's coloured edge, the joker's hat and face).
Colour RingColour(const engine::RgbaImage& img, float r0, float r1, float yFrom = 0.f, float yTo = 1.f) {
    Colour sum;
    int n = 0;
    const float m = static_cast<float>(img.width) * 0.5f;
    for (int y = static_cast<int>(yFrom * img.height); y < static_cast<int>(yTo * img.height); ++y)
        for (int x = 0; x < img.width; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - m, static_cast<float>(y) + 0.5f - m) / m;
            const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
            if (d < r0 || d > r1 || p[3] < 250) continue;
            sum.r += p[0], sum.g += p[1], sum.b += p[2];
            ++n;
        }
    if (n > 0) sum.r /= static_cast<float>(n), sum.g /= static_cast<float>(n), sum.b /= static_cast<float>(n);
    return sum;
}

float Distance(const Colour& a, const Colour& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

class RedBlackSprites : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PaintFonts fonts(PaintFonts::DefaultFolder());
        if (!fonts.usable()) return;
        painted = std::make_unique<std::map<std::string, engine::RgbaImage>>();
        std::vector<PaintedSprite> out;
        PaintRedBlackSprites(fonts, out);
        for (auto& s : out) (*painted)[s.path] = std::move(s.image);
    }
    static void TearDownTestSuite() { painted.reset(); }
    void SetUp() override { ASSERT_TRUE(painted) << "no DejaVu fonts: run ./setup.sh"; }
    const engine::RgbaImage& Get(const std::string& path) {
        auto it = painted->find("ui_atlas/redblack/" + path);
        if (it == painted->end()) ADD_FAILURE() << path << " is not painted";
        static const engine::RgbaImage none{1, 1, std::vector<uint8_t>(4, 0)};
        return it == painted->end() ? none : it->second;
    }
    static std::unique_ptr<std::map<std::string, engine::RgbaImage>> painted;
};
std::unique_ptr<std::map<std::string, engine::RgbaImage>> RedBlackSprites::painted;

TEST_F(RedBlackSprites, ChipsAndJokersAreToldApartByColour) {
    std::vector<Colour> chips;
    for (int i = 0; i < 5; ++i) chips.push_back(RingColour(Get("chip_" + std::to_string(i)), 0.3f, 0.5f));
    for (size_t i = 0; i < chips.size(); ++i)
        for (size_t j = i + 1; j < chips.size(); ++j)
            EXPECT_GT(Distance(chips[i], chips[j]), 60.f) << "chips " << i << " and " << j << " look alike";
    // The hat sits in the upper half: bluer on blue's joker, redder on red's.
    const Colour blue = RingColour(Get("joker_blue"), 0.f, 0.8f, 0.1f, 0.5f);
    const Colour red = RingColour(Get("joker_red"), 0.f, 0.8f, 0.1f, 0.5f);
    EXPECT_GT(blue.b, blue.r);
    EXPECT_GT(red.r, red.b);
}

TEST_F(RedBlackSprites, BarsRingAndFramesAreWhatTheCodeExpects) {
    for (const char* bar : {"rate_blue", "rate_red"}) EXPECT_EQ(Get(bar).width, 759) << bar;
    const engine::RgbaImage& ring = Get("time_ring");
    const size_t m = (static_cast<size_t>(ring.height / 2) * ring.width + 4) * 4;  // on the ring, left of the middle
    EXPECT_GT(ring.pixels[m + 3], 200);
    EXPECT_EQ(ring.pixels[m], 255);
    EXPECT_EQ(ring.pixels[m + 2], 255);
    std::vector<std::vector<std::string>> clips(8);
    for (int k = 0; k < 6; ++k) clips[0].push_back("vs_" + std::to_string(k)), clips[1].push_back("bet_start_" + std::to_string(k));
    for (int t = 0; t < 6; ++t)
        for (int k = 0; k < 4; ++k) clips[2 + t].push_back("type_" + std::to_string(t) + "_" + std::to_string(k));
    for (const auto& frames : clips)
        for (size_t k = 1; k < frames.size(); ++k)
            EXPECT_NE(Get(frames[k]).pixels, Get(frames[k - 1]).pixels) << frames[k] << " repeats the frame before";
}

}  // namespace
