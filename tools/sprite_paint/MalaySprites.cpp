#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

// The seats' colours, seat 1 (the own player) first: gold, blue, green, rose.
struct SeatColour {
    Rgba light, dark;
};
const SeatColour kSeats[4] = {
    {Rgba::Hex(0xffd54a), Rgba::Hex(0xc98a00)},
    {Rgba::Hex(0x5aa9ff), Rgba::Hex(0x1c5fc4)},
    {Rgba::Hex(0x5fd77e), Rgba::Hex(0x1f8a43)},
    {Rgba::Hex(0xff7aa0), Rgba::Hex(0xc2285a)},
};

void Centre(Canvas& c, const Mask& m, float cx, float cy, Rgba colour) {
    c.PaintMask(m, static_cast<int>(std::lround(cx - static_cast<float>(m.width) * 0.5f)),
                static_cast<int>(std::lround(cy - static_cast<float>(m.height) * 0.5f)), colour);
}

// The largest rendering of `text` no wider than `maxWidth` and at most
// `inkHeight` tall, centred on (cx, cy), with a soft shadow under it.
void Word(Canvas& c, const GlyphFont& font, const std::u32string& text, float cx, float cy, float inkHeight,
          float maxWidth, Rgba colour, float shadow = 0.45f) {
    for (float ink = inkHeight; ink >= 6.f; ink -= 1.f) {
        auto m = font.Render(text, ink);
        if (!m) return;
        if (static_cast<float>(m->width) > maxWidth) continue;
        if (shadow > 0.f) Centre(c, *m, cx + 1.f, cy + 1.f, Rgba::Hex(0x000000, shadow));
        Centre(c, *m, cx, cy, colour);
        return;
    }
}

engine::SpriteInfo Slices(int w, int h, float border) {
    engine::SpriteInfo info;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = border;
    return info;
}

std::u32string RankText(int rank) {
    switch (rank) {
        case 1: return U"A";
        case 11: return U"J";
        case 12: return U"Q";
        case 13: return U"K";
        case 10: return U"10";
        default: return std::u32string(1, static_cast<char32_t>(U'0' + rank));
    }
}

