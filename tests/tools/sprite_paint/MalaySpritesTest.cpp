// The Malay table tells seats apart by colour and a table joker's card by
// its rank mark: each seat's pictures share one hue that no other seat has,
// and every rank mark carries its own rank.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace {

using namespace sprites;

struct Px {
    int r, g, b, a;
};
Px At(const engine::RgbaImage& img, int x, int y) {
    size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
}

// The mean hue, in degrees, of the picture's opaque, coloured pixels.
double Hue(const engine::RgbaImage& img) {
    double sx = 0, sy = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Px p = At(img, x, y);
            const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
            if (p.a < 200 || hi - lo < 60) continue;  // clear, white, grey or black
            double h;
            const double d = hi - lo;
            if (hi == p.r) h = std::fmod((p.g - p.b) / d, 6.0);
            else if (hi == p.g) h = (p.b - p.r) / d + 2.0;
            else h = (p.r - p.g) / d + 4.0;
            const double rad = h * 60.0 * 3.14159265358979 / 180.0;
            sx += std::cos(rad), sy += std::sin(rad);
        }
    double deg = std::atan2(sy, sx) * 180.0 / 3.14159265358979;
    return deg < 0 ? deg + 360.0 : deg;
}

double HueGap(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

class MalaySprites : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PaintFonts fonts(PaintFonts::DefaultFolder());
        if (!fonts.usable()) return;
        painted = std::make_unique<std::map<std::string, engine::RgbaImage>>();
        std::vector<PaintedSprite> out;
        PaintMalaySprites(fonts, out);
        for (auto& s : out) (*painted)[s.path] = std::move(s.image);
    }
    static void TearDownTestSuite() { painted.reset(); }
    void SetUp() override { ASSERT_TRUE(painted) << "no DejaVu fonts: run ./setup.sh"; }
    const engine::RgbaImage& Get(const std::string& path) {
        auto it = painted->find("ui_atlas/malay/" + path);
        if (it == painted->end()) ADD_FAILURE() << path << " is not painted";
        static const engine::RgbaImage none{1, 1, std::vector<uint8_t>(4, 0)};
        return it == painted->end() ? none : it->second;
    }
    static std::unique_ptr<std::map<std::string, engine::RgbaImage>> painted;
};
std::unique_ptr<std::map<std::string, engine::RgbaImage>> MalaySprites::painted;

TEST_F(MalaySprites, EachSeatHasAHueOfItsOwnOnEveryPicture) {
    const std::vector<std::string> kinds = {"img_p", "pot_p", "border_p", "card_bg"};
    std::vector<double> seatHue;
    for (int seat = 1; seat <= 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const double hue = Hue(Get("img_p" + std::to_string(seat)));
        for (const std::string& kind : kinds)
            EXPECT_LT(HueGap(Hue(Get(kind + std::to_string(seat))), hue), 25.0) << kind << " strays from its seat's hue";
        for (double other : seatHue) EXPECT_GT(HueGap(hue, other), 40.0) << "too close to another seat";
        seatHue.push_back(hue);
    }
}

TEST_F(MalaySprites, EveryRankMarkShowsItsOwnRank) {
    std::set<std::vector<uint8_t>> seen;
    for (int rank = 1; rank <= 13; ++rank) {
        const engine::RgbaImage& mark = Get("joker_" + std::to_string(rank));
        int ink = 0;  // the rank's dark violet
        for (int y = 0; y < mark.height; ++y)
            for (int x = 0; x < mark.width; ++x) {
                const Px p = At(mark, x, y);
                ink += p.a > 200 && p.r < 140 && p.g < 80 && p.b > 90;
            }
        EXPECT_GT(ink, 20) << "rank " << rank << " has no mark";
        EXPECT_TRUE(seen.insert(mark.pixels).second) << "rank " << rank << " looks like another";
    }
    // The table joker keeps a pale window where the rank mark is laid (the
    // card template puts it at the top left).
    const engine::RgbaImage& joker = Get("joker1");
    const Px window = At(joker, 21, 23);
    EXPECT_GT(window.r + window.g + window.b, 3 * 240);
}

}  // namespace
