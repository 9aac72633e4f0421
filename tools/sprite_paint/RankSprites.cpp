#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

// The new season's trophy: a gold cup with two handles on a stem and a
// stepped dark base, a sheen down the bowl's left side and a star on it.
PaintedSprite Trophy(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    const Rgba rim = Rgba::Hex(0x8a5200);
    const auto gold = VerticalGradient(Rgba::Hex(0xfff0a0), Rgba::Hex(0xe09000), f * 0.1f, f * 0.62f);
    // The bowl: the lower half of a circle under a flat brim.
    auto bowl = [=](float x, float y) {
        const float circle = CircleDistance(x, y, m, f * 0.2f, f * 0.3f);
        return std::max(circle, f * 0.16f - y);
    };
    auto handle = [=](float x, float y, float cx) {
        return std::abs(CircleDistance(x, y, cx, f * 0.3f, f * 0.1f)) - f * 0.025f;
    };
    auto handles = [=](float x, float y) {
        return std::max(std::min(handle(x, y, m - f * 0.3f), handle(x, y, m + f * 0.3f)),
                        -std::abs(x - m) + f * 0.26f);
    };
    auto stem = [=](float x, float y) {
        return RoundRectDistance(x, y, m - f * 0.05f, f * 0.48f, m + f * 0.05f, f * 0.72f, f * 0.02f);
    };
    auto foot = [=](float x, float y) {
        return RoundRectDistance(x, y, m - f * 0.18f, f * 0.7f, m + f * 0.18f, f * 0.78f, f * 0.03f);
    };
    auto base = [=](float x, float y) {
        return RoundRectDistance(x, y, m - f * 0.26f, f * 0.78f, m + f * 0.26f, f * 0.92f, f * 0.03f);
    };
    auto cup = [=](float x, float y) {
        return std::min({bowl(x, y), handles(x, y), stem(x, y), foot(x, y)});
    };
    c.Paint([=](float x, float y) { return cup(x, y) - 2.f; }, rim);
    c.Paint(cup, gold);
    c.Paint([=](float x, float y) { return std::max(bowl(x, y) + f * 0.03f, x - (m - f * 0.12f)); },
            Rgba::Hex(0xffffff, 0.35f));
    c.Paint([=](float x, float y) { return base(x, y) - 2.f; }, Rgba::Hex(0x2a1406));
    c.Paint(base, VerticalGradient(Rgba::Hex(0x7a3f1a), Rgba::Hex(0x4a220c), f * 0.78f, f * 0.92f));
    c.Paint([=](float x, float y) {
        return RoundRectDistance(x, y, m - f * 0.14f, f * 0.82f, m + f * 0.14f, f * 0.88f, f * 0.01f);
    }, Rgba::Hex(0xf0c060));
    // A five-pointed star on the bowl.
    const float sx = m, sy = f * 0.32f, sr = f * 0.1f;
    c.Paint([=](float x, float y) {
        const float dx = x - sx, dy = y - sy;
        const float seg = 2.f * 3.14159265f / 5.f;
        float a = std::atan2(dx, -dy);
        a = std::fmod(std::fmod(a, seg) + seg, seg) / seg;
        const float reach = sr * (0.5f + 0.5f * std::pow(std::abs(1.f - 2.f * a), 1.6f));
        return (std::hypot(dx, dy) - reach) * 0.8f;
    }, Rgba::Hex(0xfffbe0));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintRankSprites(std::vector<PaintedSprite>& out) {
    // The rank-up reuses the season badges and stars; the new season's greeting has its trophy.
    out.push_back(Trophy("ui_atlas/activity/newseason_trophy", 192));
}

}  // namespace sprites
