/*
 * Paints the images of a red-versus-blue card table and appends them, with their atlas paths, to
 * the caller's list. Each painter makes its own Canvas, paints shapes back to front and returns
 * the path, the finished image and, where the sprite may be stretched, its nine-slice borders. A
 * shape is a function of x and y that is negative inside and grows outwards: std::max of two
 * shapes keeps their overlap, std::min joins them, and abs(d + k) - w turns an edge into a line k
 * pixels inside it and 2w thick. Later paints cover earlier ones, so the order of calls within a
 * painter matters. No state is shared between painters, and lettering goes through one helper that
 * shrinks text until it fits.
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

constexpr float kPi = 3.14159265358979f;

// Turns a wanted centre into the mask's top-left corner, rounded to a whole pixel. A mask 101 wide
// centred on 180 starts at 129.5, which lround takes to 130, so an odd size sits half a pixel off
// centre.
void Centre(Canvas& c, const Mask& m, float cx, float cy, Rgba colour) {
    c.PaintMask(m, static_cast<int>(std::lround(cx - static_cast<float>(m.width) * 0.5f)),
                static_cast<int>(std::lround(cy - static_cast<float>(m.height) * 0.5f)), colour);
}

// The largest rendering of `text` no wider than `maxWidth` and at most
// `inkHeight` tall, centred on (cx, cy), with a drop shadow.
void Word(Canvas& c, const GlyphFont& font, const std::u32string& text, float cx, float cy, float inkHeight,
          float maxWidth, Rgba colour, float shadow = 0.5f) {
    // Tries heights one pixel apart, from the wanted one down to 6, and draws the first rendering
    // that fits. If even the smallest is too wide, or `inkHeight` is below 6, nothing is drawn and
    // the caller is not told.
    for (float ink = inkHeight; ink >= 6.f; ink -= 1.f) {
        auto m = font.Render(text, ink);
        // An empty result ends the search at once; smaller sizes are not tried.
        if (!m) return;
        // Only the width is checked here; the height is bounded by the size asked for.
        if (static_cast<float>(m->width) > maxWidth) continue;
        // The shadow goes down first so the word covers it. It reuses the same mask, shifted 1.5
        // right and 2 down before rounding; a strength of 0 skips it.
        if (shadow > 0.f) Centre(c, *m, cx + 1.5f, cy + 2.f, Rgba::Hex(0x000000, shadow));
        Centre(c, *m, cx, cy, colour);
        return;
    }
}

// Gives all four sides the same border, in pixels of the painted image. A painter must pick it
// large enough to hold its corners, because what lies between the borders is what gets stretched.
engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// The result is a difference of radii along the ray from the centre, not a true distance, so an
// outline made from it varies in thickness along the slanted edges. The quarter turn added to the
// angle puts one point straight up, as y grows downwards.
float Star(float x, float y, float cx, float cy, float outer, float inner) {
    // Distance-like field of a five-pointed star: the polar radius against the
    // star's radius at that angle.
    const float a = std::atan2(y - cy, x - cx) + kPi * 0.5f;
    // One point takes 72 degrees. The angle can be as low as -90 degrees and fmod keeps the sign
    // of its input, so 100 whole segments are added first; that makes the input positive without
    // moving the points.
    const float seg = 2.f * kPi / 5.f;
    float t = std::fmod(a + 100.f * seg, seg) / seg;
    // Folds the segment so that t is 1 at a point and 0 in the notch halfway to the next one.
    t = std::abs(t - 0.5f) * 2.f;
    // The power bends the sides inwards: halfway between notch and point, t = 0.5 gives about 0.33
    // of the way from `inner` to `outer`, where a straight mix would give 0.5.
    const float r = inner + (outer - inner) * std::pow(t, 1.6f);
    return std::hypot(x - cx, y - cy) - r;
}

// The room and felt: a wine-dark room, and a wide oval of green felt with a
// gold line, lit from the middle.
PaintedSprite Felt(const PaintFonts& fonts, std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), cx = fw * 0.5f, cy = fh * 0.5f;
    // A constant far below zero counts as inside everywhere, so this first paint covers the whole
    // canvas and leaves no clear pixel.
    c.Paint([](float, float) { return -1e9f; }, [=](float x, float y) {
        // The offsets are divided by width and height, so the light is an ellipse shaped like the
        // canvas, centred a little above the middle. The left edge level with that centre gets 0.5
        // * 1.6 = 0.8; the bottom corners pass 1 and are clamped to the dark colour.
        const float t = std::min(1.f, std::hypot((x - cx) / fw, (y - cy * 0.8f) / fh) * 1.6f);
        const Rgba col = Rgba::Mix(Rgba::Hex(0x3b1230), Rgba::Hex(0x0c0410), t);
        // Lightens one diagonal in sixteen by a barely visible amount.
        const float stripe = static_cast<int>(x + y) % 16 == 0 ? 0.01f : 0.f;
        return Rgba{col.r + stripe, col.g + stripe, col.b + stripe, 1.f};
    });
    // The oval sits 6% of the height below the middle. At 1280 by 720 its centre is at y = 403.2
    // and its half height is 288, so it runs from 115.2 to 691.2 and stays on the canvas.
    const float rx = fw * 0.44f, ry = fh * 0.4f, fy = cy + fh * 0.06f;
    // Scales the normalised radius back to about pixels. With no inset it is exact straight above
    // and below the centre, but along the wide axis it grows only ry / rx as fast, so lines come
    // out thicker at the left and right ends. A positive `inset` shrinks both radii and a negative
    // one grows them; it must stay below the smaller radius, or the division breaks down.
    auto oval = [=](float x, float y, float inset) {
        const float dx = (x - cx) / (rx - inset), dy = (y - fy) / (ry - inset);
        return (std::hypot(dx, dy) - 1.f) * std::min(rx, ry);
    };
    // The shadow is the oval grown by 10 and moved 10 down. Dividing by 6 makes the field rise six
    // times more slowly across the edge than the other layers do.
    c.Paint([=](float x, float y) { return oval(x, y - 10.f, -10.f) / 6.f; }, Rgba::Hex(0x000000, 0.5f));
    c.Paint([=](float x, float y) { return oval(x, y, 0.f); },
            VerticalGradient(Rgba::Hex(0x5a3a1e), Rgba::Hex(0x24140a), fy - ry, fy + ry));
    // The gold line lies about 12 to 16 pixels inside the oval. The felt painted next starts at
    // 18, which leaves the line uncovered with a sliver of the brown rim inside it; move the two
    // insets together.
    c.Paint([=](float x, float y) { return std::abs(oval(x, y, 14.f)) - 2.f; },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xa8720c), fy - ry, fy + ry));
    c.Paint([=](float x, float y) { return oval(x, y, 18.f); }, [=](float x, float y) {
        const float t = std::min(1.f, std::hypot((x - cx) / rx, (y - fy) / ry));
        // Squaring t holds the bright green longer: halfway out, only a quarter of the dark green
        // is mixed in.
        const Rgba col = Rgba::Mix(Rgba::Hex(0x1f7a4a), Rgba::Hex(0x0a3320), t * t);
        // A one-pixel checkerboard, equally far above and below the base colour, so it adds
        // texture without changing the average brightness.
        const float weave = (static_cast<int>(x) + static_cast<int>(y)) % 2 == 0 ? 0.006f : -0.006f;
        return Rgba{col.r + weave, col.g + weave, col.b + weave, 1.f};
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A bet area: a rounded plate of the side's colour, see-through so the felt
// shows, its name and its payout pressed into the middle.
PaintedSprite Area(const PaintFonts& fonts, std::string path, int w, int h, Rgba top, Rgba bottom,
                   const std::u32string& name, const std::u32string& pays) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The 3 pixel margin leaves room for the gold edge line, which reaches 0.4 outside this shape.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 3.f, 3.f, fw - 3.f, fh - 3.f, 22.f); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 6.f) - 1.2f; }, Rgba::Hex(0xffffff, 0.35f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.6f; }, Rgba::Hex(0xffe08a, 0.9f));
    // Faint white with no shadow lets the plate show through the letters. The width limit leaves
    // 30 pixels at each side, so an area 250 wide gives its name at most 190 and Word shrinks it
    // if needed.
    Word(c, fonts.serifBold, name, fw * 0.5f, fh * 0.5f - 8.f, 44.f, fw - 60.f, Rgba::Hex(0xffffff, 0.3f), 0.f);
    Word(c, fonts.sansBold, pays, fw * 0.5f, fh * 0.5f + 30.f, 20.f, fw - 60.f, Rgba::Hex(0xffffff, 0.28f), 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The winning area's frame: a gold glow round a rounded rectangle,
// nine-sliced so it fits every area.
PaintedSprite Glow(std::string path, int side, float pad) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // The rectangle is set in by `pad`, which is also how far the glow reaches outwards, so the
    // glow fades to nothing just at the canvas edge.
    auto edge = [=](float x, float y) { return RoundRectDistance(x, y, pad, pad, f - pad, f - pad, 22.f); };
    c.Paint([=](float x, float y) { return std::abs(edge(x, y)) - pad; }, [=](float x, float y) {
        const float d = edge(x, y);
        // The glow fades over 5 pixels inwards but over `pad` pixels outwards, which keeps the
        // area's middle clear. With a pad of 14, a point 7 outside and a point 2.5 inside both get
        // a = 0.5, and squaring makes that 0.9 * 0.25 = 0.225 alpha.
        const float a = d < 0.f ? std::max(0.f, 1.f + d / 5.f) : std::max(0.f, 1.f - d / pad);
        return Rgba::Hex(0xffd54a, 0.9f * a * a);
    });
    c.Paint([=](float x, float y) { return std::abs(edge(x, y) + 1.f) - 2.f; }, Rgba::Hex(0xfff6c0));
    // The border must hold the pad and the 22 pixel corner. For a side of 96 and a pad of 14 it is
    // 38, past the 36 where the corner ends, and 20 pixels remain in the middle to stretch.
    return {std::move(path), c.ToImage(), Slices(side, side, pad + 24.f)};
}

// A casino chip seen from above: the value's colour with six white inserts,
// a gold ring and a plain middle where the value is written.
PaintedSprite Chip(std::string path, int side, Rgba colour, Rgba edge) {
    Canvas c(side, side);
    // Two pixels are kept free round the chip so that its shadow, 1.5 lower, still fits on the
    // canvas.
    const float f = static_cast<float>(side), m = f * 0.5f, r = m - 2.f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m + 1.5f, r); }, Rgba::Hex(0x000000, 0.5f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r); }, edge);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r - 2.f); }, colour);
    c.Paint([=](float x, float y) {
        const float a = std::atan2(y - m, x - m);
        // Splits the turn into six segments, each running from 0 to 1. The angle term lies between
        // -3 and 3, so adding 6.25 keeps fmod's input positive; its quarter part turns the
        // pattern, putting the first insert 15 degrees past the right-hand side.
        const float seg = std::fmod(a / (2.f * kPi) * 6.f + 6.25f, 1.f);
        const float dr = std::hypot(x - m, y - m);
        // The first term keeps the middle third of a segment, 20 of its 60 degrees; the second
        // keeps radii from 0.70r to 0.94r. Their maximum is the overlap, which is one insert.
        return std::max(std::abs(seg - 0.5f) * r * 1.2f - r * 0.2f, std::abs(dr - r * 0.82f) - r * 0.12f);
    }, Rgba::Hex(0xffffff, 0.95f));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, m, m, r * 0.6f)) - 1.2f; },
            Rgba::Hex(0xffe08a));
    // The middle stops at 0.56r, just inside the gold ring at 0.6r, so painting it last does not
    // cover the ring at the size used here.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r * 0.56f); },
            VerticalGradient(Rgba::Mix(colour, Rgba::Hex(0xffffff), 0.25f), Rgba::Mix(colour, Rgba::Hex(0x000000), 0.2f),
                             m - r * 0.56f, m + r * 0.56f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The kept chip's ring: a gold circle with a bright sweep, turned by the code.
PaintedSprite ChooseRing(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f, r = m - 4.f;
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, m, m, r)) - 3.f; }, [=](float x, float y) {
        // Maps atan2's range to 0..1, starting at the right and growing clockwise on screen. The
        // colour therefore runs from pale and opaque to darker and fainter, then jumps back at the
        // start; that jump is the sweep's bright head.
        const float a = std::fmod(std::atan2(y - m, x - m) + 2.f * kPi, 2.f * kPi) / (2.f * kPi);
        return Rgba::Mix(Rgba::Hex(0xfff6c0), Rgba::Hex(0xd08a10, 0.6f), a);
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A chip's soft selection glow.
PaintedSprite ChipGlow(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 1.f); }, [=](float x, float y) {
        const float d = std::hypot(x - m, y - m) / m;
        // Alpha falls with the square of the distance left to the edge: 0.495 halfway out and
        // almost 0 at the rim, so the circle that bounds the paint does not show.
        return Rgba::Hex(0xfff0a0, std::max(0.f, 0.9f * (1.f - d) * (1.f - d) * 2.2f));
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The luck star: a gold star with a light edge.
PaintedSprite StarSprite(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    // Taking 1.5 off y before sampling moves the shape 1.5 down; the other offset shadows work the
    // same way.
    c.Paint([=](float x, float y) { return Star(x, y - 1.5f, m, m, m - 2.f, m * 0.42f); }, Rgba::Hex(0x000000, 0.4f));
    c.Paint([=](float x, float y) { return Star(x, y, m, m, m - 3.f, m * 0.4f); },
            VerticalGradient(Rgba::Hex(0xfff6b0), Rgba::Hex(0xe08a00), 0.f, f));
    // Uses the same star sizes as the fill above, so the brown line stays just inside its edge.
    // Change both calls together.
    c.Paint([=](float x, float y) { return std::abs(Star(x, y, m, m, m - 3.f, m * 0.4f) + 1.f) - 0.8f; },
            Rgba::Hex(0x8a4a00));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A side's joker: a jester's face under a three-pointed hat in the side's
// colour, on a round medallion with a gold rim.
PaintedSprite Joker(std::string path, int side, Rgba hatTop, Rgba hatBottom, Rgba back) {
    Canvas c(side, side);
    // The radius leaves room for the shadow, which is 3 lower: its bottom is at m + 3 + r, exactly
    // the canvas height.
    const float f = static_cast<float>(side), m = f * 0.5f, r = m - 3.f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m + 3.f, r); }, Rgba::Hex(0x000000, 0.5f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r); },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0x9a6408), 0.f, f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r - 6.f); },
            VerticalGradient(Rgba::Mix(back, Rgba::Hex(0xffffff), 0.2f), Rgba::Mix(back, Rgba::Hex(0x000000), 0.45f), 0.f, f));
    // The hat: three lobes rising from the brow, each with a bell at its tip.
    const float brow = m + f * 0.02f;
    // These points steer both the horns of the hat and the bells, so moving one moves the two
    // together. Each must stay above the brow, or a horn loses its length.
    const float tips[3][2] = {{m - f * 0.3f, m - f * 0.22f}, {m, m - f * 0.34f}, {m + f * 0.3f, m - f * 0.22f}};
    auto hat = [=](float x, float y) {
        float d = 1e9f;
        for (const auto& t : tips) {
            // A curved horn: the region between the brow line and the tip.
            const float vx = t[0] - m, vy = t[1] - brow;
            // Cannot be zero, since each tip lies well above the brow; the next line divides by
            // its square.
            const float len = std::hypot(vx, vy);
            // Projects the pixel onto the line from brow to tip: 0 at the brow, 1 at the tip. The
            // clamp makes pixels beyond either end measure to that end.
            const float u = std::clamp(((x - m) * vx + (y - brow) * vy) / (len * len), 0.f, 1.f);
            const float px = m + vx * u, py = brow + vy * u;
            // The horn narrows towards its tip. At a side of 150 its half width goes from 26 at
            // the brow to 2 at the tip.
            const float width = f * 0.16f * (1.f - u) + 2.f;
            d = std::min(d, std::hypot(x - px, y - py) - width);
        }
        // Cuts off the round lower ends of the horns, giving the hat a flat brim.
        return std::max(d, y - brow);
    };
    c.Paint(hat, VerticalGradient(hatTop, hatBottom, m - f * 0.34f, brow));
    for (const auto& t : tips)
        c.Paint([=](float x, float y) { return CircleDistance(x, y, t[0], t[1], f * 0.05f); },
                VerticalGradient(Rgba::Hex(0xfff6b0), Rgba::Hex(0xd08a10), t[1] - f * 0.05f, t[1] + f * 0.05f));
    // The face, its eyes and its grin.
    const float fy = brow + f * 0.14f, fr = f * 0.18f;
    // The face must come after the hat: its top is 0.18 - 0.14 = 0.04 of the side above the brow,
    // so it overlaps the brim and leaves no gap.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, fy, fr); },
            VerticalGradient(Rgba::Hex(0xfff1e0), Rgba::Hex(0xf0c8a0), fy - fr, fy + fr));
    for (float ex : {-1.f, 1.f})
        c.Paint([=](float x, float y) { return CircleDistance(x, y, m + ex * fr * 0.42f, fy - fr * 0.18f, fr * 0.12f); },
                Rgba::Hex(0x1a1020));
    // The grin is a thin ring centred slightly above the face's middle, cut so that only its lower
    // arc remains.
    c.Paint([=](float x, float y) {
        const float d = std::abs(std::hypot(x - m, y - (fy - fr * 0.15f)) - fr * 0.6f) - fr * 0.07f;
        return std::max(d, fy + fr * 0.15f - y);
    }, Rgba::Hex(0xb0203a));
    // A ruff under the chin.
    c.Paint([=](float x, float y) {
        const float d = CircleDistance(x, y, m, fy + fr * 1.35f, fr * 0.9f);
        return std::max(d, fy + fr * 0.85f - y);
    }, Rgba::Mix(hatTop, Rgba::Hex(0xffffff), 0.55f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A rate bar: a rounded bar of the side's colour with a light top, 759 wide
// as the table sizes it, nine-sliced so any width keeps its ends.
PaintedSprite RateBar(std::string path, int w, int h, Rgba top, Rgba bottom) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The corner radius is kept half a pixel below half the bar's height, so the ends are almost
    // half circles without the corners running into each other.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, fh * 0.5f - 1.f); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    // The light strip is set in by 2 pixels and stops at 42% of the height, which keeps it inside
    // the rounded ends.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - fh * 0.42f); }, Rgba::Hex(0xffffff, 0.3f));
    // The border is half the height, 12 for a bar of 24, which holds a whole rounded end. Top and
    // bottom borders meet, so no row is left to stretch: the sprite is meant to be stretched in
    // width.
    return {std::move(path), c.ToImage(), Slices(w, h, fh * 0.5f)};
}

// A plate, nine-sliced: gradient, rim and a light inner line.
PaintedSprite Plate(std::string path, int side, float radius, Rgba top, Rgba bottom, Rgba rim) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.4f) - 0.7f; }, Rgba::Hex(0xffffff, 0.18f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.8f) - 0.8f; }, rim);
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 3.f)};
}

// A crown for the richest player, a laurel cup for the top winner: small
// badges worn on the head's corner and shown in the list.
PaintedSprite Crown(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto crown = [=](float x, float y) {
        // The band at the foot of the crown, a box written as the overlap of four half planes.
        const float base = std::max({f * 0.18f - x, x - f * 0.82f, y - f * 0.78f, f * 0.6f - y});
        float spikes = 1e9f;
        for (float px : {0.22f, 0.5f, 0.78f}) {
            const float tx = f * px, ty = f * (px == 0.5f ? 0.16f : 0.26f);
            // Runs from 0 at a spike's tip to 1 at the band, so the spike widens from a point to
            // 0.16 of the side at each side of its axis.
            const float u = std::clamp((y - ty) / (f * 0.62f - ty), 0.f, 1.f);
            spikes = std::min(spikes, std::abs(x - tx) - f * 0.16f * u - 0.5f);
            spikes = std::max(spikes, ty - y);
        }
        // The spikes end at 0.62 and the band starts at 0.6, so the two overlap and join without a
        // seam.
        return std::min(base, std::max(spikes, y - f * 0.62f));
    };
    c.Paint([=](float x, float y) { return crown(x, y - 1.5f) - 1.f; }, Rgba::Hex(0x000000, 0.45f));
    c.Paint(crown, VerticalGradient(Rgba::Hex(0xfff3a0), Rgba::Hex(0xd08a10), f * 0.15f, f * 0.8f));
    // The tip positions repeat those in the crown's shape; change them in both places.
    for (float px : {0.22f, 0.5f, 0.78f}) {
        const float ty = f * (px == 0.5f ? 0.16f : 0.26f);
        c.Paint([=](float x, float y) { return CircleDistance(x, y, f * px, ty, f * 0.06f); }, Rgba::Hex(0xe53950));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Builds the whole cup as one shape from overlapping or touching parts, so the shadow and the
// gradient treat it as a single piece with no inner edges.
PaintedSprite Cup(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    auto cup = [=](float x, float y) {
        const float bowl = std::max(CircleDistance(x, y, m, f * 0.3f, f * 0.26f), f * 0.3f - y);
        const float rim = std::max(std::abs(y - f * 0.3f) - f * 0.03f, std::abs(x - m) - f * 0.28f);
        const float stem = std::max(std::abs(x - m) - f * 0.05f, std::abs(y - f * 0.66f) - f * 0.1f);
        const float foot = std::max(std::abs(x - m) - f * 0.2f, std::abs(y - f * 0.8f) - f * 0.05f);
        // Taking the absolute value of x - m mirrors one handle to both sides. Each is a ring
        // centred on the rim's end, and the second term keeps only its outer half so that it does
        // not run across the bowl.
        const float handles = std::max(std::abs(std::hypot(std::abs(x - m) - f * 0.28f, y - f * 0.38f) - f * 0.1f) - f * 0.03f,
                                       -(std::abs(x - m) - f * 0.28f));
        return std::min({bowl, rim, stem, foot, handles});
    };
    c.Paint([=](float x, float y) { return cup(x, y - 1.5f) - 1.f; }, Rgba::Hex(0x000000, 0.45f));
    c.Paint(cup, VerticalGradient(Rgba::Hex(0xfff3a0), Rgba::Hex(0xc07a08), f * 0.05f, f * 0.85f));
    c.Paint([=](float x, float y) { return Star(x, y, m, f * 0.36f, f * 0.12f, f * 0.05f); }, Rgba::Hex(0xffffff, 0.9f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The head of everybody else: three figures side by side on a round plate.
PaintedSprite Others(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 2.f); },
            VerticalGradient(Rgba::Hex(0x34506e), Rgba::Hex(0x131f2e), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, m, m, m - 3.f)) - 2.5f; },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xa8720c), 0.f, f));
    // Each row holds the centre's x, the size and how much of the light colour is mixed in. The
    // order is back to front: the smaller, darker outer figures come first and the middle one
    // covers their shoulders.
    const float people[3][3] = {{m - f * 0.2f, 0.8f, 0.7f}, {m + f * 0.2f, 0.8f, 0.7f}, {m, 1.f, 1.f}};
    for (const auto& p : people) {
        const float s = p[1], cx = p[0];
        const Rgba col = Rgba::Mix(Rgba::Hex(0x7d95ad), Rgba::Hex(0xe8f1fa), p[2]);
        c.Paint([=](float x, float y) {
            const float headD = CircleDistance(x, y, cx, m - f * 0.1f * s, f * 0.11f * s);
            const float body = std::max(CircleDistance(x, y, cx, m + f * 0.24f * s, f * 0.2f * s), m + f * 0.06f * s - y);
            // Clips each figure to a circle just inside the gold rim, which reaches in to m - 5.5,
            // so the shoulders never paint over it.
            return std::max(std::min(headD, body), CircleDistance(x, y, m, m, m - 6.f));
        }, col);
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// One half of the will-begin wipe: a dark band with a gold line on its outer
// edge (`lineOnTop` for the upper half), fading out at both ends; the two
// halves meet in the middle.
PaintedSprite Band(std::string path, int w, int h, bool lineOnTop) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.Paint([](float, float) { return -1e9f; }, [=](float x, float y) {
        // Full strength in the middle, fading to 0 over the outer 12% at each end, 76.8 pixels for
        // a width of 640.
        const float ends = std::min(1.f, std::min(x, fw - x) / (fw * 0.12f));
        // Counts from the outer edge for both halves, so the rows below serve the upper and the
        // lower band alike.
        const float edge = lineOnTop ? y : fh - y;
        // A clear row outside the line, so a stretched band does not pull the
        // line's colour round to its other edge.
        if (edge < 2.f) return Rgba::Hex(0xffd54a, 0.f);
        if (edge < 6.f) return Rgba::Hex(0xffd54a, ends);
        // The glow is strongest next to the line and gone half a band's height further in: for a
        // height of 90 it ends 51 pixels from the edge.
        const float glow = std::max(0.f, 1.f - (edge - 6.f) / (fh * 0.5f)) * 0.12f;
        const Rgba base = Rgba::Mix(Rgba::Hex(0x4a0a30), Rgba::Hex(0x0a1040), x / fw);
        return Rgba{base.r + glow, base.g + glow * 0.8f, base.b, ends};
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A word on a ribbon, in `frames` frames: the ribbon grows in and a glint
// crosses it. Used by the bet-start flash and the hand-type effects.
PaintedSprite RibbonFrame(const PaintFonts& fonts, std::string path, const std::u32string& word, int w, int h,
                          Rgba top, Rgba bottom, int frame, int frames) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Progress from 0 in the first frame to 1 in the last. The lower bound of 1 avoids dividing by
    // zero for a single frame, which then stays at 0.
    const float t = static_cast<float>(frame) / static_cast<float>(std::max(1, frames - 1));
    // Width starts at 55% and is full from t = 0.375; height starts at 70% and is full from t =
    // 0.3. With four frames, the second is at 95% width and the third is complete.
    const float grow = std::min(1.f, 0.55f + t * 1.2f);
    const float hw = fw * 0.5f * grow - 2.f, hh = fh * 0.5f * std::min(1.f, 0.7f + t) - 2.f;
    const float cx = fw * 0.5f, cy = fh * 0.5f;
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, cx - hw, cy - hh, cx + hw, cy + hh, hh * 0.6f); };
    c.Paint([=](float x, float y) { return body(x, y - 3.f); }, Rgba::Hex(0x000000, 0.45f));
    c.Paint(body, VerticalGradient(top, bottom, cy - hh, cy + hh));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.4f; }, Rgba::Hex(0xffe08a));
    // The glint's centre travels from 20 pixels left of the ribbon to 20 right of it. The travel
    // is based on the current width, so it stays matched while the ribbon grows.
    const float glint = cx - hw + (2.f * hw + 40.f) * t - 20.f;
    // Adding half of y slants the streak; the overlap with `body`, set in by 2, keeps it off the
    // gold edge.
    c.Paint([=](float x, float y) { return std::max(std::abs((x - glint) + (y - cy) * 0.5f) - 7.f, body(x, y) + 2.f); },
            Rgba::Hex(0xffffff, 0.35f));
    // Height and width limits follow the ribbon's current size, so the word grows along with it.
    Word(c, fonts.serifBold, word, cx, cy, hh * 1.15f, hw * 2.f - 24.f, Rgba::Hex(0xfff6d8), 0.6f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// One frame of the vs clash: a burst of rays behind a big gold "VS" that
// lands large and settles.
PaintedSprite VsFrame(const PaintFonts& fonts, std::string path, int side, int frame, int frames) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    const float t = static_cast<float>(frame) / static_cast<float>(std::max(1, frames - 1));
    // The rays' circle grows from half the radius to the full one by the middle of the sequence.
    const float burst = m * (0.5f + 0.5f * std::min(1.f, t * 2.f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, burst); }, [=](float x, float y) {
        // The added term turns the rays by 0.6 radians over the whole sequence; the cosine below
        // makes twelve of them.
        const float a = std::atan2(y - m, x - m) + t * 0.6f;
        const float ray = 0.5f + 0.5f * std::cos(a * 12.f);
        const float d = std::hypot(x - m, y - m) / burst;
        // Alpha reaches 0 at the burst's edge, which hides the circle's outline, and the whole
        // burst loses 35% of its strength by the last frame.
        return Rgba::Hex(0xffe08a, (0.25f + 0.45f * ray) * (1.f - d) * (1.f - t * 0.35f));
    });
    // The letters are asked for at 62% of the side and settle at 46% by two thirds of the
    // sequence: about 136 down to 101 pixels for a side of 220. Word may shrink them further to
    // fit the width.
    const float size = f * (0.62f - 0.16f * std::min(1.f, t * 1.5f));
    // This dark copy, 3 left and 3 down, serves as the shadow, so Word's own is switched off in
    // both calls. It has to be drawn before the gold one.
    Word(c, fonts.serifBold, U"VS", m - 3.f, m + 3.f, size, f * 0.9f, Rgba::Hex(0x7a1a00, 0.9f), 0.f);
    Word(c, fonts.serifBold, U"VS", m, m, size, f * 0.9f, Rgba::Hex(0xffd54a), 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The vs opening's side banner: a slanted plate of the side's colour.
PaintedSprite SideBanner(const PaintFonts& fonts, std::string path, int w, int h, Rgba top, Rgba bottom,
                         const std::u32string& word, bool leftSide) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) {
        // Zero at the bottom and largest at the top, 19.6 pixels for a height of 56. It is taken
        // off the right end of the left banner and the left end of the right one, so the slanted
        // ends mirror each other.
        const float slant = (fh - y) * 0.35f;
        const float x0 = leftSide ? 0.f : slant, x1 = leftSide ? fw - slant : fw;
        return std::max({x0 - x, x - x1, 4.f - y, y - (fh - 4.f)});
    };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    // The overlap with `body` ends the gold line along the slant instead of at the canvas edge.
    c.Paint([=](float x, float y) { return std::max(std::abs(y - 6.f) - 2.f, body(x, y)); }, Rgba::Hex(0xffe08a));
    c.Paint([=](float x, float y) { return std::max(std::abs(y - (fh - 6.f)) - 2.f, body(x, y)); }, Rgba::Hex(0xffe08a));
    Word(c, fonts.serifBold, word, leftSide ? fw * 0.32f : fw * 0.7f, fh * 0.5f, fh * 0.5f, fw * 0.3f,
         Rgba::Hex(0xffffff), 0.6f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The countdown's ring and its dark middle.
PaintedSprite Ring(std::string path, int side, float width) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    // The ring's centre line is set in by half its width plus 1, so its outer edge stays one pixel
    // inside the canvas. For a side of 96 and a width of 9 it covers radii 38 to 47.
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, m, m, m - width * 0.5f - 1.f)) - width * 0.5f; },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

PaintedSprite Disc(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m + 1.f, m - 1.f); }, Rgba::Hex(0x000000, 0.4f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 2.f); },
            VerticalGradient(Rgba::Hex(0x2a1238, 0.95f), Rgba::Hex(0x0c0414, 0.95f), 0.f, f));
    // The gold line straddles the disc's edge at m - 2 and so covers the seam between disc and
    // shadow.
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, m, m, m - 3.f)) - 1.2f; }, Rgba::Hex(0xc9a24a));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

// Only appends to `out`, so entries already there stay. The paths name the sprites for whoever
// loads them, so a changed name or number must be changed there too.
void PaintRedBlackSprites(const PaintFonts& fonts, std::vector<PaintedSprite>& out) {
    const std::string rb = "ui_atlas/redblack/";
    out.push_back(Felt(fonts, rb + "bg_felt", 1280, 720));
    out.push_back(Area(fonts, rb + "area_blue", 360, 210, Rgba::Hex(0x2f6fd8, 0.55f), Rgba::Hex(0x0e2f78, 0.7f), U"BLUE",
                       U"PAYS 1 : 1"));
    out.push_back(Area(fonts, rb + "area_red", 360, 210, Rgba::Hex(0xe0403a, 0.55f), Rgba::Hex(0x7a0e12, 0.7f), U"RED",
                       U"PAYS 1 : 1"));
    out.push_back(Area(fonts, rb + "area_luck", 250, 210, Rgba::Hex(0x9a48d0, 0.55f), Rgba::Hex(0x3e1260, 0.7f), U"LUCK",
                       U"PAIR 9+ PAYS"));
    out.push_back(Glow(rb + "area_frame", 96, 14.f));
    // Five chip values told apart by colour: grey, green, blue, purple, gold.
    const Rgba chips[5][2] = {{Rgba::Hex(0x8d99a6), Rgba::Hex(0x4a545e)},
                              {Rgba::Hex(0x2e9a4e), Rgba::Hex(0x12502a)},
                              {Rgba::Hex(0x2a6fd0), Rgba::Hex(0x0f3470)},
                              {Rgba::Hex(0x8e3ac4), Rgba::Hex(0x45145e)},
                              {Rgba::Hex(0xe0a020), Rgba::Hex(0x7a4a00)}};
    // The array index becomes the number in the path, chip_0 for grey to chip_4 for gold, so
    // reordering the colours changes which chip gets which.
    for (int i = 0; i < 5; ++i) out.push_back(Chip(rb + "chip_" + std::to_string(i), 80, chips[i][0], chips[i][1]));
    out.push_back(ChooseRing(rb + "chip_ring", 104));
    out.push_back(ChipGlow(rb + "chip_glow", 110));
    out.push_back(StarSprite(rb + "star", 64));
    out.push_back(Joker(rb + "joker_blue", 150, Rgba::Hex(0x5aa0ff), Rgba::Hex(0x1640a0), Rgba::Hex(0x1c3f8a)));
    out.push_back(Joker(rb + "joker_red", 150, Rgba::Hex(0xff6a5a), Rgba::Hex(0xa01620), Rgba::Hex(0x8a1c24)));
    out.push_back(RateBar(rb + "rate_blue", 759, 24, Rgba::Hex(0x6aa8ff), Rgba::Hex(0x1a50b8)));
    out.push_back(RateBar(rb + "rate_red", 759, 24, Rgba::Hex(0xff7a6a), Rgba::Hex(0xb81a20)));
    out.push_back(RateBar(rb + "rate_track", 759, 30, Rgba::Hex(0x000000, 0.6f), Rgba::Hex(0x000000, 0.45f)));
    out.push_back(Plate(rb + "plate", 40, 14.f, Rgba::Hex(0x2a1238, 0.92f), Rgba::Hex(0x0c0414, 0.92f), Rgba::Hex(0xc9a24a)));
    out.push_back(Plate(rb + "label_plate", 32, 12.f, Rgba::Hex(0x000000, 0.5f), Rgba::Hex(0x000000, 0.62f),
                        Rgba::Hex(0xffffff, 0.25f)));
    out.push_back(Plate(rb + "panel", 64, 20.f, Rgba::Hex(0x2c143c), Rgba::Hex(0x12061c), Rgba::Hex(0xc9a24a)));
    out.push_back(Plate(rb + "row", 40, 12.f, Rgba::Hex(0x3a1e50, 0.9f), Rgba::Hex(0x241236, 0.9f), Rgba::Hex(0x6a4a8a)));
    out.push_back(Crown(rb + "cap_rich", 48));
    out.push_back(Cup(rb + "cap_win", 48));
    out.push_back(Others(rb + "others", 96));
    out.push_back(Band(rb + "wipe_top", 640, 90, true));
    out.push_back(Band(rb + "wipe_down", 640, 90, false));
    out.push_back(Ring(rb + "time_ring", 96, 9.f));
    out.push_back(Disc(rb + "time_disc", 96));
    out.push_back(SideBanner(fonts, rb + "vs_blue", 620, 56, Rgba::Hex(0x3a7ae8), Rgba::Hex(0x0e2f78), U"BLUE", true));
    out.push_back(SideBanner(fonts, rb + "vs_red", 620, 56, Rgba::Hex(0xe8503a), Rgba::Hex(0x7a0e12), U"RED", false));
    // The last argument must equal the loop's bound; only then does the last frame reach t = 1.
    for (int k = 0; k < 6; ++k) out.push_back(VsFrame(fonts, rb + "vs_" + std::to_string(k), 220, k, 6));
    for (int k = 0; k < 6; ++k)
        out.push_back(RibbonFrame(fonts, rb + "bet_start_" + std::to_string(k), U"PLACE YOUR BETS", 520, 96,
                                  Rgba::Hex(0x2a9a4e), Rgba::Hex(0x0e4a24), k, 6));
    // The hand types, high card to set, each a ribbon that grows in.
    const std::u32string types[6] = {U"HIGH CARD", U"PAIR", U"COLOR", U"SEQUENCE", U"PURE SEQUENCE", U"SET"};
    // Runs parallel to `types`: the same index picks the word, the colour and the first number in
    // the path, so type_4_0 is the first frame of the purple PURE SEQUENCE ribbon.
    const Rgba tops[6] = {Rgba::Hex(0x5f6b73), Rgba::Hex(0x2e7dd0), Rgba::Hex(0x2e9a4e),
                          Rgba::Hex(0xd07a10), Rgba::Hex(0x9a3ad0), Rgba::Hex(0xd0302a)};
    for (int t = 0; t < 6; ++t)
        for (int k = 0; k < 4; ++k)
            out.push_back(RibbonFrame(fonts, rb + "type_" + std::to_string(t) + "_" + std::to_string(k), types[t], 240, 64,
                                      tops[t], Rgba::Mix(tops[t], Rgba::Hex(0x000000), 0.55f), k, 4));
}

}  // namespace sprites