// A printed joker lying on a table group: the joker's face with its top-left
// corner left as a pale round window, where the small picture of the card
// it stands for is laid.
PaintedSprite TableJoker(const PaintFonts& fonts, std::string path) {
    const int w = 80, h = 112;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float x0 = 1.f, y0 = 0.5f, x1 = fw - 2.f, y1 = fh - 3.f;
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, x0, y0, x1, y1, 6.f); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, x0 + 1.f, y0 + 2.f, x1 + 1.5f, y1 + 2.5f, 6.f) / 2.f; },
            Rgba{0.f, 0.f, 0.f, 0.35f});
    c.Paint(body, VerticalGradient(Rgba::Hex(0xfff8e6), Rgba::Hex(0xf3e2b8), y0, y1));
    // A violet border inside the edge, as the deck's joker is printed.
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 4.f) - 1.2f; }, Rgba::Hex(0x6a1b9a));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, Rgba::Hex(0xa8a294));
    // The window for the stood-for card's picture.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, 21.f, 23.f, 16.f); }, Rgba::Hex(0xffffff));
    c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, 21.f, 23.f, 16.f)) - 1.f; },
            Rgba::Hex(0xc9a227));
    if (auto star = fonts.sans.Render(U"\u2605", 40.f)) Centre(c, *star, fw * 0.58f, fh * 0.56f, Rgba::Hex(0xf9a825));
    if (auto star = fonts.sans.Render(U"\u2606", 40.f)) Centre(c, *star, fw * 0.58f, fh * 0.56f, Rgba::Hex(0x6a1b9a));
    Word(c, fonts.sansBold, U"JOKER", fw * 0.5f, fh - 16.f, 11.f, fw - 16.f, Rgba::Hex(0x6a1b9a), 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The small picture of the rank a table joker stands for: a round gold-edged
// tag with the rank in violet.
PaintedSprite JokerRank(const PaintFonts& fonts, std::string path, int rank) {
    const int side = 40;
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, Rgba::Hex(0xc9a227));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 3.f); },
            VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xf1e6ff), 0.f, f));
    Word(c, fonts.serifBold, RankText(rank), centre, centre, 22.f, f - 10.f, Rgba::Hex(0x5b1488), 0.f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A seat's badge: a disc in the seat's colour with its number in white.
PaintedSprite SeatBadge(const PaintFonts& fonts, std::string path, int seat) {
    const int side = 36;
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    const SeatColour& s = kSeats[seat - 1];
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre + 1.f, centre - 1.f); },
            Rgba::Hex(0x000000, 0.35f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 1.5f); }, Rgba::Hex(0xffffff));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 3.5f); },
            VerticalGradient(s.light, s.dark, 0.f, f));
    Word(c, fonts.sansBold, std::u32string(1, static_cast<char32_t>(U'0' + seat)), centre, centre, 17.f, f, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A seat's point: a small bright dot in its colour with a white rim.
PaintedSprite SeatPoint(std::string path, int seat) {
    const int side = 16;
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, Rgba::Hex(0xffffff));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 2.5f); },
            VerticalGradient(kSeats[seat - 1].light, kSeats[seat - 1].dark, 0.f, f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A seat's flag border, nine-sliced: a line in the seat's colour round a
// faint wash of it, so the cards it covers stay readable.
PaintedSprite SeatBorder(std::string path, int seat) {
    const int side = 48;
    const float f = static_cast<float>(side), radius = 10.f;
    Canvas c(side, side);
    const SeatColour& s = kSeats[seat - 1];
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, f - 1.f, f - 1.f, radius); };
    c.Paint(body, s.light.WithAlpha(0.22f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.8f) - 1.8f; }, s.light);
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.4f) - 0.4f; }, s.dark);
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 4.f)};
}

