/*
 * Store pictures are computed here, not loaded: a shape is a function giving a signed distance in
 * pixels, negative inside, and Canvas::Paint fills it with one colour or a colour function. Each
 * sprite function makes its own canvas, layers shapes from back to front and returns the image
 * with its path, while the coin and gem helpers draw on a canvas passed in so that several can
 * share it. Later paints cover earlier ones, so the order of the Paint calls is part of the
 * picture. Stretchable pictures also carry slice borders; the others leave them empty.
 * PaintStoreSprites holds the paths, sizes and palettes and appends the results to the caller's
 * list. Coordinates start at the top left, with y growing downwards.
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

// Gives all four sides the same border, in pixels of a w x h picture. Twice the border must stay
// below both sides, or no middle is left to stretch.
engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// Only the sign and the zero line are exact; elsewhere the value is the scaled radius times the
// shorter half-axis. With rx 10 and ry 4, a point 20 to the right of the centre gives (2 - 1) * 4
// = 4, though it lies 10 away. A stroke made from this distance is therefore wider at the ends of
// the long axis. Both radii must be above zero.
float EllipseDistance(float x, float y, float cx, float cy, float rx, float ry) {
    const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    return (k - 1.f) * std::min(rx, ry);
}

// Distance to a capsule round the segment (ax, ay)-(bx, by).
float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float dx = bx - ax, dy = by - ay;
    // t is the nearest point's place along the segment, and the clamp to 0..1 is what rounds the
    // ends. The ends must differ, because the squared length is the divisor.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) - radius;
}

// A rounded plate: a gradient body, a light inner rim fading down and a dark edge.
PaintedSprite Plate(std::string path, int w, int h, float radius, Rgba top, Rgba bottom, Rgba edge, Rgba rim,
                    float edgeWidth = 0.6f) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, radius); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    // The rim covers the pixels from 1.6 to 3.2 inside the outline, and its alpha falls to nothing
    // at the bottom, so the plate looks lit from above.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.4f) - 0.8f; },
            [=](float, float y) { return rim.WithAlpha(rim.a * (1.f - y / fh)); });
    // The edge runs from the outline to twice edgeWidth inside it and is painted over the rim. At
    // 1.2 it is 2.4 pixels wide and leaves 0.8 of the rim showing; from 1.6 upwards it would hide
    // the rim.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + edgeWidth) - edgeWidth; }, edge);
    // The corner curve ends at `radius`, and 4 more pixels keep the rim out of the stretched part.
    // The widest use, radius 24 on a side of 96, has borders of 28 and a middle of 40.
    return {std::move(path), c.ToImage(), Slices(w, h, radius + 4.f)};
}

// A glossy button face with a lip below it.
PaintedSprite Glossy(std::string path, Rgba top, Rgba bottom, Rgba edge) {
    const int side = 64;
    const float f = static_cast<float>(side), radius = 18.f;
    Canvas c(side, side);
    // The face stops 2 pixels above the lip's lower end. The lip is the same shape moved down by 2
    // and is painted first, so only its bottom strip stays visible.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 2.5f, radius); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 2.5f, f - 0.5f, f - 0.5f, radius); },
            Rgba::Mix(bottom, Rgba::Hex(0x000000), 0.45f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f - 2.f));
    // The shine is the face shrunk by 2 pixels and cut off at 45 percent of the height. Its alpha
    // reaches zero at that same line, so the cut leaves no visible step.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - f * 0.45f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.22f * (1.f - y / (f * 0.45f))); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, edge);
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 4.f)};
}

// A ribbon badge: a rounded band with notched ends and a shine along its top.
PaintedSprite Ribbon(std::string path, Rgba top, Rgba bottom, Rgba edge) {
    const int w = 96, h = 48;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Canvas c(w, h);
    // Taking the maximum with a notch's distance removes the notch from the band, as a point must
    // be inside both to stay negative.
    auto body = [=](float x, float y) {
        const float band = RoundRectDistance(x, y, 0.5f, 2.5f, fw - 0.5f, fh - 2.5f, 10.f);
        // Small notches cut into both ends at mid height.
        const float notchL = 6.f - std::abs(y - fh * 0.5f) * 0.6f - x;
        // Each notch is 6 pixels deep at mid height and closes 10 pixels above and below it (6 /
        // 0.6), from y 14 to 34. The right one measures from the far side, so the two mirror each
        // other.
        const float notchR = 6.f - std::abs(y - fh * 0.5f) * 0.6f - (fw - x);
        return std::max(band, std::max(notchL, notchR));
    };
    // The shadow is the body moved down by 1.5 pixels. The band ends 2.5 above the canvas's
    // bottom, which leaves room for it.
    c.Paint([=](float x, float y) { return body(x, y - 1.5f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - fh * 0.42f); }, Rgba::Hex(0xffffff, 0.28f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.7f) - 0.7f; }, edge);
    // The border of 16 is wider than the 10 pixel corners and the 6 pixel notches, so stretching
    // the badge sideways leaves both ends unchanged.
    return {std::move(path), c.ToImage(), Slices(w, h, 16.f)};
}

// A frame: a bright band round a clear middle, with a soft glow inside.
PaintedSprite Frame(std::string path, int side, float radius, Rgba colour, float width) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto outer = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    // The glow is a 4 pixel strip that starts where the band ends, from `width` to width + 4
    // inside the outline. Nothing is painted further in, so the middle stays clear.
    c.Paint([=](float x, float y) { return std::abs(outer(x, y) + width + 2.f) - 2.f; },
            colour.WithAlpha(0.25f));
    c.Paint([=](float x, float y) { return std::abs(outer(x, y) + width * 0.5f) - width * 0.5f; },
            VerticalGradient(Rgba::Mix(colour, Rgba::Hex(0xffffff), 0.45f), colour, 0.f, f));
    // The border adds up corner, band and glow: radius 22 with width 5 gives 31, which leaves 34
    // of 96 to stretch.
    return {std::move(path), c.ToImage(), Slices(side, side, radius + width + 4.f)};
}

// One gold coin seen from a little above, its rim below its face, at (cx, cy).
void CoinAt(Canvas& c, float cx, float cy, float r) {
    // The face is an ellipse flattened to 0.42 of its width. The coin reaches 0.42 r above cy and
    // 0.64 r below it, which a caller needs to know to keep it on the canvas.
    const float ry = r * 0.42f, thick = r * 0.22f;
    c.Paint([=](float x, float y) {
        // The rim is a straight-sided strip `thick` high joined with the lower ellipse by the
        // minimum. It is painted first, and the face then covers its flat top.
        const float side = std::max(std::abs(x - cx) - r, std::max(cy - y, y - (cy + thick)));
        return std::min(side, EllipseDistance(x, y, cx, cy + thick, r, ry));
    }, VerticalGradient(Rgba::Hex(0xc98a12), Rgba::Hex(0x7a4a00), cy, cy + thick + ry));
    c.Paint([=](float x, float y) { return EllipseDistance(x, y, cx, cy, r, ry); },
            VerticalGradient(Rgba::Hex(0xfff3a6), Rgba::Hex(0xe8a416), cy - ry, cy + ry));
    c.Paint([=](float x, float y) { return std::abs(EllipseDistance(x, y, cx, cy, r * 0.72f, ry * 0.72f)) - 0.9f; },
            Rgba::Hex(0xb8780a, 0.75f));
    c.Paint([=](float x, float y) { return std::abs(EllipseDistance(x, y, cx, cy, r, ry) + 0.5f) - 0.5f; },
            Rgba::Hex(0x8a5600, 0.9f));
}

// A pile of gold coins that grows with `level` (1 a few coins, 4 a heap).
PaintedSprite CoinPile(std::string path, int level) {
    // The canvas grows with the level while the coin radius stays at 17, so a higher level means
    // more coins, not bigger ones.
    const int w = 96 + level * 14, h = 72 + level * 14;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float r = 17.f;
    // Stacks from the back row to the front one, tall in the middle.
    struct Stack {
        float x, y;
        int coins;
    };
    std::vector<Stack> stacks;
    const int columns = 1 + level;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < columns - row; ++col) {
            // Centres the row: col runs evenly to both sides of the middle, 1.55 r apart, so
            // neighbouring stacks overlap a little. The front row has one stack fewer and so
            // stands in the gaps of the back one.
            const float x = fw * 0.5f + (static_cast<float>(col) - static_cast<float>(columns - row - 1) * 0.5f) * r * 1.55f;
            const float y = fh - r * 0.8f - static_cast<float>(1 - row) * r * 0.75f;
            // `middle` counts from the row's centre in half steps, which keeps it whole for even
            // rows too. At level 4 the back row's five stacks get 2, 4, 6, 4 and 2 coins and the
            // front row's four get 2, 4, 4 and 2; at level 1 all three stacks have 2.
            const int middle = std::abs(col * 2 - (columns - row - 1));
            stacks.push_back({x, y, std::max(1, level + 2 - middle - row)});
        }
    }
    // The list holds the back row first and each stack is painted from the bottom up, so nearer
    // and higher coins cover the ones behind and below. Reversing either order would turn the pile
    // inside out.
    for (const Stack& s : stacks)
        for (int n = 0; n < s.coins; ++n) CoinAt(c, s.x, s.y - static_cast<float>(n) * r * 0.48f, r);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A cut gem with a crown of facets, its colours given, centred at (cx, cy).
void GemAt(Canvas& c, float cx, float cy, float half, Rgba light, Rgba dark) {
    // The stone is 1.7 `half` high, unevenly placed round cy: 0.7 above and 1 below. `half` must
    // be above zero, since the slopes divide by heights derived from it.
    const float top = cy - half * 0.7f, girdle = cy - half * 0.15f, bottom = cy + half, table = half * 0.55f;
    auto stone = [=](float x, float y) {
        const float dx = std::abs(x - cx);
        // Above the girdle the half width grows from `table` to `half`; below it, it shrinks from
        // `half` to a point at the bottom. Both give `half` at the girdle, so the outline has no
        // step there. With half 20 and cy 0 the widths are 11 at y -14, 20 at y -3 and 0 at y 20.
        if (y < girdle) {
            const float edge = table + (half - table) * (y - top) / (girdle - top);
            return std::max(top - y, dx - edge);
        }
        return std::max(dx - half * (bottom - y) / (bottom - girdle), y - bottom);
    };
    c.Paint(stone, VerticalGradient(light, dark, top, bottom));
    // Both facets are cut with the stone shrunk by 1.2 pixels so that they never spill over its
    // outline: a light one in the middle of the crown, then a dark wedge running down to the tip.
    c.Paint([=](float x, float y) { return std::max(stone(x, y) + 1.2f, std::max(y - girdle, std::abs(x - cx) - table * 0.7f)); },
            Rgba::Hex(0xffffff, 0.45f));
    c.Paint([=](float x, float y) {
        return std::max(stone(x, y) + 1.2f,
                        std::max(girdle - y, std::abs(x - cx) - half * 0.3f * (bottom - y) / (bottom - girdle)));
    }, Rgba::Mix(dark, Rgba::Hex(0x000000), 0.3f).WithAlpha(0.4f));
    c.Paint([=](float x, float y) { return std::max(std::abs(y - girdle) - 0.6f, stone(x, y)); },
            Rgba::Mix(dark, Rgba::Hex(0x000000), 0.3f).WithAlpha(0.6f));
    c.Paint([=](float x, float y) { return std::abs(stone(x, y) + 0.6f) - 0.6f; }, Rgba::Mix(dark, Rgba::Hex(0x000000), 0.4f));
}

// Gems heaped by `level`: one stone, then more round it.
PaintedSprite GemPile(std::string path, int level) {
    const int w = 100 + level * 12, h = 86 + level * 10;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba blue = Rgba::Hex(0x8fe3ff), deep = Rgba::Hex(0x1565c0);
    const Rgba pink = Rgba::Hex(0xffb3e6), rose = Rgba::Hex(0xad1457);
    const Rgba mint = Rgba::Hex(0xb9ffd8), green = Rgba::Hex(0x1b8a4a);
    // The tests go from the outermost stones inwards, not by level, because the stones further
    // back must be painted first.
    if (level >= 3) {
        GemAt(c, fw * 0.22f, fh * 0.62f, fh * 0.2f, pink, rose);
        GemAt(c, fw * 0.78f, fh * 0.62f, fh * 0.2f, mint, green);
    }
    if (level >= 2) {
        GemAt(c, fw * 0.34f, fh * 0.7f, fh * 0.2f, mint, green);
        GemAt(c, fw * 0.66f, fh * 0.7f, fh * 0.2f, pink, rose);
    }
    if (level >= 4) GemAt(c, fw * 0.5f, fh * 0.78f, fh * 0.18f, blue, deep);
    // The large blue stone is painted last at every level, in front of the others. Its half width
    // grows from 0.32 of the height at level 1 to 0.38 at level 4, on a canvas that grows as well.
    GemAt(c, fw * 0.5f, fh * 0.46f, fh * (0.3f + 0.02f * static_cast<float>(level)), blue, deep);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The store's hostess: a smiling woman in a gold-trimmed red dress, from the knees up.
PaintedSprite Woman(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float cx = fw * 0.5f;
    const Rgba skin = Rgba::Hex(0xf2c7a5), skinShade = Rgba::Hex(0xd99f7c);
    const Rgba hair = Rgba::Hex(0x2b1a12), hairLight = Rgba::Hex(0x5a3724);
    const Rgba dress = Rgba::Hex(0xd0313d), dressDark = Rgba::Hex(0x7a1420), trim = Rgba::Hex(0xffd36b);
    // The head's place follows the height but its size follows the width, so another aspect ratio
    // changes how head, neck and shoulders meet. The belt, trim and earrings also have fixed pixel
    // sizes that do not scale.
    const float headY = fh * 0.17f, headR = fw * 0.15f;
    // Hair behind the head, falling over the shoulders.
    c.Paint([=](float x, float y) {
        const float top = EllipseDistance(x, y, cx, headY + headR * 0.2f, headR * 1.35f, headR * 1.3f);
        const float fall = RoundRectDistance(x, y, cx - headR * 1.45f, headY, cx + headR * 1.45f, headY + headR * 2.6f, headR);
        return std::min(top, fall);
    }, VerticalGradient(hairLight, hair, 0.f, headY + headR * 3.4f));
    // Neck and shoulders.
    c.Paint([=](float x, float y) {
        return RoundRectDistance(x, y, cx - headR * 0.35f, headY + headR * 0.6f, cx + headR * 0.35f, headY + headR * 2.f, 6.f);
    }, skinShade);
    // The dress: shoulders narrowing to the waist, then the skirt flaring.
    auto body = [=](float x, float y) {
        // yS is the shoulder line and yW the waist. The upper part is a rounded box; below it the
        // half width goes from about 0.25 of the picture's width to 0.16 at the waist and out to
        // 0.36 at the bottom edge.
        const float yS = fh * 0.26f, yW = fh * 0.47f;
        if (y < yS + fw * 0.06f) {
            const float shoulder = RoundRectDistance(x, y, cx - fw * 0.25f, yS - fw * 0.02f, cx + fw * 0.25f, yS + fw * 0.2f, fw * 0.07f);
            return shoulder;
        }
        float half = 0.f;
        if (y < yW) half = fw * (0.25f - 0.09f * (y - yS) / (yW - yS));
        else half = fw * (0.16f + 0.2f * (y - yW) / (fh - yW));
        return std::abs(x - cx) - half;
    };
    c.Paint(body, VerticalGradient(dress, dressDark, fh * 0.26f, fh));
    // The neckline and the belt in gold.
    c.Paint([=](float x, float y) {
        // The added term grows by 10 for each pixel above the shoulder line, which removes the
        // upper half of the ellipse's outline and leaves a hanging arc.
        return std::abs(EllipseDistance(x, y, cx, fh * 0.26f, fw * 0.17f, fh * 0.06f)) - 2.f + std::max(0.f, fh * 0.26f - y) * 10.f;
    }, trim);
    // The maximum with the body keeps the belt within the waist, so it follows any change to the
    // dress's shape.
    c.Paint([=](float x, float y) { return std::max(body(x, y), std::abs(y - fh * 0.47f) - 4.f); }, trim);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, fh * 0.47f, 7.f); }, Rgba::Hex(0xfff3b0));
    // A skin-toned neckline opening.
    c.Paint([=](float x, float y) {
        // This ellipse is smaller than the gold arc's, so the arc stays visible although the skin
        // is painted after it.
        return std::max(EllipseDistance(x, y, cx, fh * 0.26f, fw * 0.15f, fh * 0.05f), fh * 0.26f - y);
    }, skin);
    // Bare arms from the shoulders down to the hands, which meet in front holding a coin.
    for (float side : {-1.f, 1.f}) {
        // s is the shoulder, e the elbow and h the hand. `side` mirrors the arm, and the forearm
        // shares the elbow point with the upper arm, so the two rounded ends form the joint.
        const float sx = cx + side * fw * 0.22f, sy = fh * 0.29f;
        const float ex = cx + side * fw * 0.25f, ey = fh * 0.45f;
        const float hx = cx + side * fw * 0.07f, hy = fh * 0.58f;
        c.Paint([=](float x, float y) { return CapsuleDistance(x, y, sx, sy, ex, ey, fw * 0.045f); },
                VerticalGradient(skin, skinShade, sy, ey));
        c.Paint([=](float x, float y) { return CapsuleDistance(x, y, ex, ey, hx, hy, fw * 0.04f); },
                VerticalGradient(skinShade, skin, ey, hy));
        // Only the forearm gets an outline, which sets it off where it crosses the dress.
        c.Paint([=](float x, float y) { return std::abs(CapsuleDistance(x, y, ex, ey, hx, hy, fw * 0.04f) + 0.5f) - 0.5f; },
                Rgba::Hex(0xb7805f, 0.6f));
    }
    c.Paint([=](float x, float y) { return EllipseDistance(x, y, cx, fh * 0.585f, fw * 0.1f, fh * 0.03f); }, skin);
    // Painted after the hands, the coin covers about their upper half, so it looks held rather
    // than lying behind them.
    CoinAt(c, cx, fh * 0.555f, fw * 0.085f);
    // The head: face, fringe, eyes, cheeks and a smile.
    c.Paint([=](float x, float y) { return EllipseDistance(x, y, cx, headY + headR * 0.15f, headR * 0.92f, headR * 1.08f); },
            VerticalGradient(skin, skinShade, headY - headR, headY + headR * 1.3f));
    c.Paint([=](float x, float y) {
        const float cap = EllipseDistance(x, y, cx, headY - headR * 0.35f, headR * 1.02f, headR * 0.72f);
        // Cuts the cap of hair along two lines that drop by a quarter pixel for each pixel from
        // the centre, so the fringe is highest in the middle and lower at the temples.
        return std::max(cap, y - (headY - headR * 0.3f + 0.25f * std::abs(x - cx)));
    }, hair);
    for (float side : {-1.f, 1.f}) {
        const float ex = cx + side * headR * 0.38f, ey = headY + headR * 0.12f;
        c.Paint([=](float x, float y) { return EllipseDistance(x, y, ex, ey, headR * 0.13f, headR * 0.16f); }, Rgba::Hex(0x2a1a14));
        // The glint's offset is not multiplied by `side`, so both eyes catch the light from the
        // same direction; the cheeks below do use it and move outwards on both sides.
        c.Paint([=](float x, float y) { return CircleDistance(x, y, ex + headR * 0.04f, ey - headR * 0.05f, headR * 0.04f); },
                Rgba::Hex(0xffffff, 0.9f));
        c.Paint([=](float x, float y) { return EllipseDistance(x, y, ex + side * headR * 0.08f, ey + headR * 0.36f, headR * 0.16f, headR * 0.09f); },
                Rgba::Hex(0xff7b8a, 0.35f));
    }
    c.Paint([=](float x, float y) {
        const float mouthY = headY + headR * 0.62f;
        const float arc = std::abs(EllipseDistance(x, y, cx, mouthY - headR * 0.12f, headR * 0.3f, headR * 0.2f)) - 1.4f;
        // Keeps only the lower part of the ellipse's outline, which turns the ring into a smile.
        return std::max(arc, mouthY - headR * 0.08f - y);
    }, Rgba::Hex(0xb0323e));
    // Earrings of gold.
    for (float side : {-1.f, 1.f})
        c.Paint([=](float x, float y) { return CircleDistance(x, y, cx + side * headR * 0.92f, headY + headR * 0.55f, 4.f); }, trim);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A badge of a gold star with a red heart, marking the first-purchase offer.
PaintedSprite OfferMark(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), cx = f * 0.5f, cy = f * 0.52f;
    auto star = [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        // The quarter turn puts angle zero straight up, so a point of the star faces the top.
        const float a = std::atan2(dy, dx) + kPi / 2.f;
        const float seg = 2.f * kPi / 8.f;
        // m is the place within one of eight 45 degree segments, from 0 up to 1. std::fmod keeps
        // the sign of a negative angle, hence the added segment and the second call.
        const float m = std::fmod(std::fmod(a, seg) + seg, seg) / seg;
        // The reach is full at a segment's ends and 0.72 of that in its middle. For a side of 84
        // the points lie 38.6 pixels from the centre and the dips 27.8.
        const float reach = f * 0.46f * (0.72f + 0.28f * std::abs(1.f - 2.f * m));
        return std::hypot(dx, dy) - reach;
    };
    c.Paint(star, VerticalGradient(Rgba::Hex(0xfff08a), Rgba::Hex(0xe08a00), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(star(x, y) + 0.8f) - 0.8f; }, Rgba::Hex(0x8a5200));
    c.Paint([=](float x, float y) {
        const float dx = std::abs(x - cx) / (f * 0.2f), dy = (y - cy) / (f * 0.2f);
        const float k = dx * dx + std::pow(dy + 0.35f - std::sqrt(std::max(0.f, dx)), 2.f);
        return (std::sqrt(k) - 1.f) * f * 0.12f;
    }, VerticalGradient(Rgba::Hex(0xff6b6b), Rgba::Hex(0xc0122c), cy - f * 0.2f, cy + f * 0.2f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The store's backdrop: a deep violet lit from the top, with soft round lights.
PaintedSprite Backdrop(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A constant far below zero counts every pixel as inside, so the gradient fills the whole
    // canvas.
    c.Paint([](float, float) { return -1e9f; }, [=](float x, float y) {
        // Distances are taken as shares of width and height, so the glow stretches with the
        // picture. The darkest colour is reached about 0.71 from the centre of light; the minimum
        // holds it there beyond that.
        const float t = std::min(1.f, std::hypot((x - fw * 0.5f) / fw, (y - fh * 0.2f) / fh) * 1.4f);
        return Rgba::Mix(Rgba::Hex(0x4b2a7a), Rgba::Hex(0x140a26), t);
    });
    // Each light is x and y as shares of the canvas and a radius in pixels, so a larger backdrop
    // spreads the lights out without enlarging them.
    const float lights[][3] = {{0.12f, 0.3f, 60.f}, {0.85f, 0.22f, 80.f}, {0.7f, 0.75f, 70.f}, {0.3f, 0.82f, 50.f}};
    for (const auto& l : lights) {
        const float lx = fw * l[0], ly = fh * l[1], r = l[2];
        c.Paint([=](float x, float y) { return CircleDistance(x, y, lx, ly, r); }, [=](float x, float y) {
            const float t = std::hypot(x - lx, y - ly) / r;
            // The alpha falls from 0.12 at the centre to zero at the radius, so the discs show no
            // edge.
            return Rgba::Hex(0xc9a2ff, 0.12f * (1.f - t));
        });
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A gold coin medal for the reward pop-up, or a large gem.
PaintedSprite AwardGold(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    CoinAt(c, f * 0.32f, f * 0.7f, f * 0.2f);
    CoinAt(c, f * 0.68f, f * 0.7f, f * 0.2f);
    CoinAt(c, f * 0.5f, f * 0.78f, f * 0.22f);
    // The big coin standing up, face on.
    const float cx = f * 0.5f, cy = f * 0.42f, r = f * 0.3f;
    // A dark disc moved 2 right and 3 down shows past the face as the coin's thickness. The
    // standing coin follows the three lying ones because it overlaps the front one.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx + 2.f, cy + 3.f, r); }, Rgba::Hex(0x7a4a00));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cy, r); },
            VerticalGradient(Rgba::Hex(0xfff3a6), Rgba::Hex(0xe39b16), cy - r, cy + r));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, cx, cy, r * 0.76f)) - 1.5f; }, Rgba::Hex(0xb8780a));
    c.Paint([=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float a = std::atan2(dy, dx) + kPi / 2.f;
        const float seg = 2.f * kPi / 5.f;
        // The same folding of the angle as in OfferMark, with five segments of 72 degrees. With r
        // 42 the points reach 21 pixels and the dips 9.45.
        const float m = std::fmod(std::fmod(a, seg) + seg, seg) / seg;
        return std::hypot(dx, dy) - r * 0.5f * (0.45f + 0.55f * std::abs(1.f - 2.f * m));
    }, Rgba::Hex(0xc98400));
    return {std::move(path), c.ToImage(), std::nullopt};
}

PaintedSprite AwardGem(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    GemAt(c, f * 0.26f, f * 0.72f, f * 0.15f, Rgba::Hex(0xffb3e6), Rgba::Hex(0xad1457));
    GemAt(c, f * 0.74f, f * 0.72f, f * 0.15f, Rgba::Hex(0xb9ffd8), Rgba::Hex(0x1b8a4a));
    GemAt(c, f * 0.5f, f * 0.45f, f * 0.34f, Rgba::Hex(0x8fe3ff), Rgba::Hex(0x1565c0));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

// Appends to `out` and leaves its earlier entries alone. The paths lie in several atlas folders,
// not just the store's, so a picture used elsewhere may be painted here.
void PaintStoreSprites(std::vector<PaintedSprite>& out) {
    // Product icons: gold piles by picture number, gem heaps by picture number.
    for (int n = 1; n <= 5; ++n) out.push_back(CoinPile("ui_atlas/sevensign/sign_gold" + std::to_string(n), std::min(n, 4)));
    for (int n = 1; n <= 4; ++n) out.push_back(GemPile("ui_atlas/store/gems" + std::to_string(n), n));
    // Badges: the offer's yellow, a plain bonus's red, a named row's blue.
    out.push_back(Ribbon("ui_atlas/store/buy_yellow", Rgba::Hex(0xffe066), Rgba::Hex(0xe09a00), Rgba::Hex(0x8a5a00)));
    out.push_back(Ribbon("ui_atlas/store/buy_red", Rgba::Hex(0xff6b5e), Rgba::Hex(0xc4221c), Rgba::Hex(0x6e0f0c)));
    out.push_back(Ribbon("ui_atlas/store/buy_blue", Rgba::Hex(0x6ab8ff), Rgba::Hex(0x1f63c8), Rgba::Hex(0x0c2f6b)));
    // Row bodies: the offer's purple and the normal cream-and-gold bar.
    out.push_back(Plate("ui_atlas/store/buy_bar_purple", 96, 96, 20.f, Rgba::Hex(0x9d5cf0), Rgba::Hex(0x5a22a8),
                        Rgba::Hex(0x2e0f5e), Rgba::Hex(0xe8d2ff, 0.6f), 1.2f));
    out.push_back(Plate("ui_atlas/mail/mail_bar_yellow", 96, 96, 20.f, Rgba::Hex(0xfff1c2), Rgba::Hex(0xf2c866),
                        Rgba::Hex(0xa8741a), Rgba::Hex(0xffffff, 0.85f), 1.2f));
    out.push_back(Frame("ui_atlas/store/frame_offer", 96, 22.f, Rgba::Hex(0xffd84a), 5.f));
    out.push_back(Frame("ui_atlas/store/buy_yellowborder", 96, 20.f, Rgba::Hex(0xffc93c), 6.f));
    out.push_back(OfferMark("ui_atlas/store/icon_offer", 84));
    // The pages' plates, cards and the hostess.
    out.push_back(Backdrop("ui_atlas/store/bg_store", 1280, 720));
    // The edge and the rim have zero alpha here, so the title bar is just a translucent gradient
    // with 4 pixel corners.
    out.push_back(Plate("ui_atlas/store/bar_title", 96, 96, 4.f, Rgba::Hex(0x2a1548, 0.9f), Rgba::Hex(0x1a0c30, 0.6f),
                        Rgba::Hex(0x000000, 0.f), Rgba::Hex(0xffffff, 0.f)));
    out.push_back(Plate("ui_atlas/store/bar_darkbrown2", 96, 96, 22.f, Rgba::Hex(0x4a2c1a, 0.92f), Rgba::Hex(0x2a170c, 0.92f),
                        Rgba::Hex(0xc99a5b), Rgba::Hex(0xffd9a0, 0.35f), 1.5f));
    out.push_back(Plate("ui_atlas/store/card_gem", 96, 96, 22.f, Rgba::Hex(0x5b3aa8), Rgba::Hex(0x2c1a66), Rgba::Hex(0x14092e),
                        Rgba::Hex(0xd8c8ff, 0.5f), 1.2f));
    out.push_back(Plate("ui_atlas/store/card_exchange", 96, 96, 22.f, Rgba::Hex(0x7a4a22), Rgba::Hex(0x3e2410),
                        Rgba::Hex(0x1e1006), Rgba::Hex(0xffd9a0, 0.5f), 1.2f));
    out.push_back(Plate("ui_atlas/store/inner_panel", 96, 96, 24.f, Rgba::Hex(0x1e4a36, 0.97f), Rgba::Hex(0x0d2a1c, 0.97f),
                        Rgba::Hex(0xffd36b), Rgba::Hex(0xc8ffd8, 0.3f), 1.5f));
    out.push_back(Plate("ui_atlas/store/inner_card", 96, 96, 18.f, Rgba::Hex(0xfff6dc), Rgba::Hex(0xeed39a),
                        Rgba::Hex(0x9a6a1a), Rgba::Hex(0xffffff, 0.8f), 1.2f));
    out.push_back(Woman("ui_atlas/store/women", 300, 520));
    // The gem-to-gold tab when chosen, beside the other two tabs.
    out.push_back(Glossy("ui_atlas/ranklist/tab_select3", Rgba::Hex(0x8ee07a), Rgba::Hex(0x3a9a2e), Rgba::Hex(0x1a4a12)));
    // The in-game store's tabs: the chosen one lit, the other dim.
    out.push_back(Glossy("ui_atlas/cards/btn_greendown", Rgba::Hex(0x9cf07a), Rgba::Hex(0x3fb83a), Rgba::Hex(0xe8ffd0)));
    out.push_back(Glossy("ui_atlas/cards/btn_greenup", Rgba::Hex(0x3c6e48), Rgba::Hex(0x24472c), Rgba::Hex(0x0f2616)));
    // The reward pop-up's icons.
    out.push_back(AwardGold("ui_atlas/award/award_gold", 140));
    out.push_back(AwardGem("ui_atlas/award/award_gem", 140));
}

}  // namespace sprites
