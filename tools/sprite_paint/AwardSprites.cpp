/*
 * Paints two square sprites by laying signed-distance shapes on a Canvas from back to front,
 * shadow first and highlights last, so the order of the Paint calls is the order of the layers.
 * Shapes are sized as fractions of `side`, while shadow offsets and the bubble's outline are fixed
 * pixel counts that do not scale with it. PaintAwardSprites appends the finished images to the
 * caller's list.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

constexpr float kPi = 3.14159265f;

// Distance to a regular star of `points` tips around (cx, cy): tips at `outer`, notches at `inner`.
float StarDistance(float x, float y, float cx, float cy, float outer, float inner, int points) {
    const float dx = x - cx, dy = y - cy;
    const float seg = 2.f * kPi / static_cast<float>(points);
    // With y down, these swapped arguments put angle 0 straight up and run clockwise, so one tip
    // points up.
    float a = std::atan2(dx, -dy);
    // Folds the angle into one tip-to-tip segment, 0..1; the inner `+ seg` lifts the negative
    // angles of the left half. Then 0 and 1 are tips and 0.5 is a notch: with outer 92 and inner
    // 58, a = 0.25 gives an edge radius of 75.
    a = std::fmod(std::fmod(a, seg) + seg, seg) / seg;
    const float edge = inner + (outer - inner) * std::abs(1.f - 2.f * a);
    return std::hypot(dx, dy) - edge;
}

// The level-up badge: a gold star with a blue medallion for the level's number.
PaintedSprite LevelBadge(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), cx = f * 0.5f, cy = f * 0.52f;
    c.Paint([=](float x, float y) { return StarDistance(x, y, cx + 2.f, cy + 4.f, f * 0.48f, f * 0.3f, 8); },
            Rgba::Hex(0x6a3c00, 0.6f));
    c.Paint([=](float x, float y) { return StarDistance(x, y, cx, cy, f * 0.48f, f * 0.3f, 8); },
            VerticalGradient(Rgba::Hex(0xfff1a0), Rgba::Hex(0xd98a10), cy - f * 0.48f, cy + f * 0.48f));
    // This disc is wider than the blue one by 0.03 of the side, which leaves a brown ring of
    // nearly 6 pixels at side 192.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cy, f * 0.31f); }, Rgba::Hex(0x9a5a00));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cy, f * 0.28f); },
            VerticalGradient(Rgba::Hex(0x4fa8ff), Rgba::Hex(0x123e9c), cy - f * 0.28f, cy + f * 0.28f));
    // A soft shine over the upper half of the medallion.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cy - f * 0.1f, f * 0.2f); },
            Rgba::Hex(0xffffff, 0.14f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The coloured-chat item: a speech bubble striped in the chat colours.
PaintedSprite ChatColour(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    const float x0 = f * 0.1f, y0 = f * 0.14f, x1 = f * 0.9f, y1 = f * 0.7f;
    auto bubble = [=](float x, float y) {
        const float body = RoundRectDistance(x, y, x0, y0, x1, y1, f * 0.16f);
        // The tail: a triangle below the left half.
        const float tx = f * 0.3f, ty = y1 - 2.f;
        // `u` runs from 0 at the tail's top to 1 at its tip. The top sits 2 pixels inside the body
        // so that the two shapes join without a gap.
        const float u = (y - ty) / (f * 0.2f);
        const float tail = (u < 0.f || u > 1.f) ? 1e9f : std::max(tx - (x + 0.f), x - (tx + f * 0.16f * (1.f - u)));
        return std::min(body, tail);
    };
    // Shifting the sampled point back by (2, 3) moves the shape right and down.
    c.Paint([=](float x, float y) { return bubble(x - 2.f, y - 3.f); }, Rgba::Hex(0x1a0c30, 0.5f));
    const Rgba bands[] = {Rgba::Hex(0xff6b8b), Rgba::Hex(0xffc94a), Rgba::Hex(0x5ee08a), Rgba::Hex(0x5ab8ff)};
    c.Paint(bubble, [=](float x, float) {
        // At side 112 each band is 22.4 pixels wide, so x = 50 gives 1.73 and picks band 1. The
        // clamp keeps the index in the array for x at or past x1.
        const int i = std::clamp(static_cast<int>((x - x0) / (x1 - x0) * 4.f), 0, 3);
        return bands[i];
    });
    // The absolute value turns the filled shape into a 3-pixel line centred on its edge.
    c.Paint([=](float x, float y) { return std::abs(bubble(x, y)) - 1.5f; }, Rgba::Hex(0xffffff, 0.9f));
    for (int i = 0; i < 3; ++i) {
        const float dx = f * (0.32f + 0.18f * static_cast<float>(i));
        c.Paint([=](float x, float y) { return CircleDistance(x, y, dx, (y0 + y1) * 0.5f, f * 0.055f); },
                Rgba::Hex(0xffffff));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintAwardSprites(std::vector<PaintedSprite>& out) {
    out.push_back(LevelBadge("ui_atlas/levelup/level_badge", 192));
    out.push_back(ChatColour("ui_atlas/levelup/chatcolour", 112));
}

}  // namespace sprites
