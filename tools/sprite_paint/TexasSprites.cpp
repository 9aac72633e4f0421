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

// The mask is placed by its top left corner in whole pixels, so the centre can be off by up to
// half a pixel. A mask 41 wide centred on 75 starts at 54.5, which lround takes to 55.
void Centre(Canvas& c, const Mask& m, float cx, float cy, Rgba colour) {
    c.PaintMask(m, static_cast<int>(std::lround(cx - static_cast<float>(m.width) * 0.5f)),
                static_cast<int>(std::lround(cy - static_cast<float>(m.height) * 0.5f)), colour);
}

// The largest rendering of `text` no wider than `maxWidth` and at most
// `inkHeight` tall, centred on (cx, cy).
void Word(Canvas& c, const GlyphFont& font, const std::u32string& text, float cx, float cy, float inkHeight,
          float maxWidth, Rgba colour, float shadow = 0.45f) {
    // Tries one size after another, a pixel smaller each time, and paints the first that fits. If
    // nothing fits by the time the size drops below 6, or `inkHeight` starts below 6, no text is
    // painted and the caller isn't told.
    for (float ink = inkHeight; ink >= 6.f; ink -= 1.f) {
        auto m = font.Render(text, ink);
        // A failed rendering ends the search at once; smaller sizes are not tried and the sprite
        // stays without its word.
        if (!m) return;
        if (static_cast<float>(m->width) > maxWidth) continue;
        // The shadow must go down before the word, or it would darken the letters.
        if (shadow > 0.f) Centre(c, *m, cx + 1.f, cy + 1.5f, Rgba::Hex(0x000000, shadow));
        Centre(c, *m, cx, cy, colour);
        return;
    }
}

// Gives all four sides the same border. The border has to be at least the corner radius plus the
// rim, so that the curved corners lie in the parts a nine-slice keeps unstretched.
engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// Distance from (x, y) to the line from a to b. `t` is the nearest point's place along the line,
// clamped so that points past an end measure to that end; subtracting a half width therefore gives
// a stroke with round ends. For (5, 3) and a line from (0, 0) to (4, 0), t is 20/16, clamped to 1,
// and the result is hypot(1, 3), about 3.16. The two ends must differ, or the division is 0 by 0.
float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
    return std::hypot(x - ax - vx * t, y - ay - vy * t);
}

