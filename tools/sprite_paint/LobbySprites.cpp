/*
 * Paints the lobby's pictures: backdrop, bars, avatars, icons, billboard plates and game tiles.
 * PaintLobby runs the painters in turn and appends their sprites to the caller's list. Shapes are
 * distance functions, negative inside, combined with max to intersect and min to join, and layers
 * go down from shadow to rim. Round icons share one painter, which takes the symbol as a function
 * drawing on the finished disc. Text and glyphs come from PaintFonts as masks, and a glyph the
 * font can't supply is left out while the rest of the picture is still painted.
 */
#include "tools/sprite_paint/LobbySprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <functional>
#include <utility>

namespace sprites {

namespace {

constexpr float kPi = 3.14159265358979f;

// Centres the mask's ink box, rounding its corner to whole pixels: a mask 25 wide centred on 40
// starts at 27.5, which becomes 28.
void Centre(Canvas& c, const Mask& m, float cx, float cy, Rgba colour) {
    c.PaintMask(m, static_cast<int>(std::lround(cx - static_cast<float>(m.width) * 0.5f)),
                static_cast<int>(std::lround(cy - static_cast<float>(m.height) * 0.5f)), colour);
}

// Text centred on (cx, cy), shrunk until it fits `maxWidth`.
void Title(Canvas& c, const GlyphFont& font, const std::u32string& text, float cx, float cy, float ink, float maxWidth,
           Rgba colour, Rgba shadow) {
    // Tries one pixel less ink at each pass. An ink of 24 counts down to exactly 8, and an ink
    // below 8 draws nothing.
    for (float h = ink; h >= 8.f; h -= 1.f) {
        auto m = font.Render(text, h);
        // A text that can't be rendered is given up at once, as the usual cause, a missing glyph,
        // is the same at each size.
        if (!m) return;
        // At the last size, 8, the text is drawn even when it is still too wide, so a long name
        // overflows rather than vanishes.
        if (static_cast<float>(m->width) > maxWidth && h > 8.f) continue;
        // The shadow goes first so that the text covers it. Its shift of 1.5 becomes 1 or 2
        // pixels, depending on how Centre rounds.
        Centre(c, *m, cx + 1.5f, cy + 2.f, shadow);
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

// A rectangle turned by `angle` radians about its centre (cx, cy).
float TurnedRect(float x, float y, float cx, float cy, float w, float h, float angle, float radius) {
    // The point is turned back by the angle instead of turning the rectangle, so the plain upright
    // distance can be used. With a quarter turn, a point 10 below the centre gets lx = 10 and ly =
    // 0, which puts it 10 along the rectangle's width.
    const float s = std::sin(-angle), co = std::cos(-angle);
    const float dx = x - cx, dy = y - cy;
    const float lx = dx * co - dy * s, ly = dx * s + dy * co;
    return RoundRectDistance(lx, ly, -w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f, radius);
}

// What sets one game tile apart from another. The entries of pips and redPips belong together by
// index, from the left card to the right one, and the flag picks only the ink colour, so it must
// be kept in step with the suit by hand.
struct TileLook {
    const char* path;
    std::u32string title;
    Rgba top, bottom;
    char32_t pips[3];
    bool redPips[3];
};

// A game tile: a coloured card with a gold rim, a fan of three cards with
// the game's pips, and the game's name on a dark band.
PaintedSprite Tile(const PaintFonts& fonts, const TileLook& look) {
    const int w = 232, h = 320;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    // The fill, the light, the name band and the gold rim all build on this outline, so a change
    // here moves them together.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 2.f, 2.f, fw - 2.f, fh - 2.f, 22.f); };
    // The shadow reaches 1.5 pixels past the card at the sides and the bottom and starts 1.5
    // pixels below its top.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 3.5f, fw - 0.5f, fh - 0.5f, 23.f); },
            Rgba{0.f, 0.f, 0.f, 0.45f});
    c.Paint(body, VerticalGradient(look.top, look.bottom, 0.f, fh));
    // A soft light behind the cards.
    c.Paint(body, [=](float x, float y) {
        // Offsets are divided by the tile's width and height, which makes the light an ellipse. It
        // fades out where the scaled distance is 1 / 2.2, about 105 pixels sideways and 145 up or
        // down from the centre.
        float t = std::hypot((x - fw * 0.5f) / fw, (y - fh * 0.4f) / fh) * 2.2f;
        return Rgba::Hex(0xffffff, std::max(0.f, 0.28f * (1.f - t)));
    });
    // Three cards fanned out.
    const float cx = fw * 0.5f, cy = fh * 0.42f;
    // The cards centre on x = 76, 116 and 156, tilted by -0.32, 0 and 0.32 radians, with the outer
    // two 10 pixels lower. Each is finished, pip included, before the next begins, so a card
    // covers part of its left neighbour.
    for (int i = 0; i < 3; ++i) {
        const float angle = (static_cast<float>(i) - 1.f) * 0.32f;
        const float px = cx + (static_cast<float>(i) - 1.f) * 40.f, py = cy + std::abs(static_cast<float>(i) - 1.f) * 10.f;
        // Halving the distance makes it change half as fast across the edge, which gives the
        // shadow a softer border than the card's.
        c.Paint([=](float x, float y) { return TurnedRect(x, y, px + 2.f, py + 3.f, 84.f, 118.f, angle, 9.f) / 2.f; },
                Rgba{0.f, 0.f, 0.f, 0.35f});
        c.Paint([=](float x, float y) { return TurnedRect(x, y, px, py, 84.f, 118.f, angle, 9.f); },
                VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xefe8d8), py - 60.f, py + 60.f));
        c.Paint([=](float x, float y) { return std::abs(TurnedRect(x, y, px, py, 84.f, 118.f, angle, 9.f) + 0.6f) - 0.6f; },
                Rgba::Hex(0x9a8f78));
        // The pip stays upright on a tilted card. The sine moves it about 1.3 pixels towards the
        // middle card on the outer two and not at all on the middle one. If the font lacks the
        // suit, the card stays blank.
        if (auto m = fonts.sans.Render(std::u32string(1, look.pips[i]), 44.f))
            Centre(c, *m, px + std::sin(angle) * -4.f, py, look.redPips[i] ? Rgba::Hex(0xc62828) : Rgba::Hex(0x1c1c1c));
    }
    // The name band.
    c.Paint([=](float x, float y) { return std::max(body(x, y), fh * 0.74f - y); }, Rgba{0.f, 0.f, 0.f, 0.42f});
    // The band starts at y = 236.8 and the title centres on 276.8, about halfway to the tile's
    // lower edge. The width limit of 204 leaves 14 pixels free on either side.
    Title(c, fonts.sansBold, look.title, cx, fh * 0.865f, 24.f, fw - 28.f, Rgba::Hex(0xfff3c4), Rgba{0.f, 0.f, 0.f, 0.7f});
    // The gold rim.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.f) - 2.f; },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xb07a12), 0.f, fh));
    return {look.path, c.ToImage(), std::nullopt};
}

// The lobby's backdrop: a deep blue room with a warm light at the top.
PaintedSprite Backdrop(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba light = Rgba::Hex(0x3a4fa8), mid = Rgba::Hex(0x1c2561), dark = Rgba::Hex(0x080b24);
    c.Paint([](float, float) { return -1e9f; },
            [=](float x, float y) {
                // The light's centre lies at 55% of the width and 20% of the height, which is
                // (704, 144) on a 1280 by 720 canvas. The cap at 1 keeps far corners at the
                // darkest colour.
                float t = std::min(1.f, std::hypot((x - fw * 0.55f) / fw, (y - fh * 0.2f) / (fh * 0.9f)) * 1.5f);
                // Two blends meet at t = 0.5, where both give mid. At t = 0.25 the colour is
                // halfway from light to mid, at 0.75 halfway from mid to dark.
                Rgba col = t < 0.5f ? Rgba::Mix(light, mid, t * 2.f) : Rgba::Mix(mid, dark, (t - 0.5f) * 2.f);
                // A checkerboard of single pixels, about 1.5 steps of 255 up or down, breaks up
                // the bands that a slow dark gradient would show.
                float weave = ((static_cast<int>(x) + static_cast<int>(y)) % 2 == 0 ? 0.006f : -0.006f);
                // The sine depends on the slope from a point 60 pixels above the canvas, so the
                // rays fan out from there, and the added 60 also keeps the divisor above zero.
                // Negative halves are cut to 0, which leaves dark gaps between rays, and the last
                // factor fades them out towards the bottom.
                float ray = std::max(0.f, std::sin((x - fw * 0.55f) / (y + 60.f) * 9.f)) * 0.03f * (1.f - y / fh);
                return Rgba{col.r + weave + ray, col.g + weave + ray, col.b + weave + ray * 1.4f, 1.f};
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A bar across the screen's top or bottom: dark glass with a gold line.
PaintedSprite Bar(std::string path, bool goldBelow) {
    const int side = 64;
    const float f = static_cast<float>(side);
    Canvas c(side, side);
    // A hugely negative distance counts as deep inside everywhere, so the whole square is filled
    // without a softened edge.
    c.Paint([](float, float) { return -1e9f; }, VerticalGradient(Rgba::Hex(0x0b1030, 0.92f), Rgba::Hex(0x141c4a, 0.92f), 0.f, f));
    // The gold line is 3 pixels thick and touches the edge: rows 61 to 64 when it is below, 0 to 3
    // otherwise.
    const float line = goldBelow ? f - 3.f : 0.f;
    c.Paint([=](float, float y) { return std::abs(y - (line + 1.5f)) - 1.5f; }, Rgba::Hex(0xd9a93a));
    // A border of 8 holds the whole gold line, so it keeps its thickness when the bar is
    // stretched.
    engine::SpriteInfo info = Slices(side, side, 8.f);
    return {std::move(path), c.ToImage(), info};
}

// A round frame for the head picture.
PaintedSprite HeadFrame(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    // A ring 7 pixels wide with an empty middle. At side 112 it spans radii 48.5 to 55.5, just
    // inside the canvas, and the picture shows through the hole.
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, centre, centre, centre - 4.f)) - 3.5f; },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xa86f0c), 0.f, f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A player's picture: a coloured disc with a light figure.
PaintedSprite Avatar(std::string path, int side, Rgba top, Rgba bottom) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    auto disc = [=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); };
    c.Paint(disc, VerticalGradient(top, bottom, 0.f, f));
    const Rgba figure = Rgba::Hex(0xfdf6e3);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, f * 0.38f, f * 0.18f); }, figure);
    // The shoulders are a rounded box that runs past the canvas to 1.25 of the side, so only its
    // rounded top is seen. The max cuts it off one pixel inside the disc.
    c.Paint([=](float x, float y) {
        return std::max(disc(x, y) + 1.f, RoundRectDistance(x, y, f * 0.18f, f * 0.6f, f * 0.82f, f * 1.25f, f * 0.3f));
    },
            figure);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A cut gem seen from the front.
