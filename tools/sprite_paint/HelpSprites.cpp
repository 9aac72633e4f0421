#include <cmath>
#include <string>
#include <utility>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

constexpr float kPi = 3.14159265f;

// Distance-like field of a five-pointed star: the polar radius against the
// star's radius at that angle.
float Star(float x, float y, float cx, float cy, float outer, float inner) {
    const float a = std::atan2(y - cy, x - cx) + kPi * 0.5f;
    const float seg = 2.f * kPi / 5.f;
    float t = std::fmod(a + 100.f * seg, seg) / seg;
    t = std::abs(t - 0.5f) * 2.f;
    const float r = inner + (outer - inner) * std::pow(t, 1.6f);
    return std::hypot(x - cx, y - cy) - r;
}

// The rating stars: an unlit socket (a dark star with a light rim) and the
// gold star laid over it when lit.
PaintedSprite StarSocket(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return Star(x, y, m, m, m - 2.f, m * 0.42f); }, Rgba::Hex(0x8fa8dc, 0.55f));
    c.Paint([=](float x, float y) { return Star(x, y, m, m, m - 5.f, m * 0.38f); },
            VerticalGradient(Rgba::Hex(0x2a3350), Rgba::Hex(0x151b2e), 0.f, f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

PaintedSprite StarLit(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return Star(x, y - 1.5f, m, m, m - 2.f, m * 0.42f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return Star(x, y, m, m, m - 3.f, m * 0.4f); },
            VerticalGradient(Rgba::Hex(0xfff3a0), Rgba::Hex(0xf0a000), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(Star(x, y, m, m, m - 3.f, m * 0.4f) + 1.f) - 0.8f; },
            Rgba::Hex(0x9a5800));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintHelpSprites(std::vector<PaintedSprite>& out) {
    // The help window's rules tabs are the mail's yellow bar at rest and the chat's green one when chosen.
    out.push_back(StarSocket("ui_atlas/feedback/star_back", 84));
    out.push_back(StarLit("ui_atlas/feedback/star_on", 84));
}

}  // namespace sprites
