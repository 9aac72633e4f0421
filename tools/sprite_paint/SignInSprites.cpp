/*
 * Draws the thirteen pictures of the sign-in screens, from day cards and their overlays to icons,
 * an advert slot and a football pitch. Each painter stacks layers on a Canvas, back to front; a
 * layer is a distance function, negative inside the shape, with a flat colour or a function giving
 * the colour at each point. Taking the max of two distances intersects shapes, the min joins them,
 * and abs(d) - w keeps a line of half width w along an edge. PaintSignInSprites runs the painters
 * and appends their results to the caller's list. DayCard, Veil and Frame share measurements and
 * have to change together.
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

engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// A day card: a rounded body in a gradient, a lighter band for the day's name
// at its top and a fine rim.
PaintedSprite DayCard(std::string path, Rgba top, Rgba bottom, Rgba band, Rgba rim) {
    const int w = 96, h = 128;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), radius = 16.f;
    Canvas c(w, h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 1.5f, fw - 1.5f, fh - 1.5f, radius); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    // The max keeps what is both at least 3 texels inside the card and above y = 30, so the band
    // follows the card's rounded top corners and ends in a straight line.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 3.f, y - 30.f); }, band);
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 3.f, std::abs(y - 31.f) - 0.8f); },
            rim.WithAlpha(0.6f));
    // Covers body distances from -2.4 to 0, so the rim stays wholly inside the card's outline. It
    // is painted last to lie over the gradient's edge.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.2f; }, rim);
    // The border of 32 takes in the band, which ends at y = 30, and the dividing line, which ends
    // at 31.8. Neither grows when a card is stretched; moving them below 32 would change that.
    return {std::move(path), c.ToImage(), Slices(w, h, radius + 16.f)};
}

// A soft halo of turning rays.
PaintedSprite Rays(std::string path, Rgba colour, int rays) {
    const int side = 220;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx) - cx + 1.f; },
            [=](float x, float y) {
                const float r = std::hypot(x - cx, y - cx) / cx;
                // The angle is zero straight up and jumps from pi to -pi straight down. A whole
                // number of rays makes the cosine agree on both sides of that jump, so no seam
                // shows.
                const float a = std::atan2(x - cx, cx - y) * static_cast<float>(rays);
                // The max drops the cosine's negative half before the even power, which would
                // otherwise turn it positive and double the number of rays. The power itself
                // narrows each ray.
                const float ray = std::pow(std::max(0.f, std::cos(a)), 4.f);
                // Two parts add up: rays that fade out at the rim and a round glow that ends at r
                // = 0.55. On a ray's axis the centre gives 0.7 + 0.495, clamped to 1, while r =
                // 0.55 gives 0.315 from the ray alone.
                const float alpha = std::clamp(ray * 0.7f * (1.f - r) + std::max(0.f, 0.55f - r) * 0.9f, 0.f, 1.f);
                return colour.WithAlpha(alpha);
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A glowing frame round a card: a bright line with a soft outer glow.
PaintedSprite Frame(std::string path, Rgba colour) {
    // Eight texels larger than DayCard both ways, so a frame centred on a card of that size stands
    // out by four on each side.
    const int w = 104, h = 136;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), radius = 20.f;
    Canvas c(w, h);
    auto edge = [=](float x, float y) { return RoundRectDistance(x, y, 6.f, 6.f, fw - 6.f, fh - 6.f, radius - 4.f); };
    // Three faint bands with half widths 4.5, 3 and 1.5 overlap towards the line, which makes the
    // glow strongest there. The widest stays within the 6-texel margin round the edge.
    for (int k = 3; k >= 1; --k)
        c.Paint([=](float x, float y) { return std::abs(edge(x, y)) - 1.5f * static_cast<float>(k); },
                colour.WithAlpha(0.18f));
    c.Paint([=](float x, float y) { return std::abs(edge(x, y)) - 1.6f; }, colour);
    return {std::move(path), c.ToImage(), Slices(w, h, radius + 8.f)};
}

// A round badge with a tick.
PaintedSprite Tick(std::string path, Rgba fill, Rgba edge) {
    const int side = 64;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx + 1.f) - (cx - 2.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx) - (cx - 3.f); },
            VerticalGradient(Rgba::Mix(fill, Rgba::Hex(0xffffff), 0.25f), fill, 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cx) - (cx - 4.f)) - 1.5f; }, edge);
    auto segment = [](float x, float y, float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay;
        const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - 4.2f;
    };
    // Both strokes share the point (28, 43), so their round ends merge into a clean corner. The
    // coordinates are fixed for a side of 64 and don't follow a change of size.
    c.Paint([=](float x, float y) { return std::min(segment(x, y, 18.f, 33.f, 28.f, 43.f), segment(x, y, 28.f, 43.f, 47.f, 22.f)); },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A translucent veil over a card not yet reachable.
PaintedSprite Veil(std::string path) {
    const int w = 96, h = 128;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), radius = 16.f;
    Canvas c(w, h);
    // The same rectangle, radius and slice border as DayCard's body, so the veil matches the
    // card's corners when both are stretched to the same size.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 1.5f, fw - 1.5f, fh - 1.5f, radius); },
            Rgba::Hex(0x0b1426, 0.42f));
    return {std::move(path), c.ToImage(), Slices(w, h, radius + 16.f)};
}

// A bag of gold with coins at its foot.
PaintedSprite GoldBag(std::string path) {
    const int w = 128, h = 104;
    Canvas c(w, h);
    const Rgba gold = Rgba::Hex(0xffc62a), deep = Rgba::Hex(0xc77800), rim = Rgba::Hex(0x8a4b00);
    auto bag = [](float x, float y) {
        // An ellipse scaled back to texels by its vertical radius: exact straight above and below,
        // too small at the sides. Ten texels to the right of the edge it gives about 8.9.
        const float body = (std::hypot((x - 64.f) / 38.f, (y - 62.f) / 34.f) - 1.f) * 34.f;
        const float neck = RoundRectDistance(x, y, 52.f, 18.f, 76.f, 34.f, 6.f);
        return std::min(body, neck);
    };
    c.Paint([=](float x, float y) { return bag(x, y - 2.f); }, Rgba::Hex(0x000000, 0.3f));
    c.Paint(bag, VerticalGradient(Rgba::Hex(0xa1673a), Rgba::Hex(0x6d3f1d), 16.f, 96.f));
    c.Paint([](float x, float y) { return RoundRectDistance(x, y, 48.f, 30.f, 80.f, 36.f, 3.f); }, Rgba::Hex(0xe53935));
    c.Paint([](float x, float y) { return std::hypot(x - 64.f, y - 64.f) - 15.f; }, gold);
    c.Paint([](float x, float y) { return std::abs(std::hypot(x - 64.f, y - 64.f) - 11.f) - 1.4f; }, deep);
    // Centre x, centre y and radius of each coin. Later entries are painted over earlier ones.
    const float coins[][3] = {{22, 86, 14}, {42, 92, 13}, {88, 92, 13}, {106, 86, 14}, {30, 72, 12}, {100, 72, 12}};
    for (const auto& k : coins) {
        const float cx = k[0], cy = k[1], r = k[2];
        c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, rim);
        // The face is 1.5 smaller and 1.5 higher than the rim's disc, so they touch at the top and
        // 3 texels of rim show below, as the coin's thickness.
        c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cy + 1.5f) - (r - 1.5f); },
                VerticalGradient(Rgba::Hex(0xfff1a8), gold, cy - r, cy + r));
        c.Paint([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy + 1.5f) - (r - 5.f)) - 1.f; }, deep);
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A screen with a play mark: the advert's video.
PaintedSprite Video(std::string path) {
    const int w = 64, h = 48;
    Canvas c(w, h);
    c.Paint([](float x, float y) { return RoundRectDistance(x, y, 2.f, 2.f, 62.f, 46.f, 9.f); }, Rgba::Hex(0xffffff));
    c.Paint([](float x, float y) { return RoundRectDistance(x, y, 6.f, 6.f, 58.f, 42.f, 6.f); }, Rgba::Hex(0xe65100));
    // The first term cuts the left side at x = 25, the second gives the two slanted sides: about
    // 11.3 texels up and down from y = 24 at the left, meeting near x = 44.7.
    c.Paint([](float x, float y) {
        // A triangle pointing right, centred.
        const float a = std::max(-(x - 25.f), std::abs(y - 24.f) * 1.15f + (x - 25.f) * 0.66f - 13.f);
        return a;
    }, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A clock face.
PaintedSprite Clock(std::string path) {
    const int side = 40;
    const float cx = 20.f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx) - 18.f; }, Rgba::Hex(0xffffff));
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx) - 14.5f; }, Rgba::Hex(0x37474f));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, cx - 1.6f, 9.f, cx + 1.6f, cx + 1.f, 1.5f); },
            Rgba::Hex(0xffffff));
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, cx - 1.f, cx - 1.6f, 29.f, cx + 1.6f, 1.5f); },
            Rgba::Hex(0xffd54f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A slot of the advert chain: a dark plate with a lighter top.
PaintedSprite Slot(std::string path) {
    const int w = 96, h = 112;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), radius = 18.f;
    Canvas c(w, h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 1.5f, fw - 1.5f, fh - 1.5f, radius); };
    c.Paint(body, VerticalGradient(Rgba::Hex(0x3d5a99), Rgba::Hex(0x1c2c55), 0.f, fh));
    // This edge lies at y = 47, below the top border of 26, so unlike DayCard's band the light
    // grows with a stretched plate.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 4.f, y - fh * 0.42f); }, Rgba::Hex(0xffffff, 0.1f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.2f; }, Rgba::Hex(0x8fb2ff));
    return {std::move(path), c.ToImage(), Slices(w, h, radius + 8.f)};
}

// The football screen's pitch: stripes of grass with the centre line and circle.
PaintedSprite Pitch(std::string path) {
    const int w = 640, h = 360;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    // The rectangle reaches 2 texels past the canvas on every side, which keeps its own edge out
    // of the picture.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, -2.f, -2.f, fw + 2.f, fh + 2.f, 0.f); },
            [=](float x, float y) {
                const bool stripe = static_cast<int>(x / 64.f) % 2 == 0;
                const Rgba a = Rgba::Hex(stripe ? 0x2e7d32 : 0x388e3c);
                // Darkens with the distance from the centre; the corners come to about 0.57, just
                // under the cap of 0.6.
                return Rgba::Mix(a, Rgba::Hex(0x0b2e12), std::clamp(std::hypot(x - fw / 2, y - fh / 2) / fw, 0.f, 0.6f));
            });
    const Rgba line = Rgba::Hex(0xffffff, 0.35f);
    c.Paint([=](float x, float) { return std::abs(x - fw / 2) - 1.5f; }, line);
    c.Paint([=](float x, float y) { return std::abs(std::hypot(x - fw / 2, y - fh / 2) - 60.f) - 1.5f; }, line);
    // The shape is the whole inner field, but the colour function leaves it clear except within 3
    // texels of its edge, which draws the boundary lines.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 20.f, 20.f, fw - 20.f, fh - 20.f, 0.f); },
            [=](float x, float y) {
                const float d = -RoundRectDistance(x, y, 20.f, 20.f, fw - 20.f, fh - 20.f, 0.f);
                return line.WithAlpha(d < 3.f ? 0.35f : 0.f);
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A round button with a chevron pointing up (the fold-out of a panel).
PaintedSprite Fold(std::string path) {
    const int side = 72;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx - 2.f) - (cx - 3.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx) - (cx - 4.f); },
            VerticalGradient(Rgba::Hex(0x4f6fb0), Rgba::Hex(0x24365e), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cx) - (cx - 5.f)) - 1.4f; },
            Rgba::Hex(0x9fbaf0));
    // Using the distance from the middle column mirrors one arm into two. Past 14 texels out the
    // added term grows by 4 a texel and uses up the half width of 3.4, so the arms end just short
    // of 15.
    c.Paint([=](float x, float y) {
        const float u = std::abs(x - cx), v = y - cx + 4.f;
        return std::abs(v + u * 0.8f - 6.f) - 3.4f + std::max(0.f, u - 14.f) * 4.f;
    }, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintSignInSprites(std::vector<PaintedSprite>& out) {
    // The day cards: days past and today warm, tomorrow bright, later days cool.
    out.push_back(DayCard("ui_atlas/sevensign/sign_bg3", Rgba::Hex(0xffb74d), Rgba::Hex(0xc75b12), Rgba::Hex(0xffffff, 0.22f),
                          Rgba::Hex(0xffe0a3)));
    out.push_back(DayCard("ui_atlas/sevensign/sign_bg4", Rgba::Hex(0x4dd0e1), Rgba::Hex(0x00838f), Rgba::Hex(0xffffff, 0.22f),
                          Rgba::Hex(0xb2ebf2)));
    out.push_back(DayCard("ui_atlas/sevensign/sign_bg2", Rgba::Hex(0x5c6f9c), Rgba::Hex(0x2d3a5e), Rgba::Hex(0xffffff, 0.12f),
                          Rgba::Hex(0x8ea2d4)));
    out.push_back(Rays("ui_atlas/sevensign/sign_light", Rgba::Hex(0xfff3b0), 10));
    out.push_back(Frame("ui_atlas/sevensign/sign_frame", Rgba::Hex(0xfff176)));
    out.push_back(Tick("ui_atlas/sevensign/sign_signed", Rgba::Hex(0x43a047), Rgba::Hex(0xc8e6c9)));
    out.push_back(Veil("ui_atlas/sevensign/sign_veil"));
    out.push_back(GoldBag("ui_atlas/sevensign/sign_gold6"));
    out.push_back(Video("ui_atlas/sevensign/icon_video"));
    out.push_back(Clock("ui_atlas/sevensign/icon_clock"));
    out.push_back(Slot("ui_atlas/sevensign/ads_slot"));
    out.push_back(Pitch("ui_atlas/sevensign/goals_pitch"));
    out.push_back(Fold("ui_atlas/sevensign/goals_fold"));
}

}  // namespace sprites