PaintedSprite Gem(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto inside = [=](float x, float y) {
        // Top table from 0.2 to 0.4 of the height, then the point at 0.9.
        float u = (x - f * 0.5f) / f, v = y / f;
        if (v < 0.18f) return (0.18f - v) * f;
        if (v < 0.38f) return (std::abs(u) - (0.26f + (v - 0.18f) * 0.9f)) * f;
        float half = 0.44f * (0.9f - v) / 0.52f;
        return std::max((std::abs(u) - half) * f, (v - 0.9f) * f);
    };
    c.Paint(inside, VerticalGradient(Rgba::Hex(0x9ff3ff), Rgba::Hex(0x1b7fd6), 0.f, f));
    // The pale layer stops at 0.38 of the height, the gem's widest line, so the upper facets look
    // brighter than the point.
    c.Paint([=](float x, float y) { return std::max(inside(x, y) + 1.f, (y - f * 0.38f)); }, Rgba::Hex(0xffffff, 0.35f));
    c.Paint([=](float x, float y) { return std::abs(inside(x, y) + 0.7f) - 0.7f; }, Rgba::Hex(0x0d4d8a));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A gold coin face on.
PaintedSprite Coin(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    // The rim, the face and the engraved ring are set in from the edge mostly by fractions of the
    // side, so the coin keeps its look at 48 and at 72 pixels. At 48 their radii are 23, 17.28 and
    // 12.48.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 1.f); },
            VerticalGradient(Rgba::Hex(0xf0b429), Rgba::Hex(0xa86b00), 0.f, f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - f * 0.14f); },
            VerticalGradient(Rgba::Hex(0xffe27a), Rgba::Hex(0xe09a12), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, centre, centre, centre - f * 0.24f)) - 0.9f; },
            Rgba::Hex(0xb77a06, 0.8f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A round icon button: a disc in a colour with a white glyph or shape.
PaintedSprite RoundIcon(std::string path, int side, Rgba top, Rgba bottom, const std::function<void(Canvas&, float)>& mark) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    // The shadow has the disc's radius but sits 2 pixels lower, touching the canvas's bottom edge
    // without being cut.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre + 2.f, centre - 2.f); },
            Rgba{0.f, 0.f, 0.f, 0.4f});
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 2.f); },
            VerticalGradient(top, bottom, 0.f, f));
    c.Paint([=](float x, float y) { return std::max(CircleDistance(x, y, centre, centre, centre - 4.f), y - f * 0.45f); },
            Rgba::Hex(0xffffff, 0.18f));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, centre, centre, centre - 2.5f)) - 1.f; },
            Rgba::Hex(0xffe08a, 0.9f));
    // The symbol goes on last, so the gloss doesn't tint it. It receives the side length and has
    // to scale itself by that. An empty function would throw here.
    mark(c, f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Makes a mark out of one character, with ink given as a fraction of the icon's side: 0.46 on an
// 80-pixel icon asks for 36.8 pixels.
std::function<void(Canvas&, float)> GlyphMark(const GlyphFont& font, char32_t glyph, float ink) {
    // The font is held by reference, so it must outlive the returned function. PaintLobby uses the
    // function within the same call, while its fonts are still there.
    return [&font, glyph, ink](Canvas& c, float f) {
        if (auto m = font.Render(std::u32string(1, glyph), f * ink)) Centre(c, *m, f * 0.5f, f * 0.5f, Rgba::Hex(0xffffff));
    };
}

void Envelope(Canvas& c, float f) {
    const float x0 = f * 0.26f, x1 = f * 0.74f, y0 = f * 0.33f, y1 = f * 0.67f;
    const Rgba white = Rgba::Hex(0xffffff);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0, y0, x1, y1, 2.f); }, white);
    auto flap = [=](float x, float y) {
        // The V of the flap: distance to the two lines from the top corners to the middle.
        float mx = f * 0.5f, my = f * 0.52f;
        auto seg = [](float px, float py, float ax, float ay, float bx, float by) {
            float dx = bx - ax, dy = by - ay;
            float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
            return std::hypot(px - ax - dx * t, py - ay - dy * t);
        };
        // The smaller distance joins the two lines into a V whose point lies just below the
        // envelope's middle. The strokes are 0.05 of the side thick, 4 pixels on an 80-pixel icon.
        return std::min(seg(x, y, x0, y0, mx, my), seg(x, y, x1, y0, mx, my)) - f * 0.025f;
    };
    // This is the same colour as the bottom of the mail icon's disc, which makes the flap look cut
    // through the white. The two should be changed together.
    c.Paint(flap, Rgba::Hex(0x6a3fa0));
}

