#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// A head picture: a figure on a round gradient, with a thin bright ring.
PaintedSprite Head(std::string path, Rgba top, Rgba bottom, Rgba figure) {
    const int side = 128;
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    auto disc = [=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); };
    c.Paint(disc, VerticalGradient(top, bottom, 0.f, f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, f * 0.38f, f * 0.18f); }, figure);
    c.Paint([=](float x, float y) {
        return std::max(disc(x, y) + 1.f, RoundRectDistance(x, y, f * 0.18f, f * 0.6f, f * 0.82f, f * 1.25f, f * 0.3f));
    },
            figure);
    c.Paint([=](float x, float y) { return std::abs(disc(x, y) + 1.5f) - 1.5f; }, Rgba::Hex(0xffffff, 0.45f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Distance to a five-pointed star around (cx, cy): outer radius r, inner 0.45 r.
float StarDistance(float x, float y, float cx, float cy, float r) {
    const float dx = x - cx, dy = y - cy;
    const float angle = std::atan2(dy, dx) + std::numbers::pi_v<float> / 2.f;
    const float sector = 2.f * std::numbers::pi_v<float> / 5.f;
    float a = std::fmod(angle + 10.f * sector, sector);
    if (a > sector * 0.5f) a = sector - a;
    // Linear between the tip (a = 0, radius r) and the notch (a = sector/2, radius 0.45 r).
    const float edge = r - (r - 0.45f * r) * (a / (sector * 0.5f));
    return std::hypot(dx, dy) - edge;
}

// The level badge: a star in the rank's colours holding the level number.
PaintedSprite LevelStar(std::string path, Rgba top, Rgba bottom, Rgba rim) {
    const int side = 96;
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return StarDistance(x, y - 2.f, m, m + 2.f, m - 3.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return StarDistance(x, y, m, m + 2.f, m - 3.f); }, rim);
    c.Paint([=](float x, float y) { return StarDistance(x, y, m, m + 2.f, m - 7.f); },
            VerticalGradient(top, bottom, 6.f, f - 6.f));
    c.Paint([=](float x, float y) { return std::max(StarDistance(x, y, m, m + 2.f, m - 10.f), y - f * 0.42f); },
            Rgba::Hex(0xffffff, 0.22f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The gender switch's button: a dark rounded plate, its rim gold when chosen.
PaintedSprite GenderPlate(std::string path, bool chosen) {
    const int w = 96, h = 64;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = 16.f;
    Canvas c(w, h);
    const Rgba rim = chosen ? Rgba::Hex(0xffd54a) : Rgba::Hex(0x5a6781);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, fw - 1.f, fh - 1.f, r); }, rim);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 4.f, 4.f, fw - 4.f, fh - 4.f, r - 3.f); },
            VerticalGradient(chosen ? Rgba::Hex(0x3a5fb0) : Rgba::Hex(0x26324d),
                             chosen ? Rgba::Hex(0x1f3670) : Rgba::Hex(0x161e30), 4.f, fh - 4.f));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 7.f, 6.f, fw - 7.f, r + 1.f, r - 6.f); },
            Rgba::Hex(0xffffff, chosen ? 0.16f : 0.07f));
    return {std::move(path), c.ToImage(), Slices(w, h, r + 3.f)};
}

// The area picture of the information tab: a wide flag of three bands with a soft shade.
PaintedSprite AreaFlag(std::string path, Rgba a, Rgba b, Rgba d) {
    const int w = 96, h = 64;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, fw - 1.f, fh - 1.f, 7.f); };
    c.Paint(body, [=](float, float y) { return y < fh / 3.f ? a : (y < fh * 2.f / 3.f ? b : d); });
    c.Paint([=](float x, float y) { return std::max(body(x, y), y - fh * 0.45f); }, Rgba::Hex(0xffffff, 0.12f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.f) - 1.f; }, Rgba::Hex(0x000000, 0.4f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintProfileSprites(std::vector<PaintedSprite>& out) {
    const std::string r = "ui_atlas/roleinfo/";
    // The season badges are the common ones the rank-up and the season rows show too.
    const std::string c = "ui_atlas/common/";
    // The level badges by rank, the gender buttons and the information tab's area pictures (the colours of
    // the chooser's pictures of the same rows).
    out.push_back(LevelStar(c + "icon_level1", Rgba::Hex(0x9fd4ff), Rgba::Hex(0x2f7fd0), Rgba::Hex(0xe3f2ff)));
    out.push_back(LevelStar(c + "icon_level2", Rgba::Hex(0x9cf0a8), Rgba::Hex(0x2e9a48), Rgba::Hex(0xe6ffe9)));
    out.push_back(LevelStar(c + "icon_level3", Rgba::Hex(0xe3b0ff), Rgba::Hex(0x8a3cc8), Rgba::Hex(0xf6e6ff)));
    out.push_back(LevelStar(c + "icon_level4", Rgba::Hex(0xffe07a), Rgba::Hex(0xd08a10), Rgba::Hex(0xfff4cc)));
    out.push_back(GenderPlate(r + "border_flag", false));
    out.push_back(GenderPlate(r + "border_flag1", true));
    out.push_back(AreaFlag(r + "area_0", Rgba::Hex(0xff9933), Rgba::Hex(0xffffff), Rgba::Hex(0x138808)));
    out.push_back(AreaFlag(r + "area_1", Rgba::Hex(0x006a4e), Rgba::Hex(0xf42a41), Rgba::Hex(0x006a4e)));
    out.push_back(AreaFlag(r + "area_2", Rgba::Hex(0x01411c), Rgba::Hex(0xffffff), Rgba::Hex(0x01411c)));
    out.push_back(AreaFlag(r + "area_3", Rgba::Hex(0xdc143c), Rgba::Hex(0x003893), Rgba::Hex(0xdc143c)));
    out.push_back(AreaFlag(r + "area_4", Rgba::Hex(0x000000), Rgba::Hex(0xdd0000), Rgba::Hex(0xffce00)));

    // The built-in heads the head chooser shows beyond the lobby's first four (index i is photoimg_{i+1}),
    // and the platform heads: Apple's 100 and the guest's 101.
    const std::string h = "ui_atlas/headImage/photoimg_";
    const Rgba figure = Rgba::Hex(0xfdf6e3);
    const std::pair<uint32_t, uint32_t> colours[] = {{0xf06292, 0xad1457}, {0xffd54f, 0xf57f17}, {0x81c784, 0x2e7d32},
                                                     {0x4dd0e1, 0x00838f}, {0xba68c8, 0x6a1b9a}, {0xa1887f, 0x4e342e},
                                                     {0xe57373, 0xb71c1c}, {0x7986cb, 0x283593}};
    for (int i = 0; i < 8; ++i)
        out.push_back(Head(h + std::to_string(i + 5), Rgba::Hex(colours[i].first), Rgba::Hex(colours[i].second), figure));
    out.push_back(Head(h + "101", Rgba::Hex(0x5f6b7a), Rgba::Hex(0x1c2128), Rgba::Hex(0xeceff1)));
    out.push_back(Head(h + "102", Rgba::Hex(0xb0bec5), Rgba::Hex(0x546e7a), Rgba::Hex(0xf5f5f5)));
}

}  // namespace sprites
