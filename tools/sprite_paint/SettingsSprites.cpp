#include <algorithm>
#include <cmath>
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

// A nine-sliced rounded plate: a rim, a vertical gradient inside it and a
// soft light along the top.
PaintedSprite Plate(std::string path, int w, int h, float radius, Rgba rim, Rgba top, Rgba bottom, Rgba light) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, fw - 1.f, fh - 1.f, radius); }, rim);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 3.f, 3.f, fw - 3.f, fh - 3.f, radius - 2.f); },
            VerticalGradient(top, bottom, 3.f, fh - 3.f));
    // The light stays within the top border, so a stretched plate keeps it at its top edge.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 6.f, 5.f, fw - 6.f, radius + 1.f, radius - 5.f); },
            light);
    return {std::move(path), c.ToImage(), Slices(w, h, radius + 2.f)};
}

// An on/off switch: a pill with its knob at the right when on, at the left when off.
PaintedSprite Switch(std::string path, bool on) {
    const int w = 104, h = 48;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = fh * 0.5f - 2.f;
    const Rgba rim = on ? Rgba::Hex(0x1d6b2b) : Rgba::Hex(0x2b3140);
    const Rgba top = on ? Rgba::Hex(0x6fdc7e) : Rgba::Hex(0x7b8496);
    const Rgba bottom = on ? Rgba::Hex(0x2f9a41) : Rgba::Hex(0x4b5366);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 2.f, 2.f, fw - 2.f, fh - 2.f, r); }, rim);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 4.f, 4.f, fw - 4.f, fh - 4.f, r - 2.f); },
            VerticalGradient(top, bottom, 4.f, fh - 4.f));
    const float kx = on ? fw - fh * 0.5f : fh * 0.5f, ky = fh * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, kx, ky + 1.5f, r - 3.f); }, Rgba::Hex(0x000000, 0.3f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, kx, ky, r - 4.f); },
            VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xd8dde6), 4.f, fh - 4.f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Distance to the segment from (ax, ay) to (bx, by), less half its width.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float px = x - ax, py = y - ay, sx = bx - ax, sy = by - ay;
    const float t = std::clamp((px * sx + py * sy) / (sx * sx + sy * sy), 0.f, 1.f);
    return std::hypot(px - sx * t, py - sy * t) - width * 0.5f;
}

// The push-friends row's check mark: a green tick on a light disc.
PaintedSprite Tick(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 2.f); }, Rgba::Hex(0x2f9a41));
    auto tick = [=](float x, float y) {
        return std::min(Stroke(x, y, f * 0.26f, f * 0.52f, f * 0.44f, f * 0.70f, f * 0.13f),
                        Stroke(x, y, f * 0.44f, f * 0.70f, f * 0.76f, f * 0.32f, f * 0.13f));
    };
    c.Paint(tick, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintSettingsSprites(std::vector<PaintedSprite>& out) {
    const std::string s = "ui_atlas/setting/";
    // The rows' strip, the account buttons and the switches.
    out.push_back(Plate(s + "row_bg", 64, 64, 14.f, Rgba::Hex(0x8fa8dc, 0.35f), Rgba::Hex(0x0d1526, 0.55f),
                        Rgba::Hex(0x0d1526, 0.7f), Rgba::Hex(0xffffff, 0.04f)));
    out.push_back(Plate(s + "btn_facebook", 96, 64, 18.f, Rgba::Hex(0x0b3f8f), Rgba::Hex(0x3b8cff),
                        Rgba::Hex(0x1560d6), Rgba::Hex(0xffffff, 0.14f)));
    out.push_back(Plate(s + "btn_google", 96, 64, 18.f, Rgba::Hex(0x9aa3b2), Rgba::Hex(0xffffff),
                        Rgba::Hex(0xe6e9ef), Rgba::Hex(0xffffff, 0.3f)));
    out.push_back(Plate(s + "btn_apple", 96, 64, 18.f, Rgba::Hex(0x000000), Rgba::Hex(0x3a3a3c),
                        Rgba::Hex(0x111111), Rgba::Hex(0xffffff, 0.1f)));
    out.push_back(Switch(s + "switch_on", true));
    out.push_back(Switch(s + "switch_off", false));
    out.push_back(Tick(s + "check", 48));
}

}  // namespace sprites