void People(Canvas& c, float f) {
    const Rgba white = Rgba::Hex(0xffffff);
    for (int i = 0; i < 2; ++i) {
        // The left figure is painted first and fainter, so the solid right one appears to stand in
        // front of it.
        const float ox = f * (i == 0 ? 0.4f : 0.6f), alpha = i == 0 ? 0.75f : 1.f;
        c.Paint([=](float x, float y) { return CircleDistance(x, y, ox, f * 0.38f, f * 0.1f); }, white.WithAlpha(alpha));
        // The box reaches down to 0.85 of the side but is cut flat at 0.7, which removes its lower
        // rounded corners and leaves shoulders.
        c.Paint([=](float x, float y) {
            return std::max(RoundRectDistance(x, y, ox - f * 0.16f, f * 0.52f, ox + f * 0.16f, f * 0.85f, f * 0.15f),
                            y - f * 0.7f);
        },
                white.WithAlpha(alpha));
    }
}

void Bubble(Canvas& c, float f) {
    const Rgba white = Rgba::Hex(0xffffff);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, f * 0.24f, f * 0.28f, f * 0.76f, f * 0.62f, f * 0.12f); }, white);
    c.Paint([=](float x, float y) {
        // The tail, a small triangle under the bubble's left part.
        float u = (x - f * 0.34f) / f, v = (y - f * 0.6f) / f;
        // The max of four edges gives a right-angled triangle: upright on the left, narrowing
        // downwards. At v = 0.04 it is 0.1 wide, at v = 0.14 it ends. Its top lies at 0.6, a
        // little above the bubble's bottom at 0.62, so no seam shows.
        return std::max({-v * f, (v - 0.14f) * f, (u - (0.14f - v)) * f, -u * f});
    },
            white);
    for (int i = 0; i < 3; ++i) {
        const float dx = f * (0.38f + 0.12f * static_cast<float>(i));
        c.Paint([=](float x, float y) { return CircleDistance(x, y, dx, f * 0.45f, f * 0.035f); }, Rgba::Hex(0x1e88c8));
    }
}

