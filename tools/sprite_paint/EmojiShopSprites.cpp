/*
 * Paints the shop pop-up's sprites in code and appends them to the caller's list. A painter sets
 * up a canvas, describes shapes as distance functions that are negative inside and positive
 * outside, and paints them back to front, so a later layer covers an earlier one. One body
 * function often serves for the fill and, shifted and folded with abs, for the rim, which keeps
 * the two aligned. Panels that stretch carry slice borders from Sliced; fixed pictures carry no
 * slice data. The y axis runs downwards.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

// One border serves for the four sides. It has to exceed the corner radius plus the rim detail, or
// the corners would distort when the sprite is stretched.
engine::SpriteInfo Sliced(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// Distance to the segment from (ax, ay) to (bx, by), less half its width.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by, float halfWidth) {
    const float ex = bx - ax, ey = by - ay;
    // t is the nearest point's place along the segment, clamped so that the ends become round
    // caps. For the segment (10, 25) to (20, 36), the point (4, 25) gives t = -60/221, clamped to
    // 0, so with half-width 4.5 the result is 6 - 4.5 = 1.5, outside. The two ends must differ,
    // since the squared length is the divisor.
    const float t = std::clamp(((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey), 0.f, 1.f);
    return std::hypot(px - ax - t * ex, py - ay - t * ey) - halfWidth;
}

// The purchase pop-up's plate: deep violet, a gold rim and a soft light along the top.
PaintedSprite Plate(std::string path) {
    constexpr int side = 96;
    const float f = static_cast<float>(side), r = 22.f;
    Canvas c(side, side);
    // The shape stays one pixel inside the canvas, which leaves room for a smooth edge.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, f - 1.f, f - 1.f, r); };
    c.Paint(body, VerticalGradient(Rgba::Hex(0x4a2a86), Rgba::Hex(0x231447), 0.f, f));
    // Folding the distance with abs gives a ring: this one is centred 5 pixels inside the edge and
    // 1.6 wide. Its opacity falls from 0.28 at the top through 0.14 at mid-height to nothing at
    // the bottom.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 5.f) - 0.8f; },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.28f * (1.f - y / f)); });
    // The shift equals the half-width, so the rim covers depths 0 to 3.2 and its outer side is
    // exactly the body's edge.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.6f) - 1.6f; },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xc58b1f), 0.f, f));
    // The border is 22 + 6 = 28, which leaves 96 - 56 = 40 pixels in the middle to stretch and
    // keeps the light line at depth 5 within the border.
    return {std::move(path), c.ToImage(), Sliced(side, side, r + 6.f)};
}

// The blue title bar of the room-time panel, sliced sideways.
PaintedSprite BlueBar(std::string path) {
    constexpr int w = 96, h = 72;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = 18.f;
    Canvas c(w, h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, fw - 1.f, fh - 1.f, r); };
    c.Paint(body, VerticalGradient(Rgba::Hex(0x3f8cff), Rgba::Hex(0x1547b8), 0.f, fh));
    // The gloss over the upper half.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 3.f, y - fh * 0.48f); }, Rgba::Hex(0xffffff, 0.16f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.2f; }, Rgba::Hex(0x0b2a72));
    return {std::move(path), c.ToImage(), Sliced(w, h, r + 4.f)};
}

// The light the emoji plays on: a round glow fading to nothing.
PaintedSprite Spotlight(std::string path) {
    constexpr int side = 160;
    const float half = static_cast<float>(side) * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, half, half, half - 1.f); },
            [=](float x, float y) {
                // t is 0 in the centre and 1 at 80 pixels, while the circle ends at 79, so the
                // colour is almost fully transparent where the shape is cut and no hard edge
                // shows.
                const float t = std::clamp(std::hypot(x - half, y - half) / half, 0.f, 1.f);
                return Rgba::Mix(Rgba::Hex(0xfff2c0, 0.75f), Rgba::Hex(0x8a5cff, 0.f), t);
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The buy-all switch's box, and its check mark drawn on its own.
PaintedSprite TickFrame(std::string path) {
    constexpr int side = 48;
    const float f = static_cast<float>(side);
    Canvas c(side, side);
    auto box = [=](float x, float y) { return RoundRectDistance(x, y, 2.f, 2.f, f - 2.f, f - 2.f, 9.f); };
    c.Paint(box, VerticalGradient(Rgba::Hex(0xf7f3ff), Rgba::Hex(0xcfc4ec), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(box(x, y) + 1.5f) - 1.5f; }, Rgba::Hex(0x6b4fb0));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Uses the same 48-pixel square as the box, so the two line up when laid over each other at one
// position.
PaintedSprite TickMark(std::string path) {
    constexpr int side = 48;
    Canvas c(side, side);
    // The smaller of two distances joins the shapes. Both strokes share the point (20, 36), where
    // their round caps form a smooth elbow.
    auto tick = [](float x, float y) {
        return std::min(SegmentDistance(x, y, 10.f, 25.f, 20.f, 36.f, 4.5f),
                        SegmentDistance(x, y, 20.f, 36.f, 39.f, 11.f, 4.5f));
    };
    // Taking 2 from the distance grows the mark by 2 pixels all round. Painted first, it remains
    // visible as a dark outline around the green.
    c.Paint([&](float x, float y) { return tick(x, y) - 2.f; }, Rgba::Hex(0x0f5a23));
    c.Paint(tick, VerticalGradient(Rgba::Hex(0x7cf08e), Rgba::Hex(0x23b043), 8.f, 40.f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A round red close button with its cross.
PaintedSprite CloseDisc(std::string path) {
    constexpr int side = 64;
    const float half = static_cast<float>(side) * 0.5f;
    Canvas c(side, side);
    // The shadow's top is at 33 - 30 = 3, level with the disc's, but its bottom is at 63 against
    // 61, so it shows below the disc and not above it.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, half, half + 1.f, half - 2.f); }, Rgba::Hex(0x000000, 0.3f));
    auto disc = [=](float x, float y) { return CircleDistance(x, y, half, half, half - 3.f); };
    c.Paint(disc, VerticalGradient(Rgba::Hex(0xff6b5e), Rgba::Hex(0xc41f1f), 0.f, 2.f * half));
    c.Paint([=](float x, float y) { return std::abs(disc(x, y) + 1.5f) - 1.5f; }, Rgba::Hex(0xffd2c8));
    // The arms end about 15.6 pixels from the centre, 19.6 with their round caps, well within the
    // rim's inner radius of 26.
    const float a = 11.f;
    c.Paint([=](float x, float y) {
        return std::min(SegmentDistance(x, y, half - a, half - a, half + a, half + a, 4.f),
                        SegmentDistance(x, y, half - a, half + a, half + a, half - a, 4.f));
    },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A room-time offer's card: a warm cream face with a teal rim.
PaintedSprite OfferCard(std::string path) {
    constexpr int side = 96;
    const float f = static_cast<float>(side), r = 16.f;
    Canvas c(side, side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, f - 1.f, f - 1.f, r); };
    c.Paint(body, VerticalGradient(Rgba::Hex(0xfffaf0), Rgba::Hex(0xf1dfbd), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.8f) - 1.8f; }, Rgba::Hex(0x1d8c8c));
    return {std::move(path), c.ToImage(), Sliced(side, side, r + 4.f)};
}

// The room-time picture: a wooden hourglass with golden sand.
PaintedSprite Hourglass(std::string path) {
    constexpr int side = 128;
    Canvas c(side, side);
    const float cx = 64.f;
    // The two glass bulbs, narrowing to the waist.
    auto bulb = [=](float x, float y) {
        // The square root opens the bulb quickly near the waist: the half-width is 6 at y = 64, 21
        // at y = 74 and 36 at y = 104.
        const float t = std::abs(y - 64.f) / 40.f;  // 0 at the waist, 1 at the caps
        const float halfWidth = 6.f + 30.f * std::sqrt(std::clamp(t, 0.f, 1.f));
        return std::max(std::abs(x - cx) - halfWidth, std::abs(y - 64.f) - 40.f);
    };
    c.Paint([&](float x, float y) { return bulb(x, y) - 2.5f; }, Rgba::Hex(0x5e3a1a, 0.9f));
    c.Paint(bulb, Rgba::Hex(0xd9f1ff, 0.55f));
    // Sand: a heap below and what is left above.
    c.Paint([&](float x, float y) { return std::max(bulb(x, y) + 2.f, 82.f - y + 0.25f * std::abs(x - cx)); },
            VerticalGradient(Rgba::Hex(0xffd75e), Rgba::Hex(0xe09a1c), 80.f, 104.f));
    c.Paint([&](float x, float y) { return std::max(bulb(x, y) + 2.f, std::max(y - 58.f, 40.f - y)); },
            VerticalGradient(Rgba::Hex(0xffd75e), Rgba::Hex(0xe09a1c), 40.f, 58.f));
    // The falling stream runs from y = 60 to 86. The lower heap peaks at y = 82, so the stream
    // ends inside it without a gap.
    c.Paint([&](float x, float y) { return std::max(std::abs(x - cx) - 1.2f, std::max(y - 86.f, 60.f - y)); },
            Rgba::Hex(0xf0b43a));
    // The wooden caps and posts.
    for (float capY : {14.f, 104.f}) {
        // The caps cover y from 14 to 24 and from 104 to 114, meeting the glass exactly where it
        // ends.
        auto cap = [=](float x, float y) { return RoundRectDistance(x, y, 18.f, capY, 110.f, capY + 10.f, 4.f); };
        c.Paint([&](float x, float y) { return cap(x, y) - 1.5f; }, Rgba::Hex(0x3e230c));
        c.Paint(cap, VerticalGradient(Rgba::Hex(0xc98a4b), Rgba::Hex(0x8a5424), capY, capY + 10.f));
    }
    // The posts run from y = 22 to 106, overlapping each cap by 2 pixels so that no gap opens
    // between them.
    for (float px : {24.f, 104.f})
        c.Paint([=](float x, float y) { return RoundRectDistance(x, y, px - 3.f, 22.f, px + 3.f, 106.f, 2.f); },
                VerticalGradient(Rgba::Hex(0xb87a3e), Rgba::Hex(0x7a4a1e), 22.f, 106.f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

// Appends to the list and leaves what it already holds in place.
void PaintEmojiShopSprites(std::vector<PaintedSprite>& out) {
    out.push_back(Plate("ui_atlas/emojishop/plate"));
    out.push_back(BlueBar("ui_atlas/emojishop/blue_bar"));
    out.push_back(Spotlight("ui_atlas/emojishop/spotlight"));
    out.push_back(TickFrame("ui_atlas/emojishop/tick_box"));
    out.push_back(TickMark("ui_atlas/emojishop/tick"));
    out.push_back(CloseDisc("ui_atlas/emojishop/close"));
    out.push_back(OfferCard("ui_atlas/emojishop/offer_card"));
    out.push_back(Hourglass("ui_atlas/emojishop/hourglass"));
}

}  // namespace sprites