// The plate under a head's cards-left count: a pill in the seat's colour with
// two small card backs at its left end; the count stands on its right part.
PaintedSprite CardsLeftPlate(std::string path, int seat) {
    const int w = 76, h = 30;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = fh * 0.5f - 0.5f;
    const SeatColour& s = kSeats[seat - 1];
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 0.5f, r); };
    c.Paint(body, VerticalGradient(Rgba::Mix(s.dark, Rgba::Hex(0x000000), 0.25f), Rgba::Mix(s.dark, Rgba::Hex(0x000000), 0.55f),
                                   0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.8f) - 0.8f; }, s.light);
    for (int k = 0; k < 2; ++k) {
        const float dx = 8.f + 5.f * static_cast<float>(k), dy = 6.f - 1.f * static_cast<float>(k);
        auto card = [=](float x, float y) { return RoundRectDistance(x, y, dx, dy, dx + 12.f, dy + 17.f, 2.f); };
        c.Paint(card, Rgba::Hex(0xffffff));
        c.Paint([=](float x, float y) { return card(x, y) + 1.5f; },
                VerticalGradient(Rgba::Hex(0xd64545), Rgba::Hex(0x8a1f1f), dy, dy + 17.f));
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A board row's place: a pennant with the place's number, gold, silver,
// bronze, then steel.
PaintedSprite PlaceFlag(const PaintFonts& fonts, std::string path, int place) {
    const int w = 56, h = 64;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const std::pair<Rgba, Rgba> metals[4] = {{Rgba::Hex(0xffe27a), Rgba::Hex(0xd98a00)},
                                             {Rgba::Hex(0xf2f5f8), Rgba::Hex(0x9aa7b4)},
                                             {Rgba::Hex(0xf0b080), Rgba::Hex(0xa8582a)},
                                             {Rgba::Hex(0x9fb0c4), Rgba::Hex(0x4d5b6e)}};
    const auto& [top, bottom] = metals[std::clamp(place, 1, 4) - 1];
    // A shield: a rounded top with sides meeting in a point below.
    auto shield = [=](float x, float y) {
        const float cx = fw * 0.5f, halfw = fw * 0.5f - 3.f, shoulder = fh * 0.52f, tip = fh - 3.f;
        const float upper = RoundRectDistance(x, y, cx - halfw, 3.f, cx + halfw, shoulder + 6.f, 9.f);
        const float dx = std::abs(x - cx);
        const float slope = halfw / (tip - shoulder);
        const float lower = (dx - (tip - y) * slope) / std::sqrt(1.f + slope * slope);
        return y < shoulder ? upper : std::max(lower, y - tip);
    };
    c.Paint([=](float x, float y) { return shield(x, y - 2.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint(shield, VerticalGradient(top, bottom, 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(shield(x, y) + 3.f) - 0.9f; }, Rgba::Hex(0xffffff, 0.6f));
    Word(c, fonts.sansBold, std::u32string(1, static_cast<char32_t>(U'0' + place)), fw * 0.5f, fh * 0.43f, 28.f, fw - 16.f,
         Rgba::Hex(0xffffff), 0.55f);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A round result's badge: a rounded plate with its word.
PaintedSprite WordBadge(const PaintFonts& fonts, std::string path, const std::u32string& word, int w, int h, Rgba top,
                        Rgba bottom, Rgba rim) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 1.5f, fw - 1.5f, fh - 3.5f, fh * 0.3f); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 1.5f, 3.5f, fw - 1.5f, fh - 0.5f, fh * 0.3f); },
            Rgba::Hex(0x000000, 0.4f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.2f) - 1.2f; }, rim);
    Word(c, fonts.sansBold, word, fw * 0.5f, fh * 0.5f - 1.5f, fh * 0.5f, fw - 16.f, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The result pop-up's ribbon: a band whose ends fold back behind it in a
// darker shade, with notched tails; the view writes its word on the band.
PaintedSprite Ribbon(std::string path, Rgba top, Rgba bottom, Rgba rim) {
    const int w = 400, h = 110;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba fold = Rgba::Mix(bottom, Rgba::Hex(0x000000), 0.35f), back = Rgba::Mix(bottom, Rgba::Hex(0x000000), 0.15f);
    // The tails, lower than the band, each with a V cut at its outer end.
    auto tail = [=](float x, float y, bool left) {
        const float lx = left ? x : fw - x;  // distance from the outer edge
        const float box = std::max({2.f - lx, lx - 96.f, 34.f - y, y - (fh - 8.f)});
        const float mid = (34.f + fh - 8.f) * 0.5f;
        const float notch = 24.f - lx - std::abs(y - mid) * 0.55f;  // positive inside the cut
        return std::max(box, notch);
    };
    for (bool left : {true, false}) {
        c.Paint([=](float x, float y) { return tail(x, y, left); }, VerticalGradient(back, fold, 34.f, fh));
        // The fold where the tail turns under the band.
        const float fx = left ? 80.f : fw - 80.f;
        c.Paint([=](float x, float y) { return std::max({std::abs(x - fx) - 14.f, 70.f - y, y - (fh - 8.f)}); }, fold);
    }
    // The band, gently arched: its edges follow a shallow curve.
    auto band = [=](float x, float y) {
        const float t = (x - fw * 0.5f) / (fw * 0.5f);
        const float lift = 10.f * (1.f - t * t);
        return std::max({66.f - x, x - (fw - 66.f), (12.f - lift) - y, y - (fh - 30.f - lift)});
    };
    c.Paint([=](float x, float y) { return band(x, y - 3.f); }, Rgba::Hex(0x000000, 0.35f));
    c.Paint(band, VerticalGradient(top, bottom, 2.f, fh - 30.f));
    c.Paint([=](float x, float y) { return std::max(band(x, y), std::abs(band(x, y) + 4.f) - 1.2f); }, rim);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// One frame of the reward box's wiggle: the box tilted by `turn` degrees
// about its base, its lid lifted by `lift` pixels, a glint when open.
PaintedSprite GiftFrame(std::string path, float turn, float lift) {
    const int side = 64;
    Canvas c(side, side);
    const float f = static_cast<float>(side);
    const float angle = turn * 3.14159265f / 180.f, ca = std::cos(angle), sa = std::sin(angle);
    const float px = f * 0.5f, py = f * 0.94f;  // the turn's pivot, the box's base
    auto turned = [=](float x, float y) {
        const float dx = x - px, dy = y - py;
        return std::pair{px + dx * ca + dy * sa, py - dx * sa + dy * ca};
    };
    auto box = [=](float x, float y) {
        auto [u, v] = turned(x, y);
        return RoundRectDistance(u, v, f * 0.16f, f * 0.46f, f * 0.84f, f * 0.94f, f * 0.06f);
    };
    auto lid = [=](float x, float y) {
        auto [u, v] = turned(x, y);
        return RoundRectDistance(u, v + lift, f * 0.1f, f * 0.34f, f * 0.9f, f * 0.49f, f * 0.05f);
    };
    const Rgba ribbon = Rgba::Hex(0xffd54a);
    if (lift > 2.f)
        c.Paint([=](float x, float y) {
            auto [u, v] = turned(x, y);
            return CircleDistance(u, v, f * 0.5f, f * 0.44f - lift * 0.5f, f * 0.16f);
        }, Rgba::Hex(0xfff3b0, 0.8f));
    c.Paint(box, VerticalGradient(Rgba::Hex(0xe8454f), Rgba::Hex(0x9c1f2a), f * 0.4f, f * 0.94f));
    c.Paint(lid, VerticalGradient(Rgba::Hex(0xff6b73), Rgba::Hex(0xc02a36), f * 0.3f, f * 0.5f));
    c.Paint([=](float x, float y) {
        auto [u, v] = turned(x, y);
        return std::max(std::abs(u - f * 0.5f) - f * 0.07f, std::min(box(x, y), lid(x, y)));
    }, ribbon);
    c.Paint([=](float x, float y) {
        auto [u, v] = turned(x, y);
        v += lift;
        return std::min(CircleDistance(u, v, f * 0.37f, f * 0.25f, f * 0.11f), CircleDistance(u, v, f * 0.63f, f * 0.25f, f * 0.11f));
    }, ribbon);
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The boom total's plate: a dark rounded panel with a red-hot rim, nine-sliced.
PaintedSprite BoomPlate(std::string path) {
    const int side = 48;
    const float f = static_cast<float>(side), radius = 14.f;
    Canvas c(side, side);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, f - 0.5f, f - 0.5f, radius); };
    c.Paint(body, VerticalGradient(Rgba::Hex(0x3a1010, 0.92f), Rgba::Hex(0x1a0606, 0.92f), 0.f, f));
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 1.5f) - 1.5f; },
            VerticalGradient(Rgba::Hex(0xffb347), Rgba::Hex(0xe53935), 0.f, f));
    return {std::move(path), c.ToImage(), Slices(side, side, radius + 4.f)};
}

