/*
 * Draws the cup, the three medals, the players' figures and the sliced row plate, and appends them
 * to the caller's vector under their atlas paths. Shapes are distance functions, negative inside,
 * which are joined with Union, cut with std::max and painted from back to front on a Canvas. Sizes
 * are mostly fractions of the canvas side, while line widths and shadow offsets are in pixels. The
 * medals share one painter and differ only in path and metal colours.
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

float Union(float a, float b) { return std::min(a, b); }

// A five-pointed star about (cx, cy), as a distance (approximate, good enough for a fill edge).
float StarDistance(float x, float y, float cx, float cy, float outer, float inner) {
    const float dx = x - cx, dy = y - cy;
    float a = std::atan2(dx, -dy);
    // Lifts the angle to 0..2 pi, because fmod keeps the sign of its dividend. A negative t such
    // as -0.25 would make the factor below 1.5 and push the edge out past the outer radius.
    if (a < 0.f) a += 2.f * kPi;
    const float sector = 2.f * kPi / 5.f;
    const float t = std::fmod(a, sector) / sector;  // 0..1 across one point
    // The factor is 1 at the tips, t = 0 and 1, and 0 at the notch, t = 0.5. The cup's star has
    // radii 16.64 and 7.04, so t = 0.25 puts the edge at 7.04 + 9.6 * 0.5 = 11.84.
    const float edge = inner + (outer - inner) * std::abs(1.f - 2.f * t);
    return std::hypot(dx, dy) - edge;
}

// The prize pool's cup: a golden bowl with handles on a stem and a dark base.
PaintedSprite Trophy() {
    const int s = 128;
    const float f = static_cast<float>(s);
    Canvas c(s, s);
    const Rgba gold = Rgba::Hex(0xffd75e), deep = Rgba::Hex(0xc88a12);
    auto bowl = [=](float x, float y) {
        // The bowl: a half disc under a straight rim.
        const float disc = CircleDistance(x, y, f * 0.5f, f * 0.30f, f * 0.30f);
        return std::max(disc, f * 0.16f - y);
    };
    auto handles = [=](float x, float y) {
        const float l = std::abs(CircleDistance(x, y, f * 0.22f, f * 0.34f, f * 0.12f)) - 4.f;
        const float r = std::abs(CircleDistance(x, y, f * 0.78f, f * 0.34f, f * 0.12f)) - 4.f;
        return std::max(Union(l, r), f * 0.16f - y);
    };
    auto stem = [=](float x, float y) { return RoundRectDistance(x, y, f * 0.44f, f * 0.56f, f * 0.56f, f * 0.78f, 3.f); };
    auto base = [=](float x, float y) { return RoundRectDistance(x, y, f * 0.28f, f * 0.78f, f * 0.72f, f * 0.92f, 6.f); };
    c.Paint([=](float x, float y) { return Union(Union(bowl(x, y - 3.f), handles(x, y - 3.f)), base(x, y - 3.f)) - 1.f; },
            Rgba::Hex(0x000000, 0.35f));
    // The handles are whole rings below the rim line, so they go on before the bowl, which hides
    // their inner sides: the left ring spans x = 8.8 to 47.5, and the bowl begins at 25.6.
    c.Paint(handles, deep);
    c.Paint(bowl, VerticalGradient(gold, deep, f * 0.16f, f * 0.6f));
    c.Paint(stem, VerticalGradient(gold, deep, f * 0.56f, f * 0.78f));
    c.Paint(base, VerticalGradient(Rgba::Hex(0x6b3f1a), Rgba::Hex(0x3a200b), f * 0.78f, f * 0.92f));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, f * 0.36f, f * 0.83f, f * 0.64f, f * 0.87f, 2.f); },
            gold.WithAlpha(0.9f));
    c.Paint([=](float x, float y) { return StarDistance(x, y, f * 0.5f, f * 0.36f, f * 0.13f, f * 0.055f); },
            Rgba::Hex(0xfff6d0));
    // A shine down the bowl's left side.
    c.Paint([=](float x, float y) { return std::max(bowl(x, y) + 6.f, x - f * 0.36f); }, Rgba::Hex(0xffffff, 0.3f));
    return {"ui_atlas/prix/trophy", c.ToImage(), std::nullopt};
}

// A place medal: a ribboned disc in the place's metal with a star.
PaintedSprite Medal(std::string path, Rgba light, Rgba dark) {
    const int s = 64;
    const float f = static_cast<float>(s);
    Canvas c(s, s);
    auto ribbonL = [=](float x, float y) { return RoundRectDistance(x, y, f * 0.24f, 0.f, f * 0.46f, f * 0.5f, 2.f); };
    auto ribbonR = [=](float x, float y) { return RoundRectDistance(x, y, f * 0.54f, 0.f, f * 0.76f, f * 0.5f, 2.f); };
    c.Paint(ribbonL, Rgba::Hex(0xd13b3b));
    c.Paint(ribbonR, Rgba::Hex(0x2f6fd6));
    auto disc = [=](float x, float y) { return CircleDistance(x, y, f * 0.5f, f * 0.6f, f * 0.36f); };
    c.Paint([=](float x, float y) { return disc(x, y - 2.f); }, Rgba::Hex(0x000000, 0.35f));
    // The disc must follow the ribbons, since its top at y = 15.4 covers their lower ends at 32.
    // The gradient's limits are the disc's own top and bottom, 0.6 - 0.36 and 0.6 + 0.36.
    c.Paint(disc, VerticalGradient(light, dark, f * 0.24f, f * 0.96f));
    c.Paint([=](float x, float y) { return std::abs(disc(x, y) + 4.f) - 1.2f; }, Rgba::Hex(0xffffff, 0.45f));
    c.Paint([=](float x, float y) { return StarDistance(x, y, f * 0.5f, f * 0.61f, f * 0.2f, f * 0.085f); },
            Rgba::Hex(0xffffff, 0.85f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The entrants: two figures, one behind the other.
PaintedSprite Players() {
    const int s = 96;
    const float f = static_cast<float>(s);
    Canvas c(s, s);
    auto figure = [=](float x, float y, float cx, float scale) {
        // The second term lowers a smaller figure's head, so that it doesn't rise with the scale:
        // at 1 the centre is y = 32.6, at 0.85 it is 27.7 + 7.2 = 34.9. Both bodies are cut at the
        // same height and share a base line.
        const float head = CircleDistance(x, y, cx, f * 0.34f * scale + f * (1.f - scale) * 0.5f, f * 0.15f * scale);
        const float body = std::max(CircleDistance(x, y, cx, f * 0.92f, f * 0.34f * scale), y - f * 0.88f);
        return Union(head, body);
    };
    c.Paint([=](float x, float y) { return figure(x, y, f * 0.66f, 0.85f); },
            VerticalGradient(Rgba::Hex(0x9fb4e0), Rgba::Hex(0x5b74a8), 0.f, f));
    // The front figure grown by 2 pixels makes a dark outline. It has to come between the two
    // figures to part them.
    c.Paint([=](float x, float y) { return figure(x, y, f * 0.40f, 1.f) - 2.f; }, Rgba::Hex(0x1f2b44));
    c.Paint([=](float x, float y) { return figure(x, y, f * 0.40f, 1.f); },
            VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xc9d3ec), 0.f, f));
    return {"ui_atlas/prix/players", c.ToImage(), std::nullopt};
}

// The own line's plate: a warm bar with a gold frame, sliced.
PaintedSprite MineRow() {
    const int w = 96, h = 48;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 1.5f, fw - 1.5f, fh - 1.5f, 12.f); };
    c.Paint(body, VerticalGradient(Rgba::Hex(0x6b4a12, 0.92f), Rgba::Hex(0x3d2a08, 0.92f), 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.5f) - 1.4f; }, Rgba::Hex(0xffd75e));
    engine::SpriteInfo info;
    info.width = fw;
    info.height = fh;
    // 16 clears the corner arcs, which end 1.5 + 12 = 13.5 pixels in, and leaves 16 of the 48 rows
    // to stretch.
    info.borderLeft = info.borderRight = info.borderTop = info.borderBottom = 16.f;
    return {"ui_atlas/prix/row_mine", c.ToImage(), info};
}

}  // namespace

void PaintPrixSprites(std::vector<PaintedSprite>& out) {
    out.push_back(Trophy());
    out.push_back(Medal("ui_atlas/prix/medal_1", Rgba::Hex(0xffe27a), Rgba::Hex(0xc88a12)));
    out.push_back(Medal("ui_atlas/prix/medal_2", Rgba::Hex(0xf2f4f8), Rgba::Hex(0x9aa3b5)));
    out.push_back(Medal("ui_atlas/prix/medal_3", Rgba::Hex(0xf0b27a), Rgba::Hex(0x9a5a26)));
    out.push_back(Players());
    out.push_back(MineRow());
}

}  // namespace sprites