void Play(Canvas& c, float f) {
    c.Paint([=](float x, float y) {
        float u = (x - f * 0.38f) / f, v = (y - f * 0.5f) / f;
        // The left edge is at u = 0, and the right limit shrinks by 1.4 for each unit away from
        // the middle line. The tip is at u = 0.3 and the left edge reaches 0.3 / 1.4, about 0.21,
        // up and down.
        return std::max(-u * f, (u - (0.3f - std::abs(v) * 1.4f)) * f);
    },
            Rgba::Hex(0xffffff));
}

// A wide billboard button: a coloured plate with a glyph on its left.
PaintedSprite Plate(std::string path, Rgba top, Rgba bottom) {
    const int side = 96;
    const float f = static_cast<float>(side), r = 20.f;
    Canvas c(side, side);
    // The body ends 4 pixels above the canvas's bottom, which leaves room for the shadow that
    // shows beneath it.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, f - 1.f, f - 4.f, r); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 1.f, 4.f, f - 1.f, f - 0.5f, r); }, Rgba{0.f, 0.f, 0.f, 0.45f});
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f));
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - f * 0.42f); }, Rgba::Hex(0xffffff, 0.2f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.2f; },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xb07a12), 0.f, f));
    // The border of 26 covers the corner radius, the rim and the shadow strip, and leaves 44
    // pixels in the middle to stretch.
    return {std::move(path), c.ToImage(), Slices(side, side, r + 6.f)};
}

}  // namespace