// The room: a deep blue-grey lit from above, a faint pinstripe.
PaintedSprite Room(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba light = Rgba::Hex(0x1f3550), dark = Rgba::Hex(0x060b14);
    // A hugely negative distance puts the whole canvas inside the shape, so the colour function
    // alone decides each pixel.
    c.Paint([](float, float) { return -1e9f; }, [=](float x, float y) {
        // The light sits at the middle of the width and 30% down. The bottom centre is 0.7 away,
        // times 1.45 is 1.015, capped at 1 and so fully dark; a top corner reaches about 0.85 and
        // keeps some light.
        const float t = std::min(1.f, std::hypot((x - fw * 0.5f) / fw, (y - fh * 0.3f) / fh) * 1.45f);
        const Rgba col = Rgba::Mix(light, dark, t);
        // One column in twelve is lifted slightly, with a little more in blue so the stripe stays
        // in the room's hue.
        const float stripe = (static_cast<int>(x) % 12 == 0 ? 0.012f : 0.f);
        return Rgba{col.r + stripe, col.g + stripe, col.b + stripe * 1.4f, 1.f};
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The hold'em table from above: a long stadium of blue felt in a padded
// black leather rail with a gold inlay, the game's name pressed faintly into
// the cloth below the board; clear outside the rail.
PaintedSprite Table(const PaintFonts& fonts, std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float cx = fw * 0.5f, cy = fh * 0.5f;
    // A stadium: a rounded rectangle whose ends are half circles.
    const float hh = fh * 0.42f, hw = fw * 0.47f;
    // Moves the outline inwards by `inset` pixels, or outwards if it is negative. The radius
    // shrinks together with the half height, so the ends stay half circles at each inset; the
    // inset must stay below `hh`, about 302 for a height of 720.
    auto stadium = [=](float x, float y, float inset) {
        const float r = hh - inset;
        return RoundRectDistance(x, y, cx - hw + inset, cy - hh + inset, cx + hw - inset, cy + hh - inset, r);
    };
    // The shadow is 8 pixels larger than the rail and 16 lower. Dividing the distance by 8 makes
    // it change more slowly across the edge, which softens it.
    c.Paint([=](float x, float y) { return (stadium(x, y - 16.f, -8.f)) / 8.f; }, Rgba::Hex(0x000000, 0.55f));
    c.Paint([=](float x, float y) { return stadium(x, y, 0.f); }, [=](float x, float y) {
        // The leather's pads: soft bulges round the rail.
        const float a = std::atan2(y - cy, (x - cx) * hh / hw);
        // Gives 44 bulges in one turn. The angle is taken with x squeezed by hh / hw, which fits
        // the pads to the long shape, and 44 must stay a whole number so the pattern meets itself
        // where atan2 jumps from pi to -pi.
        const float pad = 0.035f * std::cos(a * 44.f);
        const Rgba base = Rgba::Mix(Rgba::Hex(0x3a3430), Rgba::Hex(0x120f0d), std::clamp((y - (cy - hh)) / (2.f * hh), 0.f, 1.f));
        return Rgba{base.r + pad, base.g + pad, base.b + pad, 1.f};
    });
    // Inside the outline at inset 3 and outside the one at inset 20, which leaves a strip 17
    // pixels wide on the leather. Its white fades from 0.14 at the top of the rail to nothing at
    // mid height, so the lower half gets no sheen.
    c.Paint([=](float x, float y) { return std::max(stadium(x, y, 3.f), -stadium(x, y, 20.f)); },
            [=](float, float y) { return Rgba::Hex(0xffffff, std::max(0.f, 0.14f * (1.f - (y - (cy - hh)) / hh))); });
    // The inlay covers insets 35.6 to 40.4. The cloth below starts at 41, so changing one of these
    // numbers without the other opens a gap or hides part of the gold.
    c.Paint([=](float x, float y) { return std::abs(stadium(x, y, 38.f)) - 2.4f; },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xa8720c), cy - hh, cy + hh));
    c.Paint([=](float x, float y) { return stadium(x, y, 41.f); }, [=](float x, float y) {
        // The brightest spot lies a little above the centre, at 0.9 of `cy`. Squaring `t` in the
        // mix keeps the middle bright for longer: halfway out, 0.5 gives only a quarter of the
        // dark colour.
        const float t = std::min(1.f, std::hypot((x - cx) / hw, (y - cy * 0.9f) / hh) * 0.95f);
        const Rgba col = Rgba::Mix(Rgba::Hex(0x2a6fb0), Rgba::Hex(0x0c2c57), t * t);
        // A one-pixel chequerboard, equally much lighter and darker, so the cloth gets a texture
        // without changing its average colour.
        const float weave = ((static_cast<int>(x) + static_cast<int>(y)) % 2 == 0 ? 0.006f : -0.006f);
        return Rgba{col.r + weave, col.g + weave, col.b + weave, 1.f};
    });
    // The betting line round the board.
    c.Paint([=](float x, float y) { return std::abs(stadium(x, y, 150.f)) - 1.3f; }, Rgba::Hex(0xd6ecff, 0.18f));
    // Has to follow the cloth, which is opaque and would cover it. The text starts 30 tall and
    // shrinks until it is at most 380 wide.
    Word(c, fonts.serifBold, U"TEXAS HOLD'EM", cx, cy + 52.f, 30.f, 380.f, Rgba::Hex(0xd6ecff, 0.14f), 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A nine-sliced rounded plate: gradient, a light inner line, a rim.
PaintedSprite Plate(std::string path, int side, float radius, Rgba top, Rgba bottom, Rgba rim, Rgba shine) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f));
    // The inner line lies 1.7 to 3.1 pixels inside the edge and the rim below covers 0 to 1.4, so
    // the two don't touch. The line's alpha falls to zero at the bottom: a shine of 0.22 is 0.11
    // at half height.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.4f) - 0.7f; },
            [=](float, float y) { return shine.WithAlpha(shine.a * (1.f - y / f)); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.7f) - 0.7f; }, rim);
    // Radius plus 3 takes in the corner and just about the inner line. For a side of 40 and a
    // radius of 14 the border is 17, leaving 6 pixels in the middle to stretch.
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 3.f)};
}

// A glossy button face, nine-sliced.
PaintedSprite Face(std::string path, Rgba top, Rgba bottom, Rgba edge) {
    const int side = 64;
    const float f = static_cast<float>(side), radius = 18.f;
    Canvas c(side, side);
    // The face ends 3 pixels above the bottom of the canvas, while the darker shape painted first
    // runs down to 0.5. The strip left showing between them is the button's thickness.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 3.f, radius); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 3.f, f - 0.5f, f - 0.5f, radius); },
            Rgba::Mix(bottom, Rgba::Hex(0x000000), 0.5f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f - 3.f));
    // The gloss is the face shrunk by 2 pixels and cut off at 45% of the height, 28.8 of 64. Its
    // alpha reaches zero at that same height, so the cut shows no hard edge; change both factors
    // together.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - f * 0.45f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.24f * (1.f - y / (f * 0.45f))); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, edge);
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 4.f)};
}

