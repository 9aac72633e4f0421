/*
 * Draws the game's interface pictures from shapes and font glyphs and gathers them in one list.
 * PaintAll drives it: it calls the small painters here with paths, sizes and colours, then passes
 * the same list to painters for further screens. A painter opens a Canvas, paints signed distances
 * (negative inside) from back to front and returns path, image and optional stretch borders.
 * PaintCard and PaintSpinner return a bare image, which PaintAll wraps. Text needs the fonts
 * handed in; a glyph that does not render is left out and the rest of the picture is kept.
 */
#include "tools/sprite_paint/Sprites.h"

#include "tools/sprite_paint/LobbySprites.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sprites {

namespace {

constexpr float kPi = 3.14159265358979f;

const Rgba kRed = Rgba::Hex(0xc62828);
const Rgba kBlack = Rgba::Hex(0x1c1c1c);

// The name becomes part of the card's path, the glyph is rendered as the pip, and the flag picks
// the ink and the tint of the court panel. Entries are looked up by suit number minus one, so
// their order is part of the data.
struct Suit {
    const char* name;
    char32_t glyph;
    bool red;
};
// In the card data's order: 1 clubs, 2 diamonds, 3 spades, 4 hearts.
const Suit kSuits[] = {{"Clubs", U'\u2663', false},
                       {"Diamonds", U'\u2666', true},
                       {"Spades", U'\u2660', false},
                       {"Hearts", U'\u2665', true}};

// Ranks 1 and 14 both give an ace. The default adds the rank to the digit zero, which works for
// one digit only: 7 gives "7", but 10 would give the character after "9" and so has its own case.
std::u32string RankText(int rank) {
    switch (rank) {
        case 1:
        case 14: return U"A";
        case 11: return U"J";
        case 12: return U"Q";
        case 13: return U"K";
        case 10: return U"10";
        default: return std::u32string(1, static_cast<char32_t>(U'0' + rank));
    }
}

// A mask centred on (cx, cy).
void Centre(Canvas& c, const Mask& m, float cx, float cy, Rgba colour) {
    // The top-left corner is rounded to a whole pixel, so the centre can be off by up to half a
    // pixel. A mask 11 px wide centred on 40 starts at 34.5, which rounds to 35.
    c.PaintMask(m, static_cast<int>(std::lround(cx - static_cast<float>(m.width) * 0.5f)),
                static_cast<int>(std::lround(cy - static_cast<float>(m.height) * 0.5f)), colour);
}

// A soft shadow and a white rounded body with a fine edge; returns the body box.
struct Box {
    // Left, top, right and bottom edges in pixels, not a position with a size.
    float x0, y0, x1, y1;
};
// Leaves more room at the right and bottom than at the left and top, because the shadow falls that
// way. On an 80 x 112 card the body is (1, 0.5) to (78, 109) and the shadow reaches (79.5, 111.5),
// still on the canvas. These margins are fixed pixels and do not scale with the card.
Box CardBody(Canvas& c, float radius) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Box b{1.f, 0.5f, w - 2.f, h - 3.f};
    // Halving the distance makes it change half as fast from pixel to pixel, which is what gives
    // the shadow its softer edge.
    c.Paint([&](float x, float y) { return RoundRectDistance(x, y, b.x0 + 1.f, b.y0 + 2.f, b.x1 + 1.5f, b.y1 + 2.5f, radius) / 2.f; },
            Rgba{0.f, 0.f, 0.f, 0.35f});
    auto body = [&](float x, float y) { return RoundRectDistance(x, y, b.x0, b.y0, b.x1, b.y1, radius); };
    c.Paint(body, VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xf2efe6), b.y0, b.y1));
    // Covers distances from -1.2 to 0, so the line is drawn wholly inside the body and does not
    // make the card larger. The same pattern edges many of the pictures below.
    c.Paint([&](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, Rgba::Hex(0xa8a294));
    return b;
}

}  // namespace

// Suit 0 is the joker, and its rank is ignored. For the suits the function has four ways out: ace,
// court card, pip card, or a pip card without its grid when the pip glyph cannot be rendered. The
// corner marks are painted before that choice, so the suited cards share them.
engine::RgbaImage PaintCard(const PaintFonts& fonts, int suit, int rank, int w, int h) {
    Canvas c(w, h);
    // Positions and type sizes scale with the width alone, while the height enters through the
    // body box. A size far from 80 : 112 therefore keeps its marks in proportion but changes the
    // spacing of the rows.
    const float s = static_cast<float>(w) / 80.f;  // laid out for an 80 x 112 card
    Box b = CardBody(c, 6.f * s);
    const float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
    // A mark in the top-left corner and the same turned in the bottom-right one.
    auto corner = [&](const Mask& m, float mx, float my, Rgba colour) {
        // The second mark uses the same offsets from the opposite corner and a mask turned by half
        // a turn, so the card reads the same either way up. At 80 x 112 the rank's offset (9, 12)
        // lands on (10, 12.5) and (69, 97).
        Centre(c, m, b.x0 + mx, b.y0 + my, colour);
        Centre(c, m.Rotated180(), b.x1 - mx, b.y1 - my, colour);
    };

    if (suit == 0) {
        const Rgba violet = Rgba::Hex(0x6a1b9a);
        const char32_t letters[] = {U'J', U'O', U'K', U'E', U'R'};
        // The letters are rendered one at a time and stacked 10 units apart, at 8, 18, 28, 38 and
        // 48 below the top edge. A letter that fails to render leaves its place empty and does not
        // shift the others.
        for (int i = 0; i < 5; ++i)
            if (auto m = fonts.sansBold.Render(std::u32string(1, letters[i]), 7.f * s))
                corner(*m, 7.5f * s, (8.f + 10.f * static_cast<float>(i)) * s, violet);
        // The filled star comes first and the hollow one, at the same size and centre, goes over
        // it as an outline.
        if (auto star = fonts.sans.Render(U"\u2605", 40.f * s)) Centre(c, *star, cx, cy, Rgba::Hex(0xf9a825));
        if (auto star = fonts.sans.Render(U"\u2606", 40.f * s)) Centre(c, *star, cx, cy, violet);
        return c.ToImage();
    }

    // Suits outside 1..4 are pulled to the nearest valid one, so the table is never read out of
    // bounds; 7 would be drawn as hearts.
    const Suit& st = kSuits[std::clamp(suit, 1, 4) - 1];
    const Rgba ink = st.red ? kRed : kBlack;
    const std::u32string pip(1, st.glyph);
    // The rank mark sits 12 units below the top edge and the pip 28, one above the other in the
    // same column 9 units in.
    if (auto m = fonts.serifBold.Render(RankText(rank), 14.f * s)) corner(*m, 9.f * s, 12.f * s, ink);
    if (auto m = fonts.sans.Render(pip, 10.f * s)) corner(*m, 9.f * s, 28.f * s, ink);

    // Both numbers of the ace share this drawing: one large pip, no grid.
    if (rank == 1 || rank == 14) {
        if (auto m = fonts.sans.Render(pip, 40.f * s)) Centre(c, *m, cx, cy, ink);
        return c.ToImage();
    }
    // The ace has already returned, so 14 does not get here and the range normally means 11 to 13.
    if (rank >= 11) {
        // A framed court panel with the rank large and its suit below.
        Box f{b.x0 + 17.f * s, b.y0 + 17.f * s, b.x1 - 17.f * s, b.y1 - 17.f * s};
        // At 80 x 112 the panel runs from (18, 17.5) to (61, 92). Insetting it by 17 units keeps
        // it clear of the corner marks' column, whose centre is 9 units in.
        auto frame = [&](float x, float y) { return RoundRectDistance(x, y, f.x0, f.y0, f.x1, f.y1, 3.f * s); };
        Rgba tint = st.red ? Rgba::Hex(0xfdecea) : Rgba::Hex(0xeceff1);
        c.Paint(frame, VerticalGradient(tint, Rgba::Hex(0xf7e7b4), f.y0, f.y1));
        c.Paint([&](float x, float y) { return std::abs(frame(x, y) + 0.9f) - 0.9f; }, ink);
        // The gold line's distance from the frame scales with the card, but its thickness of 1 px
        // does not; the ink edge before it is a fixed 1.8 px too.
        c.Paint([&](float x, float y) { return std::abs(frame(x, y) + 3.4f * s) - 0.5f; }, Rgba::Hex(0xc9a227));
        // The rank is raised by 7 units and the pip lowered by 19, so the pair together fills the
        // panel instead of overlapping at its centre.
        if (auto m = fonts.serifBold.Render(RankText(rank), 30.f * s)) Centre(c, *m, cx, cy - 7.f * s, ink);
        if (auto m = fonts.sans.Render(pip, 14.f * s)) Centre(c, *m, cx, cy + 19.f * s, ink);
        return c.ToImage();
    }

    // The pips of 2 to 10 on the usual grid: columns left, middle, right;
    // rows as fractions from the top row to the bottom one.
    struct Pip {
        int column;  // 0 left, 1 middle, 2 right
        // 0 is the top row and 1 the bottom row. Values above 0.5 also decide that the pip is
        // drawn upside down.
        float row;
    };
    std::vector<Pip> pips;
    // Adds one pip to the left and one to the right column for each row, so four rows make eight
    // pips.
    auto sides = [&](std::initializer_list<float> rows) {
        for (float r : rows) {
            pips.push_back({0, r});
            pips.push_back({2, r});
        }
    };
    // The cases for 2 and 3 assign the whole list, while the others start from the empty one and
    // append, the side columns first and then the middle. The pips do not overlap, so their order
    // in the list has no effect on the picture.
    switch (rank) {
        case 2: pips = {{1, 0.f}, {1, 1.f}}; break;
        case 3: pips = {{1, 0.f}, {1, 0.5f}, {1, 1.f}}; break;
        case 4: sides({0.f, 1.f}); break;
        case 5: sides({0.f, 1.f}); pips.push_back({1, 0.5f}); break;
        case 6: sides({0.f, 0.5f, 1.f}); break;
        case 7: sides({0.f, 0.5f, 1.f}); pips.push_back({1, 0.25f}); break;
        case 8: sides({0.f, 0.5f, 1.f}); pips.push_back({1, 0.25f}); pips.push_back({1, 0.75f}); break;
        case 9: sides({0.f, 1.f / 3.f, 2.f / 3.f, 1.f}); pips.push_back({1, 0.5f}); break;
        // Draws the 10: eight at the sides plus two in the middle, halfway between the first two
        // rows and the last two, since (0 + 1/3) / 2 = 1/6. Any lower rank without a case of its
        // own ends up here as well.
        default:
            sides({0.f, 1.f / 3.f, 2.f / 3.f, 1.f});
            pips.push_back({1, 1.f / 6.f});
            pips.push_back({1, 5.f / 6.f});
            break;
    }
    // The glyph is rendered once, turned once and then stamped for each pip. Without it the card
    // is returned with its body and whatever corner marks were painted.
    auto mask = fonts.sans.Render(pip, 14.f * s);
    if (!mask) return c.ToImage();
    const Mask turned = mask->Rotated180();
    const float columns[3] = {cx - 13.f * s, cx, cx + 13.f * s};
    // At 80 x 112 the rows span y = 22.5 to 87 and the columns are x = 26.5, 39.5 and 52.5. The
    // seven's extra pip at row 0.25 lands at 22.5 + 64.5 * 0.25 = 38.6.
    const float top = b.y0 + 22.f * s, bottom = b.y1 - 22.f * s;
    for (const Pip& p : pips) {
        // Pips below the middle stand upside down, as on a printed card.
        const bool down = p.row > 0.5f;
        // The test is strict, so a pip exactly in the middle row, as on the 3, 5 and 9, stays
        // upright.
        Centre(c, down ? turned : *mask, columns[p.column], top + (bottom - top) * p.row, ink);
    }
    return c.ToImage();
}

