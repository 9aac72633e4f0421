// The hold'em table's pictures that move or turn: every frame of the flame
// and of the pot's piles is a picture of its own, a bigger pot shows a
// bigger pile, the card back covers the whole card, and the turn timer's
// ring is white for the code to tint.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace {

using namespace sprites;

int Alpha(const engine::RgbaImage& img, int x, int y) {
    return img.pixels[(static_cast<size_t>(y) * img.width + x) * 4 + 3];
}

// Pixels at least half covered.
int Ink(const engine::RgbaImage& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += Alpha(img, x, y) >= 128;
    return n;
}

class TexasSprites : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PaintFonts fonts(PaintFonts::DefaultFolder());
        if (!fonts.usable()) return;
        painted = std::make_unique<std::map<std::string, engine::RgbaImage>>();
        std::vector<PaintedSprite> out;
        PaintTexasSprites(fonts, out);
        for (auto& s : out) (*painted)[s.path] = std::move(s.image);
    }
    static void TearDownTestSuite() { painted.reset(); }
    void SetUp() override { ASSERT_TRUE(painted) << "no DejaVu fonts: run ./setup.sh"; }
    const engine::RgbaImage& Get(const std::string& path) {
        auto it = painted->find("ui_atlas/texas/" + path);
        if (it == painted->end()) ADD_FAILURE() << path << " is not painted";
        static const engine::RgbaImage none{1, 1, std::vector<uint8_t>(4, 0)};
        return it == painted->end() ? none : it->second;
    }
    static std::unique_ptr<std::map<std::string, engine::RgbaImage>> painted;
};
std::unique_ptr<std::map<std::string, engine::RgbaImage>> TexasSprites::painted;

TEST_F(TexasSprites, EveryFrameOfAnAnimationIsItsOwnPicture) {
    std::vector<std::vector<std::string>> animations;
    std::vector<std::string> flame;
    for (int k = 0; k < 6; ++k) flame.push_back("flame_" + std::to_string(k));
    animations.push_back(flame);
    for (int size = 1; size <= 3; ++size) {
        std::vector<std::string> pot;
        for (int k = 0; k < 6; ++k) pot.push_back("pot_" + std::to_string(size) + "_" + std::to_string(k));
        animations.push_back(pot);
    }
    for (const auto& frames : animations)
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_GT(Ink(Get(frames[i])), 0) << frames[i] << " is empty";
            for (size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_NE(Get(frames[i]).pixels, Get(frames[j]).pixels) << frames[i] << " and " << frames[j];
        }
}

TEST_F(TexasSprites, ABiggerPotShowsABiggerPile) {
    const int small = Ink(Get("pot_1_0")), middle = Ink(Get("pot_2_0")), large = Ink(Get("pot_3_0"));
    EXPECT_LT(small, middle);
    EXPECT_LT(middle, large);
}

// The back stands in for the face when a card is turned: it must hide it all
// but the rounded corners and the smoothed edge, at the deck's size.
TEST_F(TexasSprites, TheCardBackCoversTheCard) {
    const engine::RgbaImage& back = Get("card_back");
    ASSERT_EQ(back.width, 80);
    ASSERT_EQ(back.height, 112);
    for (int y = 1; y < back.height - 1; ++y)
        for (int x = 1; x < back.width - 1; ++x) {
            const bool corner = (x < 7 || x >= back.width - 7) && (y < 7 || y >= back.height - 7);
            if (!corner) {
                ASSERT_EQ(Alpha(back, x, y), 255) << "a hole at " << x << "," << y;
            }
        }
}

TEST_F(TexasSprites, TheTimerRingIsWhiteForTheCodeToTint) {
    const engine::RgbaImage& ring = Get("time_ring");
    ASSERT_GT(Ink(ring), 0);
    for (size_t i = 0; i < ring.pixels.size(); i += 4)
        if (ring.pixels[i + 3] >= 128) {
            ASSERT_TRUE(ring.pixels[i] > 240 && ring.pixels[i + 1] > 240 && ring.pixels[i + 2] > 240) << "pixel " << i / 4;
        }
}

}  // namespace
