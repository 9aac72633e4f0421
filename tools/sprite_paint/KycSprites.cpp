#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

// Distance to the segment from (ax, ay) to (bx, by), less half its width.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by, float halfWidth) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    const float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey) - halfWidth;
}

// The history's tab marks: a green round button with a white chevron, pointing down (the choice is closed)
// or up.
PaintedSprite GreenArrow(std::string path, bool down) {
    const int side = 48;
    Canvas c(side, side);
    const float s = static_cast<float>(side), mid = s / 2.f;
    auto disc = [=](float x, float y) { return CircleDistance(x, y, mid, mid, mid - 1.f); };
    c.Paint(disc, Rgba::Hex(0x1f6b32));
    c.Paint([=](float x, float y) { return disc(x, y) + 2.f; },
            VerticalGradient(Rgba::Hex(0x6fd67f), Rgba::Hex(0x2e9a46), 0.f, s));
    const float tip = down ? mid + 7.f : mid - 7.f, wing = down ? mid - 5.f : mid + 5.f;
    auto chevron = [=](float x, float y) {
        return std::min(SegmentDistance(x, y, mid - 11.f, wing, mid, tip, 3.2f),
                        SegmentDistance(x, y, mid, tip, mid + 11.f, wing, 3.2f));
    };
    c.Paint(chevron, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintKycSprites(std::vector<PaintedSprite>& out) {
    out.push_back(GreenArrow("ui_atlas/records/filter_down", true));
    out.push_back(GreenArrow("ui_atlas/records/filter_up", false));
}

}  // namespace sprites