// Draws one still picture of an open ring that brightens towards its leading end. The turning has
// to come from whoever shows it.
engine::RgbaImage PaintSpinner(int side) {
    Canvas c(side, side);
    const float centre = static_cast<float>(side) * 0.5f;
    // The ring's outer edge is at 0.38 + 0.05 = 0.43 of the side, so it stays on the canvas. At
    // side 96 the radius is 36.5 px and the thickness 9.6 px.
    const float radius = static_cast<float>(side) * 0.38f, thickness = static_cast<float>(side) * 0.1f;
    // 1.7 pi is 306 degrees, which leaves a gap of 54 degrees before the top.
    const float sweep = 1.7f * kPi;  // the arc's length; the rest is open
    // Angle clockwise from the top, 0..2 pi.
    auto angle = [centre](float x, float y) {
        // Sine and cosine change places against the usual order, so that 0 is straight up and the
        // angle grows clockwise. The head's position further down uses the matching sin and -cos.
        float a = std::atan2(x - centre, centre - y);
        return a < 0.f ? a + 2.f * kPi : a;
    };
    c.Paint([&](float x, float y) { return std::abs(CircleDistance(x, y, centre, centre, radius)) - thickness * 0.5f; },
            [&](float x, float y) {
                float a = angle(x, y);
                float t = a / sweep;  // tail 0 .. head 1
                // Squaring keeps the tail faint for longer: halfway along, at 153 degrees, the
                // opacity is 0.08 + 0.92 * 0.25 = 0.31. Past the head it drops to 0, which is what
                // opens the ring.
                return Rgba::Hex(0xffffff, t <= 1.f ? 0.08f + 0.92f * t * t : 0.f);
            });
    // A round head where the arc ends.
    const float hx = centre + radius * std::sin(sweep), hy = centre - radius * std::cos(sweep);
    c.Paint([&](float x, float y) { return CircleDistance(x, y, hx, hy, thickness * 0.5f); }, Rgba::Hex(0xffffff));
    return c.ToImage();
}

namespace {

// The border is the part on each side that keeps its size when the picture is stretched. Callers
// choose it larger than the corner radius, and twice the border has to stay below the picture's
// side or no middle is left. The name may repeat in another source file, since this one is local
// to its own.
engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

// A nine-sliced rounded panel: vertical gradient, a light inner edge and a darker outer one.
PaintedSprite Panel(std::string path, int side, float radius, Rgba top, Rgba bottom, Rgba edge, Rgba highlight) {
    // One square serves panels of many sizes through its borders. The caller must keep 2 * (radius
    // + 4) below the side: the tightest use here, side 64 with radius 24, has borders of 28 and a
    // middle of 8 px.
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f));
    // The light line lies at distances from -2.9 to -1.5, just inside the outer edge's band of
    // -1.2 to 0, so the two do not touch. Its opacity falls in a straight line to nothing at the
    // bottom, as if lit from above.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.2f) - 0.7f; },
            [=](float, float y) { return highlight.WithAlpha(highlight.a * (1.f - y / f)); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, edge);
    // The corner takes up 0.5 px of inset plus the radius. The 4 px on top of that also keep the
    // end of the curve in the part that does not stretch.
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 4.f)};
}

// A glossy rounded button face.
PaintedSprite Button(std::string path, Rgba top, Rgba bottom, Rgba edge) {
    const int side = 64;
    const float f = static_cast<float>(side), radius = 18.f;
    Canvas c(side, side);
    // The face ends 2 px above the lip's lower edge. Lip and face have the same size and the lip
    // is simply 2 px lower, so a dark strip shows under the face when it is painted second.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 2.5f, radius); };
    // The lip below the face.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 2.5f, f - 0.5f, f - 0.5f, radius); },
            Rgba::Mix(bottom, Rgba::Hex(0x000000), 0.45f));
    // The face must follow the lip and precede the gloss. The gloss stays 2 px inside the face and
    // fades out by y = 28.8, exactly where its shape is cut, so no line is visible there.
    c.Paint(body, VerticalGradient(top, bottom, 0.f, f - 2.f));
    // A gloss over the upper half.
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - f * 0.45f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.22f * (1.f - y / (f * 0.45f))); });
    // The edge follows the face and not the lip, which leaves the lip visible beneath the outline.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, edge);
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 4.f)};
}

// The radius is half the height, so the ends are half circles. The borders are also half the
// height: at h = 32 the picture is 64 x 32 with borders of 16, which leaves 32 px to stretch
// sideways and nothing to stretch up and down. It is meant to be shown at its own height.
PaintedSprite Pill(std::string path, int h, Rgba top, Rgba bottom, Rgba edge) {
    const int w = h * 2;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = fh * 0.5f - 0.5f;
    Canvas c(w, h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, r); };
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - fh * 0.4f); }, Rgba::Hex(0xffffff, 0.25f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, edge);
    engine::SpriteInfo info = Slices(w, h, fh * 0.5f);
    return {std::move(path), c.ToImage(), info};
}

PaintedSprite Dot(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    // Half a pixel is kept free at the canvas edge so the round outline is not clipped. The other
    // discs in this code do the same.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); },
            VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xd6d6d6), 0.f, f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