// The back of a hold'em card: navy with a gold frame and a lattice of small
// diamonds, the same turned half round, so it reads alike from either end.
PaintedSprite CardBack(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, 7.f); };
    c.Paint(body, Rgba::Hex(0xfdfaf2));
    auto inner = [=](float x, float y) { return RoundRectDistance(x, y, 5.f, 5.f, fw - 5.f, fh - 5.f, 4.f); };
    c.Paint(inner, [=](float x, float y) {
        // `u` and `v` are the two slanting directions of the lattice. Taking absolute offsets from
        // the centre mirrors the pattern both ways, which is what makes it the same after a half
        // turn.
        const float u = std::fmod(std::abs(x - fw * 0.5f) + std::abs(y - fh * 0.5f), 10.f);
        // fmod keeps the sign of its first argument, so 100 is added to keep it positive; being a
        // multiple of 10, it doesn't shift the lattice. With offsets 2 and 30, -28 becomes 72 and
        // gives 2, no line, where fmod(-28, 10) would give -8 and count as one. This holds for
        // cards less than 200 tall.
        const float v = std::fmod(std::abs(x - fw * 0.5f) - std::abs(y - fh * 0.5f) + 100.f, 10.f);
        const bool line = u < 1.2f || v < 1.2f;
        return line ? Rgba::Hex(0x3d6fc4) : Rgba::Hex(0x13306b);
    });
    c.Paint([=](float x, float y) { return std::abs(inner(x, y) + 2.f) - 1.f; }, Rgba::Hex(0xe0b040));
    // A medallion in the middle: a gold diamond on a dark disc.
    const float mx = fw * 0.5f, my = fh * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, mx, my, fw * 0.2f); }, Rgba::Hex(0x0b1c40));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, mx, my, fw * 0.2f)) - 1.f; },
            Rgba::Hex(0xe0b040));
    // The sum of the two ratios is 1 on the diamond's outline and has no unit, so it is scaled by
    // fw * 0.1 to come near pixels. At a width of 80 the diamond reaches 8.8 sideways and 12 up
    // and down, and one pixel past its side point gives about 0.9.
    c.Paint([=](float x, float y) { return (std::abs(x - mx) / (fw * 0.11f) + std::abs(y - my) / (fw * 0.15f) - 1.f) * fw * 0.1f; },
            VerticalGradient(Rgba::Hex(0xfff0a0), Rgba::Hex(0xc98a10), my - fw * 0.15f, my + fw * 0.15f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, Rgba::Hex(0x8a8270));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The light round a card that belongs to the shown hand: a gold frame
// glowing outwards, open in the middle.
PaintedSprite CardLight(std::string path, int w, int h, float pad) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The frame's outline lies `pad` inside the canvas. With the sizes used below, 104 by 136 and
    // a pad of 12, that is 80 by 112, the size of the card back, so the card's size, this canvas
    // and the pad have to change together.
    auto edge = [=](float x, float y) { return RoundRectDistance(x, y, pad, pad, fw - pad, fh - pad, 8.f); };
    c.Paint([=](float x, float y) { return std::abs(edge(x, y)) - pad; }, [=](float x, float y) {
        const float d = edge(x, y);
        // The glow dies within 3 pixels inwards, to leave the card readable, and over `pad` pixels
        // outwards. It is squared for a softer tail: 6 pixels out with a pad of 12, `a` is 0.5 and
        // the alpha 0.85 * 0.25, about 0.21.
        const float a = d < 0.f ? std::max(0.f, 1.f + d / 3.f) : std::max(0.f, 1.f - d / pad);
        return Rgba::Hex(0xffd54a, 0.85f * a * a);
    });
    c.Paint([=](float x, float y) { return std::abs(edge(x, y) + 0.5f) - 1.4f; }, Rgba::Hex(0xfff3b0));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// An empty place on the board: a faint rounded outline.
PaintedSprite Slot(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, fw - 1.f, fh - 1.f, 7.f); };
    c.Paint(body, Rgba::Hex(0x000000, 0.14f));
    // The outline stays within the slot's edge, from 0.1 to 1.9 pixels inside it.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.f) - 0.9f; }, Rgba::Hex(0xd6ecff, 0.35f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A poker chip from above: a coloured ring with white inserts and a plain
