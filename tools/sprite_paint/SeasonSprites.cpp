/*
 * Draws eight season pictures in code: four rank cards, a lit and an unlit star, a chest and a
 * tick badge. Each painter lays shapes on a Canvas, where a shape is a distance function in
 * texels, negative inside, paired with a colour or gradient, and then returns the finished image
 * with its atlas path. Later layers cover earlier ones, so the order of the Paint calls matters.
 * The y axis grows downwards. PaintSeasonSprites appends the results to the caller's list and
 * leaves what is already there.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

constexpr float kPi = 3.14159265358979f;

// All four borders get the same width in texels, so twice that width must fit into the shorter
// side: the cards pass 23 of 96, which leaves a middle of 50 to stretch.
engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// Distance to a five-pointed star around (cx, cy) of outer radius r.
float StarDistance(float x, float y, float cx, float cy, float r) {
    const float dx = x - cx, dy = y - cy;
    const float seg = 2.f * kPi / 5.f;
    // With these arguments angle zero points straight up, so one tip of the star does too.
    float a = std::atan2(dx, -dy);
    // fmod keeps the sign of a negative angle, hence the added sector and the second fmod: -90
    // degrees gives -18, then 54, which is 0.75 of a 72-degree sector.
    a = std::fmod(std::fmod(a, seg) + seg, seg) / seg;
    // The outline reaches r at both ends of a sector (a = 0 or 1) and half of r in its middle,
    // which makes the tips and the notches between them.
    const float reach = r * (0.5f + 0.5f * std::pow(std::abs(1.f - 2.f * a), 1.6f));
    return (std::hypot(dx, dy) - reach) * 0.8f;
}

// A rank's season card: a sliced plate in the rank's colours with a rim, a
// diagonal sheen and a soft light along the top.
PaintedSprite SeasonCard(std::string path, Rgba rim, Rgba top, Rgba bottom) {
    const int w = 96, h = 96;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = 20.f;
    Canvas c(w, h);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, fw - 1.f, fh - 1.f, r); }, rim);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 4.f, 4.f, fw - 4.f, fh - 4.f, r - 3.f); },
            VerticalGradient(top, bottom, 4.f, fh - 4.f));
    // This light ends at y = 22, inside the top border of 23, so a taller card doesn't stretch it.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 8.f, 6.f, fw - 8.f, r + 2.f, r - 6.f); },
            Rgba::Hex(0xffffff, 0.16f));
    return {std::move(path), c.ToImage(), Slices(w, h, r + 3.f)};
}

// A lit star (gold) or an unlit one (a dark hollow with a faint rim).
PaintedSprite Star(std::string path, int side, bool lit) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    // A five-pointed star reaches less far down than up, so its centre is lowered to balance the
    // margins: at side 48 the top tip lies near y = 3.4 and the lower tips near 44.2.
    auto star = [=](float x, float y) { return StarDistance(x, y, m, m + f * 0.04f, f * 0.47f); };
    if (lit) {
        c.Paint(star, VerticalGradient(Rgba::Hex(0xfff3a0), Rgba::Hex(0xf0a000), 0.f, f));
        // Negative only where the star's distance lies between -1.4 and 0, which turns the filled
        // shape into an outline just inside its edge.
        c.Paint([=](float x, float y) { return std::abs(star(x, y) + 0.7f) - 0.7f; }, Rgba::Hex(0x9a5a00));
    } else {
        c.Paint(star, Rgba::Hex(0x0b1020, 0.65f));
        c.Paint([=](float x, float y) { return std::abs(star(x, y) + 0.7f) - 0.7f; }, Rgba::Hex(0x8fa8dc, 0.7f));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The season box: a wooden chest with gold bands, a lock and a lid.
PaintedSprite Chest(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    const float x0 = f * 0.1f, x1 = f * 0.9f, lidTop = f * 0.18f, seam = f * 0.46f, bottom = f * 0.88f;
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0 + 2.f, lidTop + 4.f, x1 + 2.f, bottom + 3.f, f * 0.08f) / 2.f; },
            Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0, seam, x1, bottom, f * 0.06f); },
            VerticalGradient(Rgba::Hex(0xb8642a), Rgba::Hex(0x6e3412), seam, bottom));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0, lidTop, x1, seam, f * 0.14f); },
            VerticalGradient(Rgba::Hex(0xd07a3a), Rgba::Hex(0x8a4418), lidTop, seam));
    const Rgba gold = Rgba::Hex(0xffd24a), goldDark = Rgba::Hex(0xa86a00);
    // The bands run over lid and body alike, so they come after both and before the seam bar and
    // the lock that cover them. Here bx is a band's centre.
    for (float bx : {x0 + f * 0.16f, x1 - f * 0.16f})
        c.Paint([=](float x, float y) { return RoundRectDistance(x, y, bx - f * 0.05f, lidTop, bx + f * 0.05f, bottom, 2.f); },
                VerticalGradient(gold, goldDark, lidTop, bottom));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0, seam - f * 0.03f, x1, seam + f * 0.03f, 2.f); }, goldDark);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, f * 0.41f, seam - f * 0.09f, f * 0.59f, seam + f * 0.11f, f * 0.04f); },
            VerticalGradient(gold, goldDark, seam - f * 0.09f, seam + f * 0.11f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, f * 0.5f, seam + f * 0.01f, f * 0.025f); }, Rgba::Hex(0x3a2000));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0 + f * 0.05f, lidTop + f * 0.03f, x1 - f * 0.05f, lidTop + f * 0.08f, f * 0.03f); },
            Rgba::Hex(0xffffff, 0.22f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// An opened box's mark: a white tick on a green disc with a light rim.
PaintedSprite Gained(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 1.f); }, Rgba::Hex(0xe8fff0));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 3.f); },
            VerticalGradient(Rgba::Hex(0x5fd36f), Rgba::Hex(0x2a8a3a), 0.f, f));
    // Distance to a stroke with round ends: t is the nearest point along the segment, clamped to
    // its ends. The two ends must differ, or the division is zero by zero.
    auto seg = [](float x, float y, float ax, float ay, float bx, float by, float wd) {
        const float px = x - ax, py = y - ay, sx = bx - ax, sy = by - ay;
        const float t = std::clamp((px * sx + py * sy) / (sx * sx + sy * sy), 0.f, 1.f);
        return std::hypot(px - sx * t, py - sy * t) - wd * 0.5f;
    };
    c.Paint([=](float x, float y) {
        return std::min(seg(x, y, f * 0.28f, f * 0.52f, f * 0.44f, f * 0.68f, f * 0.12f),
                        seg(x, y, f * 0.44f, f * 0.68f, f * 0.74f, f * 0.34f, f * 0.12f));
    }, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintSeasonSprites(std::vector<PaintedSprite>& out) {
    // The season cards, one a rank: bronze, silver-blue, gold and ruby.
    const std::string r = "ui_atlas/roleinfo/";
    out.push_back(SeasonCard(r + "season_bg1", Rgba::Hex(0xe0a070), Rgba::Hex(0x9a5a2e), Rgba::Hex(0x4a2812)));
    out.push_back(SeasonCard(r + "season_bg2", Rgba::Hex(0xb8d4ff), Rgba::Hex(0x4a78c0), Rgba::Hex(0x1c3466)));
    out.push_back(SeasonCard(r + "season_bg3", Rgba::Hex(0xffe08a), Rgba::Hex(0xc08a1a), Rgba::Hex(0x5c3a00)));
    out.push_back(SeasonCard(r + "season_bg4", Rgba::Hex(0xff9ab0), Rgba::Hex(0xb02448), Rgba::Hex(0x4a0a1e)));
    const std::string s = "ui_atlas/season/";
    out.push_back(Star(s + "star", 48, true));
    out.push_back(Star(s + "star_empty", 48, false));
    out.push_back(Chest(s + "box", 96));
    out.push_back(Gained(s + "gained", 48));
}

}  // namespace sprites