PaintedSprite Felt(std::string path, int w, int h) {
    Canvas c(w, h);
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.42f;
    // The light sits above the middle, so the bottom corners are the farthest points. Measuring
    // the reach to them keeps the gradient's position within 0..1; at 1280 x 720 it is about 764
    // px.
    const float reach = std::hypot(cx, static_cast<float>(h) - cy);
    const Rgba centre = Rgba::Hex(0x1f8a5c), edge = Rgba::Hex(0x06301f);
    c.Paint([](float, float) { return -1e9f; },
            [=](float x, float y) {
                float t = std::hypot(x - cx, y - cy) / reach;
                // A fine weave keeps the large gradient from banding.
                float weave = ((static_cast<int>(x) + static_cast<int>(y)) % 2 == 0 ? 0.006f : -0.006f);
                // The weight 0.9 t² + 0.1 t starts slowly, so the bright area stays broad, and
                // still reaches exactly 1 in the bottom corners.
                Rgba col = Rgba::Mix(centre, edge, t * t * 0.9f + 0.1f * t);
                // The same small step is added to the three channels, so the weave changes
                // brightness and not hue. Even the darkest channel, about 0.024, stays above zero
                // after losing 0.006.
                return Rgba{col.r + weave, col.g + weave, col.b + weave, 1.f};
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A gold coin turned by `turn` half-turns (0 face on, 0.5 edge on).
PaintedSprite Coin(std::string path, int side, float turn) {
    // The animation asks for turns 0, 1/7 up to 6/7. A turn of 1 would look the same as 0 because
    // the cosine's sign is dropped, so the loop leaves it out and does not show one picture twice
    // in a row.
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f, ry = centre - 1.f;
    // The width follows the cosine of the turn. The floor of 1.5 px keeps a coin seen edge on as a
    // thin upright line instead of letting it vanish and divide by zero.
    const float rx = std::max(1.5f, ry * std::abs(std::cos(turn * kPi)));
    auto ellipse = [=](float x, float y, float shrink) {
        float a = rx - shrink, b = ry - shrink;
        // A narrow coin has no room for its inner layers, and the huge distance drops them. At
        // side 48 and turn 3/7 the half-width is 5.1: the face, shrunk by 3, still shows, while
        // the ring at 6 does not.
        if (a <= 0.f || b <= 0.f) return 1e9f;
        float k = std::hypot((x - centre) / a, (y - centre) / b);
        // The scaled distance is 1 on the outline, so subtracting 1 and multiplying by the shorter
        // half-axis gives an approximate distance in pixels with the right sign.
        return (k - 1.f) * std::min(a, b);
    };
    c.Paint([=](float x, float y) { return ellipse(x, y, 0.f); },
            VerticalGradient(Rgba::Hex(0xf0b429), Rgba::Hex(0xa86b00), 0.f, f));
    c.Paint([=](float x, float y) { return ellipse(x, y, 3.f); },
            VerticalGradient(Rgba::Hex(0xffe27a), Rgba::Hex(0xe09a12), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(ellipse(x, y, 6.f)) - 0.8f; }, Rgba::Hex(0xb77a06, 0.8f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

PaintedSprite NoUser(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    // Kept as its own shape because it is used twice: as the plate and as the limit for the
    // shoulders.
    auto disc = [=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); };
    c.Paint(disc, VerticalGradient(Rgba::Hex(0x90a4ae), Rgba::Hex(0x546e7a), 0.f, f));
    const Rgba figure = Rgba::Hex(0xeceff1);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, f * 0.38f, f * 0.17f); }, figure);
    // The shoulders are a rounded rectangle reaching below the picture, cut by the disc drawn in
    // by 1 px. That gives them a curved lower end and leaves a fine rim of the plate around them.
    c.Paint([=](float x, float y) {
        return std::max(disc(x, y) + 1.f, RoundRectDistance(x, y, f * 0.2f, f * 0.6f, f * 0.8f, f * 1.2f, f * 0.28f));
    },
            figure);
    return {std::move(path), c.ToImage(), std::nullopt};
}


// The login screen's backdrop: a deep green room lit from above, with a soft
// spotlight where the logo sits and a dark rim.
PaintedSprite LoginBackdrop(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float cx = fw * 0.5f, cy = fh * 0.3f;
    const Rgba light = Rgba::Hex(0x2a9d6e), mid = Rgba::Hex(0x0f5a3d), dark = Rgba::Hex(0x041a12);
    // The whole canvas is filled first, since the stripes and the weave are part of the fill. The
    // band along the bottom is painted on top and covers the last 6 rows.
    c.Paint([](float, float) { return -1e9f; },
            [=](float x, float y) {
                // The distance is measured in shares of the width and height, so the light is an
                // ellipse that fits any format. At 1280 x 720 the bottom middle gives 504 / 648 *
                // 1.6 = 1.24, which is held at 1, the darkest colour.
                float t = std::min(1.f, std::hypot((x - cx) / fw, (y - cy) / (fh * 0.9f)) * 1.6f);
                // Two gradients meet at t = 0.5, where both yield the middle colour, so there is
                // no step. At 0.25 the result is halfway between the first two colours.
                Rgba col = t < 0.5f ? Rgba::Mix(light, mid, t * 2.f) : Rgba::Mix(mid, dark, (t - 0.5f) * 2.f);
                // Faint diagonal stripes, as pressed into the felt.
                float stripe = std::sin((x + y) * 0.045f) * 0.012f;
                // One pixel lighter, one darker, like a chessboard, on top of the slow stripes,
                // whose wave repeats about every 140 px of x + y. Both are small enough to be felt
                // more than seen.
                float weave = ((static_cast<int>(x) + static_cast<int>(y)) % 2 == 0 ? 0.006f : -0.006f);
                return Rgba{col.r + stripe + weave, col.g + stripe + weave, col.b + stripe + weave, 1.f};
            });
    // A gold band along the bottom edge, as a table's rail.
    c.Paint([=](float, float y) { return (fh - 6.f) - y; },
            VerticalGradient(Rgba::Hex(0xc9a227), Rgba::Hex(0x6d5410), fh - 6.f, fh));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A soft round glow, white fading out to the edge.
PaintedSprite Glow(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); },
            [=](float x, float y) {
                float t = std::hypot(x - centre, y - centre) / centre;
                // The opacity falls with the square: 0.9 in the middle, 0.225 halfway out and 0 at
                // the rim. It has faded out before the disc's edge cuts it, so no outline shows.
                float a = std::max(0.f, 1.f - t);
                return Rgba::Hex(0xffffff, a * a * 0.9f);
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A gold particle of the jackpot's burst: a small coin in a warm halo with a
// four-pointed glint on its upper left.
PaintedSprite GoldParticle(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); },
            [=](float x, float y) {
                const float t = std::hypot(x - centre, y - centre) / centre;
                const float a = std::max(0.f, 1.f - t);
                // The same square falloff as in Glow, but weaker and warm, so the coin painted
                // over it stands out.
                return Rgba::Hex(0xffc93c, a * a * 0.55f);
            });
    // At side 64 the coin has a radius of 19.2 px, which leaves about 12 px of halo around it.
    const float r = f * 0.3f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, r); },
            VerticalGradient(Rgba::Hex(0xffe27a), Rgba::Hex(0xc88400), centre - r, centre + r));
    // The inner disc uses the outer one's gradient range, so the two shades run in step and the
    // difference between them reads as a rim.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, r * 0.72f); },
            VerticalGradient(Rgba::Hex(0xfff0b0), Rgba::Hex(0xf0a818), centre - r, centre + r));
    // The glint: two thin diamonds crossed, fading from its middle.
    const float gx = centre - r * 0.45f, gy = centre - r * 0.45f, arm = r * 0.8f, waist = f * 0.05f;
    // Zero lies on a thin diamond that reaches arm along one axis and waist along the other; at
    // side 64 that is 15.4 and 3.2 px. The factor at the end brings the ratio back to something
    // like pixels.
    auto diamond = [=](float along, float across) {
        return (std::abs(along) / arm + std::abs(across) / waist - 1.f) * waist;
    };
    // Calling it with the axes swapped gives the crossing diamond, and min joins both into a star
    // with four points.
    c.Paint([=](float x, float y) { return std::min(diamond(x - gx, y - gy), diamond(y - gy, x - gx)); },
            [=](float x, float y) {
                // The glint is solid white in its middle and still has an opacity of 0.2 at the
                // tips, where t = 1.
                const float t = std::hypot(x - gx, y - gy) / arm;
                return Rgba::Hex(0xffffff, std::max(0.f, 1.f - t * 0.8f));
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The sign-in service's mark: a four-coloured ring open at the right with its bar.
PaintedSprite ServiceMark(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    const float radius = f * 0.34f, thick = f * 0.16f;
    auto angle = [=](float x, float y) {  // degrees clockwise from the right
        // Because y grows downwards, the angle runs clockwise on the screen: 90 is straight down
        // and 270 straight up. The colour limits and the opening below rely on that.
        float a = std::atan2(y - centre, x - centre) * 180.f / kPi;
        return a < 0.f ? a + 360.f : a;
    };
    c.Paint([=](float x, float y) {
        float ring = std::abs(CircleDistance(x, y, centre, centre, radius)) - thick * 0.5f;
        float a = angle(x, y);
        // The opening: from just above the bar to 45 degrees up.
        bool open = a > 315.f && a < 360.f;
        // Inside the opening the distance is raised to at least 1, which counts as outside, so
        // nothing is painted there. Elsewhere the ring's own distance is kept.
        return open ? std::max(ring, 1.f) : ring;
    },
            [=](float x, float y) {
                // The tests go upwards, so each colour begins where the previous one ends, and the
                // last takes the rest up to the opening. The first, from 0 to 45 degrees, has the
                // same colour as the bar and continues it downwards.
                float a = angle(x, y);
                if (a < 45.f) return Rgba::Hex(0x4285f4);
                if (a < 135.f) return Rgba::Hex(0x34a853);
                if (a < 200.f) return Rgba::Hex(0xfbbc05);
                return Rgba::Hex(0xea4335);
            });
    // The bar from the centre to the ring's right side.
    c.Paint([=](float x, float y) {
        // The bar runs from the centre to the ring's outer edge and is as thick as the ring, half
        // above and half below the middle line. It closes the ring's right side just under the
        // opening.
        return RoundRectDistance(x, y, centre, centre - thick * 0.5f, centre + radius + thick * 0.5f, centre + thick * 0.5f, 0.5f);
    },
            Rgba::Hex(0x4285f4));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// One glyph, white, centred on a transparent square (for button icons).
PaintedSprite GlyphIcon(const PaintFonts& fonts, std::string path, char32_t glyph, int side, float ink) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // The last argument is the type size as a share of the side: 0.62 at side 64 asks for about 40
    // px. If the font cannot render the glyph the picture stays fully transparent, but it is still
    // returned under its path.
    if (auto m = fonts.sansBold.Render(std::u32string(1, glyph), f * ink)) Centre(c, *m, f * 0.5f, f * 0.5f, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A person's head and shoulders, white (the guest button's icon).
PaintedSprite PersonIcon(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    const Rgba white = Rgba::Hex(0xffffff);
    // Head and shoulders leave a gap: the head ends at 0.52 of the side and the shoulders begin at
    // 0.58.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, f * 0.5f, f * 0.32f, f * 0.2f); }, white);
    c.Paint([=](float x, float y) {
        // The rectangle reaches to 1.3 times the side, so its lower corners are never seen, and
        // the cut at 0.92 gives a straight bottom edge.
        return std::max(RoundRectDistance(x, y, f * 0.14f, f * 0.58f, f * 0.86f, f * 1.3f, f * 0.34f), y - f * 0.92f);
    },
            white);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The signal icon of one quality level: four rising bars, the first
// `lit` of them in `colour`, the rest dim; the lost level adds a cross.
PaintedSprite SignalBars(std::string path, int side, int lit, Rgba colour, bool cross) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // Four bars and three gaps take up 4 * 0.16 + 3 * 0.07 = 0.85 of the side. Starting at 0.1
    // they end at 0.95.
    const float barW = f * 0.16f, gap = f * 0.07f, x0 = f * 0.1f, base = f * 0.9f;
    for (int i = 0; i < 4; ++i) {
        const float bx = x0 + static_cast<float>(i) * (barW + gap);
        // The heights grow evenly from 0.22 to 0.79 of the side over a common base line, so the
        // last bar's top is at 0.11.
        const float top = base - f * (0.22f + 0.19f * static_cast<float>(i));
        // Unlit bars are painted as faint white instead of being left out, so the icon keeps its
        // outline at each level. A lit count of 0 dims them all, and 4 or more lights them all.
        const Rgba shade = i < lit ? colour : Rgba::Hex(0xffffff, 0.28f);
        c.Paint([=](float x, float y) { return RoundRectDistance(x, y, bx, top, bx + barW, base, barW * 0.3f); }, shade);
    }
    // The cross comes after the bars and overlaps the upper right ones. A dark disc goes under it,
    // which keeps it readable against them.
    if (cross) {
        const float cx = f * 0.74f, cy = f * 0.3f, arm = f * 0.16f, w = f * 0.055f;
        auto line = [=](float x, float y, float dx, float dy) {
            // Distance to the segment from (cx - dx, cy - dy) to (cx + dx, cy + dy).
            float px = x - (cx - dx), py = y - (cy - dy), sx = 2.f * dx, sy = 2.f * dy;
            // Projects the point on the segment and holds the result within it, so the strokes
            // have round ends. The calls pass offsets that are not zero, which keeps the divisor
            // above zero.
            float t = std::clamp((px * sx + py * sy) / (sx * sx + sy * sy), 0.f, 1.f);
            return std::hypot(px - sx * t, py - sy * t) - w;
        };
        c.Paint([=](float x, float y) { return CircleDistance(x, y, cx, cy, arm + w * 2.f); }, Rgba::Hex(0x3b0a0a, 0.85f));
        c.Paint([=](float x, float y) { return std::min(line(x, y, arm * 0.7f, arm * 0.7f), line(x, y, arm * 0.7f, -arm * 0.7f)); },
                Rgba::Hex(0xff5252));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A pile of `layers` discs seen from above at a slant: each an ellipse with
// a darker rim, the top one with an inner ring (chips) or a shine (gold).
PaintedSprite Pile(std::string path, int side, int layers, Rgba face, Rgba rim, Rgba mark) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    const float rx = f * 0.42f, ry = f * 0.2f, step = f * 0.1f;
    auto ellipse = [=](float x, float y, float cx, float cy, float ax, float ay) {
        const float dx = (x - cx) / ax, dy = (y - cy) / ay;
        // The root of the squared, scaled offsets is 1 on the outline; the shorter half-axis turns
        // the difference into approximate pixels.
        return (std::sqrt(dx * dx + dy * dy) - 1.f) * std::min(ax, ay);
    };
    // Builds the pile from the bottom up. Each layer paints its rim half a step lower and then its
    // face, so the next layer covers most of the face and leaves the rims as stripes. At side 64
    // the faces are at y = 46.1, 39.7, 33.3 and 26.9.
    for (int i = 0; i < layers; ++i) {
        const float cy = f * 0.72f - step * static_cast<float>(i);
        c.Paint([=](float x, float y) { return ellipse(x, y, f * 0.5f, cy + step * 0.5f, rx, ry); }, rim);
        c.Paint([=](float x, float y) { return ellipse(x, y, f * 0.5f, cy, rx, ry); }, face);
    }
    // Repeats the loop's formula for the last layer, so the ring lands on the uppermost face, 26.9
    // in the example above. It assumes at least one layer.
    const float top = f * 0.72f - step * static_cast<float>(layers - 1);
    c.Paint([=](float x, float y) { return std::abs(ellipse(x, y, f * 0.5f, top, rx * 0.62f, ry * 0.62f)) - f * 0.025f; },
            mark);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The wild joker's mark on a card: a gold disc with a dark "J".
PaintedSprite JokerMark(const PaintFonts& fonts, std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, Rgba::Hex(0x8a5a00));
    // The smaller disc leaves a dark rim of 0.09 of the side less half a pixel, 3.8 px at side 48.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - f * 0.09f); }, Rgba::Hex(0xffcf3a));
    // The letter is drawn last at 0.62 of the side. If it cannot be rendered, the plain disc is
    // returned.
    if (auto m = fonts.sansBold.Render(U"J", f * 0.62f)) Centre(c, *m, centre, centre, Rgba::Hex(0x4a2c00));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A rounded frame with a soft glow inside, nine-sliced (a selection mark).
PaintedSprite Frame(std::string path, int side, float radius, Rgba colour) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // Both bands below are measured from this outline, and the area further inside is never
    // painted, so whatever the frame surrounds stays visible.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 5.f) - 5.f; },
            [=](float x, float y) { return colour.WithAlpha(std::clamp(0.35f - body(x, y) * 0.03f, 0.f, 0.35f)); });
    // The solid line takes the outer 4 px, over the translucent band that reaches 10 px inwards.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 2.f) - 2.f; }, colour);
    // The border has to hold the corner as well as the 10 px band. At side 48 with radius 10 it is
    // 16 on each side, which leaves 16 px to stretch.
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 6.f)};
}

// A cut gem: a five-sided stone with a lighter table and facets.
PaintedSprite Gem(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // Pentagon: flat top, wide shoulders, a point at the bottom.
    const float top = f * 0.2f, shoulder = f * 0.4f, bottom = f * 0.92f;
    auto stone = [=](float x, float y) {
        // Working with the distance from the middle axis makes the stone symmetric, so one set of
        // slopes serves both sides.
        const float cx = f * 0.5f, dx = std::abs(x - cx);
        // Above the shoulder the half-width grows from 0.3 of the side at the flat top to 0.45 at
        // the shoulder line.
        const float upper = std::max(top - y, dx - (f * 0.3f + (y - top) * (f * 0.15f / (shoulder - top))));
        // Below it the half-width shrinks from 0.45 to 0 at the bottom point. Both formulas give
        // 0.45 on the shoulder line, so the outline has no step where the next line switches
        // between them.
        const float lower = dx - (f * 0.45f) * (bottom - y) / (bottom - shoulder);
        return y < shoulder ? std::max(upper, dx - f * 0.46f) : std::max(lower, y - bottom);
    };
    c.Paint(stone, VerticalGradient(Rgba::Hex(0x7fe8ff), Rgba::Hex(0x1c7fd6), 0.f, f));
    // The lighter table is the stone's upper part, kept 2 px inside its outline and ending at the
    // shoulder line, where its straight lower edge reads as a cut.
    c.Paint([=](float x, float y) { return std::max(stone(x, y) + 2.f, std::max(y - shoulder, top + 2.f - y)); },
            Rgba::Hex(0xffffff, 0.35f));
    c.Paint([=](float x, float y) { return std::abs(stone(x, y) + 0.6f) - 0.6f; }, Rgba::Hex(0x0d4a8a));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A round rank badge: a gold disc with a darker rim.
PaintedSprite Badge(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, Rgba::Hex(0x8a5a00));
    // The rim is 0.08 of the side less half a pixel, so it grows with the picture: 3.3 px at side
    // 48 and 12.3 px at side 160.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - f * 0.08f); },
            VerticalGradient(Rgba::Hex(0xf0b43a), Rgba::Hex(0xc07c10), 0.f, f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A small flag of three bands.
PaintedSprite Flag(std::string path, Rgba a, Rgba b, Rgba d) {
    const int w = 48, h = 32;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, 4.f); };
    // The row alone picks the band: with 32 rows the limits are 10.7 and 21.3. The three colour
    // arguments run from top to bottom, and the body's shape rounds the outer corners.
    c.Paint(body, [=](float, float y) { return y < fh / 3.f ? a : (y < fh * 2.f / 3.f ? b : d); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, Rgba::Hex(0x000000, 0.35f));
    return {std::move(path), c.ToImage(), std::nullopt};
}


// A result badge: a rounded plate with a bright rim and its word in bold.
PaintedSprite WordBadge(const PaintFonts& fonts, std::string path, const std::u32string& word, int w, int h, Rgba top,
                        Rgba bottom, Rgba rim) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The plate ends 3 px higher than its shadow, which is the same shape 2 px lower down and
    // taller at the foot by a pixel. The corner radius follows the height, so flat badges get
    // smaller corners.
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 1.5f, fw - 1.5f, fh - 3.5f, fh * 0.3f); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 3.5f, fw - 1.5f, fh - 0.5f, fh * 0.3f); },
            Rgba::Hex(0x000000, 0.4f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.2f; }, rim);
    // Looks for the largest type that fits: it starts at half the height and goes down by 1 px
    // until the word is no wider than the plate less 16 px. At height 40 it tries 20, 19 and so on
    // down to 8. If nothing fits, or the word cannot be rendered, the plate stays blank.
    for (float ink = fh * 0.5f; ink >= 8.f; ink -= 1.f) {
        auto m = fonts.sansBold.Render(word, ink);
        if (!m) break;
        if (static_cast<float>(m->width) > fw - 16.f) continue;
        // The dark copy goes first, 1 px to the right and below the white one, so the word stays
        // readable on a bright plate.
        Centre(c, *m, fw * 0.5f + 1.f, fh * 0.5f - 0.5f, Rgba::Hex(0x000000, 0.45f));
        Centre(c, *m, fw * 0.5f, fh * 0.5f - 1.5f, Rgba::Hex(0xffffff));
        // Ends the search after the first size that fits; otherwise smaller copies would be
        // stamped on top.
        break;
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The declare banner: a wide nine-sliced plate with a dark outer rim, a
// bright inner line and a gloss, on which the view writes its white label;
// a four-pointed star sits in each end cap, so stretching keeps them whole.
PaintedSprite DeclareBanner(std::string path, Rgba top, Rgba bottom, Rgba rim, Rgba line) {
    const int w = 96, h = 64;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), radius = 22.f;
    Canvas c(w, h);
    auto outer = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 3.5f, radius); };
    // Adding 3 to the distance draws the shape in by 3 px, so the rim keeps an even width around
    // the corners without a second set of coordinates.
    auto face = [=](float x, float y) { return outer(x, y) + 3.f; };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 3.5f, fw - 0.5f, fh - 0.5f, radius); },
            Rgba::Hex(0x000000, 0.4f));
    c.Paint(outer, rim);
    // Painted over the rim's full plate, so the rim is what remains visible around it. The gloss
    // and the inner line are measured from this face and must follow.
    c.Paint(face, VerticalGradient(top, bottom, 3.f, fh - 6.f));
    c.Paint([=](float x, float y) { return std::max(face(x, y) + 1.5f, y - fh * 0.42f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.3f * (1.f - y / (fh * 0.42f))); });
    c.Paint([=](float x, float y) { return std::abs(face(x, y) + 2.2f) - 0.7f; }, line);
    auto star = [](float x, float y, float cx, float cy, float r) {
        // Folds the four quadrants into one. Each of the two diamonds then reaches r along one
        // axis and r / 3.2 along the other, for r = 8 that is 8 and 2.5 px.
        const float dx = std::abs(x - cx), dy = std::abs(y - cy);
        // Four points: the union of two thin diamonds.
        return std::min(dx * 3.2f + dy, dy * 3.2f + dx) - r;
    };
    // The stars are centred 13 px from each end and reach 8 px to each side, so they cover 5 to 21
    // and 75 to 91. The borders of 28 px contain both.
    for (float cx : {13.f, fw - 13.f})
        c.Paint([=](float x, float y) { return star(x, y, cx, fh * 0.5f - 1.5f, 8.f); }, line);
    // Borders of 28 leave a middle of 40 px in width but only 8 px in height, so the plate is
    // suited to being stretched sideways.
    return {std::move(path), c.ToImage(), Slices(w, h, radius + 6.f)};
}