// middle.
PaintedSprite Chip(std::string path, int side, Rgba colour) {
    Canvas c(side, side);
    // The radius leaves a pixel free at the edge, so the shadow, 0.8 lower, still fits the canvas.
    const float f = static_cast<float>(side), m = f * 0.5f, r = m - 1.f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m + 0.8f, r); }, Rgba::Hex(0x000000, 0.45f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r - 0.5f); }, colour);
    c.Paint([=](float x, float y) {
        const float a = std::atan2(y - m, x - m);
        // Turns the angle into a place within one of six equal sectors, from 0 to 1. atan2 gives
        // -3 to 3 after scaling, so adding 6 keeps fmod's input positive, and the extra 0.25 turns
        // the pattern by a quarter of a sector.
        const float seg = std::fmod(a / (2.f * kPi) * 6.f + 6.25f, 1.f);
        const float dr = std::hypot(x - m, y - m);
        // An insert is where the sector test and the ring test both hold. It takes 0.183 of a
        // sector on each side of the middle, about 22 of 60 degrees, and runs from 0.62 to 0.94 of
        // the radius, clear of the thin ring at 0.55.
        return std::max(std::abs(seg - 0.5f) * r * 1.2f - r * 0.22f, std::abs(dr - r * 0.78f) - r * 0.16f);
    }, Rgba::Hex(0xffffff, 0.95f));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, m, m, r * 0.55f)) - 0.8f; },
            Rgba::Hex(0xffffff, 0.7f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r * 0.5f); },
            Rgba::Mix(colour, Rgba::Hex(0xffffff), 0.15f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// One frame of the pot: a pile of chips, larger for a bigger pot (`size` 1 to
// 3), with a glint that travels over it across the frames.
PaintedSprite PotFrame(std::string path, int size, int frame, int frames) {
    const int w = 120, h = 84;
    Canvas c(w, h);
    const Rgba colours[] = {Rgba::Hex(0xd32f2f), Rgba::Hex(0x1e88e5), Rgba::Hex(0x2e7d32), Rgba::Hex(0x212121),
                            Rgba::Hex(0x8e24aa)};
    // Stacks (x of centre, chips high) for each size.
    struct Stack {
        float x;
        int high;
    };
    std::vector<Stack> stacks;
    // A size outside 1 to 3 leaves the list empty, and the frame then shows just the ground shadow
    // and the glint.
    if (size == 1) stacks = {{60.f, 4}};
    if (size == 2) stacks = {{42.f, 5}, {78.f, 4}};
    if (size == 3) stacks = {{26.f, 5}, {60.f, 7}, {94.f, 6}};
    const float rx = 19.f, ry = 7.f, step = 6.f, base = 74.f;
    // Exact on the outline but only approximate elsewhere, since the scaled distance is multiplied
    // by the smaller radius. One pixel past the side of a 19 by 7 ellipse gives about 0.37, so
    // flat ends look softer than the top and bottom.
    auto ellipse = [](float x, float y, float cx, float cy, float ex, float ey) {
        return (std::hypot((x - cx) / ex, (y - cy) / ey) - 1.f) * std::min(ex, ey);
    };
    c.Paint([=](float x, float y) { return ellipse(x, y, 60.f, base + 4.f, 56.f, 8.f) / 3.f; },
            Rgba::Hex(0x000000, 0.35f));
    int k = 0;
    for (const Stack& s : stacks) {
        // Chips are painted from the bottom up so that each covers the top of the one below. `k`
        // runs on across the stacks, which varies their colours.
        for (int i = 0; i < s.high; ++i, ++k) {
            const float cy = base - step * static_cast<float>(i);
            // Steps of 3 through 5 colours visit all five before repeating, so touching chips in a
            // stack differ. The single stack of size 1 takes entries 4, 2, 0 and 3.
            const Rgba col = colours[(k * 3 + s.high) % 5];
            // The chip's side, then its top with the white edge marks.
            c.Paint([=](float x, float y) {
                // The side is the lower ellipse joined with the slab between `cy - step` and `cy`,
                // cut to the chip's width. The top ellipse painted later closes it.
                return std::max(std::abs(x - s.x) - rx, std::min(ellipse(x, y, s.x, cy, rx, ry),
                                                               std::max(y - cy, cy - step - y)) * 1.f);
            }, Rgba::Mix(col, Rgba::Hex(0x000000), 0.3f));
            c.Paint([=](float x, float y) { return ellipse(x, y, s.x, cy, rx, ry); }, Rgba::Mix(col, Rgba::Hex(0x000000), 0.3f));
            c.Paint([=](float x, float y) { return ellipse(x, y, s.x, cy - step, rx, ry); }, col);
            c.Paint([=](float x, float y) {
                const float a = std::atan2((y - cy + step) / ry, (x - s.x) / rx);
                // Eight marks, using the same wrap as in Chip. The angle is measured after
                // dividing by the two radii, so the marks crowd towards the sides as they would on
                // a disc seen at a slant.
                const float seg = std::fmod(a / (2.f * kPi) * 8.f + 8.25f, 1.f);
                return std::max(std::abs(seg - 0.5f) * 12.f - 2.2f,
                                std::abs(ellipse(x, y, s.x, cy - step, rx - 2.5f, ry - 1.2f)) - 1.1f);
            }, Rgba::Hex(0xffffff, 0.9f));
        }
    }
    // The glint: a four-pointed star moving from left to right and pulsing.
    const float t = static_cast<float>(frame) / static_cast<float>(std::max(1, frames - 1));
    // `t` runs from 0 on the first frame to 1 on the last; the max(1, ...) above avoids dividing
    // by zero for a single frame. On frame 2 of 6, t is 0.4, which puts the star at about (52,
    // 30.5) with a reach of 8.7, against a reach of 3 at both ends of its path.
    const float gx = 20.f + 80.f * t, gy = 40.f - 10.f * std::sin(t * kPi);
    const float gr = 3.f + 6.f * std::sin(t * kPi);
    c.Paint([=](float x, float y) {
        const float dx = std::abs(x - gx), dy = std::abs(y - gy);
        // The points reach `gr` along the axes but only gr / 4 in x and y on the diagonals, which
        // pinches the shape into a star.
        return std::min(dx * 3.f + dy, dy * 3.f + dx) - gr;
    }, Rgba::Hex(0xfff8e1, 0.95f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// One frame of the all-in flame: tongues of fire that lick upwards, their
// heights moving from frame to frame.
PaintedSprite Flame(std::string path, int frame, int frames) {
    const int w = 96, h = 120;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Divides by `frames`, not `frames - 1`, so the starting phase isn't painted twice: six frames
    // step by 60 degrees and end at 300. `frames` must not be 0.
    const float phase = 2.f * kPi * static_cast<float>(frame) / static_cast<float>(frames);
    auto tongue = [=](float x, float y, float cx, float top, float width) {
        // A drop shape: round at the bottom, pointed at the top.
        const float bottom = fh - 14.f;
        // Height within the tongue, 0 at the root and 1 at the tip. `top` has to stay above
        // `bottom`, which is 106 here; the lowest tip among the licks comes down to 74.
        const float t = std::clamp((bottom - y) / (bottom - top), 0.f, 1.f);
        // Half the tongue's breadth: the full `width` at the root, about 0.55 of it halfway up,
        // and nothing at the tip.
        const float half = width * std::sqrt(std::max(0.f, 1.f - t)) * (0.55f + 0.45f * (1.f - t));
        // Multiplying by `t` holds the root still while the tip swings by up to 4 pixels.
        const float sway = 4.f * std::sin(phase + y * 0.06f) * t;
        const float dx = std::abs(x - cx - sway) - half;
        return std::max(dx, std::max(top - y, y - bottom - width * 0.2f));
    };
    struct Lick {
        float cx, top, width, speed;
    };
    const Lick licks[] = {{fw * 0.5f, 14.f, 26.f, 1.f}, {fw * 0.3f, 40.f, 16.f, 1.7f}, {fw * 0.7f, 36.f, 17.f, 1.3f},
                          {fw * 0.18f, 66.f, 10.f, 2.2f}, {fw * 0.82f, 62.f, 10.f, 2.6f}};
    auto outer = [=](float x, float y) {
        float d = 1e9f;
        // The smallest distance joins the tongues into one fire. Each tip moves up and down by 8
        // pixels, and adding `cx` to the angle keeps the tongues from rising together.
        for (const Lick& l : licks)
            d = std::min(d, tongue(x, y, l.cx, l.top + 8.f * std::sin(phase * l.speed + l.cx), l.width));
        return d;
    };
    // The same outline is used four times, grown by 3 for the glow and then shrunk by 7 and 14 for
    // the hotter layers. The outermost tongues are at most 10 deep, so they never get the pale
    // core.
    c.Paint([=](float x, float y) { return outer(x, y) - 3.f; }, Rgba::Hex(0xff3d00, 0.35f));
    c.Paint(outer, VerticalGradient(Rgba::Hex(0xff6d00), Rgba::Hex(0xd50000), 10.f, fh - 10.f));
    c.Paint([=](float x, float y) { return outer(x, y) + 7.f; }, VerticalGradient(Rgba::Hex(0xffd54a), Rgba::Hex(0xff9100), 30.f, fh));
    c.Paint([=](float x, float y) { return outer(x, y) + 14.f; }, Rgba::Hex(0xfff8e1, 0.9f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The winner's effect round a head: a gold glow with rays.
PaintedSprite WinRays(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 0.5f); }, [=](float x, float y) {
        const float dx = x - m, dy = y - m;
        const float r = std::hypot(dx, dy) / m;
        // Twelve rays; a whole number is needed for the pattern to close at the seam of atan2.
        const float ray = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12.f);
        const float glow = std::max(0.f, 1.f - r);
        // A soft glow plus rays, where min(1, r * 2) holds the rays back near the centre, at which
        // they would crowd together. Halfway out the alpha is 0.6 on a ray and 0.3 between two.
        // Both parts reach zero at the rim, so the disc's edge isn't seen.
        return Rgba::Hex(0xffd54a, std::min(1.f, glow * glow * 0.9f + glow * (0.15f + 0.6f * ray * ray) * std::min(1.f, r * 2.f)));
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A ribbon with a word on it: the winner's banner.
PaintedSprite Ribbon(const PaintFonts& fonts, std::string path, const std::u32string& word, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto band = [=](float x, float y) {
        // Pulls the ends in as y leaves the middle, which makes them pointed: at a height of 44
        // the left end is at x = 4 in the middle and about 13 at the top and bottom.
        const float notch = std::abs(y - fh * 0.5f) * 0.5f;
        return std::max(std::max(4.f + notch - x, x - (fw - 4.f - notch)), std::abs(y - fh * 0.5f) - fh * 0.42f);
    };
    c.Paint([=](float x, float y) { return band(x, y - 2.f); }, Rgba::Hex(0x000000, 0.4f));
    c.Paint(band, VerticalGradient(Rgba::Hex(0xffe082), Rgba::Hex(0xc77800), 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(band(x, y) + 3.f) - 0.8f; }, Rgba::Hex(0xfff8e1, 0.8f));
    // Keeping 40 pixels of the width free holds the word clear of the slanted ends.
    Word(c, fonts.serifBold, word, fw * 0.5f, fh * 0.5f, fh * 0.52f, fw - 40.f, Rgba::Hex(0x5a2d00), 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A round badge with a letter: the dealer's "D".
PaintedSprite LetterBadge(const PaintFonts& fonts, std::string path, int side, char32_t letter, Rgba top, Rgba bottom,
                          Rgba ink) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre + 1.f, centre - 0.5f); },
            Rgba::Hex(0x000000, 0.4f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 1.5f); },
            VerticalGradient(top, bottom, 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, centre, centre, centre - 3.5f)) - 0.8f; },
            ink.WithAlpha(0.6f));
    // The letter is tried first at half the side's height, 18 for a side of 36, and may be at most
    // 0.7 of the side wide.
    Word(c, fonts.sansBold, std::u32string(1, letter), centre, centre, f * 0.5f, f * 0.7f, ink, 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A ring, for the head's frame or the turn timer (the timer drawn white, to
// be tinted).
PaintedSprite Ring(std::string path, int side, float width, Rgba outer, Rgba inner) {
    Canvas c(side, side);
    // Chosen so the ring's outer edge ends half a pixel inside the canvas: a side of 104 and a
    // width of 6 give a radius of 48.5, covering 45.5 to 51.5. `outer` and `inner` are used as the
    // top and bottom colours of a vertical gradient, not as colours across the ring.
    const float f = static_cast<float>(side), centre = f * 0.5f, r = centre - 0.5f - width * 0.5f;
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, centre, centre, r)) - width * 0.5f; },
            VerticalGradient(outer, inner, 0.f, f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// An eye, open or shut, for the odds button.
PaintedSprite Eye(std::string path, int side, bool open) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    const float lid = f * 0.46f, off = f * 0.3f;
    auto almond = [=](float x, float y) {
        // The overlap of two circles, one centred above and one below, makes the eye's shape. At a
        // side of 40 it reaches 6.4 up and down and about 14 sideways.
        return std::max(CircleDistance(x, y, m, m - off, lid), CircleDistance(x, y, m, m + off, lid));
    };
    if (open) {
        c.Paint(almond, Rgba::Hex(0xffffff));
        c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, f * 0.17f); }, Rgba::Hex(0x1565c0));
        c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, f * 0.08f); }, Rgba::Hex(0x0b1c40));
        c.Paint([=](float x, float y) { return CircleDistance(x, y, m - f * 0.06f, m - f * 0.06f, f * 0.035f); },
                Rgba::Hex(0xffffff));
        // Goes last because the iris, 6.8 in radius at this size, pokes slightly past the lids,
        // and this line covers the overrun.
        c.Paint([=](float x, float y) { return std::abs(almond(x, y)) - 1.2f; }, Rgba::Hex(0x0b1c40));
    } else {
        // The lower lid's curve with lashes.
        c.Paint([=](float x, float y) {
            // The circle is centred above the eye, so its bottom arc is the lower lid; the second
            // term drops whatever lies more than a pixel above the middle.
            return std::max(std::abs(CircleDistance(x, y, m, m - off, lid)) - 1.8f, m - y - 1.f);
        }, Rgba::Hex(0xffffff));
        for (float a : {-0.5f, 0.f, 0.5f}) {
            // The lash starts on the lid's circle at angle `a` from straight down. The outer two
            // also lean outwards by about 2.9 pixels over their 6 pixel drop.
            const float px = m + std::sin(a) * lid, py = m - off + std::cos(a) * lid;
            c.Paint([=](float x, float y) { return Segment(x, y, px, py, px + std::sin(a) * 6.f, py + 6.f) - 1.4f; },
                    Rgba::Hex(0xffffff));
        }
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A plus or a minus on a round button.
PaintedSprite Sign(std::string path, int side, bool plus) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m + 1.f, m - 1.f); }, Rgba::Hex(0x000000, 0.4f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 1.5f); },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xb07a12), 0.f, f));
    const float arm = f * 0.26f, w = f * 0.07f;
    c.Paint([=](float x, float y) {
        const float bar = Segment(x, y, m - arm, m, m + arm, m);
        // The minus is the level bar alone; the plus joins an upright one to it. `w` is half the
        // bar's thickness.
        return (plus ? std::min(bar, Segment(x, y, m, m - arm, m, m + arm)) : bar) - w;
    }, Rgba::Hex(0x4a2800));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The pre-selection's box, and its tick.
