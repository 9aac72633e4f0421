// The tutorial's pictures carry their pointed and slanted parts: the parts
// drawn as polygons (the guide's waistcoat and bow tie, the arrow's head, the
// bubble's tail) are where the picture says, in their colours.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/sprite_paint/Sprites.h"

namespace {

using namespace sprites;

struct Px {
    int r, g, b, a;
};
Px At(const engine::RgbaImage& img, int x, int y) {
    // The row offset is widened to size_t before multiplying. The probes must lie inside their
    // picture, since nothing here checks the bounds.
    size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
}

// Each of these colour tests demands full opacity, so a probe on a blended edge fails. Green
// compares channels instead of fixing a shade: (40, 120, 80) passes because 120 exceeds both 40 +
// 60 and 80 + 30.
bool Green(Px p) { return p.a == 255 && p.g > p.r + 60 && p.g > p.b + 30; }
bool Red(Px p) { return p.a == 255 && p.r > 180 && p.g < 90 && p.b < 90; }
bool Shirt(Px p) { return p.a == 255 && p.r > 200 && p.g > 200 && p.b > 200; }
bool Gold(Px p) { return p.a == 255 && p.r > 220 && p.g > 150 && p.b < 160; }
// Blue is left open, so a cream tone passes as well as white.
bool Light(Px p) { return p.a == 255 && p.r > 240 && p.g > 230; }

// One point of one sprite, with the colour test it must pass and the words shown when it fails.
struct Probe {
    const char* sprite;
    int x, y;
    const char* what;
    std::function<bool(Px)> looks;
};

TEST(TutorialSprites, PolygonPartsPaintWhereTheyLie) {
    std::vector<PaintedSprite> painted;
    PaintTutorialSprites(painted);
    std::map<std::string, const engine::RgbaImage*> images;
    // The map points into `painted`, so it is filled only after painting has finished growing the
    // vector.
    for (const PaintedSprite& s : painted) images[s.path] = &s.image;

    // The waistcoat and bow tie probes mirror each other around x = 80 (40 and 120, 62 and 98), so
    // losing either side's polygon shows up by itself.
    const std::vector<Probe> probes = {
        {"ui_atlas/tutorial/guider", 40, 175, "the waistcoat's left half", Green},
        {"ui_atlas/tutorial/guider", 120, 175, "the waistcoat's right half", Green},
        {"ui_atlas/tutorial/guider", 80, 190, "the shirt where the waistcoat opens", Shirt},
        {"ui_atlas/tutorial/guider", 62, 122, "the bow tie's left wing", Red},
        {"ui_atlas/tutorial/guider", 98, 122, "the bow tie's right wing", Red},
        {"ui_atlas/tutorial/arrow", 16, 46, "the arrow's head beside the shaft", Gold},
        {"ui_atlas/tutorial/arrow", 32, 66, "the arrow's head near its tip", Gold},
        {"ui_atlas/tutorial/bubble_tail", 30, 20, "the bubble's tail", Light},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.sprite) + ": " + p.what);
        auto it = images.find(p.sprite);
        // Has to be fatal, as the next line dereferences the iterator; a wrong colour below only
        // records a failure and lets the other probes run.
        ASSERT_NE(it, images.end()) << "not painted";
        const Px px = At(*it->second, p.x, p.y);
        EXPECT_TRUE(p.looks(px)) << "rgba " << px.r << " " << px.g << " " << px.b << " " << px.a;
    }
}

}  // namespace