// A crown: a gold band under three spikes, each tipped with a red stone.
PaintedSprite Crown(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto band = [=](float x, float y) {
        return RoundRectDistance(x, y, f * 0.14f, f * 0.6f, f * 0.86f, f * 0.84f, f * 0.04f);
    };
    auto spike = [=](float x, float y, float cx, float top) {
        const float halfw = f * 0.15f, h = f * 0.64f - top;
        // How many rows the edge drops per column. For the middle spike at side 96 it is 48 / 14.4
        // = 3.33.
        const float slope = h / halfw;
        // A point is inside when it lies below the two slanted edges and above the cut at 0.66 of
        // the side. The band starts at 0.6, so spikes and band overlap and leave no seam.
        const float d = std::max((top + slope * std::abs(x - cx)) - y, y - f * 0.66f);
        // The value so far is measured straight down, which overstates the distance to a steep
        // edge. Dividing by the root, 3.48 in the example, gives the distance at right angles, so
        // the spikes' edges are as smooth as the band's.
        return d / std::sqrt(1.f + slope * slope);
    };
    auto shape = [=](float x, float y) {
        // The three spikes are 0.24 of the side apart and 0.15 wide to each side, so their feet
        // merge into one shape under a single gradient.
        return std::min({band(x, y), spike(x, y, f * 0.26f, f * 0.26f), spike(x, y, f * 0.5f, f * 0.14f),
                         spike(x, y, f * 0.74f, f * 0.26f)});
    };
    c.Paint([=](float x, float y) { return shape(x, y - 2.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint(shape, VerticalGradient(Rgba::Hex(0xffe27a), Rgba::Hex(0xd98a00), 0.f, f));
    // Only the band gets an outline. Drawing it after the joined shape separates the band from the
    // spikes again.
    c.Paint([=](float x, float y) { return std::abs(band(x, y) + 1.f) - 0.8f; }, Rgba::Hex(0x8a5200));
    // These points repeat the tips of the three spikes above; if a spike is moved, its stone has
    // to be moved with it.
    for (auto [cx, cy] : {std::pair{0.26f, 0.26f}, std::pair{0.5f, 0.14f}, std::pair{0.74f, 0.26f}})
        c.Paint([=](float x, float y) { return CircleDistance(x, y, f * cx, f * cy, f * 0.055f); },
                Rgba::Hex(0xe53935));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, f * 0.5f, f * 0.72f, f * 0.05f); },
            Rgba::Hex(0x42a5f5));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A full-screen backdrop: a soft radial light over a vertical gradient.
PaintedSprite Backdrop(std::string path, int w, int h, Rgba top, Rgba bottom, Rgba light) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The opaque gradient is laid down first over the whole canvas, and the light is then blended
    // over it. In the other order the gradient would hide the light.
    c.Paint([](float, float) { return -1e3f; }, VerticalGradient(top, bottom, 0.f, fh));
    c.Paint([](float, float) { return -1e3f; }, [=](float x, float y) {
        // Distances are shares of the width and height, so the light follows the format. It is
        // brightest 18% down and gone at a scaled distance of 1 / 1.8, about 0.56.
        const float t = std::hypot((x - fw * 0.5f) / fw, (y - fh * 0.18f) / fh) * 1.8f;
        return light.WithAlpha(light.a * std::max(0.f, 1.f - t));
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Light rays around a centre, fading outwards, for a winner's head.
PaintedSprite Rays(std::string path, int side, Rgba colour) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, [=](float x, float y) {
        const float dx = x - centre, dy = y - centre;
        const float r = std::hypot(dx, dy) / centre;
        // Twelve waves fit one turn, which gives twelve rays. The value is moved from -1..1 to
        // 0..1, so squaring it in the next line does not create extra rays.
        const float ray = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12.f);
        // A quarter of the light stays between the rays, so the figure reads as one glow. The
        // factor 1 - r takes the opacity to 0 at the rim, and the colour's own opacity sets the
        // maximum.
        return colour.WithAlpha(colour.a * std::max(0.f, 1.f - r) * (0.25f + 0.75f * ray * ray));
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Small four-pointed sparkles scattered over a square.
PaintedSprite Sparkles(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    // The first two values are shares of the side and the third is the arm length in pixels. A
    // larger canvas spreads the sparkles out but does not enlarge them.
    const float spots[][3] = {{0.18f, 0.22f, 9.f}, {0.82f, 0.18f, 7.f}, {0.9f, 0.62f, 10.f}, {0.12f, 0.7f, 8.f},
                              {0.5f, 0.08f, 6.f},  {0.66f, 0.9f, 7.f},  {0.3f, 0.92f, 5.f}};
    for (const auto& s : spots) {
        const float cx = s[0] * f, cy = s[1] * f, r = s[2];
        c.Paint([=](float x, float y) {
            const float dx = std::abs(x - cx), dy = std::abs(y - cy);
            // Two crossed thin diamonds again, here a third as wide as they are long.
            return std::min(dx * 3.f + dy, dy * 3.f + dx) - r;
        }, Rgba::Hex(0xfff3b0, 0.95f));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A meld effect's frame: a plate with its word that grows in, holds and
// fades over `frames` frames, drawn inside a fixed picture so the effect's
// rectangle stays the same.
PaintedSprite MeldEffectFrame(const PaintFonts& fonts, std::string path, const std::u32string& word, int frame,
                              int frames, Rgba top, Rgba bottom, Rgba rim) {
    const int w = 240, h = 96;
    Canvas c(w, h);
    // Runs from 0 at the first frame to 1 at the last, so at least two frames are needed: with one
    // the divisor would be zero.
    const float t = static_cast<float>(frame) / static_cast<float>(frames - 1);
    // The plate starts at 55% of its size and is full from t = 0.32 on. With six frames the sizes
    // are 0.55, 0.83 and then 1.
    const float grow = std::min(1.f, 0.55f + t * 1.4f);
    // Opaque for the first three quarters, then fading. Of six frames, the fifth (t = 0.8) has
    // 0.84 and the last 0.2, so the effect is still faintly visible when it ends.
    const float alpha = t < 0.75f ? 1.f : 1.f - (t - 0.75f) * 3.2f;
    const float fw = static_cast<float>(w) * 0.92f * grow, fh = static_cast<float>(h) * 0.78f * grow;
    // The plate is centred in a picture of constant size, so the growth needs no change of
    // position by whoever plays the frames.
    const float x0 = (static_cast<float>(w) - fw) * 0.5f, y0 = (static_cast<float>(h) - fh) * 0.5f;
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, x0, y0, x0 + fw, y0 + fh, fh * 0.45f); };
    c.Paint([=](float x, float y) { return body(x, y) - 6.f; },
            [=](float x, float y) { return rim.WithAlpha(alpha * std::clamp(-body(x, y) / 6.f, 0.f, 1.f) * 0.5f); });
    // The gradient is kept as a function so that the next call can ask it for a colour and then
    // scale that colour's opacity by the fade.
    const Canvas::Fill plate = VerticalGradient(top, bottom, y0, y0 + fh);
    c.Paint(body, [=](float x, float y) {
        const Rgba g = plate(x, y);
        return g.WithAlpha(g.a * alpha);
    });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.5f) - 1.5f; }, rim.WithAlpha(alpha));
    // The same search for a fitting size as in WordBadge, but measured against this frame's plate,
    // so the word grows with it: it starts at 25.5 px in the first frame and 46.4 px at full size.
    for (float ink = fh * 0.62f; ink >= 8.f; ink -= 1.f) {
        auto m = fonts.sansBold.Render(word, ink);
        if (!m) break;
        if (static_cast<float>(m->width) > fw - 20.f) continue;
        // Shadow and word take the frame's opacity too; without that they would stay solid while
        // the plate fades.
        Centre(c, *m, static_cast<float>(w) * 0.5f + 1.5f, static_cast<float>(h) * 0.5f + 1.f,
               Rgba::Hex(0x000000, 0.5f * alpha));
        Centre(c, *m, static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f - 1.f, Rgba::Hex(0xffffff, alpha));
        break;
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Two fanned card backs: a rival's hand count.
PaintedSprite CardBacks(std::string path, int w, int h) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (int k = 0; k < 2; ++k) {
        // The second card is moved right by 0.28 of the width. A card is 0.72 wide, so together
        // they fill the picture exactly. The second is painted later and lies on top.
        const float dx = static_cast<float>(k) * fw * 0.28f;
        auto card = [=](float x, float y) {
            return RoundRectDistance(x, y, 0.5f + dx, 0.5f, fw * 0.72f + dx - 0.5f, fh - 0.5f, fw * 0.12f);
        };
        c.Paint(card, Rgba::Hex(0xffffff));
        // Drawn in by 2 px over the white card, which leaves a white border around the red back.
        c.Paint([=](float x, float y) { return card(x, y) + 2.f; },
                VerticalGradient(Rgba::Hex(0xd64545), Rgba::Hex(0x8a1f1f), 0.f, fh));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A wrapped gift box with a ribbon and bow: the online-reward button.
PaintedSprite GiftBox(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    auto box = [=](float x, float y) { return RoundRectDistance(x, y, f * 0.14f, f * 0.38f, f * 0.86f, f * 0.94f, f * 0.06f); };
    // The lid is wider than the box and overlaps its top edge by 0.04 of the side. It has to be
    // painted second to cover that edge.
    auto lid = [=](float x, float y) { return RoundRectDistance(x, y, f * 0.08f, f * 0.26f, f * 0.92f, f * 0.42f, f * 0.05f); };
    c.Paint(box, VerticalGradient(Rgba::Hex(0xe8454f), Rgba::Hex(0x9c1f2a), f * 0.38f, f * 0.94f));
    c.Paint(lid, VerticalGradient(Rgba::Hex(0xff6b73), Rgba::Hex(0xc02a36), f * 0.26f, f * 0.42f));
    const Rgba ribbon = Rgba::Hex(0xffd54a);
    // The strip is cut to the joined outline of box and lid, so the ribbon runs over both and does
    // not stick out at the top or bottom.
    c.Paint([=](float x, float y) { return std::max(std::abs(x - f * 0.5f) - f * 0.07f, std::min(box(x, y), lid(x, y))); },
            ribbon);
    c.Paint([=](float x, float y) {
        return std::min(CircleDistance(x, y, f * 0.36f, f * 0.17f, f * 0.12f),
                        CircleDistance(x, y, f * 0.64f, f * 0.17f, f * 0.12f));
    }, ribbon);
    // The knot goes on last and hides the place where the two loops meet the ribbon.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, f * 0.5f, f * 0.22f, f * 0.07f); }, Rgba::Hex(0xe0a800));
    return {std::move(path), c.ToImage(), std::nullopt};
}
}  // namespace

// A small square check box, ticked or empty (the table's drop toggle).
PaintedSprite TickBox(std::string path, int side, bool ticked) {
    // This function stands between the two unnamed namespaces, so unlike its neighbours it can be
    // linked to from other source files; its parameters cannot be changed with a look at this file
    // alone.
    Canvas c(side, side);
    const float f = static_cast<float>(side), radius = f * 0.22f;
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    c.Paint(body, ticked ? VerticalGradient(Rgba::Hex(0x6fdc7e), Rgba::Hex(0x2c8a3c), 0.f, f)
                         : VerticalGradient(Rgba::Hex(0xf2f2f2), Rgba::Hex(0xbdbdbd), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.8f) - 0.8f; },
            ticked ? Rgba::Hex(0x1d5e28) : Rgba::Hex(0x7a7a7a));
    // The empty box is finished at this point; both states share the size and outline, so
    // switching between them does not shift anything.
    if (!ticked) return {std::move(path), c.ToImage(), std::nullopt};
    // The tick: two strokes, each the distance to a segment less half its width.
    auto segment = [](float px, float py, float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay;
        // The nearest point of the stroke as a share of its length, held to 0..1 so the ends are
        // round. Start and end must differ.
        const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        return std::hypot(px - ax - t * dx, py - ay - t * dy);
    };
    c.Paint([=](float x, float y) {
        // The strokes meet at (0.43, 0.72) of the side. The smaller distance joins them, and
        // taking half the width off afterwards thickens both alike.
        return std::min(segment(x, y, f * 0.24f, f * 0.52f, f * 0.43f, f * 0.72f),
                        segment(x, y, f * 0.43f, f * 0.72f, f * 0.78f, f * 0.30f)) - f * 0.07f;
    },
            Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

namespace {

// The Rummy 500 round board: each row's plate and accent bar by whose row
// it is (own yellow, won green, lost red, drawn grey) and the result badges.
void PaintRummy500Board(const PaintFonts& fonts, std::vector<PaintedSprite>& out) {
    struct RowColours {
        const char* plate;
        const char* line;
        // The edge colour does double duty: it outlines the row's plate and fills the whole accent
        // bar, so the two match.
        Rgba top, bottom, edge;
    };
    const RowColours rows[] = {
        {"r5_yellow", "r5_yellowl", Rgba::Hex(0x6b5317, 0.94f), Rgba::Hex(0x3f300b, 0.94f), Rgba::Hex(0xffd45a)},
        {"r5_green", "r5_greenline", Rgba::Hex(0x245c3c, 0.94f), Rgba::Hex(0x133522, 0.94f), Rgba::Hex(0x6fdc96)},
        {"r5_red", "r5_redl", Rgba::Hex(0x5c2430, 0.94f), Rgba::Hex(0x35131b, 0.94f), Rgba::Hex(0xf07a88)},
        {"r5_gray", "r5_grayl", Rgba::Hex(0x3a4352, 0.94f), Rgba::Hex(0x232a35, 0.94f), Rgba::Hex(0xa9b4c6)},
    };
    // Two panels per entry. The bar is just 16 px wide with radius 3, so its borders of 7 leave a
    // middle of 2 px, enough for one flat colour.
    for (const RowColours& row : rows) {
        out.push_back(Panel(std::string("ui_atlas/teenpatti/") + row.plate, 96, 20.f, row.top, row.bottom, row.edge,
                            Rgba::Hex(0xffffff, 0.18f)));
        out.push_back(Panel(std::string("ui_atlas/teenpatti/") + row.line, 16, 3.f, row.edge, row.edge, row.edge,
                            Rgba::Hex(0xffffff, 0.3f)));
    }
    const Rgba gold = Rgba::Hex(0xffe08a);
    out.push_back(WordBadge(fonts, "ui_atlas/teenpatti/copy00_sign_winner", U"WINNER", 110, 34, Rgba::Hex(0x43a047),
                            Rgba::Hex(0x1b5e20), gold));
    out.push_back(WordBadge(fonts, "ui_atlas/teenpatti/copy00_sign_lost", U"LOST", 110, 34, Rgba::Hex(0x8d99ae),
                            Rgba::Hex(0x4a5568), Rgba::Hex(0xcfd8e3)));
    // The word on this badge is LEFT although its path says drop; the badge of the same name in
    // the cards folder says DROP.
    out.push_back(WordBadge(fonts, "ui_atlas/teenpatti/copy00_sign_drop", U"LEFT", 110, 34, Rgba::Hex(0xe05a47),
                            Rgba::Hex(0x9c2a1c), Rgba::Hex(0xffb4a8)));
    out.push_back(WordBadge(fonts, "ui_atlas/teenpatti/sign_draw", U"DRAW", 110, 34, Rgba::Hex(0x42a5f5),
                            Rgba::Hex(0x1565c0), Rgba::Hex(0xbbdefb)));
}

}  // namespace

// Builds the complete list and returns it by value. The order of the calls sets the order of the
// entries and nothing else in this function depends on it. A path given here is the picture's
// identity, so a new picture needs one that is not taken yet.
std::vector<PaintedSprite> PaintAll(const PaintFonts& fonts) {
    std::vector<PaintedSprite> out;
    // The deck, by the card data's names ("Hearts1" .. "Hearts14", "Jokers0").
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 14; ++rank)
            out.push_back({std::string("ui_atlas/cards/") + kSuits[suit - 1].name + std::to_string(rank),
                           PaintCard(fonts, suit, rank, 80, 112), std::nullopt});
    // Suit 0 selects the joker. The loops before it make 4 * 14 = 56 cards, since the ace is
    // stored under both 1 and 14 with the same drawing.
    out.push_back({"ui_atlas/cards/Jokers0", PaintCard(fonts, 0, 0, 80, 112), std::nullopt});
    out.push_back(NoUser("ui_atlas/cards/copy00_btn_nouser", 128));

    // Panels, buttons, bars and marks of the common views.
    out.push_back(Panel("ui_atlas/common/panel_dark", 96, 22.f, Rgba::Hex(0x3a4f78), Rgba::Hex(0x1f2b44),
                        Rgba::Hex(0x121a2b), Rgba::Hex(0x8fa8dc, 0.55f)));
    out.push_back(Panel("ui_atlas/common/panel_light", 96, 22.f, Rgba::Hex(0xfffaf0), Rgba::Hex(0xeee2c6),
                        Rgba::Hex(0xb9a577), Rgba::Hex(0xffffff, 0.9f)));
    out.push_back(Panel("ui_atlas/common/toast_bg", 64, 18.f, Rgba::Hex(0x1b1b1b, 0.86f), Rgba::Hex(0x000000, 0.86f),
                        Rgba::Hex(0xffffff, 0.18f), Rgba::Hex(0xffffff, 0.08f)));
    out.push_back(Button("ui_atlas/common/btn_green", Rgba::Hex(0x5cc46b), Rgba::Hex(0x2c8a3c), Rgba::Hex(0x1d5e28)));
    out.push_back(Button("ui_atlas/common/btn_red", Rgba::Hex(0xd66060), Rgba::Hex(0x9c3030), Rgba::Hex(0x6a1e1e)));
    out.push_back(Button("ui_atlas/common/btn_grey", Rgba::Hex(0xffffff, 0.32f), Rgba::Hex(0xffffff, 0.16f),
                         Rgba::Hex(0xffffff, 0.35f)));
    out.push_back(Pill("ui_atlas/common/bar_bg", 32, Rgba::Hex(0x04170f), Rgba::Hex(0x0d3524), Rgba::Hex(0x000000, 0.6f)));
    out.push_back(Pill("ui_atlas/common/bar_fill", 32, Rgba::Hex(0xffd96b), Rgba::Hex(0xe39b16), Rgba::Hex(0x9a6400)));
    out.push_back(Dot("ui_atlas/common/dot", 16));
    // PaintSpinner returns an image alone, so path and empty border data are added here, as for
    // the cards.
    out.push_back({"ui_atlas/common/spinner", PaintSpinner(96), std::nullopt});
    // The coin's turn, seven frames of half a turn that loop.
    for (int n = 1; n <= 7; ++n)
        out.push_back(Coin("ui_atlas/common/goldsAni_0" + std::to_string(n), 48, static_cast<float>(n - 1) / 7.f));
    out.push_back(GoldParticle("ui_atlas/common/gold_particle", 64));

    out.push_back(Felt("ui_atlas/loading/bg_felt", 1280, 720));  // screen-sized: no scaling steps
    PaintSceneTextures(out);

    // The login screen: backdrop, logo glow, the sign-in buttons and their icons.
    out.push_back(LoginBackdrop("ui_atlas/login/bg_login", 1280, 720));
    out.push_back(Glow("ui_atlas/login/glow", 256));
    out.push_back(Glow("ui_atlas/cards/warn_glow", 128));
    // Unlike the card faces this one is a panel: its 14 px borders let one 64 px picture be
    // stretched to a card of any size.
    out.push_back(Panel("ui_atlas/cards/card_back", 64, 10.f, Rgba::Hex(0xc8423a), Rgba::Hex(0x7b1d14), Rgba::Hex(0xfff4e0),
                        Rgba::Hex(0xffffff, 0.5f)));
    out.push_back(Button("ui_atlas/login/btn_guest", Rgba::Hex(0xffc857), Rgba::Hex(0xf08a12), Rgba::Hex(0x9a5200)));
    out.push_back(Button("ui_atlas/login/btn_google", Rgba::Hex(0xffffff), Rgba::Hex(0xe6e6e6), Rgba::Hex(0xa8a8a8)));
    out.push_back(Button("ui_atlas/login/btn_facebook", Rgba::Hex(0x4c8df6), Rgba::Hex(0x1558c8), Rgba::Hex(0x0b3a88)));
    out.push_back(Button("ui_atlas/login/btn_apple", Rgba::Hex(0x3c3c3c), Rgba::Hex(0x101010), Rgba::Hex(0x000000)));
    out.push_back(ServiceMark("ui_atlas/login/icon_google", 64));
    out.push_back(GlyphIcon(fonts, "ui_atlas/login/icon_facebook", U'f', 64, 0.62f));
    out.push_back(PersonIcon("ui_atlas/login/icon_guest", 64));

    // The table's signal icon, one picture per quality level (good to lost).
    out.push_back(SignalBars("ui_atlas/common/wifi_0", 48, 4, Rgba::Hex(0x5ee37a), false));
    // The number in the name counts downwards in quality: level n lights 4 - n bars, and the last
    // level adds the cross to its single bar.
    out.push_back(SignalBars("ui_atlas/common/wifi_1", 48, 3, Rgba::Hex(0xc6e35e), false));
    out.push_back(SignalBars("ui_atlas/common/wifi_2", 48, 2, Rgba::Hex(0xffb13b), false));
    out.push_back(SignalBars("ui_atlas/common/wifi_3", 48, 1, Rgba::Hex(0xff5252), true));

    // The table: its signal icon by quality and the chip and gold piles.
    out.push_back(SignalBars("ui_atlas/cards/copy00_wifi1", 48, 4, Rgba::Hex(0x5ee37a), false));
    // The same four drawings as the wifi set above, but numbered from 1, so wifi2 here equals
    // wifi_1 there. A change of colours has to be made in both places.
    out.push_back(SignalBars("ui_atlas/cards/copy00_wifi2", 48, 3, Rgba::Hex(0xc6e35e), false));
    out.push_back(SignalBars("ui_atlas/cards/copy00_wifi3", 48, 2, Rgba::Hex(0xffb13b), false));
    out.push_back(SignalBars("ui_atlas/cards/copy00_wifi4", 48, 1, Rgba::Hex(0xff5252), true));
    out.push_back(JokerMark(fonts, "ui_atlas/cards/joker_mark", 48));
    out.push_back(Pile("ui_atlas/cards/chip_pile", 64, 4, Rgba::Hex(0x3f7fe0), Rgba::Hex(0x1b3f80), Rgba::Hex(0xffffff, 0.85f)));
    // The hand's sort and group buttons, their grey face outside play, and the drop toggle.
    out.push_back(Button("ui_atlas/cards/btn_sort", Rgba::Hex(0x4c8df6), Rgba::Hex(0x1558c8), Rgba::Hex(0x0b3a88)));
    out.push_back(Button("ui_atlas/cards/btn_group", Rgba::Hex(0x5cc46b), Rgba::Hex(0x2c8a3c), Rgba::Hex(0x1d5e28)));
    // An opaque grey, while the button of the same name in the common folder is translucent white;
    // the folder is what tells them apart.
    out.push_back(Button("ui_atlas/lobby/btn_grey", Rgba::Hex(0x9aa3ad), Rgba::Hex(0x5d656e), Rgba::Hex(0x3a4047)));
    out.push_back(TickBox("ui_atlas/cards/drop_toggle_on", 32, true));
    out.push_back(TickBox("ui_atlas/cards/drop_toggle_off", 32, false));
    // The chip pile's drawing in gold: the same size and number of layers, other colours.
    out.push_back(Pile("ui_atlas/cards/gold_pile", 64, 4, Rgba::Hex(0xffd24a), Rgba::Hex(0xa8720c), Rgba::Hex(0xfff2b0, 0.9f)));
    PaintLobby(fonts, out);
    // The stake-choice panel: stake cards, their selection frame, the page
    // tabs, the gem mark, the top rank rows' band and the area flags.
    out.push_back(Panel("ui_atlas/lobby/stake_btn", 96, 20.f, Rgba::Hex(0x2f7a5a), Rgba::Hex(0x17463a),
                        Rgba::Hex(0x0c2a22), Rgba::Hex(0xb8f0d0, 0.5f)));
    out.push_back(Frame("ui_atlas/lobby/stake_choose", 96, 22.f, Rgba::Hex(0xffd84a)));
    out.push_back(Button("ui_atlas/lobby/tab_on", Rgba::Hex(0xffc857), Rgba::Hex(0xf08a12), Rgba::Hex(0x9a5200)));
    out.push_back(Button("ui_atlas/lobby/tab_off", Rgba::Hex(0x3a4f78), Rgba::Hex(0x26365a), Rgba::Hex(0x121a2b)));
    // The private table's invitation list: its two chosen tabs and the other one.
    out.push_back(Button("ui_atlas/ranklist/tab_select1", Rgba::Hex(0x5fc9ff), Rgba::Hex(0x1f78c8), Rgba::Hex(0x0d3b66)));
    out.push_back(Button("ui_atlas/ranklist/tab_select2", Rgba::Hex(0xffc857), Rgba::Hex(0xd9861a), Rgba::Hex(0x6b3d00)));
    out.push_back(Button("ui_atlas/ranklist/tab_normal", Rgba::Hex(0x3a4f78), Rgba::Hex(0x26365a), Rgba::Hex(0x121a2b)));
    out.push_back(Panel("ui_atlas/lobby/rank_list", 96, 18.f, Rgba::Hex(0x1a2540), Rgba::Hex(0x141c31),
                        Rgba::Hex(0x0a0f1c), Rgba::Hex(0x8fa8dc, 0.25f)));
    out.push_back(Panel("ui_atlas/lobby/ph_bg1", 64, 12.f, Rgba::Hex(0xffd86b, 0.45f), Rgba::Hex(0xe39b16, 0.35f),
                        Rgba::Hex(0xffe7a0, 0.6f), Rgba::Hex(0xffffff, 0.3f)));
    out.push_back(Gem("ui_atlas/lobby/gem", 48));
    out.push_back(Badge("ui_atlas/lobby/rank_badge", 48));
    out.push_back(Flag("ui_atlas/roleinfo/AREA_0", Rgba::Hex(0xff9933), Rgba::Hex(0xffffff), Rgba::Hex(0x138808)));
    out.push_back(Flag("ui_atlas/roleinfo/AREA_1", Rgba::Hex(0x006a4e), Rgba::Hex(0xf42a41), Rgba::Hex(0x006a4e)));
    out.push_back(Flag("ui_atlas/roleinfo/AREA_2", Rgba::Hex(0x01411c), Rgba::Hex(0xffffff), Rgba::Hex(0x01411c)));
    out.push_back(Flag("ui_atlas/roleinfo/AREA_3", Rgba::Hex(0xdc143c), Rgba::Hex(0x003893), Rgba::Hex(0xdc143c)));
    out.push_back(Flag("ui_atlas/roleinfo/AREA_4", Rgba::Hex(0x000000), Rgba::Hex(0xdd0000), Rgba::Hex(0xffce00)));
    // The settlement boards: result badges, row and figure plates, the meld
    // outline, backdrops and banners, the money icons, the pool result's
    // lights and bars.
    const Rgba gold = Rgba::Hex(0xffe08a);
    out.push_back(WordBadge(fonts, "ui_atlas/cards/sign_winner", U"WINNER", 124, 40, Rgba::Hex(0xffc93c),
                            Rgba::Hex(0xe08a00), gold));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/sign_lost", U"LOST", 124, 40, Rgba::Hex(0x8d99ae),
                            Rgba::Hex(0x4a5568), Rgba::Hex(0xcfd8e3)));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/sign_drop", U"DROP", 124, 40, Rgba::Hex(0xe05a47),
                            Rgba::Hex(0x9c2a1c), Rgba::Hex(0xffb4a8)));
    // One of the longer words on a badge of this size. The room is 124 - 16 = 108 px, and
    // WordBadge lowers the type size until the word fits, so badges of equal size may carry type
    // of different height.
    out.push_back(WordBadge(fonts, "ui_atlas/cards/sign_declaring", U"DECLARING", 124, 40, Rgba::Hex(0x42a5f5),
                            Rgba::Hex(0x1565c0), Rgba::Hex(0xbbdefb)));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/sign_declared", U"DECLARED", 124, 40, Rgba::Hex(0x43a047),
                            Rgba::Hex(0x1b5e20), Rgba::Hex(0xc8e6c9)));
    // The own turn's declare banner: gin in gold, knock in blue.
    out.push_back(DeclareBanner("ui_atlas/cards/btn_declare1", Rgba::Hex(0xffcf40), Rgba::Hex(0xd9780a),
                                Rgba::Hex(0x6b3a00), Rgba::Hex(0xfff3b8)));
    out.push_back(DeclareBanner("ui_atlas/cards/btn_declare3", Rgba::Hex(0x4aa8f0), Rgba::Hex(0x1553a8),
                                Rgba::Hex(0x0b2450), Rgba::Hex(0xc9e8ff)));
    // Turn 0 shows the coin face on, the same view as the first frame of the turning coin.
    out.push_back(Coin("ui_atlas/cards/coin_small", 40, 0.f));
    // The own balance's money mark: gold, or chips at gem and tournament tables.
    out.push_back(Coin("ui_atlas/cards/gold", 40, 0.f));
    out.push_back(Gem("ui_atlas/cards/chip", 40));
    out.push_back(Gem("ui_atlas/common/icon_chip", 40));
    // The table's centre panel: the money icon and the label under the point value.
    out.push_back(Coin("ui_atlas/cards/bg_table_golds", 56, 0.f));
    out.push_back(Gem("ui_atlas/cards/bg_table_chip", 56));
    // Drawn at its own size on a panel the table shrinks: big enough that the word reads at the table.
    out.push_back(WordBadge(fonts, "ui_atlas/cards/bg_table_goldsscore", U"CHIPS / POINT", 220, 42, Rgba::Hex(0x1b4d31),
                            Rgba::Hex(0x0f2e1d), gold));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/bg_table_chipscore", U"GEMS / POINT", 220, 42, Rgba::Hex(0x1b3a4d),
                            Rgba::Hex(0x0f222e), Rgba::Hex(0xbbdefb)));
    // The gin table: the score panel's plate and labels, the knock banner's two faces and its shadow.
    out.push_back(Panel("ui_atlas/cards/gin_center_bg", 96, 22.f, Rgba::Hex(0x12422a, 0.88f), Rgba::Hex(0x0b2a1a, 0.88f),
                        Rgba::Hex(0x6fc08f), Rgba::Hex(0xc8ffd8, 0.35f)));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/gin_jackpot_icon", U"JACKPOT", 130, 40, Rgba::Hex(0xffc93c),
                            Rgba::Hex(0xc96f00), gold));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/gin_score_rival", U"RIVAL", 96, 34, Rgba::Hex(0x8d3b45),
                            Rgba::Hex(0x5a1f27), Rgba::Hex(0xffb4a8)));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/gin_score_you", U"YOU", 96, 34, Rgba::Hex(0x2e7d4f),
                            Rgba::Hex(0x1b4d31), Rgba::Hex(0xb8f5c8)));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/ginkike_gin_and_knock", U"GIN AND KNOCK", 440, 64,
                            Rgba::Hex(0x4aa8f0), Rgba::Hex(0x1553a8), Rgba::Hex(0xc9e8ff)));
    out.push_back(WordBadge(fonts, "ui_atlas/cards/ginkike_gin_only", U"GIN ONLY", 440, 64, Rgba::Hex(0xffcf40),
                            Rgba::Hex(0xd9780a), Rgba::Hex(0xfff3b8)));
    // Edge and highlight are fully transparent and both ends of the gradient are equal, so all
    // that remains is an even dark plate with round corners.
    out.push_back(Panel("ui_atlas/cards/ginkike_shadow", 64, 24.f, Rgba::Hex(0x000000, 0.75f), Rgba::Hex(0x000000, 0.75f),
                        Rgba::Hex(0x000000, 0.0f), Rgba::Hex(0x000000, 0.0f)));
    out.push_back(Panel("ui_atlas/jiesuan/js_green", 96, 20.f, Rgba::Hex(0x2e7d4f, 0.92f), Rgba::Hex(0x1b4d31, 0.92f),
                        Rgba::Hex(0x8fe3a8), Rgba::Hex(0xc8ffd8, 0.45f)));
    out.push_back(Panel("ui_atlas/jiesuan/js_red", 96, 20.f, Rgba::Hex(0x7d2e36, 0.92f), Rgba::Hex(0x4d1b22, 0.92f),
                        Rgba::Hex(0xe38f98), Rgba::Hex(0xffc8cf, 0.45f)));
    out.push_back(Panel("ui_atlas/jiesuan/js_grey", 96, 20.f, Rgba::Hex(0x3c4656, 0.92f), Rgba::Hex(0x262d38, 0.92f),
                        Rgba::Hex(0x7b8799), Rgba::Hex(0xd0d8e4, 0.3f)));
    out.push_back(Panel("ui_atlas/jiesuan/point_green", 64, 14.f, Rgba::Hex(0x1e5c3a), Rgba::Hex(0x123823),
                        Rgba::Hex(0x5cc98a), Rgba::Hex(0xffffff, 0.2f)));
    out.push_back(Panel("ui_atlas/jiesuan/point_red", 64, 14.f, Rgba::Hex(0x6a1e26), Rgba::Hex(0x3f1016),
                        Rgba::Hex(0xd9707b), Rgba::Hex(0xffffff, 0.2f)));
    // Only the outline and the band inside it are painted, so cards placed under or over it stay
    // visible in the middle.
    out.push_back(Frame("ui_atlas/jiesuan/meld_frame", 64, 12.f, Rgba::Hex(0xffffff)));
    out.push_back(Backdrop("ui_atlas/jiesuan/win_back", 640, 360, Rgba::Hex(0x17402c), Rgba::Hex(0x0a1a14),
                           Rgba::Hex(0xffd36b, 0.35f)));
    out.push_back(Backdrop("ui_atlas/jiesuan/lose_back", 640, 360, Rgba::Hex(0x1c2740), Rgba::Hex(0x0b0f1c),
                           Rgba::Hex(0x8fa8dc, 0.25f)));
    out.push_back(Button("ui_atlas/jiesuan/win_banner", Rgba::Hex(0xffd24a), Rgba::Hex(0xd98a00), Rgba::Hex(0x8a5200)));
    out.push_back(Button("ui_atlas/jiesuan/lose_banner", Rgba::Hex(0x6f7f9c), Rgba::Hex(0x3a4660), Rgba::Hex(0x1f2638)));
    out.push_back(Pill("ui_atlas/jiesuan/rank_bar", 24, Rgba::Hex(0xffd96b), Rgba::Hex(0xe39b16), Rgba::Hex(0x9a6400)));
    out.push_back(Pill("ui_atlas/jiesuan/bar_dark", 32, Rgba::Hex(0x2a1c12), Rgba::Hex(0x3d2a1a), Rgba::Hex(0x000000, 0.6f)));
    out.push_back(Rays("ui_atlas/jiesuan/light_rays", 256, Rgba::Hex(0xffe08a, 0.8f)));
    out.push_back(Sparkles("ui_atlas/jiesuan/stars", 192));
    out.push_back(Glow("ui_atlas/jiesuan/time_glow", 96));
    // Uses the rank badge's drawing at 160 px. The middle is filled with gold, not open, so a
    // portrait has to be laid over it.
    out.push_back(Badge("ui_atlas/jiesuan/head_ring", 160));
    // The 10-card gin settlement board and game result.
    out.push_back(Pill("ui_atlas/gin10/point_chip", 40, Rgba::Hex(0xffe07a), Rgba::Hex(0xe39b16), Rgba::Hex(0x8a5200)));
    out.push_back(WordBadge(fonts, "ui_atlas/gin10/gin_win", U"GIN +25", 240, 84, Rgba::Hex(0xffcf40),
                            Rgba::Hex(0xd9780a), Rgba::Hex(0xfff3b8)));
    // The same word as the winning badge in another palette. The figure is part of the picture, so
    // a change of that bonus means painting both again.
    out.push_back(WordBadge(fonts, "ui_atlas/gin10/gin_lost", U"GIN +25", 240, 84, Rgba::Hex(0xab47bc),
                            Rgba::Hex(0x6a1b9a), Rgba::Hex(0xe1bee7)));
    out.push_back(Panel("ui_atlas/gin10/jackpot_panel", 96, 22.f, Rgba::Hex(0x5e2a84, 0.95f), Rgba::Hex(0x2c1142, 0.95f),
                        Rgba::Hex(0xffd24a), Rgba::Hex(0xffe9a8, 0.5f)));
    out.push_back(WordBadge(fonts, "ui_atlas/gin10/jackpot_title", U"JACKPOT", 260, 60, Rgba::Hex(0xffcf40),
                            Rgba::Hex(0xd9780a), Rgba::Hex(0x6b3a00)));
    out.push_back(Crown("ui_atlas/gin10/winnerHat", 96));
    out.push_back(WordBadge(fonts, "ui_atlas/gin10/sign_lost", U"LOST", 110, 40, Rgba::Hex(0x7b8799),
                            Rgba::Hex(0x3c4656), Rgba::Hex(0xd0d8e4)));
    out.push_back(WordBadge(fonts, "ui_atlas/gin10/sign_winner", U"WINNER", 130, 44, Rgba::Hex(0x43a047),
                            Rgba::Hex(0x1b5e20), Rgba::Hex(0xffe08a)));
    // A plain coin without halo or glint, unlike the particle of the common folder. At 28 px the
    // half-height is 13, so the face and the inner ring still have room.
    out.push_back(Coin("ui_atlas/gin10/gold_particle", 28, 0.f));
    out.push_back(DeclareBanner("ui_atlas/gin10/banner_win", Rgba::Hex(0xffcf40), Rgba::Hex(0xd9780a),
                                Rgba::Hex(0x6b3a00), Rgba::Hex(0xfff3b8)));
    out.push_back(DeclareBanner("ui_atlas/gin10/banner_lose", Rgba::Hex(0x7b8fb8), Rgba::Hex(0x3a4a70),
                                Rgba::Hex(0x1a2238), Rgba::Hex(0xd6e0f5)));
    out.push_back(Panel("ui_atlas/gin10/board_back", 96, 24.f, Rgba::Hex(0x0f2e1d, 0.9f), Rgba::Hex(0x071a10, 0.9f),
                        Rgba::Hex(0x5cc98a, 0.8f), Rgba::Hex(0xc8ffd8, 0.25f)));
    // The Rummy 500 table: its show button, the dealer mark, the hand count's
    // cards, the gift box, the meld slots' plate and tip frame and the
    // run and set effects' frames.
    out.push_back(Button("ui_atlas/teenpatti/btn_show", Rgba::Hex(0xffb347), Rgba::Hex(0xe07b00), Rgba::Hex(0x8a4b00)));
    // A square badge: the corner radius is 0.3 * 34 = 10.2 px, and the single letter has 18 px of
    // width to fit in.
    out.push_back(WordBadge(fonts, "ui_atlas/rummy500/icon_dealer", U"D", 34, 34, Rgba::Hex(0xffe066),
                            Rgba::Hex(0xe0a000), Rgba::Hex(0x7a5200)));
    out.push_back(CardBacks("ui_atlas/rummy500/icon_cards", 36, 48));
    out.push_back(GiftBox("ui_atlas/rummy500/icon_gift", 64));
    out.push_back(Panel("ui_atlas/rummy500/meld_slot", 48, 10.f, Rgba::Hex(0x000000, 0.22f), Rgba::Hex(0x000000, 0.3f),
                        Rgba::Hex(0xb8e6c8, 0.35f), Rgba::Hex(0xffffff, 0.08f)));
    out.push_back(Frame("ui_atlas/rummy500/meld_tip", 48, 10.f, Rgba::Hex(0xffe066)));
    // The loop's limit and the frame count passed on must stay equal. With fewer frames painted
    // than announced, the fade would never reach its end. The names end in 0 to 5.
    for (int f = 0; f < 6; ++f) {
        out.push_back(MeldEffectFrame(fonts, "ui_atlas/rummy500/fx_run_" + std::to_string(f), U"RUN", f, 6,
                                      Rgba::Hex(0x4c8df6), Rgba::Hex(0x1558c8), Rgba::Hex(0xbfe0ff)));
        out.push_back(MeldEffectFrame(fonts, "ui_atlas/rummy500/fx_set_" + std::to_string(f), U"SET", f, 6,
                                      Rgba::Hex(0x5cc46b), Rgba::Hex(0x2c8a3c), Rgba::Hex(0xd4ffd9)));
    }
    // The remaining painters take the same list and the calls are grouped by screen. Those that
    // also take the fonts come first, the others need the list alone.
    PaintRummy500Board(fonts, out);
    PaintMalaySprites(fonts, out);
    PaintTeenPattiSprites(fonts, out);
    PaintTexasSprites(fonts, out);
    PaintRedBlackSprites(fonts, out);
    PaintChatSprites(out);
    PaintTutorialSprites(out);
    PaintWalletSprites(out);
    PaintKycSprites(out);
    PaintEmojiShopSprites(out);
    PaintStoreSprites(out);
    PaintSettingsSprites(out);
    PaintFriendsSprites(out);
    PaintSeasonSprites(out);
    PaintHelpSprites(out);
    PaintProfileSprites(out);
    PaintMailSprites(out);
    // Adds the pictures of the prize wheel. Some of their paths are in folders that other painters
    // use too, such as cards, so names have to be compared across painters.
    PaintSpinSprites(out);
    PaintAwardSprites(out);
    PaintRankSprites(out);
    PaintSignInSprites(out);
    PaintOfferSprites(out);
    PaintPrixSprites(out);
    return out;
}

}  // namespace sprites