PaintedSprite Box(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, f - 1.f, f - 1.f, 5.f); };
    c.Paint(body, Rgba::Hex(0x0b1c40, 0.85f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.8f) - 0.9f; }, Rgba::Hex(0xd6ecff, 0.9f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// All points are fractions of the side, and it is painted at the box's size below, so the tick
// lines up when laid over it. The two strokes share their lower point, which gives a closed,
// rounded corner.
PaintedSprite Tick(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    c.Paint([=](float x, float y) {
        return std::min(Segment(x, y, f * 0.2f, f * 0.52f, f * 0.42f, f * 0.74f),
                        Segment(x, y, f * 0.42f, f * 0.74f, f * 0.84f, f * 0.22f)) - f * 0.08f;
    }, Rgba::Hex(0x7cf29a));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The slider's knob: a gold chip with a dark middle.
PaintedSprite Knob(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    // A pixel larger than the gold face and 1.5 lower, so it is hidden at the top and shows below.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m + 1.5f, m - 1.f); }, Rgba::Hex(0x000000, 0.45f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 2.f); },
            VerticalGradient(Rgba::Hex(0xfff0a0), Rgba::Hex(0xc98a10), 0.f, f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m * 0.42f); }, Rgba::Hex(0x4a2800));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A small card for a rank shown on the hand-type ribbon.
PaintedSprite RankCard(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, 5.f); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 2.f, fw - 0.5f, fh - 0.5f, 5.f); },
            Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 2.f, 5.f); },
            VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xece6d6), 0.f, fh));
    // Follows the full outline, so it takes in both the paper, which stops 2 pixels above the
    // bottom, and the shadow showing beneath.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, Rgba::Hex(0x9a8f78));
    return {std::move(path), c.ToImage(), Slices(w, h, 8.f)};
}

