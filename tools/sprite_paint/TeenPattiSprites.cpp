/*
 * Paints the Teen Patti table's artwork in code and appends it, sprite by sprite, to a list the
 * caller owns. Each sprite builder makes a Canvas, lays shapes on it from back to front, and
 * returns the path, the image and, where the sprite is to be stretched, its slice borders. A shape
 * is a function giving a signed distance, negative inside; its colour is either flat or computed
 * per pixel. Shapes are combined by arithmetic: max intersects, min joins, and abs(d) - w keeps a
 * line reaching w to either side of an edge. Paint order matters, since later layers cover earlier
 * ones.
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

void Centre(Canvas& c, const Mask& m, float cx, float cy, Rgba colour) {
    // Masks land on whole pixels, so the centre may be off by half a pixel: a mask 41 wide centred
    // on 64 starts at 43.5, which lround takes to 44.
    c.PaintMask(m, static_cast<int>(std::lround(cx - static_cast<float>(m.width) * 0.5f)),
                static_cast<int>(std::lround(cy - static_cast<float>(m.height) * 0.5f)), colour);
}

// The largest rendering of `text` no wider than `maxWidth` and at most
// `inkHeight` tall, centred on (cx, cy).
void Word(Canvas& c, const GlyphFont& font, const std::u32string& text, float cx, float cy, float inkHeight,
          float maxWidth, Rgba colour, float shadow = 0.45f) {
    // Tries the full height first and shrinks a pixel at a time until the text fits. Nothing is
    // drawn if it is still too wide at the last size not below 6, or if inkHeight itself starts
    // below 6.
    for (float ink = inkHeight; ink >= 6.f; ink -= 1.f) {
        auto m = font.Render(text, ink);
        // A failed rendering ends the search at once; smaller sizes are not tried.
        if (!m) return;
        if (static_cast<float>(m->width) > maxWidth) continue;
        // The shadow goes down before the letters so that they cover it. Centre rounds each
        // position, so the drop of 1.5 becomes one or two whole pixels.
        if (shadow > 0.f) Centre(c, *m, cx + 1.f, cy + 1.5f, Rgba::Hex(0x000000, shadow));
        Centre(c, *m, cx, cy, colour);
        return;
    }
}

engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// Distance to an ellipse's edge, roughly in pixels (negative inside).
float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry) {
    // k is 0 at the centre and 1 on the edge, whatever the proportions. Both radii must be above
    // zero, which matters when a caller shrinks them for an inner line.
    const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    // Scaling by the shorter radius makes the result true along the short axis but too small along
    // the long one. With radii 600 and 300, a point 60 pixels beyond the long end has k = 1.1 and
    // gets 30, so lines drawn from this distance come out wider at the long ends.
    return (k - 1.f) * std::min(rx, ry);
}

// The room round the table: a deep maroon lit from above, darker to the
// edges, with a faint damask of diamonds. Stretched to any screen's width.
PaintedSprite Room(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba light = Rgba::Hex(0x5a1a2a), dark = Rgba::Hex(0x14050b);
    // A constant, hugely negative distance puts every pixel inside the shape, so the colour
    // function fills the whole canvas.
    c.Paint([](float, float) { return -1e9f; }, [=](float x, float y) {
        // Distances are taken as fractions of the width and height, so the light keeps its place
        // at any size. It is brightest 35% of the way down and fully dark from two thirds of a
        // unit out: the middle of the bottom edge gets 0.65 * 1.5 = 0.975, while the bottom
        // corners are clamped to 1.
        const float t = std::min(1.f, std::hypot((x - fw * 0.5f) / fw, (y - fh * 0.35f) / fh) * 1.5f);
        Rgba col = Rgba::Mix(light, dark, t);
        // u and v run along the two diagonals, which turns the grid of the sine product by 45
        // degrees. The product passes 0.55 only near its peaks, leaving separate patches that
        // repeat about every 45 pixels across and down (pi / 0.07).
        const float u = (x + y) * 0.07f, v = (x - y) * 0.07f;
        const float damask = (std::sin(u) * std::sin(v) > 0.55f ? 0.018f : 0.f);
        const float weave = ((static_cast<int>(x) + static_cast<int>(y)) % 2 == 0 ? 0.005f : -0.005f);
        return Rgba{col.r + damask + weave, col.g + damask * 0.5f + weave, col.b + damask * 0.6f + weave, 1.f};
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The table seen from above at the reference screen: a wide oval of green
// felt in a wooden rail with a gold inlay, the game's name pressed faintly
// into the cloth; clear outside the rail.
PaintedSprite Table(const PaintFonts& fonts, std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float cx = fw * 0.5f, cy = fh * 0.5f;
    // At 1280 by 720 the rail's radii are about 602 and 310, leaving some 38 pixels at the sides
    // and 50 above and below. The shadow needs part of that room: it reaches 20 pixels below the
    // rail.
    const float rx = fw * 0.47f, ry = fh * 0.43f;
    auto rail = [=](float x, float y) { return EllipseDistance(x, y, cx, cy, rx, ry); };
    // The gloss, the inlay and the cloth all measure from this edge, so changing 34 or 30 moves
    // them together. The inlay is centred 5 outside it and reaches 2.2 either way, covering
    // distances 2.8 to 7.2, clear of the cloth.
    auto felt = [=](float x, float y) { return EllipseDistance(x, y, cx, cy, rx - 34.f, ry - 30.f); };
    // The table's shadow on the floor.
    c.Paint([=](float x, float y) { return EllipseDistance(x, y, cx, cy + 14.f, rx + 6.f, ry + 6.f) / 6.f; },
            Rgba::Hex(0x000000, 0.5f));
    c.Paint(rail, [=](float x, float y) {
        // Wood grain running round the rail.
        const float a = std::atan2((y - cy) / ry, (x - cx) / rx);
        // The inner sine shifts the streaks by up to 3 radians so they are not evenly spaced. Both
        // multipliers of the angle must stay whole numbers, or the grain would show a seam at the
        // left end, where atan2 jumps from pi to -pi.
        const float grain = 0.04f * std::sin(a * 90.f + std::sin(a * 7.f) * 3.f);
        const Rgba base = Rgba::Mix(Rgba::Hex(0x7a3e1c), Rgba::Hex(0x3e1c0a), std::clamp((y - (cy - ry)) / (2.f * ry), 0.f, 1.f));
        return Rgba{base.r + grain, base.g + grain * 0.6f, base.b + grain * 0.3f, 1.f};
    });
    // A gloss on the rail's upper side.
    c.Paint([=](float x, float y) { return std::max(rail(x, y) + 4.f, -felt(x, y) - 10.f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, std::max(0.f, 0.16f * (1.f - (y - (cy - ry)) / ry))); });
    // The gold inlay between rail and cloth.
    c.Paint([=](float x, float y) { return std::abs(felt(x, y) - 5.f) - 2.2f; },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xb07a12), cy - ry, cy + ry));
    // Has to come after the gloss, which runs 10 units into the cloth's area and is covered here.
    c.Paint(felt, [=](float x, float y) {
        const float t = std::min(1.f, std::hypot((x - cx) / rx, (y - cy * 0.92f) / ry));
        // Squaring t keeps the middle of the cloth light for longer: halfway out, at t = 0.5, only
        // a quarter of the dark green is mixed in.
        const Rgba col = Rgba::Mix(Rgba::Hex(0x1e8a56), Rgba::Hex(0x0a3f26), t * t);
        const float weave = ((static_cast<int>(x) + static_cast<int>(y)) % 2 == 0 ? 0.006f : -0.006f);
        return Rgba{col.r + weave, col.g + weave, col.b + weave, 1.f};
    });
    // A thin line inside the cloth where the cards are laid.
    c.Paint([=](float x, float y) { return std::abs(EllipseDistance(x, y, cx, cy, rx - 120.f, ry - 96.f)) - 1.2f; },
            Rgba::Hex(0xd9f2c4, 0.16f));
    // Shadow 0 skips the dark copy, which would make the faint lettering look raised instead of
    // pressed in.
    Word(c, fonts.serifBold, U"TEEN PATTI", cx, cy + 62.f, 44.f, 420.f, Rgba::Hex(0xd9f2c4, 0.13f), 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A nine-sliced rounded plate: gradient, a light inner line, a rim.
PaintedSprite Plate(std::string path, int side, float radius, Rgba top, Rgba bottom, Rgba rim, Rgba shine) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // The half-pixel inset keeps the outline just within the canvas; the rim and inner line below
    // are offsets from this same distance.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f));
    // Covers the distances from -3.1 to -1.7, while the rim covers -1.4 to 0, so a sliver of the
    // plate's own colour stays between them. The line's alpha falls steadily from the full shine
    // at the top to nothing at the bottom.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.4f) - 0.7f; },
            [=](float, float y) { return shine.WithAlpha(shine.a * (1.f - y / f)); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.7f) - 0.7f; }, rim);
    // The border must hold the whole rounded corner, or stretching would distort it. Two borders
    // must also leave a middle to stretch: side 40 with radius 15 gives 18 at each end and 4
    // between, so a larger radius needs a larger side.
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 3.f)};
}

// A glossy button face, nine-sliced.
PaintedSprite Face(std::string path, Rgba top, Rgba bottom, Rgba edge) {
    const int side = 64;
    const float f = static_cast<float>(side), radius = 16.f;
    Canvas c(side, side);
    // The face stops 2 pixels short of the darker copy painted beneath it, and that strip shows as
    // the button's thick lower lip.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 2.5f, radius); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 2.5f, f - 0.5f, f - 0.5f, radius); },
            Rgba::Mix(bottom, Rgba::Hex(0x000000), 0.45f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f - 2.f));
    // The gloss stays 2 pixels inside the face and ends at 45% of the height, y = 28.8, exactly
    // where its alpha reaches zero, so it has no visible lower edge.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - f * 0.45f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.22f * (1.f - y / (f * 0.45f))); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, edge);
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 4.f)};
}

// A gold coin with a raised rim and a star stamped in its middle.
PaintedSprite Coin(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float cx = fw * 0.5f, cy = fh * 0.5f, rx = fw * 0.5f - 1.f, ry = fh * 0.5f - 1.f;
    // One pixel lower and one less in vertical radius, this darker disc has its bottom where the
    // full ellipse would have it, and shows round the lighter face as the rim.
    c.Paint([=](float x, float y) { return EllipseDistance(x, y, cx, cy + 1.f, rx, ry - 1.f); },
            VerticalGradient(Rgba::Hex(0xd99a10), Rgba::Hex(0x8a5600), 0.f, fh));
    c.Paint([=](float x, float y) { return EllipseDistance(x, y, cx, cy, rx - 3.f, ry - 3.f); },
            VerticalGradient(Rgba::Hex(0xfff0a0), Rgba::Hex(0xe8a418), 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(EllipseDistance(x, y, cx, cy, rx - 6.f, ry - 6.f)) - 0.8f; },
            Rgba::Hex(0xb07406, 0.8f));
    // A five-pointed star.
    const float sr = std::min(rx, ry) * 0.45f;
    c.Paint([=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        // y grows downwards, so straight up is -pi / 2 to atan2; the added quarter turn makes it 0
        // and points one tip of the star upwards.
        const float a = std::atan2(dy, dx) + kPi / 2.f;
        const float seg = 2.f * kPi / 5.f;
        // fmod keeps the sign of its input and a can be negative, hence the second pass. For a =
        // -0.1 the first gives -0.1, adding seg gives 1.157, and m becomes about 0.92 rather than
        // a negative fraction.
        const float m = std::fmod(std::fmod(a, seg) + seg, seg) / seg;  // 0..1 within a point
        // The edge lies at the full sr where m is 0, on a tip, and at 0.45 of it where m is 0.5,
        // in the notch between two tips.
        const float reach = sr * (0.45f + 0.55f * std::abs(1.f - 2.f * m));
        return std::hypot(dx, dy) - reach;
    }, Rgba::Hex(0xc98400, 0.9f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A cut diamond: a crown of facets over a pointed pavilion.
PaintedSprite Diamond(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    const float top = f * 0.16f, girdle = f * 0.4f, bottom = f * 0.92f, half = f * 0.46f, table = f * 0.26f;
    const float cx = f * 0.5f;
    // Half the outline, mirrored by abs. Above the girdle the half width grows from table to half,
    // below it shrinks to zero at the bottom; both formulas give half at the girdle, so the two
    // parts meet without a step. On the slanted sides the distance is measured sideways, so lines
    // drawn from it look thinner there than their stated width.
    auto stone = [=](float x, float y) {
        const float dx = std::abs(x - cx);
        if (y < girdle) {
            const float edge = table + (half - table) * (y - top) / (girdle - top);
            return std::max(top - y, dx - edge);
        }
        return std::max(dx - half * (bottom - y) / (bottom - girdle), y - bottom);
    };
    c.Paint(stone, VerticalGradient(Rgba::Hex(0xc9f4ff), Rgba::Hex(0x1e88e5), 0.f, f));
    // The crown's lighter facets and the pavilion's dark middle facet.
    c.Paint([=](float x, float y) { return std::max(stone(x, y) + 1.5f, std::max(y - girdle, std::abs(x - cx) - table * 0.8f)); },
            Rgba::Hex(0xffffff, 0.45f));
    // This facet narrows at the same rate as the stone and so ends in the same tip; the 1.5 added
    // to the stone's distance keeps it off the outline.
    c.Paint([=](float x, float y) {
        return std::max(stone(x, y) + 1.5f, std::max(girdle - y, std::abs(x - cx) - half * 0.35f * (bottom - y) / (bottom - girdle)));
    }, Rgba::Hex(0x0d47a1, 0.35f));
    // Taking the max with the stone clips the girdle line to the stone's sides.
    c.Paint([=](float x, float y) { return std::max(std::abs(y - girdle) - 0.7f, stone(x, y)); }, Rgba::Hex(0x0d47a1, 0.6f));
    c.Paint([=](float x, float y) { return std::abs(stone(x, y) + 0.6f) - 0.6f; }, Rgba::Hex(0x0b3c7a));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A soft round glow of one colour.
PaintedSprite Glow(std::string path, int side, Rgba colour) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, [=](float x, float y) {
        const float t = std::hypot(x - centre, y - centre) / centre;
        const float a = std::max(0.f, 1.f - t);
        // Squaring makes the glow drop quickly and then trail off: halfway out it has a quarter of
        // the colour's alpha, and at the edge none, so the disc's outline cannot be seen.
        return colour.WithAlpha(colour.a * a * a);
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Light rays round a centre, fading outwards.
PaintedSprite Rays(std::string path, int side, Rgba colour) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, [=](float x, float y) {
        const float dx = x - centre, dy = y - centre;
        const float r = std::hypot(dx, dy) / centre;
        // The cosine peaks ten times in a full turn, giving ten rays. The factor must be a whole
        // number for the rays to meet where atan2 jumps.
        const float ray = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 10.f);
        // Squaring the ray narrows it, and the 0.2 floor leaves a dim glow between rays. The last
        // factor fades the light in from the centre and reaches 1 at 40% of the radius, so the
        // middle stays clear.
        return colour.WithAlpha(colour.a * std::max(0.f, 1.f - r) * (0.2f + 0.8f * ray * ray) * std::min(1.f, r * 2.5f));
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A four-pointed glint centred on (cx, cy).
void Glint(Canvas& c, float cx, float cy, float r, Rgba colour) {
    c.Paint([=](float x, float y) {
        const float dx = std::abs(x - cx), dy = std::abs(y - cy);
        // Joins two thin rhombuses, one upright and one lying down. Each reaches r along its long
        // axis and r / 3 along its short one: for r = 9 the points are 9 long and the waist is 3.
        return std::min(dx * 3.f + dy, dy * 3.f + dx) - r;
    }, colour);
}

// Scattered glints on a clear canvas, all near the edges so that the middle stays free.
PaintedSprite Sparks(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // The first two numbers are fractions of the side, the third a radius in pixels. A different
    // side therefore moves the glints but does not resize them.
    const float spots[][3] = {{0.2f, 0.2f, 9.f}, {0.8f, 0.16f, 7.f}, {0.88f, 0.64f, 10.f}, {0.12f, 0.72f, 8.f},
                              {0.52f, 0.06f, 6.f}, {0.64f, 0.92f, 7.f}, {0.3f, 0.9f, 5.f}};
    for (const auto& s : spots) Glint(c, s[0] * f, s[1] * f, s[2], Rgba::Hex(0xfff3b0, 0.95f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A ring, for the head's frame or the turn timer (drawn white to be tinted).
PaintedSprite Ring(std::string path, int side, float width, Rgba outer, Rgba inner) {
    Canvas c(side, side);
    // r runs along the middle of the band, which puts the outer edge half a pixel inside the
    // canvas. Side 104 and width 6 give r = 48.5 and a band from 45.5 to 51.5. The colours outer
    // and inner are the gradient's top and bottom, not the two rims.
    const float f = static_cast<float>(side), centre = f * 0.5f, r = centre - 0.5f - width * 0.5f;
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, centre, centre, r)) - width * 0.5f; },
            VerticalGradient(outer, inner, 0.f, f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A flat disc that fills the canvas to within half a pixel of its sides.
PaintedSprite Disc(std::string path, int side, Rgba colour) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, colour);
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
    // The letter is at most half the badge tall, 17 pixels on a side of 34, and Word shrinks it
    // further if it is wider than 70% of the badge.
    Word(c, fonts.sansBold, std::u32string(1, letter), centre, centre, f * 0.5f, f * 0.7f, ink, 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The watcher's mark: an eye on a blue disc.
PaintedSprite Eye(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 1.f); },
            VerticalGradient(Rgba::Hex(0x64b5f6), Rgba::Hex(0x1565c0), 0.f, f));
    // The lids: the intersection of two circles.
    const float lid = f * 0.42f, off = f * 0.26f;
    // Each circle has radius 0.42 of the side and is shifted by 0.26, one up and one down. Their
    // overlap is a lens reaching 0.16 above and below the middle, just enough to hold the iris of
    // 0.13.
    c.Paint([=](float x, float y) {
        return std::max(CircleDistance(x, y, m, m - off, lid), CircleDistance(x, y, m, m + off, lid));
    }, Rgba::Hex(0xffffff));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, f * 0.13f); }, Rgba::Hex(0x0d2c54));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m - f * 0.05f, m - f * 0.05f, f * 0.04f); },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The auto-play mark: a small robot's head on a grey disc.
PaintedSprite Robot(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 1.f); },
            VerticalGradient(Rgba::Hex(0xb0bec5), Rgba::Hex(0x546e7a), 0.f, f));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, f * 0.24f, f * 0.32f, f * 0.76f, f * 0.74f, f * 0.1f); },
            Rgba::Hex(0xeceff1));
    for (float ex : {0.38f, 0.62f})
        c.Paint([=](float x, float y) { return CircleDistance(x, y, f * ex, f * 0.5f, f * 0.06f); }, Rgba::Hex(0x00bcd4));
    // The aerial's stalk ends where the head begins, and its ball is painted afterwards to cover
    // the top end.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, f * 0.47f, f * 0.16f, f * 0.53f, f * 0.32f, 1.f); },
            Rgba::Hex(0xeceff1));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, f * 0.15f, f * 0.06f); }, Rgba::Hex(0xff7043));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// An answer's mark: a tick on green or a cross on red.
PaintedSprite Answer(std::string path, int side, bool yes) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 1.f); },
            yes ? VerticalGradient(Rgba::Hex(0x7be08a), Rgba::Hex(0x2e8b3e), 0.f, f)
                : VerticalGradient(Rgba::Hex(0xff8a80), Rgba::Hex(0xc62828), 0.f, f));
    // Distance from a point to a line segment. Clamping t holds the nearest point between the
    // ends, which rounds the strokes' tips: from (0, 0) to (10, 0), the point (13, 4) has t = 1.3,
    // clamped to 1, and distance 5. The two ends must differ, or the division is by zero.
    auto segment = [](float x, float y, float ax, float ay, float bx, float by) {
        const float vx = bx - ax, vy = by - ay;
        const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.f, 1.f);
        return std::hypot(x - ax - vx * t, y - ay - vy * t);
    };
    // Half the stroke's thickness, since it is subtracted from a distance to the centre line: a
    // side of 34 gives strokes nearly 5 pixels wide.
    const float w = f * 0.07f;
    if (yes) {
        c.Paint([=](float x, float y) {
            return std::min(segment(x, y, f * 0.28f, f * 0.52f, f * 0.44f, f * 0.68f),
                            segment(x, y, f * 0.44f, f * 0.68f, f * 0.72f, f * 0.34f)) - w;
        }, Rgba::Hex(0xffffff));
    } else {
        c.Paint([=](float x, float y) {
            return std::min(segment(x, y, f * 0.32f, f * 0.32f, f * 0.68f, f * 0.68f),
                            segment(x, y, f * 0.68f, f * 0.32f, f * 0.32f, f * 0.68f)) - w;
        }, Rgba::Hex(0xffffff));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A cream speech bubble with its tail at the bottom, nine-sliced above the tail.
PaintedSprite Bubble(std::string path, int side) {
    // The 10 extra rows hold the tail; the body itself stays a square of the given side.
    Canvas c(side, side + 10);
    const float f = static_cast<float>(side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, 14.f); };
    auto tail = [=](float x, float y) {
        const float dx = std::abs(x - f * 0.5f);
        // A downward triangle starting 2 pixels above the body's square ends, so the two overlap,
        // and closing to a point at f + 9. For side 56 it is about 10 to each side of the middle
        // at y = 54 and ends at 65, inside the 66 rows.
        return std::max(f - 2.f - y, dx - (f + 9.f - y) * 0.9f);
    };
    // Body and tail are filled as one joined shape, so no seam shows between them.
    c.Paint([=](float x, float y) { return std::min(body(x, y), tail(x, y)); },
            VerticalGradient(Rgba::Hex(0xfff8e1), Rgba::Hex(0xffd98a), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, Rgba::Hex(0xb07a12));
    engine::SpriteInfo info = Slices(side, side + 10, 16.f);
    // The usual 16 plus the tail's 10 rows, which keeps the tail's height fixed when the bubble is
    // stretched taller.
    info.borderBottom = 26.f;
    return {std::move(path), c.ToImage(), info};
}

// A highlight round a hand: a gold frame glowing inwards and outwards.
PaintedSprite HandGlow(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), radius = 16.f;
    // The frame sits 8 pixels in from the canvas so that the outward half of the glow has room.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 8.f, 8.f, f - 8.f, f - 8.f, radius); };
    // The glow's alpha starts at 0.7 on the frame and reaches zero at about 7.8, just before this
    // band ends at 8, so the band shows no edge of its own. Further in nothing is painted, and the
    // hand stays visible.
    c.Paint([=](float x, float y) { return std::abs(body(x, y)) - 8.f; },
            [=](float x, float y) { return Rgba::Hex(0xffd54a, std::clamp(0.7f - std::abs(body(x, y)) * 0.09f, 0.f, 0.7f)); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y)) - 1.6f; }, Rgba::Hex(0xfff3b0));
    // The border has to cover the 8-pixel inset and the 16-pixel corner; 26 leaves 2 to spare and
    // 12 in the middle to stretch.
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 10.f)};
}

// One frame of the pot's burst: coins and glints thrown out of the pot's
// coin, a ring growing and fading, over `frames` frames.
PaintedSprite Burst(std::string path, int side, int frame, int frames, Rgba ring, Rgba glint, bool gems) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    // frame counts from 0, so t runs from 1 / frames up to exactly 1: with six frames, from 0.17
    // to 1. frames must not be zero.
    const float t = static_cast<float>(frame + 1) / static_cast<float>(frames);
    // Full strength up to t = 0.6, then falling. Dividing by 0.45 rather than 0.4 leaves about
    // 0.11 in the last frame, so that frame is faint but not empty.
    const float fade = t < 0.6f ? 1.f : 1.f - (t - 0.6f) / 0.45f;
    const float r = m * (0.25f + 0.7f * t);
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, m, m, r)) - (2.5f + 3.f * (1.f - t)); },
            ring.WithAlpha(ring.a * fade));
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * kPi / 4.f + 0.3f;
        // Every second piece flies only 80% as far, which breaks the eight into two loose rings
        // instead of one circle.
        const float d = m * (0.2f + 0.62f * t) * (k % 2 ? 0.8f : 1.f);
        // The pieces drift upwards as well as outwards, by up to 6 pixels in the last frame.
        const float px = m + std::cos(a) * d, py = m + std::sin(a) * d - 6.f * t;
        const float s = 4.f + 2.f * (1.f - t);
        if (gems) {
            // Adding the horizontal and vertical distances gives a square standing on its corner,
            // which serves as a small gem.
            c.Paint([=](float x, float y) { return std::abs(x - px) + std::abs(y - py) - s; },
                    Rgba::Hex(0x7fe8ff, fade));
        } else {
            c.Paint([=](float x, float y) { return CircleDistance(x, y, px, py, s); }, Rgba::Hex(0xffcf40, fade));
            c.Paint([=](float x, float y) { return CircleDistance(x, y, px - 1.f, py - 1.f, s * 0.55f); },
                    Rgba::Hex(0xfff3b0, fade));
        }
    }
    // Painted last, over the pieces. It swells from both ends towards the middle of the burst: its
    // reach is 18 at t = 0.5 and back to 8 at t = 1.
    Glint(c, m, m, 8.f + 10.f * (1.f - std::abs(0.5f - t) * 2.f), glint.WithAlpha(glint.a * fade));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// One half of the banner: a gold ribbon, its light edge towards the middle.
PaintedSprite BannerHalf(std::string path, bool top) {
    const int w = 256, h = 64;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, 6.f); };
    // The two halves use the same pair of colours in opposite order, so the brighter red lies
    // along the edge where they face each other.
    c.Paint(body, top ? VerticalGradient(Rgba::Hex(0x4a0d1a, 0.9f), Rgba::Hex(0x8c1c2c, 0.95f), 0.f, fh)
                      : VerticalGradient(Rgba::Hex(0x8c1c2c, 0.95f), Rgba::Hex(0x4a0d1a, 0.9f), 0.f, fh));
    const float edge = top ? fh - 3.f : 3.f;
    // Clipped to the ribbon by the max. The line reaches at most 4.6 pixels from the edge, within
    // the 10-pixel border, so stretching does not thicken it.
    c.Paint([=](float x, float y) { return std::max(std::abs(y - edge) - 1.6f, body(x, y)); }, Rgba::Hex(0xffd54a));
    engine::SpriteInfo info = Slices(w, h, 10.f);
    return {std::move(path), c.ToImage(), info};
}

}  // namespace

// Only appends, so whatever out already holds is kept.
void PaintTeenPattiSprites(const PaintFonts& fonts, std::vector<PaintedSprite>& out) {
    const std::string tp = "ui_atlas/teenpatti/";
    out.push_back(Room(tp + "bg_room", 640, 360));
    out.push_back(Table(fonts, tp + "bg_table", 1280, 720));
    // The money icons every table's chips and heads show.
    out.push_back(Coin("ui_atlas/common/icon_coin", 38, 40));
    out.push_back(Diamond("ui_atlas/common/icon_diamond", 40));

    // Shared by the first five plates; the strip, stake and pot plates pass weaker shines of their
    // own.
    const Rgba shine = Rgba::Hex(0xffffff, 0.25f);
    out.push_back(Plate(tp + "chip_plate", 40, 15.f, Rgba::Hex(0x2b1608, 0.92f), Rgba::Hex(0x120803, 0.92f),
                        Rgba::Hex(0xd9a520), shine));
    out.push_back(Plate(tp + "money_plate", 32, 12.f, Rgba::Hex(0x101b14, 0.88f), Rgba::Hex(0x050a07, 0.88f),
                        Rgba::Hex(0x8a6d1f), shine));
    out.push_back(Plate(tp + "answer_plate", 40, 14.f, Rgba::Hex(0x263238, 0.92f), Rgba::Hex(0x101619, 0.92f),
                        Rgba::Hex(0xb0bec5), shine));
    out.push_back(Plate(tp + "state_plate", 34, 12.f, Rgba::Hex(0x5f6b73, 0.95f), Rgba::Hex(0x39424a, 0.95f),
                        Rgba::Hex(0xcfd8dc), shine));
    out.push_back(Plate(tp + "result_plate", 40, 14.f, Rgba::Hex(0x6a1b2a, 0.95f), Rgba::Hex(0x3d0c17, 0.95f),
                        Rgba::Hex(0xffd54a), shine));
    out.push_back(Plate(tp + "strip_plate", 64, 22.f, Rgba::Hex(0x1b0a10, 0.82f), Rgba::Hex(0x0b0306, 0.86f),
                        Rgba::Hex(0xb8862b), Rgba::Hex(0xffffff, 0.12f)));
    out.push_back(Plate(tp + "stake_plate", 44, 14.f, Rgba::Hex(0x050505, 0.6f), Rgba::Hex(0x000000, 0.6f),
                        Rgba::Hex(0x6d5420), Rgba::Hex(0xffffff, 0.08f)));
    out.push_back(Plate(tp + "pot_plate", 56, 22.f, Rgba::Hex(0x14090c, 0.85f), Rgba::Hex(0x050203, 0.85f),
                        Rgba::Hex(0xffd54a), Rgba::Hex(0xffffff, 0.15f)));
    out.push_back(Face(tp + "see_btn", Rgba::Hex(0xb388ff), Rgba::Hex(0x6a3fc8), Rgba::Hex(0x3a1d7a)));
    out.push_back(Bubble(tp + "tip_bubble", 56));
    out.push_back(HandGlow(tp + "hand_glow", 64));

    // The head: frame, turn ring, veil, marks and the win mark's glow, rays and sparks.
    out.push_back(Ring(tp + "head_frame", 104, 6.f, Rgba::Hex(0xffe08a), Rgba::Hex(0xa8720c)));
    out.push_back(Ring(tp + "time_ring", 108, 7.f, Rgba::Hex(0xffffff), Rgba::Hex(0xffffff)));
    // Side 92 gives a radius of 45.5, the same as the opening of the 104-pixel head frame, so at
    // equal scale the veil fills the frame exactly.
    out.push_back(Disc(tp + "head_veil", 92, Rgba::Hex(0xffffff)));
    out.push_back(LetterBadge(fonts, tp + "dealer_mark", 34, U'D', Rgba::Hex(0xfff3b0), Rgba::Hex(0xe0a020),
                              Rgba::Hex(0x5a3200)));
    out.push_back(Eye(tp + "watcher_mark", 34));
    out.push_back(Robot(tp + "robot_mark", 34));
    out.push_back(Answer(tp + "answer_yes", 34, true));
    out.push_back(Answer(tp + "answer_no", 34, false));
    out.push_back(Glow(tp + "win_glow", 170, Rgba::Hex(0xffd54a, 0.95f)));
    out.push_back(Rays(tp + "win_rays", 170, Rgba::Hex(0xfff3b0, 0.9f)));
    out.push_back(Sparks(tp + "win_sparks", 150));

    // The pot's burst on a gold table and its sparkle on a gem table, played once per pot change.
    for (int k = 0; k < 6; ++k) {
        // The 6 passed here must match the loop's count: Burst uses it to work out how far along a
        // frame is, and with a larger number the burst would stop before it had faded.
        out.push_back(Burst(tp + "gold_burst_" + std::to_string(k), 96, k, 6, Rgba::Hex(0xffd54a, 0.85f),
                            Rgba::Hex(0xfff8e1), false));
        out.push_back(Burst(tp + "gem_burst_" + std::to_string(k), 96, k, 6, Rgba::Hex(0x7fe8ff, 0.85f),
                            Rgba::Hex(0xe1f5fe), true));
    }
    out.push_back(BannerHalf(tp + "banner_top", true));
    out.push_back(BannerHalf(tp + "banner_down", false));
}

}  // namespace sprites
