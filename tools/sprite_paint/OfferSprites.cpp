/*
 * Draws the lobby and offer pictures in code and appends each, with its atlas path and any slice
 * borders, to the caller's vector. A shape is a function giving the distance from a pixel to an
 * edge, negative inside: std::min joins shapes, std::max keeps their overlap, and subtracting a
 * number makes a shape grow. Each painter lays such shapes on a Canvas from back to front and
 * returns the image. y grows downward, so a shadow is the same shape sampled a few pixels higher.
 * The activity tiles share one painter and differ in colours and in the mark passed to it.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

constexpr float kPi = 3.14159265358979f;

using Shape = std::function<float(float x, float y)>;

// One border serves all four sides, so twice its value must fit in both the width and the height.
// The tightest caller is the pill: 2 * 26 = 52 of 56 rows, which leaves 4 to stretch.
engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// Projects the point onto the line through a and b; t is 0 at a and 1 at b. The clamp holds it at
// the nearer end, so a caller that subtracts a half width gets a stroke with round caps. The two
// ends must differ, because the squared length is the divisor.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return std::hypot(px - ax - dx * t, py - ay - dy * t);
}

// A five-pointed star of outer radius r about (cx, cy), as a distance.
float Star(float x, float y, float cx, float cy, float r) {
    const float a = std::atan2(x - cx, cy - y);
    const float sector = 2.f * kPi / 5.f;
    // Folds the angle to the nearest tip, within 36 degrees either side. The full turn keeps the
    // dividend positive, since fmod takes its sign and atan2 goes down to -pi. For 100 degrees:
    // 100 + 360 + 36 = 496, modulo 72 is 64, minus 36 is 28, the way from the tip at 72.
    float local = std::fmod(a + kPi * 2.f + sector * 0.5f, sector) - sector * 0.5f;
    const float d = std::hypot(x - cx, y - cy);
    // The edge runs between the outer tip (angle 0, r) and the inner corner (angle sector/2, 0.45 r).
    const float ax = 0.f, ay = r, bx = std::sin(sector * 0.5f) * r * 0.45f, by = std::cos(sector * 0.5f) * r * 0.45f;
    const float px = std::sin(std::abs(local)) * d, py = std::cos(std::abs(local)) * d;
    const float ex = bx - ax, ey = by - ay;
    // Segment has no sign, so the cross product tells which side of the edge the point is on. At
    // the star's centre it comes to r * ex, which is positive, so positive means inside and the
    // distance is negated.
    const float side = (px - ax) * ey - (py - ay) * ex;
    const float edge = Segment(px, py, ax, ay, bx, by);
    return side > 0.f ? -edge : edge;
}

// An activity icon: a rounded tile in the activity's colour with a white
// mark drawn in unit coordinates (0..1 across the tile) and a soft shadow.
PaintedSprite Tile(std::string path, Rgba top, Rgba bottom, const std::function<void(Canvas&, float)>& mark) {
    const int side = 96;
    const float f = static_cast<float>(side);
    Canvas c(side, side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 3.f, 2.f, f - 3.f, f - 5.f, 22.f); };
    c.Paint([=](float x, float y) { return body(x, y - 3.f); }, Rgba::Hex(0x000000, 0.4f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f));
    // Adding 4 shrinks the body by 4 pixels, clear of the gold rim, and the second term ends the
    // gloss at y = 40.3.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 4.f, y - f * 0.42f); }, Rgba::Hex(0xffffff, 0.16f));
    // The pattern abs(d + m) - h draws a line along the edge, centred m pixels inside it and 2h
    // wide: here from 0.3 to 2.7 pixels in. The frames further down are made the same way.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.5f) - 1.2f; }, Rgba::Hex(0xffe08a, 0.85f));
    mark(c, f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A white mark with a shadow in the tile's dark colour under it.
std::function<void(Canvas&, float)> Mark(Shape unit, Rgba shadow, Shape accent = nullptr, Rgba accentColour = {}) {
    // Captures by value, because the returned function runs inside Tile, after Mark has returned.
    return [=](Canvas& c, float f) {
        // Pixels become unit coordinates on the way in and the distance is scaled back on the way
        // out, so the shape's edge is measured in pixels again. On the 96 pixel tile a unit
        // distance of 0.01 becomes 0.96.
        auto at = [=](float x, float y) { return unit(x / f, y / f) * f; };
        c.Paint([=](float x, float y) { return at(x, y - 2.5f); }, shadow.WithAlpha(0.55f));
        c.Paint(at, Rgba::Hex(0xffffff));
        // An accent left at nullptr is an empty function, which tests false. The accent isn't cut
        // to the white shape and casts no shadow, so parts that stick out, such as the calendar's
        // rings, lie straight on the tile.
        if (accent) c.Paint([=](float x, float y) { return accent(x / f, y / f) * f; }, accentColour);
    };
}

float Box(float x, float y, float x0, float y0, float x1, float y1, float r) {
    return RoundRectDistance(x, y, x0, y0, x1, y1, r);
}

float Ring(float x, float y, float cx, float cy, float r, float w) {
    return std::abs(std::hypot(x - cx, y - cy) - r) - w;
}

void PaintActivityIcons(std::vector<PaintedSprite>& out) {
    const std::string dir = "ui_atlas/lobby/";
    // A calendar with a tick.
    out.push_back(Tile(dir + "act_signin", Rgba::Hex(0x5fd37a), Rgba::Hex(0x1f7a3c),
                       Mark([](float x, float y) { return Box(x, y, 0.24f, 0.26f, 0.76f, 0.76f, 0.07f); },
                            Rgba::Hex(0x0f4d22),
                            [](float x, float y) {
                                const float tick = std::min(Segment(x, y, 0.36f, 0.55f, 0.46f, 0.65f),
                                                            Segment(x, y, 0.46f, 0.65f, 0.65f, 0.43f)) - 0.045f;
                                const float band = std::max(Box(x, y, 0.24f, 0.26f, 0.76f, 0.36f, 0.07f), -(y - 0.26f));
                                const float rings = std::min(Box(x, y, 0.34f, 0.19f, 0.39f, 0.31f, 0.02f),
                                                             Box(x, y, 0.61f, 0.19f, 0.66f, 0.31f, 0.02f));
                                return std::min({tick, band, rings});
                            },
                            Rgba::Hex(0x2e9b4c))));
    // A small wheel of six wedges.
    out.push_back(Tile(dir + "act_spin", Rgba::Hex(0xff7ab6), Rgba::Hex(0xa3185a),
                       Mark([](float x, float y) { return CircleDistance(x, y, 0.5f, 0.5f, 0.28f); }, Rgba::Hex(0x5c0a31),
                            [](float x, float y) {
                                const float a = std::atan2(x - 0.5f, 0.5f - y) + kPi;
                                // Each wedge takes 60 degrees. Straight right is 90 + 180 = 270,
                                // so k = 4 and the wedge is coloured; odd wedges return at least
                                // 1, far outside, and leave the white disc showing.
                                const int k = static_cast<int>(std::floor(a / (kPi / 3.f)));
                                const float inside = CircleDistance(x, y, 0.5f, 0.5f, 0.24f);
                                return k % 2 == 0 ? inside : std::max(inside, 1.f);
                            },
                            Rgba::Hex(0xd63384))));
    // A screen with a play sign.
    out.push_back(Tile(dir + "act_ads", Rgba::Hex(0xffb74d), Rgba::Hex(0xc25700),
                       Mark([](float x, float y) {
                           return std::min(Box(x, y, 0.2f, 0.28f, 0.8f, 0.68f, 0.07f), Box(x, y, 0.4f, 0.7f, 0.6f, 0.76f, 0.02f));
                       },
                            Rgba::Hex(0x6e3000),
                            [](float x, float y) {
                                // u runs right from the triangle's upright side, v up and down
                                // from its axis. The width shrinks by 1.3 for each unit of v, so
                                // the tip is at u = 0.17 and the upright side reaches 0.17 / 1.3 =
                                // 0.13 above and below the axis.
                                const float u = x - 0.44f, v = y - 0.48f;
                                return std::max(-u, u - (0.17f - std::abs(v) * 1.3f));
                            },
                            Rgba::Hex(0xe07b00))));
    // A gift box.
    out.push_back(Tile(dir + "act_online", Rgba::Hex(0x64b5f6), Rgba::Hex(0x1a4f9c),
                       Mark([](float x, float y) {
                           return std::min(Box(x, y, 0.25f, 0.45f, 0.75f, 0.78f, 0.04f), Box(x, y, 0.21f, 0.34f, 0.79f, 0.45f, 0.04f));
                       },
                            Rgba::Hex(0x0c2d5e),
                            [](float x, float y) {
                                const float ribbon = Box(x, y, 0.46f, 0.34f, 0.54f, 0.78f, 0.0f);
                                const float bow = std::min(Ring(x, y, 0.42f, 0.27f, 0.06f, 0.025f), Ring(x, y, 0.58f, 0.27f, 0.06f, 0.025f));
                                return std::min(ribbon, bow);
                            },
                            Rgba::Hex(0xe53950))));
    // A life ring.
    out.push_back(Tile(dir + "act_broke", Rgba::Hex(0x4dd0e1), Rgba::Hex(0x00737f),
                       Mark([](float x, float y) { return Ring(x, y, 0.5f, 0.5f, 0.2f, 0.085f); }, Rgba::Hex(0x003d44),
                            [](float x, float y) {
                                // The quarter of pi centres the four sectors on the axes, and the
                                // full turn keeps the angle positive. Straight up gives 45 + 360 =
                                // 405 degrees, so 4 % 2 = 0, red; straight right gives 495, so 5 %
                                // 2 = 1, white.
                                const float a = std::atan2(x - 0.5f, 0.5f - y) + kPi / 4.f + 2.f * kPi;
                                const int k = static_cast<int>(std::floor(a / (kPi / 2.f))) % 2;
                                return k == 0 ? Ring(x, y, 0.5f, 0.5f, 0.2f, 0.085f) : 1.f;
                            },
                            Rgba::Hex(0xe53935))));
    // Three heads of a group.
    out.push_back(Tile(dir + "act_group", Rgba::Hex(0x7986cb), Rgba::Hex(0x283593),
                       Mark([](float x, float y) {
                           float d = 1.f;
                           for (float ox : {0.3f, 0.7f}) {
                               d = std::min(d, CircleDistance(x, y, ox, 0.4f, 0.075f));
                               // The box runs on to 0.8 but is cut at 0.7, which drops its lower
                               // rounding and leaves shoulders on a flat base.
                               d = std::min(d, std::max(Box(x, y, ox - 0.12f, 0.52f, ox + 0.12f, 0.8f, 0.11f), y - 0.7f));
                           }
                           return d;
                       },
                            Rgba::Hex(0x141c5a),
                            [](float x, float y) {
                                return std::min(CircleDistance(x, y, 0.5f, 0.36f, 0.095f),
                                                std::max(Box(x, y, 0.34f, 0.5f, 0.66f, 0.86f, 0.14f), y - 0.74f));
                            },
                            Rgba::Hex(0xffe08a))));
    // Two friends.
    out.push_back(Tile(dir + "act_friends", Rgba::Hex(0x4fc3f7), Rgba::Hex(0x0d5f9a),
                       Mark([](float x, float y) {
                           float d = 1.f;
                           for (float ox : {0.4f, 0.62f}) {
                               d = std::min(d, CircleDistance(x, y, ox, 0.37f, 0.1f));
                               d = std::min(d, std::max(Box(x, y, ox - 0.16f, 0.52f, ox + 0.16f, 0.86f, 0.15f), y - 0.72f));
                           }
                           return d;
                       },
                            Rgba::Hex(0x06375c))));
    // Three joined points of a share.
    out.push_back(Tile(dir + "act_share", Rgba::Hex(0xba68c8), Rgba::Hex(0x5e1f78),
                       Mark([](float x, float y) {
                           const float links = std::min(Segment(x, y, 0.34f, 0.5f, 0.66f, 0.3f), Segment(x, y, 0.34f, 0.5f, 0.66f, 0.7f)) - 0.035f;
                           return std::min({links, CircleDistance(x, y, 0.34f, 0.5f, 0.1f), CircleDistance(x, y, 0.66f, 0.3f, 0.1f),
                                            CircleDistance(x, y, 0.66f, 0.7f, 0.1f)});
                       },
                            Rgba::Hex(0x330d44))));
    // A star of a rating.
    out.push_back(Tile(dir + "act_feedback", Rgba::Hex(0xffd54f), Rgba::Hex(0xc77800),
                       Mark([](float x, float y) { return Star(x, y, 0.5f, 0.53f, 0.3f); }, Rgba::Hex(0x6b3f00))));
    // A bell of the notifications.
    out.push_back(Tile(dir + "act_setting", Rgba::Hex(0x90a4ae), Rgba::Hex(0x37474f),
                       Mark([](float x, float y) {
                           const float dome = std::max(CircleDistance(x, y, 0.5f, 0.46f, 0.2f), y - 0.46f);
                           const float skirt = [&] {
                               const float t = std::clamp((y - 0.46f) / 0.2f, 0.f, 1.f);
                               // The sides flare from 0.2, the dome's radius, to 0.28 at the lower
                               // edge; y = 0.56 gives t = 0.5 and 0.24. If the dome changes, this
                               // start must follow, or a step shows at the join.
                               const float half = 0.2f + 0.08f * t;
                               return std::max({std::abs(x - 0.5f) - half, 0.46f - y, y - 0.66f});
                           }();
                           return std::min({dome, skirt, CircleDistance(x, y, 0.5f, 0.72f, 0.06f),
                                            CircleDistance(x, y, 0.5f, 0.25f, 0.04f)});
                       },
                            Rgba::Hex(0x1c262b))));
    // The "f" of Facebook.
    out.push_back(Tile(dir + "act_facebook", Rgba::Hex(0x5b7bd5), Rgba::Hex(0x233d91),
                       Mark([](float x, float y) {
                           const float stem = Box(x, y, 0.44f, 0.34f, 0.56f, 0.8f, 0.01f);
                           const float bar = Box(x, y, 0.36f, 0.44f, 0.66f, 0.54f, 0.01f);
                           // The ring's left limb spans 0.62 - 0.18 = 0.44 to 0.62 - 0.06 = 0.56,
                           // exactly the stem's width, so the hook runs into the stem without a
                           // step. Moving either one means moving the other.
                           const float hook = std::max(Ring(x, y, 0.62f, 0.36f, 0.12f, 0.06f), std::max(y - 0.36f, 0.5f - x));
                           const float hookTop = std::max(Ring(x, y, 0.62f, 0.36f, 0.12f, 0.06f), std::max(y - 0.36f, x - 0.72f));
                           return std::min({stem, bar, std::min(hook, hookTop)});
                       },
                            Rgba::Hex(0x0f1f52))));
}

// The offer's panel: a deep red body with a gold frame, nine-sliced.
PaintedSprite OfferPanel(std::string path) {
    const int side = 160;
    const float f = static_cast<float>(side);
    Canvas c(side, side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 4.f, 4.f, f - 4.f, f - 4.f, 30.f); };
    // Adding 1 makes the shadow a pixel smaller all round before it drops by 3, so it shows below
    // the panel but not at its sides.
    c.Paint([=](float x, float y) { return body(x, y - 3.f) + 1.f; }, Rgba::Hex(0x000000, 0.45f));
    c.Paint(body, VerticalGradient(Rgba::Hex(0x9c1f3f), Rgba::Hex(0x4a0720), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 3.f) - 2.6f; },
            VerticalGradient(Rgba::Hex(0xffe9a0), Rgba::Hex(0xc98a1c), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 11.f) - 0.9f; }, Rgba::Hex(0xffd36b, 0.55f));
    // The border must clear the corner arcs, which end 4 + 30 = 34 pixels in; 44 does, and leaves
    // 72 pixels in the middle to stretch.
    return {std::move(path), c.ToImage(), Slices(side, side, 44.f)};
}

// The title ribbon with folded ends, nine-sliced across its middle.
PaintedSprite Ribbon(std::string path) {
    const int w = 240, h = 84;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    auto band = [=](float x, float y) { return RoundRectDistance(x, y, 30.f, 6.f, fw - 30.f, fh - 12.f, 12.f); };
    auto tail = [=](float x, float y) {
        const float cx = x < fw * 0.5f ? x : fw - x;
        // Positive inside, hence the minus below. The end reaches out to x = 4 at half height and
        // draws back by 0.45 for each row away from it: 20 rows off, it starts at 4 + 9 = 13.
        const float notch = (cx - 4.f) - std::abs(y - fh * 0.5f) * 0.45f;
        // The tail runs in to x = 44, 14 pixels beneath the band, which starts at 30 and is
        // painted later, so it hides the join.
        return std::max({-notch, cx - 44.f, std::abs(y - fh * 0.52f) - fh * 0.32f});
    };
    c.Paint(tail, Rgba::Hex(0xa8671a));
    c.Paint([=](float x, float y) { return band(x, y - 3.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint(band, VerticalGradient(Rgba::Hex(0xffe58a), Rgba::Hex(0xe09a22), 0.f, fh));
    c.Paint([=](float x, float y) { return std::max(band(x, y) + 4.f, y - fh * 0.36f); }, Rgba::Hex(0xffffff, 0.3f));
    engine::SpriteInfo info;
    info.width = fw;
    info.height = fh;
    // 60 pixels take in the tail and the band's round corner, which ends at 42, so only the plain
    // middle 120 stretch across.
    info.borderLeft = info.borderRight = 60.f;
    info.borderTop = info.borderBottom = 0.f;
    return {std::move(path), c.ToImage(), info};
}

// A heap of gold coins with a glint.
PaintedSprite GoldHeap(std::string path) {
    const int w = 260, h = 200;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    c.Paint([=](float x, float y) { return std::hypot((x - fw * 0.5f) / 1.9f, y - fh * 0.86f) - 22.f; },
            Rgba::Hex(0x000000, 0.3f));
    struct Coin {
        float x, y, r;
    };
    // The order is the stacking: a coin covers those listed before it, so the lowest come first
    // and the top one last.
    const Coin coins[] = {{70, 150, 40}, {190, 150, 40}, {130, 160, 44}, {100, 118, 40}, {162, 118, 40},
                          {130, 84, 40}, {60, 110, 30}, {205, 108, 30}, {130, 46, 32}};
    for (const Coin& k : coins) {
        const float ry = k.r * 0.55f;
        // The value is true straight up and down but only 0.55 of the real distance straight
        // sideways. With r = 40 and ry = 22, ten pixels past the right edge gives 50 / 40 * 22 -
        // 22 = 5.5, so lines drawn from it are wider at the sides.
        auto face = [=](float x, float y) { return std::hypot((x - k.x) / k.r, (y - k.y) / ry) * ry - ry; };
        c.Paint([=](float x, float y) { return face(x, y - 9.f); }, Rgba::Hex(0x9a5a00));
        c.Paint(face, VerticalGradient(Rgba::Hex(0xfff1a6), Rgba::Hex(0xe3a01c), k.y - ry, k.y + ry));
        c.Paint([=](float x, float y) { return std::abs(face(x, y) + ry * 0.3f) - 1.4f; }, Rgba::Hex(0xc07a0a, 0.8f));
    }
    c.Paint([=](float x, float y) { return Star(x, y, 160.f, 40.f, 20.f); }, Rgba::Hex(0xffffff, 0.9f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Soft rays round a glow; `phase` turns the rays so two lights alternate.
PaintedSprite Rays(std::string path, float phase, Rgba colour) {
    const int side = 320;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx) - cx + 1.f; },
            [=](float x, float y) {
                const float r = std::hypot(x - cx, y - cx) / cx;
                // Eight cosine periods round the circle put the rays 45 degrees apart, and a phase
                // of pi / 2 turns them by 11.25 degrees. The factor must stay whole, or a seam
                // shows straight down, where atan2 jumps from pi to -pi.
                const float a = std::atan2(x - cx, cx - y) * 8.f + phase;
                const float ray = std::pow(std::max(0.f, std::cos(a)), 5.f);
                const float glow = std::max(0.f, 1.f - r * 1.5f);
                // The rays fade out at the rim, the glow already at two thirds of the radius. Near
                // the centre the two can add up to 0.7 + 0.55 = 1.25, so the sum is clamped.
                return colour.WithAlpha(std::clamp(ray * 0.7f * (1.f - r) + glow * 0.55f, 0.f, 1.f));
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A dark pill, nine-sliced, for the countdown and the amounts.
PaintedSprite Pill(std::string path, Rgba fill, Rgba rim) {
    const int w = 96, h = 56;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    // The radius, 28 - 2 = 26, is half the body's 52 rows, so the ends are full half circles.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 2.f, 2.f, fw - 2.f, fh - 2.f, fh * 0.5f - 2.f); };
    c.Paint(body, fill);
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.5f) - 1.2f; }, rim);
    return {std::move(path), c.ToImage(), Slices(w, h, 26.f)};
}

// A clock face for the countdown.
PaintedSprite Clock(std::string path) {
    const int side = 48;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx, cx - 2.f); }, Rgba::Hex(0xffd54f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx, cx - 6.f); }, Rgba::Hex(0xfff8e1));
    c.Paint([=](float x, float y) {
        return std::min(Segment(x, y, cx, cx, cx, cx - 13.f), Segment(x, y, cx, cx, cx + 9.f, cx + 3.f)) - 1.8f;
    },
            Rgba::Hex(0x5d2a00));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The red stroke across the regular amount.
PaintedSprite Strike(std::string path) {
    const int w = 64, h = 16;
    Canvas c(w, h);
    c.Paint([=](float x, float y) { return Segment(x, y, 4.f, 11.f, 60.f, 5.f) - 2.6f; }, Rgba::Hex(0xff3b3b));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The "MORE" badge: a burst with a gold edge.
PaintedSprite Burst(std::string path) {
    const int side = 120;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    auto burst = [=](float x, float y) {
        const float a = std::atan2(x - cx, cx - y);
        // The radius swings between 48 and 54 pixels, 14 times round; a whole count lets the wave
        // meet itself at the bottom. The red disc of radius 40 leaves at least 8 pixels of gold.
        const float r = cx - 6.f - 6.f * (0.5f + 0.5f * std::cos(a * 14.f));
        return std::hypot(x - cx, y - cx) - r;
    };
    c.Paint([=](float x, float y) { return burst(x, y - 2.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint(burst, VerticalGradient(Rgba::Hex(0xffe066), Rgba::Hex(0xf08c00), 0.f, f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx, cx - 20.f); },
            VerticalGradient(Rgba::Hex(0xff5c5c), Rgba::Hex(0xb3122b), 0.f, f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The activity list's row body, nine-sliced.
PaintedSprite Row(std::string path) {
    const int w = 120, h = 96;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 2.f, 2.f, fw - 2.f, fh - 4.f, 16.f); };
    c.Paint([=](float x, float y) { return body(x, y - 2.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint(body, VerticalGradient(Rgba::Hex(0x34507e), Rgba::Hex(0x223657), 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.f) - 1.f; }, Rgba::Hex(0x7fa6e0, 0.6f));
    return {std::move(path), c.ToImage(), Slices(w, h, 24.f)};
}

// The done mark: a green disc with a tick and a gold rim.
PaintedSprite Done(std::string path) {
    const int side = 72;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    // Here the circle's centre moves down instead of the sample point, with the same result; the
    // shadow ends at 38 + 33 = 71 of 72.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx + 2.f, cx - 3.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx, cx - 3.f); }, Rgba::Hex(0xffd54f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx, cx - 7.f); },
            VerticalGradient(Rgba::Hex(0x6fe08a), Rgba::Hex(0x1e8a3e), 0.f, f));
    c.Paint([=](float x, float y) {
        return std::min(Segment(x, y, f * 0.3f, f * 0.52f, f * 0.45f, f * 0.66f),
                        Segment(x, y, f * 0.45f, f * 0.66f, f * 0.72f, f * 0.36f)) - 4.f;
    },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

// Appends in a fixed order and clears nothing, so a second call on the same vector adds every
// sprite again.
void PaintOfferSprites(std::vector<PaintedSprite>& out) {
    PaintActivityIcons(out);
    const std::string dir = "ui_atlas/activity/";
    out.push_back(OfferPanel(dir + "offer_panel"));
    out.push_back(Ribbon(dir + "offer_ribbon"));
    out.push_back(GoldHeap(dir + "offer_gold"));
    out.push_back(Rays(dir + "offer_light1", 0.f, Rgba::Hex(0xffe9a0)));
    out.push_back(Rays(dir + "offer_light2", kPi * 0.5f, Rgba::Hex(0xfff4d0)));
    out.push_back(Pill(dir + "offer_time", Rgba::Hex(0x2a0512, 0.85f), Rgba::Hex(0xffc857, 0.8f)));
    out.push_back(Pill(dir + "offer_amount", Rgba::Hex(0x000000, 0.35f), Rgba::Hex(0xffffff, 0.15f)));
    out.push_back(Clock(dir + "offer_clock"));
    out.push_back(Strike(dir + "offer_strike"));
    out.push_back(Burst(dir + "offer_badge"));
    out.push_back(Row(dir + "active_row"));
    out.push_back(Done(dir + "active_done"));
}

}  // namespace sprites
