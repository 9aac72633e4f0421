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

// A nine-sliced rounded card: a rim, a vertical gradient and a soft light
// along the top that stays inside the top border when stretched.
PaintedSprite Card(std::string path, int w, int h, float radius, Rgba rim, Rgba top, Rgba bottom, Rgba light) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, fw - 1.f, fh - 1.f, radius); }, rim);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 3.f, 3.f, fw - 3.f, fh - 3.f, radius - 2.f); },
            VerticalGradient(top, bottom, 3.f, fh - 3.f));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 6.f, 5.f, fw - 6.f, radius + 1.f, radius - 5.f); },
            light);
    return {std::move(path), c.ToImage(), Slices(w, h, radius + 2.f)};
}

// The place badge of a rank row: a gold-rimmed disc with a dark face.
PaintedSprite RankPlate(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m + 1.5f, m - 2.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 2.f); },
            VerticalGradient(Rgba::Hex(0xffe08a), Rgba::Hex(0xb07a1e), 2.f, f - 2.f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 6.f); },
            VerticalGradient(Rgba::Hex(0x2a3a5e), Rgba::Hex(0x141d33), 6.f, f - 6.f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintFriendsSprites(std::vector<PaintedSprite>& out) {
    const std::string s = "ui_atlas/friends/";
    // The friend-request card, the daily countdown's pill and the rank rows' place badge.
    out.push_back(Card(s + "request_card", 96, 96, 22.f, Rgba::Hex(0xd9b45a), Rgba::Hex(0x2c3d66),
                       Rgba::Hex(0x18223b), Rgba::Hex(0xffffff, 0.08f)));
    out.push_back(Card(s + "bar_time", 48, 26, 11.f, Rgba::Hex(0x000000, 0.55f), Rgba::Hex(0x0d1526, 0.8f),
                       Rgba::Hex(0x0d1526, 0.9f), Rgba::Hex(0xffffff, 0.05f)));
    out.push_back(RankPlate(s + "rank_plate", 64));
}

}  // namespace sprites
