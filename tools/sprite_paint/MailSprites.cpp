/*
 * Paints five round mail badges as 128-pixel images and appends them to the caller's list. Shapes
 * are functions giving a distance that is negative inside, so std::min joins two shapes, std::max
 * keeps their overlap, and std::abs minus a half width turns an outline into a line.
 * PaintMailSprites calls Badge once per picture; Badge lays down the shared disc, then hands its
 * canvas to the picture's own lambda. Later paint covers earlier paint, so the order of the Paint
 * calls is part of each picture.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

// The pictures place their points as fractions of this side, but stroke widths, shadow offsets and
// the badge's insets are fixed pixels. A new size therefore moves and scales the shapes without
// thickening their lines.
constexpr int kSide = 128;

// Distance to a stroke from a to b with round ends: the point is projected on the line, t is
// clamped to the ends, and half the width is taken off. With width 6, a point 3 pixels from the
// axis gives 0, the edge. The two ends must differ, or the projection divides by zero.
float Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float px = x - ax, py = y - ay, sx = bx - ax, sy = by - ay;
    const float t = std::clamp((px * sx + py * sy) / (sx * sx + sy * sy), 0.f, 1.f);
    return std::hypot(px - sx * t, py - sy * t) - width * 0.5f;
}

// Distance to the convex polygon of `n` points (x, y pairs), negative inside.
float Polygon(float x, float y, const float* pts, int n) {
    // Starts far inside so that the first edge replaces it.
    float d = -1e9f;
    for (int i = 0; i < n; ++i) {
        const float ax = pts[2 * i], ay = pts[2 * i + 1];
        const float bx = pts[2 * ((i + 1) % n)], by = pts[2 * ((i + 1) % n) + 1];
        // Two equal neighbouring points would make len zero, so each corner must be listed once.
        const float ex = bx - ax, ey = by - ay, len = std::hypot(ex, ey);
        // Points go clockwise on screen (y down): the inside is to the right of each edge.
        d = std::max(d, ((x - ax) * ey - (y - ay) * ex) / len);
    }
    // The largest edge distance wins, since a point is inside only when it is inside every edge.
    // Past a corner this is less than the true distance, which keeps corners sharp when the shape
    // is grown.
    return d;
}

// The mail icon's round badge: a rim, a glossy disc in the type's colours
// and a soft shine, the picture painted over it by `art`.
template <class Art>
PaintedSprite Badge(std::string path, Rgba top, Rgba bottom, Rgba rim, Art art) {
    Canvas c(kSide, kSide);
    const float m = kSide * 0.5f;
    // The shadow has radius 61 and sits 2 pixels low, so it ends at y = 127 while the rim ends at
    // 124, leaving a thin dark crescent below.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m + 2.f, m - 3.f); }, Rgba::Hex(0x000000, 0.3f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 4.f); }, rim);
    // Radius 55 inside the rim's 60 leaves a 5-pixel ring. The gradient runs from 9 to 119, the
    // disc's own top and bottom.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 9.f); },
            VerticalGradient(top, bottom, 9.f, kSide - 9.f));
    // The larger of the two distances keeps the part of a smaller circle above y = 51.2, which
    // forms the shine.
    c.Paint([=](float x, float y) { return std::max(CircleDistance(x, y, m, m, m - 13.f), y - m * 0.8f); },
            Rgba::Hex(0xffffff, 0.16f));
    // Runs last, so the picture lies over the shine as well as the disc.
    art(c, static_cast<float>(kSide));
    return {std::move(path), c.ToImage(), std::nullopt};
}

const Rgba kInk = Rgba::Hex(0xffffff);
const Rgba kShade = Rgba::Hex(0x000000, 0.22f);

}  // namespace

// Adds to `out` without clearing it. The names go from mail_banner3 to mail_banner5, so a sprite's
// position in the list is not its number.
void PaintMailSprites(std::vector<PaintedSprite>& out) {
    const std::string s = "ui_atlas/mail/";
    // Level-up: a gold star over a rising arrow on blue.
    out.push_back(Badge(s + "mail_banner0", Rgba::Hex(0x5aa9ff), Rgba::Hex(0x1f5fc4), Rgba::Hex(0xd8e8ff),
                        [](Canvas& c, float f) {
                            float star[20];
                            for (int i = 0; i < 10; ++i) {
                                const float r = (i % 2 == 0 ? 0.30f : 0.13f) * f;
                                // Starts straight up and steps 36 degrees. With y down, growing
                                // angles turn clockwise, the order Polygon needs. Point 0 lands at
                                // (64, 21.76), where the star's gradient begins.
                                const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
                                star[2 * i] = f * 0.5f + r * std::cos(a);
                                star[2 * i + 1] = f * 0.47f + r * std::sin(a);
                            }
                            // A star is not convex: its five points as triangles over the inner pentagon.
                            auto starDist = [star](float x, float y) {
                                float inner[10];
                                // Picks the odd points, which are the star's inner corners.
                                for (int i = 0; i < 5; ++i) inner[2 * i] = star[4 * i + 2], inner[2 * i + 1] = star[4 * i + 3];
                                float d = Polygon(x, y, inner, 5) - 1.f;  // overlaps the points: no seam
                                for (int i = 0; i < 5; ++i) {
                                    // Each triangle is the inner corner before a tip, the tip, and
                                    // the inner corner after it. The modulo wraps the first one:
                                    // for i = 0 it takes points 9, 0 and 1.
                                    const float tri[6] = {star[(4 * i + 18) % 20], star[(4 * i + 19) % 20], star[4 * i],
                                                          star[4 * i + 1],         star[4 * i + 2],         star[4 * i + 3]};
                                    d = std::min(d, Polygon(x, y, tri, 3));
                                }
                                return d;
                            };
                            // Sampling at y - 2 moves the shape 2 pixels down. It must be painted
                            // before the star, which then covers all but the lower edge.
                            c.Paint([=](float x, float y) { return starDist(x, y - 2.f); }, kShade);
                            c.Paint(starDist, VerticalGradient(Rgba::Hex(0xfff3a0), Rgba::Hex(0xf0a81c), f * 0.17f, f * 0.7f));
                            // The rising arrow under the star.
                            c.Paint([=](float x, float y) {
                                // Both strokes end at the same upper point, and their round ends
                                // close the joint.
                                return std::min(Segment(x, y, f * 0.40f, f * 0.84f, f * 0.5f, f * 0.76f, 6.f),
                                                Segment(x, y, f * 0.5f, f * 0.76f, f * 0.60f, f * 0.84f, 6.f));
                            }, kInk);
                        }));
    // A letter: an envelope on orange.
    out.push_back(Badge(s + "mail_banner1", Rgba::Hex(0xffb74d), Rgba::Hex(0xe8710f), Rgba::Hex(0xfff0d8),
                        [](Canvas& c, float f) {
                            const float x0 = f * 0.24f, x1 = f * 0.76f, y0 = f * 0.33f, y1 = f * 0.69f;
                            c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0, y0 + 3.f, x1, y1 + 3.f, 5.f); }, kShade);
                            c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0, y0, x1, y1, 5.f); },
                                    VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xf1e6d6), y0, y1));
                            c.Paint([=](float x, float y) {
                                // The flap's two creases start 4 pixels in from the upper corners
                                // and meet at (64, 67.84).
                                return std::min(Segment(x, y, x0 + 4.f, y0 + 4.f, f * 0.5f, f * 0.53f, 3.f),
                                                Segment(x, y, x1 - 4.f, y0 + 4.f, f * 0.5f, f * 0.53f, 3.f));
                            }, Rgba::Hex(0xd08a3a));
                            // The seal is centred on the creases' meeting point and hides the
                            // joint, so it comes after them.
                            c.Paint([=](float x, float y) { return CircleDistance(x, y, f * 0.5f, f * 0.53f, f * 0.055f); },
                                    Rgba::Hex(0xe53935));
                        }));
    // A prize: a gold cup on purple.
    out.push_back(Badge(s + "mail_banner2", Rgba::Hex(0xb388ff), Rgba::Hex(0x6a2fc2), Rgba::Hex(0xeadcff),
                        [](Canvas& c, float f) {
                            // Clockwise from the top left, narrowing downwards.
                            const float cup[8] = {f * 0.32f, f * 0.28f, f * 0.68f, f * 0.28f, f * 0.58f, f * 0.56f, f * 0.42f, f * 0.56f};
                            auto body = [cup, f](float x, float y) {
                                // Cup, two ring handles 5 pixels thick, stem and foot become one
                                // shape. The handles' inner halves vanish into the cup, and the
                                // translucent shadow is laid once, with no darker patches where
                                // parts overlap.
                                return std::min({Polygon(x, y, cup, 4),
                                                 std::abs(CircleDistance(x, y, f * 0.32f, f * 0.38f, f * 0.09f)) - 2.5f,
                                                 std::abs(CircleDistance(x, y, f * 0.68f, f * 0.38f, f * 0.09f)) - 2.5f,
                                                 RoundRectDistance(x, y, f * 0.47f, f * 0.55f, f * 0.53f, f * 0.66f, 1.f),
                                                 RoundRectDistance(x, y, f * 0.37f, f * 0.66f, f * 0.63f, f * 0.73f, 3.f)});
                            };
                            c.Paint([=](float x, float y) { return body(x, y - 2.f); }, kShade);
                            c.Paint(body, VerticalGradient(Rgba::Hex(0xfff3a0), Rgba::Hex(0xe09a10), f * 0.28f, f * 0.73f));
                            c.Paint([=](float x, float y) { return Segment(x, y, f * 0.41f, f * 0.33f, f * 0.45f, f * 0.47f, 3.f); },
                                    Rgba::Hex(0xffffff, 0.6f));
                        }));
    // An invitation: two friends on green.
    out.push_back(Badge(s + "mail_banner3", Rgba::Hex(0x7be07f), Rgba::Hex(0x238a36), Rgba::Hex(0xe3fbe4),
                        [](Canvas& c, float f) {
                            auto person = [f](float cx, float scale) {
                                // Captures by value, because the returned function outlives this
                                // call's arguments.
                                return [=](float x, float y) {
                                    // Shoulders are a circle cut flat at 0.58 and 0.76 of the
                                    // side. The scale shrinks the radii but not the heights, so
                                    // both friends share one base line.
                                    const float body = std::max({CircleDistance(x, y, cx, f * 0.74f, f * 0.17f * scale),
                                                                 f * 0.58f - y, y - f * 0.76f});
                                    return std::min(CircleDistance(x, y, cx, f * 0.44f, f * 0.10f * scale), body);
                                };
                            };
                            auto back = person(f * 0.62f, 0.85f), front = person(f * 0.42f, 1.f);
                            c.Paint(back, Rgba::Hex(0xc8efca));
                            // Only the front friend casts a shadow; painted after the back one, it
                            // separates the two where they overlap.
                            c.Paint([=](float x, float y) { return front(x, y - 2.f); }, kShade);
                            c.Paint(front, kInk);
                            c.Paint([=](float x, float y) {
                                // A plus sign with equal arms, centred at 0.77 and 0.26 of the
                                // side.
                                return std::min(Segment(x, y, f * 0.70f, f * 0.26f, f * 0.84f, f * 0.26f, 5.f),
                                                Segment(x, y, f * 0.77f, f * 0.19f, f * 0.77f, f * 0.33f, 5.f));
                            }, Rgba::Hex(0xffe082));
                        }));
    // A season reward: a shield with a chevron on teal.
    out.push_back(Badge(s + "mail_banner5", Rgba::Hex(0x4dd0e1), Rgba::Hex(0x00838f), Rgba::Hex(0xdaf7fa),
                        [](Canvas& c, float f) {
                            auto shield = [f](float x, float y) {
                                // These five points are convex and clockwise, so one Polygon call
                                // is enough, unlike the star.
                                const float pts[10] = {f * 0.30f, f * 0.24f, f * 0.70f, f * 0.24f, f * 0.70f,
                                                       f * 0.52f, f * 0.50f, f * 0.80f, f * 0.30f, f * 0.52f};
                                return Polygon(x, y, pts, 5);
                            };
                            c.Paint([=](float x, float y) { return shield(x, y - 2.f); }, kShade);
                            c.Paint(shield, VerticalGradient(Rgba::Hex(0xfff3a0), Rgba::Hex(0xe09a10), f * 0.24f, f * 0.8f));
                            c.Paint([=](float x, float y) {
                                // With y down, the shared end at 0.56 is the lowest point, so this
                                // chevron points downwards.
                                return std::min(Segment(x, y, f * 0.39f, f * 0.46f, f * 0.5f, f * 0.56f, 6.f),
                                                Segment(x, y, f * 0.5f, f * 0.56f, f * 0.61f, f * 0.46f, 6.f));
                            }, Rgba::Hex(0x00838f));
                        }));
}

}  // namespace sprites