// A boom's burst: a many-pointed flash from white through orange to red.
PaintedSprite BoomBurst(std::string path) {
    const int side = 128;
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) {
        const float dx = x - centre, dy = y - centre;
        const float a = std::atan2(dy, dx);
        const float spikes = 0.5f + 0.5f * std::cos(a * 9.f);
        const float reach = centre * (0.55f + 0.42f * spikes * spikes);
        return std::hypot(dx, dy) - reach;
    }, [=](float x, float y) {
        const float t = std::hypot(x - centre, y - centre) / centre;
        if (t < 0.3f) return Rgba::Mix(Rgba::Hex(0xffffff), Rgba::Hex(0xffe066), t / 0.3f);
        return Rgba::Mix(Rgba::Hex(0xffb020), Rgba::Hex(0xe53935, 0.85f), (t - 0.3f) / 0.7f);
    });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A hand card's tip point: a gold bead with a soft glow round it.
PaintedSprite TipPoint(std::string path) {
    const int side = 24;
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); },
            [=](float x, float y) {
                const float t = std::hypot(x - centre, y - centre) / centre;
                return Rgba::Hex(0xffd54a, std::max(0.f, 1.f - t) * 0.6f);
            });
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, f * 0.26f); },
            VerticalGradient(Rgba::Hex(0xfff3b0), Rgba::Hex(0xe0a000), centre - f * 0.26f, centre + f * 0.26f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The Malay table's cloth: deep teal, lit in the middle, with a fine weave
// so the wide gradient does not band.
PaintedSprite TableCloth(std::string path, int w, int h) {
    Canvas c(w, h);
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.45f;
    const float reach = std::hypot(cx, static_cast<float>(h) - cy);
    const Rgba centre = Rgba::Hex(0x1b7a86), edge = Rgba::Hex(0x062a36);
    c.Paint([](float, float) { return -1e9f; },
            [=](float x, float y) {
                const float t = std::hypot(x - cx, y - cy) / reach;
                const float weave = ((static_cast<int>(x) + static_cast<int>(y)) % 2 == 0 ? 0.006f : -0.006f);
                const Rgba col = Rgba::Mix(centre, edge, t * t * 0.9f + 0.1f * t);
                return Rgba{col.r + weave, col.g + weave, col.b + weave, 1.f};
            });
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A plain white disc, large enough to stand under or over a head picture
// without showing its pixels; views tint it.
PaintedSprite Disc(std::string path, int side) {
    Canvas c(side, side);
    const float f = static_cast<float>(side), centre = f * 0.5f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, centre, centre, centre - 0.5f); }, Rgba::Hex(0xffffff));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintMalaySprites(const PaintFonts& fonts, std::vector<PaintedSprite>& out) {
    out.push_back(TableJoker(fonts, "ui_atlas/malay/joker1"));
    for (int rank = 1; rank <= 13; ++rank) out.push_back(JokerRank(fonts, "ui_atlas/malay/joker_" + std::to_string(rank), rank));
    for (int seat = 1; seat <= 4; ++seat) {
        const std::string n = std::to_string(seat);
        out.push_back(SeatBadge(fonts, "ui_atlas/malay/img_p" + n, seat));
        out.push_back(SeatPoint("ui_atlas/malay/pot_p" + n, seat));
        out.push_back(SeatBorder("ui_atlas/malay/border_p" + n, seat));
        out.push_back(CardsLeftPlate("ui_atlas/malay/card_bg" + n, seat));
        out.push_back(PlaceFlag(fonts, "ui_atlas/malay/flag_" + n, seat));
    }
    out.push_back(WordBadge(fonts, "ui_atlas/malay/sign_win", U"WIN", 110, 34, Rgba::Hex(0x42a5f5), Rgba::Hex(0x1565c0),
                            Rgba::Hex(0xbbdefb)));
    out.push_back(Ribbon("ui_atlas/common/ribbon_red", Rgba::Hex(0xef5350), Rgba::Hex(0xb71c1c), Rgba::Hex(0xffd54a)));
    out.push_back(Ribbon("ui_atlas/common/ribbon_grey", Rgba::Hex(0xa3adba), Rgba::Hex(0x5d6774), Rgba::Hex(0xe0e6ee)));
    // The reward box's wiggle, played round and round while a reward waits.
    const float turns[4] = {0.f, -9.f, 0.f, 9.f};
    const float lifts[4] = {0.f, 3.f, 6.f, 3.f};
    for (int i = 0; i < 4; ++i)
        out.push_back(GiftFrame("ui_atlas/malay/gift_" + std::to_string(i), turns[i], lifts[i]));
    out.push_back(BoomPlate("ui_atlas/malay/boom_plate"));
    out.push_back(BoomBurst("ui_atlas/malay/boom_burst"));
    out.push_back(TipPoint("ui_atlas/malay/tip_point"));
    out.push_back(Disc("ui_atlas/malay/head_disc", 128));
    out.push_back(TableCloth("ui_atlas/malay/bg_table", 1280, 720));
}

}  // namespace sprites
