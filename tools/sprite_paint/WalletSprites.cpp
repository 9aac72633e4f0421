/*
 * Paints the wallet screens' sprites in code and appends them to the caller's list. Shapes are
 * signed distances, negative inside: std::max of two keeps their overlap, std::min joins them, and
 * abs(d) - w turns an edge into a band reaching w to either side. Each painter lays its shapes
 * back to front on a Canvas of its own, so the order of the Paint calls decides what covers what.
 * It then returns the path and image, with borders from Sliced for the pictures meant to stretch
 * and std::nullopt for the rest.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

// One border serves all four sides. Callers pass the corner radius plus a few pixels, so the whole
// curve stays in the unstretched corners; twice the border must stay below the side to leave a
// middle to stretch.
engine::SpriteInfo Sliced(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// A rounded card with a soft top light and a thin rim, nine-sliced.
PaintedSprite Card(std::string path, int side, float radius, Rgba top, Rgba bottom, Rgba rim) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // The half-pixel inset leaves room at the picture's edge for the anti-aliased rim.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f));
    // The light fills the top 35% of the body, 1.5 pixels in from its edge. Its alpha falls from
    // 0.10 at the top to 0 at the cut, so no seam shows; with a side of 96 it ends at y = 33.6.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 1.5f, y - f * 0.35f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.10f * (1.f - y / (f * 0.35f))); });
    // Negative for body distances from -1.4 to 0, so the rim lies wholly inside the card and does
    // not widen it. It goes on last to stay above the gradient and the light.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.7f) - 0.7f; }, rim);
    // For the popup this is 28 + 4 = 32 of 96 pixels, which leaves a 32-pixel middle.
    return {std::move(path), c.ToImage(), Sliced(side, side, radius + 4.f)};
}

// A glossy button face with a darker lip under it, nine-sliced.
PaintedSprite Face(std::string path, Rgba top, Rgba bottom, Rgba edge) {
    const int side = 72;
    const float f = static_cast<float>(side), radius = 22.f;
    Canvas c(side, side);
    // Face and lip are the same 68-pixel-high shape, the lip 3 pixels lower. The lip must be
    // painted first: the face then covers all of it but the strip along the bottom.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 3.5f, radius); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 3.5f, f - 0.5f, f - 0.5f, radius); },
            Rgba::Mix(bottom, Rgba::Hex(0x000000), 0.45f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f - 3.f));
    // The gloss fades to nothing at 42% of the height, y = 30.24, for the same seamless end as the
    // card's light.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - f * 0.42f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.25f * (1.f - y / (f * 0.42f))); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, edge);
    return {std::move(path), c.ToImage(), Sliced(side, side, radius + 4.f)};
}

// The chosen preset's frame: a bright rim with a glow inside, its middle clear.
PaintedSprite Chosen(std::string path) {
    const int side = 72;
    const float f = static_cast<float>(side), radius = 18.f;
    Canvas c(side, side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, f - 1.f, f - 1.f, radius); };
    // The glow covers body distances from -11 to -1. Its alpha is 0.28 at -1, 0.14 at -6 and 0 at
    // -11, so it dies out just where the band ends; the clamp holds the partly covered pixels
    // beyond either end to that range.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 6.f) - 5.f; },
            [=](float x, float y) { return Rgba::Hex(0xffd54a, 0.28f * std::clamp(1.f + (body(x, y) + 1.f) / 10.f, 0.f, 1.f)); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.8f) - 1.8f; }, Rgba::Hex(0xffc928));
    // The border of 24 takes in the glow, which ends 12 pixels from the side, so stretching the
    // middle does not smear it.
    return {std::move(path), c.ToImage(), Sliced(side, side, radius + 6.f)};
}

// A round "i" badge for the tips.
PaintedSprite Info(std::string path) {
    const int side = 48;
    const float f = static_cast<float>(side), mid = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, mid, mid, mid - 1.f); },
            VerticalGradient(Rgba::Hex(0x6fb8ff), Rgba::Hex(0x2f6fd0), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, mid, mid, mid - 1.5f)) - 1.f; },
            Rgba::Hex(0xdcefff));
    // The dot ends at y = 17.8 and the stem starts at 20.16, which keeps them apart at this size.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, mid, f * 0.30f, 3.4f); }, Rgba::Hex(0xffffff));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, mid - 3.f, f * 0.42f, mid + 3.f, f * 0.76f, 2.5f); },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The back arrow: a chevron in a soft round plate.
PaintedSprite Back(std::string path) {
    const int side = 64;
    const float f = static_cast<float>(side), mid = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, mid, mid, mid - 1.f); }, Rgba::Hex(0xffffff, 0.12f));
    // Distance to a line segment from a to b, less half the width. t is the nearest point's place
    // along the segment; clamping it to 0..1 measures from the end points beyond them, which
    // rounds the caps. a and b must differ, or the division is by zero.
    auto stroke = [](float x, float y, float ax, float ay, float bx, float by, float w) {
        const float px = x - ax, py = y - ay, sx = bx - ax, sy = by - ay;
        const float t = std::clamp((px * sx + py * sy) / (sx * sx + sy * sy), 0.f, 1.f);
        return std::hypot(px - sx * t, py - sy * t) - w * 0.5f;
    };
    c.Paint([=](float x, float y) {
        // Both strokes share the point (0.38f, mid), so their round caps merge into the chevron's
        // tip.
        return std::min(stroke(x, y, f * 0.58f, f * 0.26f, f * 0.38f, mid, 6.f),
                        stroke(x, y, f * 0.38f, mid, f * 0.58f, f * 0.74f, 6.f));
    },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A tick in a green disc, for the credited deposit.
PaintedSprite Done(std::string path) {
    const int side = 128;
    const float f = static_cast<float>(side), mid = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, mid, mid, mid - 2.f); },
            VerticalGradient(Rgba::Hex(0x6ee38a), Rgba::Hex(0x1f9a4a), 0.f, f));
    // The ring runs from radius 59.5 to 62.5 and so covers the disc's own edge at 62.
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, mid, mid, mid - 3.f)) - 1.5f; },
            Rgba::Hex(0xd8ffe2));
    auto stroke = [](float x, float y, float ax, float ay, float bx, float by, float w) {
        const float px = x - ax, py = y - ay, sx = bx - ax, sy = by - ay;
        const float t = std::clamp((px * sx + py * sy) / (sx * sx + sy * sy), 0.f, 1.f);
        return std::hypot(px - sx * t, py - sy * t) - w * 0.5f;
    };
    c.Paint([=](float x, float y) {
        // The strokes meet at (0.44f, 0.68f), the tick's lowest point since y grows downwards: a
        // short one down to it, then a long one up to the right.
        return std::min(stroke(x, y, f * 0.28f, f * 0.52f, f * 0.44f, f * 0.68f, 11.f),
                        stroke(x, y, f * 0.44f, f * 0.68f, f * 0.74f, f * 0.36f, 11.f));
    },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

// Each path has no extension, because the tool's main adds one for the picture and another for the
// borders. Two sprites with the same path would overwrite each other's files.
void PaintWalletSprites(std::vector<PaintedSprite>& out) {
    // The portrait screens' backdrop, cards and fields.
    out.push_back(Card("ui_atlas/wallet/screen_back", 96, 4.f, Rgba::Hex(0x13213f), Rgba::Hex(0x0a1226),
                       Rgba::Hex(0x0a1226)));
    out.push_back(Card("ui_atlas/wallet/balance_card", 96, 26.f, Rgba::Hex(0x3b4fa8), Rgba::Hex(0x1c2666),
                       Rgba::Hex(0x8ea2ff, 0.8f)));
    out.push_back(Card("ui_atlas/wallet/row_card", 96, 20.f, Rgba::Hex(0x1f2d52), Rgba::Hex(0x17223f),
                       Rgba::Hex(0x3c4f80)));
    out.push_back(Card("ui_atlas/wallet/field", 64, 14.f, Rgba::Hex(0xf4f6fb), Rgba::Hex(0xe3e8f2),
                       Rgba::Hex(0xa9b4cc)));
    out.push_back(Card("ui_atlas/wallet/preset", 72, 18.f, Rgba::Hex(0xffffff), Rgba::Hex(0xeef1f8),
                       Rgba::Hex(0xc4cde0)));
    out.push_back(Card("ui_atlas/wallet/popup", 96, 28.f, Rgba::Hex(0xffffff), Rgba::Hex(0xeef1f8),
                       Rgba::Hex(0xc4cde0)));
    // The buttons: add cash and the main calls gold, the others blue.
    out.push_back(Face("ui_atlas/wallet/btn_gold", Rgba::Hex(0xffd75a), Rgba::Hex(0xf0a020), Rgba::Hex(0x9a5c00)));
    out.push_back(Face("ui_atlas/wallet/btn_blue", Rgba::Hex(0x5aa8ff), Rgba::Hex(0x2a66d8), Rgba::Hex(0x173e8a)));
    out.push_back(Face("ui_atlas/wallet/btn_green", Rgba::Hex(0x63d47f), Rgba::Hex(0x23974a), Rgba::Hex(0x135c2c)));
    out.push_back(Chosen("ui_atlas/wallet/chosen"));
    out.push_back(Info("ui_atlas/wallet/info"));
    out.push_back(Back("ui_atlas/wallet/back"));
    out.push_back(Done("ui_atlas/wallet/done"));
}

}  // namespace sprites