// Adds to the list without clearing it. The fonts are needed just for the tiles and for the help,
// settings and plus icons.
void PaintLobby(const PaintFonts& fonts, std::vector<PaintedSprite>& out) {
    out.push_back(Backdrop("ui_atlas/lobby/bg_lobby", 1280, 720));
    out.push_back(Bar("ui_atlas/lobby/bar_top", true));
    out.push_back(Bar("ui_atlas/lobby/bar_bottom", false));
    out.push_back(HeadFrame("ui_atlas/lobby/head_frame", 112));
    out.push_back(Coin("ui_atlas/lobby/icon_coin", 48));
    out.push_back(Gem("ui_atlas/lobby/icon_gem", 48));
    // The buy button's picture while the store runs in review mode.
    out.push_back(Coin("ui_atlas/lobby/coin_image", 72));
    // The names count from 1 and the colour tables from 0, hence i - 1. More avatars need an entry
    // in both tables as well as a higher limit.
    for (int i = 1; i <= 4; ++i) {
        const Rgba tops[] = {Rgba::Hex(0xff8a65), Rgba::Hex(0x4db6ac), Rgba::Hex(0x9575cd), Rgba::Hex(0x64b5f6)};
        const Rgba bottoms[] = {Rgba::Hex(0xc2410c), Rgba::Hex(0x00695c), Rgba::Hex(0x4527a0), Rgba::Hex(0x1565c0)};
        out.push_back(Avatar("ui_atlas/headImage/photoimg_" + std::to_string(i), 128, tops[i - 1], bottoms[i - 1]));
    }

    // Menu and corner icons.
    const Rgba blueTop = Rgba::Hex(0x5c7cfa), blueBottom = Rgba::Hex(0x2b3fa8);
    out.push_back(RoundIcon("ui_atlas/lobby/icon_friends", 80, blueTop, blueBottom, &People));
    out.push_back(RoundIcon("ui_atlas/lobby/icon_mail", 80, Rgba::Hex(0xb388ff), Rgba::Hex(0x6a3fa0), &Envelope));
    out.push_back(RoundIcon("ui_atlas/lobby/icon_help", 80, Rgba::Hex(0x4fc3f7), Rgba::Hex(0x0277bd),
                            GlyphMark(fonts.sansBold, U'?', 0.46f)));
    // The gear comes from the regular sans, while the question mark and the plus use the bold one.
    out.push_back(RoundIcon("ui_atlas/lobby/icon_setting", 80, Rgba::Hex(0x90a4ae), Rgba::Hex(0x455a64),
                            GlyphMark(fonts.sans, U'\u2699', 0.52f)));
    out.push_back(RoundIcon("ui_atlas/lobby/icon_chat", 80, Rgba::Hex(0x4dd0e1), Rgba::Hex(0x00838f), &Bubble));
    out.push_back(RoundIcon("ui_atlas/lobby/icon_ads", 80, Rgba::Hex(0xffb74d), Rgba::Hex(0xe65100), &Play));
    out.push_back(RoundIcon("ui_atlas/lobby/icon_plus", 56, Rgba::Hex(0x7bd67f), Rgba::Hex(0x2e7d32),
                            GlyphMark(fonts.sansBold, U'+', 0.5f)));

    // Billboard plates.
    out.push_back(Plate("ui_atlas/lobby/plate_private", Rgba::Hex(0x8e5ad8), Rgba::Hex(0x4a1f8a)));
    out.push_back(Plate("ui_atlas/lobby/plate_gold", Rgba::Hex(0xf2b441), Rgba::Hex(0xb86a00)));
    out.push_back(Plate("ui_atlas/lobby/plate_prix", Rgba::Hex(0xe35d5d), Rgba::Hex(0x8e1c1c)));
    out.push_back(Plate("ui_atlas/lobby/plate_goals", Rgba::Hex(0x4caf6a), Rgba::Hex(0x1b5e32)));

    // Game tiles: the still pictures the tiles name, and the effect pictures.
    const TileLook tiles[] = {
        {"ui_atlas/high_quality/item_1", U"13 CARD", Rgba::Hex(0x2e8b57), Rgba::Hex(0x0c3d24), {U'\u2660', U'\u2665', U'\u2663'}, {false, true, false}},
        {"ui_atlas/high_quality/item_2", U"GIN RUMMY", Rgba::Hex(0x2b6cb0), Rgba::Hex(0x0d2a57), {U'\u2665', U'\u2660', U'\u2666'}, {true, false, true}},
        {"ui_atlas/high_quality/item_3", U"RUMMY 500", Rgba::Hex(0xc05621), Rgba::Hex(0x5a1e07), {U'\u2666', U'\u2663', U'\u2665'}, {true, false, true}},
        {"ui_atlas/high_quality/item_4", U"500 DUO", Rgba::Hex(0xb7791f), Rgba::Hex(0x553008), {U'\u2663', U'\u2666', U'\u2660'}, {false, true, false}},
        {"ui_atlas/high_quality/item_5", U"TEEN PATTI", Rgba::Hex(0xb83280), Rgba::Hex(0x4e0d33), {U'\u2666', U'\u2666', U'\u2666'}, {true, true, true}},
        {"ui_atlas/high_quality/item_6", U"PRIVATE", Rgba::Hex(0x6b46c1), Rgba::Hex(0x2a1361), {U'\u2660', U'\u2660', U'\u2660'}, {false, false, false}},
        {"ui_atlas/high_quality/item_7", U"POOL RUMMY", Rgba::Hex(0x0f8c8c), Rgba::Hex(0x063b3b), {U'\u2663', U'\u2665', U'\u2663'}, {false, true, false}},
        {"ui_atlas/high_quality/item_8", U"RED & BLACK", Rgba::Hex(0xc53030), Rgba::Hex(0x1a1a1a), {U'\u2665', U'\u2660', U'\u2666'}, {true, false, true}},
        {"ui_atlas/high_quality/item_malay", U"MALAY", Rgba::Hex(0x2f855a), Rgba::Hex(0x1a365d), {U'\u2660', U'\u2666', U'\u2663'}, {false, true, false}},
        {"ui_atlas/high_quality/item_texas", U"HOLD'EM", Rgba::Hex(0x4a5568), Rgba::Hex(0x1a202c), {U'\u2660', U'\u2665', U'\u2660'}, {false, true, false}},
    };
    // A new game needs only a row in the table above. Its title is shrunk to fit by Title, and its
    // suits have to exist in the sans font to appear.
    for (const TileLook& look : tiles) out.push_back(Tile(fonts, look));
}

}  // namespace sprites
