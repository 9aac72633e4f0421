/*
 * Paints the pictures of a prize wheel screen from formulas and appends them to the caller's list.
 * A shape is a function from a pixel to a signed distance, negative inside and positive outside,
 * paired with a colour or a colour function. Shapes combine by arithmetic: max keeps the overlap,
 * min joins, and abs(d + a) - b leaves a band along an edge. The helpers open one Canvas per
 * picture, lay shapes down back to front and return path, image and optional stretch borders.
 * PaintSpinSprites calls them and draws the one-off pictures itself, so the order of Paint calls
 * within a picture matters.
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

// One border width serves the four sides. It has to reach past the corner curve, or stretching
// would distort the corner; a border of 0 just records the picture's size.
engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// The angle of (x, y) about (cx, cy), clockwise from straight up, 0..2pi.
float Clockwise(float x, float y, float cx, float cy) {
    // The arguments are swapped and y is negated because y grows downwards: straight up gives
    // atan2(0, +) = 0 and a point to the right gives pi / 2.
    float a = std::atan2(x - cx, cy - y);
    // The left half comes back negative, for example -pi / 2 straight left, and becomes 3 pi / 2
    // here. The sector arithmetic of Wheel and the star of the hub need this gapless, non-negative
    // range.
    if (a < 0.f) a += 2.f * kPi;
    return a;
}

// Distance to a flat ring, negative between the two radii. With radii 10 and 20, d = 15 gives
// max(-5, -5) = -5 and d = 22 gives 2. The callers pass one centre value for both axes, so it fits
// square canvases.
float Ring(float x, float y, float c, float inner, float outer) {
    const float d = std::hypot(x - c, y - c);
    return std::max(d - outer, inner - d);
}

// A card of a prize: a rounded body, a lighter frame and a shine on its top half.
PaintedSprite Card(std::string path, Rgba top, Rgba bottom, Rgba frame) {
    const int w = 150, h = 170;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    // The body stays 3.5 px clear of the canvas edge, which leaves room for the shadow below it.
    // The other layers reuse this distance, so a change of size or radius here moves them along.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 3.5f, 3.5f, fw - 3.5f, fh - 3.5f, 20.f); };
    // Looking up y - 2 shifts the shadow down by 2 px and the -1 grows it by 1 px. Its lowest
    // point is 166.5 + 2 + 1 = 169.5, just within the 170 px height.
    c.Paint([=](float x, float y) { return body(x, y - 2.f) - 1.f; }, Rgba::Hex(0x000000, 0.35f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    // Adding 8 shrinks the body by 8 px on its sides, and the second term ends the shine at y =
    // 78.2.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 8.f, y - fh * 0.46f); }, Rgba::Hex(0xffffff, 0.16f));
    // The frame covers distances from -4.7 to -0.3, so it lies inside the body's outline. The thin
    // line of the next call runs from -9.2 to -7.8, clear of it.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.5f) - 2.2f; }, frame);
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 8.5f) - 0.7f; }, frame.WithAlpha(0.55f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A halo of soft rays round a glow, in one colour.
PaintedSprite Halo(std::string path, Rgba colour, int rays) {
    const int side = 260;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    // The disc stops 1 px short of the canvas edge, so the halo is not cut off flat at the four
    // sides.
    c.Paint([=](float x, float y) { return std::hypot(x - cx, y - cx) - cx + 1.f; },
            [=](float x, float y) {
                const float r = std::hypot(x - cx, y - cx) / cx;
                // Multiplying the angle by a whole number of rays makes the cosine peak that many
                // times per turn, first straight up, and lets the pattern close without a seam at
                // the top.
                const float a = Clockwise(x, y, cx, cx) * static_cast<float>(rays);
                // The negative half of the cosine must be cut off before the power: an even
                // exponent would turn it positive and double the rays. The sixth power then
                // narrows what is left.
                const float ray = std::pow(std::max(0.f, std::cos(a)), 6.f);
                const float glow = std::max(0.f, 1.f - r * 1.6f);
                // Rays fade to nothing at the rim, while the glow already ends at r = 0.625. On
                // the middle of a ray at r = 0.5 this gives 0.75 * 0.5 + 0.2 * 0.8 = 0.535.
                const float alpha = std::clamp((ray * 0.75f * (1.f - r) + glow * 0.8f), 0.f, 1.f);
                return colour.WithAlpha(alpha);
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A ring of `sectors` alternating wedges between two radii, with a gold rim and studs.
PaintedSprite Wheel(std::string path, int side, float innerFrac, int sectors, Rgba a, Rgba b, Rgba rim) {
    const float f = static_cast<float>(side), cx = f * 0.5f;
    // For side 600 this gives outer = 298, inner = 178.8 and a rim about 20.9 px wide. The 2 px
    // margin keeps the rim off the canvas edge.
    const float outer = cx - 2.f, inner = outer * innerFrac, rimWidth = outer * 0.07f;
    Canvas c(side, side);
    // The sector count must be above zero, and even if neighbours are to differ across the top:
    // with an odd count the last sector and sector 0 would share a colour.
    const float wedge = 2.f * kPi / static_cast<float>(sectors);
    c.Paint([=](float x, float y) { return Ring(x, y, cx, inner, outer - rimWidth); },
            [=](float x, float y) {
                // Sector k is centred on angle k * wedge (sector 1 at the pointer).
                const float at = Clockwise(x, y, cx, cx) + wedge * 0.5f;
                // The half wedge added to the angle can push it past a full turn, so the remainder
                // folds it back. With 12 sectors, 350 degrees becomes 365, 365 / 30 floors to 12,
                // and 12 % 12 is sector 0, the one centred at the top.
                const int k = static_cast<int>(std::floor(at / wedge)) % sectors;
                const float r = std::hypot(x - cx, y - cx) / outer;
                const Rgba base = (k % 2 == 0) ? a : b;
                // White is mixed in most strongly towards the middle and not at all at the outer
                // radius: at r = 0.6 the share is 0.25 - 0.15 = 0.1.
                return Rgba::Mix(base, Rgba::Hex(0xffffff), std::max(0.f, 0.25f - r * 0.25f));
            });
    // Spokes between the sectors.
    c.Paint([=](float x, float y) {
        const float d = std::hypot(x - cx, y - cx);
        // A huge distance means nothing is painted here, which confines the spokes to the coloured
        // ring and keeps them off the hole and the rim.
        if (d < inner || d > outer - rimWidth) return 1e9f;
        const float at = Clockwise(x, y, cx, cx) + wedge * 0.5f;
        const float off = std::fmod(at, wedge);
        // The angle to the nearer sector border times the radius is an arc length in pixels, so a
        // spoke keeps the same width of about 2.4 px from the hole to the rim.
        return std::min(off, wedge - off) * d - 1.2f;
    },
            rim.WithAlpha(0.85f));
    c.Paint([=](float x, float y) { return Ring(x, y, cx, outer - rimWidth, outer); },
            VerticalGradient(Rgba::Mix(rim, Rgba::Hex(0xffffff), 0.45f), Rgba::Mix(rim, Rgba::Hex(0x000000), 0.3f), 0.f, f));
    // This trim lies just inside the inner radius, so it narrows the hole by 3 px and takes
    // nothing from the sectors.
    c.Paint([=](float x, float y) { return Ring(x, y, cx, inner - 3.f, inner); }, rim);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A round icon plate with a white sign drawn by `sign` (distance in unit coordinates, -1..1).
PaintedSprite Icon(std::string path, Rgba top, Rgba bottom, std::function<float(float, float)> sign) {
    const int side = 64;
    const float f = static_cast<float>(side), cx = f * 0.5f;
    Canvas c(side, side);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx + 1.f, cx - 1.f); }, Rgba::Hex(0x000000, 0.3f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx, cx - 2.f); }, VerticalGradient(top, bottom, 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, cx, cx, cx - 3.f)) - 1.f; }, Rgba::Hex(0xffffff, 0.6f));
    // One unit of the sign's coordinates is 32 * 0.55 = 17.6 px, which keeps a sign of size -1..1
    // well within the plate.
    const float s = cx * 0.55f;
    // The point is divided by the scale to reach unit coordinates, and the result is multiplied by
    // it to be a distance in pixels again; without that the sign's edge would be blurred or
    // jagged.
    c.Paint([=](float x, float y) { return sign((x - cx) / s, (y - cx) / s) * s; }, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The largest of the four signed gaps to the sides is negative only when the point is inside all
// of them. Past a corner it is less than the true distance, but the outline itself is exact.
float Box(float x, float y, float x0, float y0, float x1, float y1) {
    return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1));
}

// A heap of gold coins seen from the front.
PaintedSprite GoldHeap(std::string path) {
    const int w = 120, h = 96;
    Canvas c(w, h);
    const float coins[][3] = {{30, 66, 22}, {60, 70, 24}, {90, 66, 22}, {45, 46, 21}, {75, 46, 21}, {60, 28, 20}};
    // Table order is painting order: the bottom row first, then the two coins above it and the
    // single top one, so that higher coins overlap lower ones.
    for (const auto& k : coins) {
        const float cx = k[0], cy = k[1], r = k[2];
        // Zero lies on an ellipse 0.62 times as high as it is wide. Multiplying by the shorter
        // half-axis turns the ratio into roughly pixels; for r = 20 the top edge is 12.4 px above
        // the centre.
        auto disc = [=](float x, float y) { return (std::hypot((x - cx) / r, (y - cy) / (r * 0.62f)) - 1.f) * r * 0.62f; };
        // The same disc 4 px lower shows as the coin's thickness once the face is painted over it.
        c.Paint([=](float x, float y) { return disc(x, y - 4.f); }, Rgba::Hex(0xa86a00));
        c.Paint(disc, VerticalGradient(Rgba::Hex(0xfff3a0), Rgba::Hex(0xe8a413), cy - r, cy + r));
        c.Paint([=](float x, float y) { return std::abs(disc(x, y) + 3.f) - 0.9f; }, Rgba::Hex(0xb77a06, 0.8f));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A tab of the task page: a rounded top tab in a colour, bright when chosen.
PaintedSprite Tab(std::string path, Rgba colour, bool chosen) {
    const int w = 220, h = 70;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    const Rgba top = chosen ? Rgba::Mix(colour, Rgba::Hex(0xffffff), 0.25f) : Rgba::Mix(colour, Rgba::Hex(0x202030), 0.6f);
    const Rgba bottom = chosen ? colour : Rgba::Mix(colour, Rgba::Hex(0x101018), 0.72f);
    auto body = [=](float x, float y) {
        // The rounded rectangle runs 20 px past the bottom and is cut off at 69.5, so the curves
        // of its lower corners fall outside and only the top corners look round.
        return std::max(RoundRectDistance(x, y, 1.5f, 1.5f, fw - 1.5f, fh + 20.f, 22.f), y - (fh - 0.5f));
    };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.2f; },
            chosen ? Rgba::Hex(0xffffff, 0.85f) : Rgba::Hex(0xffffff, 0.25f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

// Appends to the list and leaves what is already in it alone. The path strings are the names the
// pictures are stored under, so they have to be kept when a drawing changes.
void PaintSpinSprites(std::vector<PaintedSprite>& out) {
    const Rgba gold = Rgba::Hex(0xf6c445), white = Rgba::Hex(0xffffff);
    // The wheel: two rings, the hub, the pointer and the lamps.
    out.push_back(Wheel("ui_atlas/activity/spin_outer", 600, 0.6f, 12, Rgba::Hex(0x7b2cbf), Rgba::Hex(0xc2185b), gold));
    // The sizes fit each other at native scale: this wheel has an outer radius of 178 in the
    // other's hole of 178.8, and its own hole of about 60.5 takes the hub's disc of radius 60.
    out.push_back(Wheel("ui_atlas/activity/spin_inner", 360, 0.34f, 8, Rgba::Hex(0x1565c0), Rgba::Hex(0x00897b), gold));
    {
        const int side = 128;
        const float f = static_cast<float>(side), cx = f * 0.5f;
        Canvas c(side, side);
        c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx + 3.f, cx - 4.f); }, Rgba::Hex(0x000000, 0.35f));
        c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cx, cx - 4.f); },
                VerticalGradient(Rgba::Hex(0xfff1a8), Rgba::Hex(0xd18a00), 0.f, f));
        c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, cx, cx, cx - 14.f)) - 1.5f; }, Rgba::Hex(0x9c6200));
        c.Paint([=](float x, float y) {
            // A five-pointed star in the middle.
            const float a = Clockwise(x, y, cx, cx), r = std::hypot(x - cx, y - cx);
            // Folds the full turn into five equal parts and measures the place within one as 0..1.
            // Angle 0 is straight up, so one tip of the star points upwards.
            const float k = std::fmod(a, 2.f * kPi / 5.f) / (2.f * kPi / 5.f);
            // The outline's radius swings between 30 at a tip (k = 0 or 1) and 13 in a notch (k =
            // 0.5); at k = 0.25 it is 13 + 17 * 0.5 = 21.5.
            return r - (13.f + (30.f - 13.f) * std::abs(0.5f - k) * 2.f);
        },
                white);
        out.push_back({"ui_atlas/activity/spin_hub", c.ToImage(), std::nullopt});
    }
    {
        const int w = 80, h = 100;
        Canvas c(w, h);
        auto arrow = [=](float x, float y) {
            // A downward pointer: a round head over a point.
            const float head = CircleDistance(x, y, 40.f, 36.f, 30.f);
            // The half-width shrinks by 0.55 px per row, from 33 at y = 36 to 0 at the point at y
            // = 96. The other two terms cut the wedge off at those rows, so it starts at the
            // middle of the head.
            const float tri = std::max({(std::abs(x - 40.f) - (96.f - y) * 0.55f), y - 96.f, 36.f - y});
            return std::min(head, tri);
        };
        c.Paint([=](float x, float y) { return arrow(x, y - 3.f); }, Rgba::Hex(0x000000, 0.35f));
        c.Paint(arrow, VerticalGradient(Rgba::Hex(0xff6b6b), Rgba::Hex(0xb71c1c), 0.f, 100.f));
        c.Paint([=](float x, float y) { return std::abs(arrow(x, y) + 1.5f) - 1.5f; }, gold);
        c.Paint([=](float x, float y) { return CircleDistance(x, y, 40.f, 36.f, 11.f); }, Rgba::Hex(0xfff3c4));
        out.push_back({"ui_atlas/activity/spin_pointer", c.ToImage(), std::nullopt});
    }
    {
        const int side = 32;
        Canvas off(side, side), on(side, side);
        off.Paint([](float x, float y) { return CircleDistance(x, y, 16.f, 16.f, 9.f); },
                  VerticalGradient(Rgba::Hex(0xc9b68a), Rgba::Hex(0x7a6338), 7.f, 25.f));
        off.Paint([](float x, float y) { return CircleDistance(x, y, 13.f, 12.f, 3.f); }, Rgba::Hex(0xffffff, 0.5f));
        out.push_back({"ui_atlas/activity/spin_lamp", off.ToImage(), std::nullopt});
        // The glow goes down first and the lamp's disc over it. Canvas size, centre and the radius
        // of 9 match the unlit lamp, so the two pictures line up exactly.
        on.Paint([](float x, float y) { return CircleDistance(x, y, 16.f, 16.f, 15.5f); },
                 [](float x, float y) {
                     const float r = std::hypot(x - 16.f, y - 16.f) / 16.f;
                     return Rgba::Hex(0xfff59d, std::clamp(1.f - r, 0.f, 1.f) * 0.9f);
                 });
        on.Paint([](float x, float y) { return CircleDistance(x, y, 16.f, 16.f, 9.f); },
                 VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xffe14d), 7.f, 25.f));
        out.push_back({"ui_atlas/activity/spin_lamp_on", on.ToImage(), std::nullopt});
    }
    // The lamp band round the rings.
    {
        const int side = 680;
        const float f = static_cast<float>(side), cx = f * 0.5f;
        Canvas c(side, side);
        c.Paint([=](float x, float y) { return Ring(x, y, cx, cx - 44.f, cx - 2.f); },
                VerticalGradient(Rgba::Hex(0xd9475a), Rgba::Hex(0x6d0f28), 0.f, f));
        // The two gold edges are 4 px wide and centred 1 px inside the band's borders: 335 to 339
        // here and 295 to 299 in the next call, over a band from 296 to 338.
        c.Paint([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cx) - (cx - 3.f)) - 2.f; }, gold);
        c.Paint([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cx) - (cx - 43.f)) - 2.f; }, gold);
        out.push_back({"ui_atlas/activity/spin_band", c.ToImage(), std::nullopt});
    }
    // The pedestal under the wheel, the curtains and the title banner.
    {
        const int w = 520, h = 150;
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        Canvas c(w, h);
        auto body = [=](float x, float y) {
            // The sides move outwards row by row, which turns the rectangle into a trapezoid: the
            // left side is at 60 at the top, 30 at mid-height and 0 at the bottom.
            const float slope = 60.f * (y / fh);
            return std::max({RoundRectDistance(x, y, 60.f - slope, 0.5f, fw - 60.f + slope, fh - 0.5f, 18.f)});
        };
        c.Paint(body, VerticalGradient(Rgba::Hex(0x8e24aa), Rgba::Hex(0x38006b), 0.f, fh));
        c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.f) - 2.f; }, gold);
        c.Paint([=](float x, float y) { return std::max(body(x, y) + 6.f, y - fh * 0.35f); }, Rgba::Hex(0xffffff, 0.12f));
        out.push_back({"ui_atlas/activity/spin_pedestal", c.ToImage(), std::nullopt});
    }
    {
        const int w = 200, h = 360;
        const float fw = static_cast<float>(w);
        Canvas c(w, h);
        // The hugely negative distance counts every pixel as inside, so the colour function fills
        // the whole canvas.
        c.Paint([](float, float) { return -1e9f; }, [=](float x, float) {
            // Three whole waves fit the width, so the left and right edges are both at a crest and
            // copies placed side by side join without a step.
            const float fold = 0.5f + 0.5f * std::cos(x / fw * 2.f * kPi * 3.f);
            return Rgba::Mix(Rgba::Hex(0x5a0b1e), Rgba::Hex(0xc62839), 0.35f + 0.65f * fold);
        });
        out.push_back({"ui_atlas/activity/spin_curtain", c.ToImage(), Slices(w, h, 0.f)});
    }
    {
        const int w = 640, h = 120;
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        Canvas c(w, h);
        auto band = [=](float x, float y) {
            const float main = RoundRectDistance(x, y, 60.f, 14.f, fw - 60.f, fh - 14.f, 24.f);
            // The tails sit lower and wider than the main plate. The second term is 150 - abs(x -
            // 320), which removes them within 150 px of the middle, so they show under the plate
            // only towards its ends.
            const float tails = std::max(RoundRectDistance(x, y, 4.f, 34.f, fw - 4.f, fh - 6.f, 10.f),
                                         -(std::abs(x - fw * 0.5f) - (fw * 0.5f - 70.f)) - 100.f);
            return std::min(main, tails);
        };
        c.Paint([=](float x, float y) { return band(x, y - 4.f); }, Rgba::Hex(0x000000, 0.35f));
        c.Paint(band, VerticalGradient(Rgba::Hex(0xffd54f), Rgba::Hex(0xef6c00), 0.f, fh));
        c.Paint([=](float x, float y) { return std::abs(band(x, y) + 2.f) - 2.f; }, Rgba::Hex(0xfff8e1));
        out.push_back({"ui_atlas/activity/spin_title", c.ToImage(), std::nullopt});
    }
    // The task panels, the lock and the done mark.
    {
        const int side = 64;
        const float f = static_cast<float>(side);
        Canvas c(side, side);
        auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 1.5f, f - 1.5f, f - 1.5f, 18.f); };
        c.Paint(body, VerticalGradient(Rgba::Hex(0x3a1d6e, 0.94f), Rgba::Hex(0x1e0f3d, 0.94f), 0.f, f));
        c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.5f) - 1.5f; }, gold);
        // The 22 px border covers the 1.5 px inset plus the 18 px corner radius, leaving a 20 px
        // middle to stretch. The row plate further down follows the same rule with 14 for a radius
        // of 12.
        out.push_back({"ui_atlas/activity/spin_panel", c.ToImage(), Slices(side, side, 22.f)});
    }
    {
        const int side = 48;
        const float f = static_cast<float>(side);
        Canvas c(side, side);
        auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, 12.f); };
        c.Paint(body, Rgba::Hex(0xffffff, 0.1f));
        c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.8f) - 0.8f; }, Rgba::Hex(0xffffff, 0.25f));
        out.push_back({"ui_atlas/activity/spin_row", c.ToImage(), Slices(side, side, 14.f)});
    }
    {
        const int side = 120;
        Canvas c(side, side);
        auto shackle = [](float x, float y) {
            // A ring between radii 17 and 31, cut off below y = 60. The lock's body starts at y =
            // 52 and is painted afterwards, so it hides the cut ends.
            return std::max(std::abs(std::hypot(x - 60.f, y - 48.f) - 24.f) - 7.f, y - 60.f);
        };
        auto body = [](float x, float y) { return RoundRectDistance(x, y, 22.f, 52.f, 98.f, 112.f, 12.f); };
        c.Paint(shackle, VerticalGradient(Rgba::Hex(0xeceff1), Rgba::Hex(0x90a4ae), 16.f, 60.f));
        c.Paint(body, VerticalGradient(Rgba::Hex(0xffd54f), Rgba::Hex(0xc77800), 52.f, 112.f));
        c.Paint([](float x, float y) {
            return std::min(CircleDistance(x, y, 60.f, 76.f, 8.f), Box(x, y, 56.f, 76.f, 64.f, 96.f));
        },
                Rgba::Hex(0x5d3a00));
        out.push_back({"ui_atlas/activity/spin_lock", c.ToImage(), std::nullopt});
    }
    {
        const int side = 56;
        Canvas c(side, side);
        c.Paint([](float x, float y) { return CircleDistance(x, y, 28.f, 28.f, 26.f); },
                VerticalGradient(Rgba::Hex(0x69f0ae), Rgba::Hex(0x00a152), 0.f, 56.f));
        c.Paint([](float x, float y) {
            auto seg = [&](float ax, float ay, float bx, float by) {
                const float dx = bx - ax, dy = by - ay;
                // The point's projection on the stroke, held to 0..1 so that the ends come out
                // round. The two end points must differ, or the divisor would be zero.
                const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
                return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - 4.f;
            };
            // The strokes share the point (24, 38), so their round ends merge into one clean
            // corner of the tick.
            return std::min(seg(15.f, 29.f, 24.f, 38.f), seg(24.f, 38.f, 41.f, 19.f));
        },
                white);
        out.push_back({"ui_atlas/activity/spin_done", c.ToImage(), std::nullopt});
    }
    // The task icons.
    const Rgba violet = Rgba::Hex(0x9c4dcc), deep = Rgba::Hex(0x5e1a8a);
    // The left side is at x = -0.55 and the tip at x = 0.75. The slanted sides would reach a
    // half-height of 1 at the left, so the last term trims both corners at 0.8.
    out.push_back(Icon("ui_atlas/activity/spin_icon_play", violet, deep, [](float x, float y) {
        // A play triangle.
        return std::max({-(x + 0.55f), (x - 0.75f) + std::abs(y) * 1.3f - 0.0f, std::abs(y) - 0.8f}) * 1.f;
    }));
    out.push_back(Icon("ui_atlas/activity/spin_icon_win", Rgba::Hex(0xffb300), Rgba::Hex(0xc43e00), [](float x, float y) {
        // A cup: a bowl, a stem and a foot.
        const float bowl = std::max(std::hypot(x, (y + 0.35f) * 1.1f) - 0.75f, y - 0.25f);
        const float top = std::max(std::abs(x) - 0.75f, std::abs(y + 0.6f) - 0.1f);
        // Stem and neighbours leave no gap: it spans y from 0.2 to 0.7, the bowl reaches down to
        // 0.25 and the foot starts at 0.7.
        const float stem = std::max(std::abs(x) - 0.12f, std::abs(y - 0.45f) - 0.25f);
        const float foot = std::max(std::abs(x) - 0.45f, std::abs(y - 0.8f) - 0.1f);
        return std::min({std::min(bowl, top), stem, foot});
    }));
    out.push_back(Icon("ui_atlas/activity/spin_icon_share", Rgba::Hex(0x29b6f6), Rgba::Hex(0x0d47a1), [](float x, float y) {
        // Three joined dots.
        auto seg = [&](float ax, float ay, float bx, float by) {
            const float dx = bx - ax, dy = by - ay;
            const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
            return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - 0.08f;
        };
        const float dots = std::min({std::hypot(x + 0.55f, y) - 0.26f, std::hypot(x - 0.55f, y + 0.6f) - 0.26f,
                                     std::hypot(x - 0.55f, y - 0.6f) - 0.26f});
        return std::min({dots, seg(-0.55f, 0.f, 0.55f, -0.6f), seg(-0.55f, 0.f, 0.55f, 0.6f)});
    }));
    out.push_back(Icon("ui_atlas/activity/spin_icon_cards", Rgba::Hex(0xef5350), Rgba::Hex(0x8e0000), [](float x, float y) {
        // Two cards fanned.
        auto card = [&](float cx, float turn) {
            const float c = std::cos(turn), s = std::sin(turn);
            // Turns the point into the card's own axes instead of turning the card. A positive
            // turn leans the card's top to the right, so the two calls below spread apart at the
            // top.
            const float u = (x - cx) * c + y * s, v = -(x - cx) * s + y * c;
            return RoundRectDistance(u, v, -0.42f, -0.62f, 0.42f, 0.62f, 0.12f);
        };
        return std::min(card(-0.25f, -0.3f), card(0.25f, 0.3f));
    }));
    out.push_back(Icon("ui_atlas/activity/spin_icon_private", Rgba::Hex(0x26a69a), Rgba::Hex(0x004d40), [](float x, float y) {
        // A key: a ring and its bit.
        const float ring = std::abs(std::hypot(x + 0.35f, y + 0.35f) - 0.38f) - 0.13f;
        // Works in axes along the diagonal: 0.1 to either side and from -0.1 to 1.0 along it. The
        // start lies within the ring's band, so the shaft joins the ring without filling its hole.
        const float shaft = std::max(std::abs((x - y) * 0.7071f) - 0.1f, std::abs((x + y) * 0.7071f - 0.45f) - 0.55f);
        return std::min(ring, shaft);
    }));
    // Outside the strip abs(x) < 0.15 the second term keeps a ring from 0.6 to 0.85; inside the
    // strip its sign flips and it keeps r < 0.6, a bar. So (0.7, 0) and (0, 0) are white, while
    // (0.4, 0) gives 0.2 and stays clear.
    out.push_back(Icon("ui_atlas/activity/spin_icon_gold", gold, Rgba::Hex(0xb26a00), [](float x, float y) {
        // A coin with its mark.
        return std::max(std::hypot(x, y) - 0.85f, -(std::hypot(x, y) - 0.6f) * (std::abs(x) < 0.15f ? -1.f : 1.f));
    }));
    // The prize cards and their halos.
    out.push_back(Card("ui_atlas/activity/luckspin_bonus1", Rgba::Hex(0x8e44ad), Rgba::Hex(0x4a148c), Rgba::Hex(0xe1bee7)));
    out.push_back(Card("ui_atlas/activity/luckspin_bonus2", Rgba::Hex(0xffca28), Rgba::Hex(0xe65100), Rgba::Hex(0xfff8e1)));
    out.push_back(Card("ui_atlas/activity/luckspin_bonus3", Rgba::Hex(0xe53935), Rgba::Hex(0x7f0000), gold));
    out.push_back(Halo("ui_atlas/activity/luckspin_light1", Rgba::Hex(0xffe082), 12));
    out.push_back(Halo("ui_atlas/activity/luckspin_light2", Rgba::Hex(0xce93d8), 10));
    out.push_back(Halo("ui_atlas/activity/luckspin_light3", Rgba::Hex(0xffab40), 16));
    // The task page's tabs: the inner ring's violet, the outer ring's rose.
    const Rgba innerTab = Rgba::Hex(0xa855f7), outerTab = Rgba::Hex(0xff4682);
    // The flag decides which picture is bright, not the digits in the name: btn11 is the chosen
    // one of the first pair, btn2 of the second.
    out.push_back(Tab("ui_atlas/cards/pj_btn11", innerTab, true));
    out.push_back(Tab("ui_atlas/cards/pj_btn1", innerTab, false));
    out.push_back(Tab("ui_atlas/cards/pj_btn2", outerTab, true));
    out.push_back(Tab("ui_atlas/cards/pj_btn22", outerTab, false));
    // The prizes' pictures: a heap of gold and a private table.
    out.push_back(GoldHeap("ui_atlas/sevensign/sign_gold7"));
    {
        const int w = 110, h = 90;
        Canvas c(w, h);
        // An ellipse 100 px wide and 48 px high about (55, 38). The layers after it reuse it for
        // the table's thickness, its cloth and its edge.
        auto top = [](float x, float y) { return (std::hypot((x - 55.f) / 50.f, (y - 38.f) / 24.f) - 1.f) * 24.f; };
        // Leg and foot come before the top, which then covers the leg's upper end; the leg runs on
        // to y = 80, into the foot that starts at 76.
        c.Paint([](float x, float y) { return Box(x, y, 48.f, 40.f, 62.f, 80.f); }, Rgba::Hex(0x6d4c41));
        c.Paint([](float x, float y) { return RoundRectDistance(x, y, 30.f, 76.f, 80.f, 86.f, 4.f); }, Rgba::Hex(0x5d4037));
        c.Paint([=](float x, float y) { return top(x, y - 4.f); }, Rgba::Hex(0x3e2723));
        c.Paint(top, VerticalGradient(Rgba::Hex(0x43a047), Rgba::Hex(0x1b5e20), 14.f, 62.f));
        c.Paint([=](float x, float y) { return std::abs(top(x, y) + 2.f) - 2.f; }, Rgba::Hex(0x8d6e63));
        c.Paint([](float x, float y) { return RoundRectDistance(x, y, 42.f, 28.f, 56.f, 46.f, 2.f); }, white);
        c.Paint([](float x, float y) { return RoundRectDistance(x, y, 54.f, 30.f, 68.f, 48.f, 2.f); }, Rgba::Hex(0xfff3e0));
        out.push_back({"ui_atlas/levelup/privatetable", c.ToImage(), std::nullopt});
    }
}

}  // namespace sprites