// The pot's and the hand-type ribbon's band: dark, fading to clear at both
// ends, a gold line above and below.
PaintedSprite Band(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.Paint([](float, float) { return -1e9f; }, [=](float x, float y) {
        // Rises from 0 at either end to 1 a quarter of the way in. At a width of 256 that is 64
        // pixels, so x = 32 gives half strength; the gold lines fade with it.
        const float ends = std::min(1.f, std::min(x, fw - x) / (fw * 0.25f));
        const bool line = y < 2.5f || y > fh - 2.5f;
        if (line) return Rgba::Hex(0xffd54a, 0.9f * ends);
        return Rgba::Hex(0x06101f, 0.82f * ends);
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

// Adds to `out` without clearing it, in a fixed order. The fonts are needed for the table, the
// dealer's mark and the ribbon.
void PaintTexasSprites(const PaintFonts& fonts, std::vector<PaintedSprite>& out) {
    const std::string tx = "ui_atlas/texas/";
    out.push_back(Room(tx + "bg_room", 640, 360));
    out.push_back(Table(fonts, tx + "bg_table", 1280, 720));
    out.push_back(CardBack(tx + "card_back", 80, 112));
    out.push_back(CardLight(tx + "card_light", 104, 136, 12.f));
    out.push_back(Slot(tx + "card_slot", 84, 116));

    const Rgba shine = Rgba::Hex(0xffffff, 0.22f);
    out.push_back(Plate(tx + "seat_plate", 40, 14.f, Rgba::Hex(0x0e1a2e, 0.92f), Rgba::Hex(0x050a14, 0.92f),
                        Rgba::Hex(0xc9a24a), shine));
    out.push_back(Plate(tx + "bet_plate", 32, 13.f, Rgba::Hex(0x000000, 0.55f), Rgba::Hex(0x000000, 0.65f),
                        Rgba::Hex(0x8fb4e0, 0.6f), Rgba::Hex(0xffffff, 0.1f)));
    out.push_back(Plate(tx + "panel", 48, 16.f, Rgba::Hex(0x12233f), Rgba::Hex(0x070f1f),
                        Rgba::Hex(0xc9a24a), shine));
    out.push_back(Plate(tx + "mark_plate", 32, 12.f, Rgba::Hex(0x5f6b73, 0.95f), Rgba::Hex(0x39424a, 0.95f),
                        Rgba::Hex(0xcfd8dc), shine));
    out.push_back(Plate(tx + "type_plate", 40, 16.f, Rgba::Hex(0x4a148c, 0.92f), Rgba::Hex(0x26074d, 0.92f),
                        Rgba::Hex(0xffd54a), shine));
    out.push_back(Band(tx + "band", 256, 64));
    out.push_back(RankCard(tx + "rank_card", 40, 52));

    out.push_back(Face(tx + "btn_fold", Rgba::Hex(0xef5350), Rgba::Hex(0xa31515), Rgba::Hex(0x5c0a0a)));
    out.push_back(Face(tx + "btn_check", Rgba::Hex(0x42a5f5), Rgba::Hex(0x1259a8), Rgba::Hex(0x0a2f5c)));
    out.push_back(Face(tx + "btn_call", Rgba::Hex(0x66bb6a), Rgba::Hex(0x237a2a), Rgba::Hex(0x0f3d12)));
    out.push_back(Face(tx + "btn_raise", Rgba::Hex(0xffb74d), Rgba::Hex(0xd46a00), Rgba::Hex(0x6b3300)));
    out.push_back(Face(tx + "btn_allin", Rgba::Hex(0xba68c8), Rgba::Hex(0x6a1b9a), Rgba::Hex(0x36094f)));
    out.push_back(Face(tx + "btn_plain", Rgba::Hex(0x3c5a80), Rgba::Hex(0x1b2d47), Rgba::Hex(0x0a1424)));

    out.push_back(Ring(tx + "head_frame", 104, 6.f, Rgba::Hex(0xffe08a), Rgba::Hex(0xa8720c)));
    out.push_back(Ring(tx + "time_ring", 112, 8.f, Rgba::Hex(0xffffff), Rgba::Hex(0xffffff)));
    out.push_back(LetterBadge(fonts, tx + "dealer_mark", 36, U'D', Rgba::Hex(0xffffff), Rgba::Hex(0xcfd8dc),
                              Rgba::Hex(0x1a2a44)));
    out.push_back(Chip(tx + "chip", 28, Rgba::Hex(0xd32f2f)));
    out.push_back(Chip(tx + "chip_gold", 28, Rgba::Hex(0xe0a020)));
    out.push_back(Eye(tx + "eye_open", 40, true));
    out.push_back(Eye(tx + "eye_shut", 40, false));
    out.push_back(Sign(tx + "btn_plus", 44, true));
    out.push_back(Sign(tx + "btn_minus", 44, false));
    out.push_back(Box(tx + "check_box", 30));
    out.push_back(Tick(tx + "check_tick", 30));
    out.push_back(Knob(tx + "slider_knob", 44));
    out.push_back(WinRays(tx + "win_rays", 200));
    out.push_back(Ribbon(fonts, tx + "win_ribbon", U"WIN", 150, 44));
    // The count passed on must match the loop's bound, since Flame spreads its motion over it; the
    // same goes for PotFrame below, which gives 18 images from pot_1_0 to pot_3_5.
    for (int k = 0; k < 6; ++k) out.push_back(Flame(tx + "flame_" + std::to_string(k), k, 6));
    for (int size = 1; size <= 3; ++size)
        for (int k = 0; k < 6; ++k)
            out.push_back(PotFrame(tx + "pot_" + std::to_string(size) + "_" + std::to_string(k), size, k, 6));
}

}  // namespace sprites
