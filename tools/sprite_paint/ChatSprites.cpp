#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

constexpr float kPi = 3.14159265358979f;

// Which corners of a tab are round: the row's first tab its left, the last
// its right, the middle one none.
enum class TabEnd { Left, Middle, Right };

// A tab of the chat panel's tab row. The selected one is dark wood with a
// gold rim (its label turns gold), the others light parchment (black label).
PaintedSprite Tab(std::string path, TabEnd end, bool selected) {
    const int w = 148, h = 60;
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = 18.f;
    // A round rectangle that runs past the square sides, so only the round
    // corners show.
    const float x0 = end == TabEnd::Left ? 1.f : -r - 2.f;
    const float x1 = end == TabEnd::Right ? fw - 1.f : fw + r + 2.f;
    auto shape = [=](float x, float y) { return RoundRectDistance(x, y, x0, 1.f, x1, fh - 1.f, r); };
    const Rgba rim = selected ? Rgba::Hex(0xe3b341) : Rgba::Hex(0x9c8456);
    c.Paint(shape, rim);
    auto inner = [=](float x, float y) { return shape(x, y) + 3.f; };
    if (selected)
        c.Paint(inner, VerticalGradient(Rgba::Hex(0x5a3d1c), Rgba::Hex(0x2a1a0b), 0.f, fh));
    else
        c.Paint(inner, VerticalGradient(Rgba::Hex(0xfff6dc), Rgba::Hex(0xe4d0a2), 0.f, fh));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// Distance to the segment from (ax, ay) to (bx, by), less half its width.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float px = x - ax, py = y - ay, sx = bx - ax, sy = by - ay;
    const float t = std::clamp((px * sx + py * sy) / (sx * sx + sy * sy), 0.f, 1.f);
    return std::hypot(px - sx * t, py - sy * t) - width * 0.5f;
}

// An arc of a circle between two angles (degrees, clockwise from the right,
// y down), as a stroke.
float Arc(float x, float y, float cx, float cy, float radius, float from, float to, float width) {
    float a = std::atan2(y - cy, x - cx) * 180.f / kPi;
    if (a < 0.f) a += 360.f;
    if (a >= from && a <= to) return std::abs(std::hypot(x - cx, y - cy) - radius) - width * 0.5f;
    auto end = [&](float deg) {
        const float rad = deg * kPi / 180.f;
        return std::hypot(x - (cx + radius * std::cos(rad)), y - (cy + radius * std::sin(rad))) - width * 0.5f;
    };
    return std::min(end(from), end(to));
}

enum class Face { Smile, Laugh, Cry, Angry };

// A round face of the emoji row.
PaintedSprite FacePicture(std::string path, Face face) {
    const int side = 96;
    Canvas c(side, side);
    const float f = static_cast<float>(side), m = f * 0.5f;
    const Rgba skin0 = face == Face::Angry ? Rgba::Hex(0xff8a5c) : Rgba::Hex(0xffe16b);
    const Rgba skin1 = face == Face::Angry ? Rgba::Hex(0xe0452b) : Rgba::Hex(0xf5a623);
    const Rgba ink = Rgba::Hex(0x4a2a08);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 3.f); }, Rgba::Hex(0x9a5a00));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, m - 6.f); }, VerticalGradient(skin0, skin1, 6.f, f - 6.f));
    // A soft light on the upper left.
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m - 14.f, m - 18.f, 12.f); }, Rgba::Hex(0xffffff, 0.35f));
    const float eyeY = m - 8.f;
    switch (face) {
        case Face::Smile:
            c.Paint([=](float x, float y) { return CircleDistance(x, y, m - 15.f, eyeY, 5.f); }, ink);
            c.Paint([=](float x, float y) { return CircleDistance(x, y, m + 15.f, eyeY, 5.f); }, ink);
            c.Paint([=](float x, float y) { return Arc(x, y, m, m + 2.f, 22.f, 30.f, 150.f, 5.f); }, ink);
            break;
        case Face::Laugh:
            c.Paint([=](float x, float y) { return Arc(x, y, m - 15.f, eyeY + 3.f, 7.f, 200.f, 340.f, 4.f); }, ink);
            c.Paint([=](float x, float y) { return Arc(x, y, m + 15.f, eyeY + 3.f, 7.f, 200.f, 340.f, 4.f); }, ink);
            // An open mouth: the lower half of a disc.
            c.Paint([=](float x, float y) { return std::max(CircleDistance(x, y, m, m + 6.f, 22.f), (m + 6.f) - y); }, ink);
            c.Paint([=](float x, float y) { return std::max(CircleDistance(x, y, m, m + 26.f, 12.f), CircleDistance(x, y, m, m + 6.f, 19.f)); },
                    Rgba::Hex(0xe2445c));
            break;
        case Face::Cry:
            c.Paint([=](float x, float y) { return Arc(x, y, m - 15.f, eyeY - 2.f, 7.f, 20.f, 160.f, 4.f); }, ink);
            c.Paint([=](float x, float y) { return Arc(x, y, m + 15.f, eyeY - 2.f, 7.f, 20.f, 160.f, 4.f); }, ink);
            c.Paint([=](float x, float y) { return Arc(x, y, m, m + 30.f, 16.f, 200.f, 340.f, 5.f); }, ink);
            for (float dir : {-1.f, 1.f})
                c.Paint([=](float x, float y) {
                    return std::min(CircleDistance(x, y, m + dir * 17.f, eyeY + 20.f, 6.f),
                                    Stroke(x, y, m + dir * 17.f, eyeY + 6.f, m + dir * 17.f, eyeY + 18.f, 6.f));
                },
                        Rgba::Hex(0x4fb3ff));
            break;
        case Face::Angry:
            c.Paint([=](float x, float y) { return CircleDistance(x, y, m - 15.f, eyeY + 2.f, 5.f); }, ink);
            c.Paint([=](float x, float y) { return CircleDistance(x, y, m + 15.f, eyeY + 2.f, 5.f); }, ink);
            c.Paint([=](float x, float y) { return Stroke(x, y, m - 26.f, eyeY - 14.f, m - 7.f, eyeY - 6.f, 5.f); }, ink);
            c.Paint([=](float x, float y) { return Stroke(x, y, m + 26.f, eyeY - 14.f, m + 7.f, eyeY - 6.f, 5.f); }, ink);
            c.Paint([=](float x, float y) { return Arc(x, y, m, m + 32.f, 16.f, 210.f, 330.f, 5.f); }, ink);
            break;
    }
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The animated emoji's pictures: one loop picture each, and the frames of
// its animation, `phase` running 0..1 over the loop.
PaintedSprite Rose(std::string path, float phase = 0.f) {
    const int side = 96;
    Canvas c(side, side);
    const float m = 48.f;
    // The bloom sways on its stem and opens a little and closes again.
    const float sway = 4.f * std::sin(phase * 2.f * kPi);
    const float open = 1.f + 0.12f * std::sin(phase * kPi);
    const float turn = phase * 72.f * kPi / 180.f;
    c.Paint([=](float x, float y) { return Stroke(x, y, m + sway, m + 6.f, m - 4.f, 90.f, 5.f); }, Rgba::Hex(0x2f8f3a));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m + 12.f, m + 26.f, 9.f); }, Rgba::Hex(0x3fae4a));
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 72.f * kPi / 180.f + turn;
        c.Paint([=](float x, float y) {
            return CircleDistance(x, y, m + sway + 13.f * open * std::cos(a), m - 12.f + 13.f * open * std::sin(a), 14.f * open);
        },
                Rgba::Hex(0xd81b3c));
    }
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m + sway, m - 12.f, 11.f); }, Rgba::Hex(0xff4d6d));
    c.Paint([=](float x, float y) { return Arc(x, y, m + sway, m - 12.f, 6.f, turn * 57.3f, turn * 57.3f + 270.f, 3.f); },
            Rgba::Hex(0x9c0f2a));
    return {std::move(path), c.ToImage(), std::nullopt};
}

PaintedSprite Kiss(std::string path, float phase = 0.f) {
    const int side = 96;
    Canvas c(side, side);
    const float m = 48.f;
    // The heart beats twice a loop; a small one rises and fades above it.
    const float beat = 1.f + 0.1f * std::max(0.f, std::sin(phase * 4.f * kPi));
    auto heartAt = [=](float cx, float cy, float k) {
        return [=](float x, float y) {
            const float u = (x - cx) / k + m, v = (y - cy) / k + m;
            const float lobes =
                std::min(CircleDistance(u, v, m - 17.f, m - 10.f, 21.f), CircleDistance(u, v, m + 17.f, m - 10.f, 21.f));
            const float wedge = std::max({std::abs(u - m) * 1.05f - (m + 36.f - v), v - (m + 36.f), (m - 10.f) - v});
            return std::min(lobes, wedge) * k;
        };
    };
    c.Paint(heartAt(m, m + 4.f, 0.82f * beat), VerticalGradient(Rgba::Hex(0xff6f91), Rgba::Hex(0xd6204e), 10.f, 86.f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m - 16.f * beat, m - 12.f, 6.f); }, Rgba::Hex(0xffffff, 0.5f));
    if (phase > 0.f)
        c.Paint(heartAt(m + 26.f, 26.f - 20.f * phase, 0.22f), Rgba::Hex(0xff8fab, 1.f - phase));
    return {std::move(path), c.ToImage(), std::nullopt};
}

PaintedSprite Bomb(std::string path, float phase = 0.f) {
    const int side = 96;
    Canvas c(side, side);
    const float m = 48.f;
    // The last frames are the blast: a flash that grows and thins out.
    if (phase >= 0.7f) {
        const float t = (phase - 0.7f) / 0.3f;
        const float r = 14.f + 30.f * t;
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4.f + 0.2f;
            c.Paint([=](float x, float y) {
                return Stroke(x, y, m, m, m + (r + 10.f) * std::cos(a), m + (r + 10.f) * std::sin(a), 5.f * (1.f - t) + 1.f);
            },
                    Rgba::Hex(0xffb13b, 1.f - 0.6f * t));
        }
        c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r); }, Rgba::Hex(0xff7a1a, 1.f - 0.7f * t));
        c.Paint([=](float x, float y) { return CircleDistance(x, y, m, m, r * 0.55f); }, Rgba::Hex(0xfff3b0, 1.f - 0.8f * t));
        return {std::move(path), c.ToImage(), std::nullopt};
    }
    // The fuse burns down toward the bomb.
    const float burnt = phase / 0.7f;
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m - 4.f, m + 8.f, 32.f); },
            VerticalGradient(Rgba::Hex(0x4a4f5c), Rgba::Hex(0x111317), 20.f, 90.f));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, m - 16.f, m - 6.f, 8.f); }, Rgba::Hex(0xffffff, 0.3f));
    c.Paint([=](float x, float y) {
        return RoundRectDistance(x, y, m + 12.f, m - 30.f, m + 28.f, m - 16.f, 3.f);
    },
            Rgba::Hex(0x6b7080));
    const float end = 300.f - 110.f * burnt;  // degrees: the fuse's burning tip
    c.Paint([=](float x, float y) { return Arc(x, y, m + 34.f, m - 26.f, 12.f, 180.f, end, 4.f); }, Rgba::Hex(0xc9a26b));
    const float tip = end * kPi / 180.f;
    const float sx = m + 34.f + 12.f * std::cos(tip), sy = m - 26.f + 12.f * std::sin(tip);
    const float flicker = 1.f + 0.25f * std::sin(phase * 9.f * kPi);
    c.Paint([=](float x, float y) { return CircleDistance(x, y, sx, sy, 7.f * flicker); }, Rgba::Hex(0xffb13b));
    c.Paint([=](float x, float y) { return CircleDistance(x, y, sx, sy, 3.5f * flicker); }, Rgba::Hex(0xfff3b0));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A nine-sliced glossy plate of the world chat: a colour choice's swatch
// (a rounded face with a lip and a gloss) or its tab's selected look.
PaintedSprite ChatPlate(std::string path, int w, int h, float radius, Rgba top, Rgba bottom, Rgba edge) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    auto body = [=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 0.5f, fw - 0.5f, fh - 3.f, radius); };
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 0.5f, 3.f, fw - 0.5f, fh - 0.5f, radius); },
            Rgba::Mix(bottom, Rgba::Hex(0x000000), 0.45f));
    c.Paint(body, VerticalGradient(top, bottom, 0.f, fh - 3.f));
    c.Paint([=](float x, float y) { return std::max(body(x, y) + 2.f, y - fh * 0.45f); },
            [=](float, float y) { return Rgba::Hex(0xffffff, 0.3f * (1.f - y / (fh * 0.45f))); });
    c.Paint([=](float x, float y) { return std::abs(body(x, y) + 0.6f) - 0.6f; }, edge);
    const float b = radius + 4.f;
    engine::SpriteInfo info;
    info.width = fw;
    info.height = fh;
    info.borderLeft = info.borderRight = info.borderTop = info.borderBottom = b;
    return {std::move(path), c.ToImage(), info};
}

}  // namespace

void PaintChatSprites(std::vector<PaintedSprite>& out) {
    // The chat panel's tabs, selected (_y) and not (_n).
    for (bool on : {true, false}) {
        const std::string s = on ? "_y" : "_n";
        out.push_back(Tab("ui_atlas/cards/copy00_chat_left" + s, TabEnd::Left, on));
        out.push_back(Tab("ui_atlas/cards/chat_c" + s, TabEnd::Middle, on));
        out.push_back(Tab("ui_atlas/cards/copy00_chat_right" + s, TabEnd::Right, on));
    }
    // The emoji rows' pictures and the animated rows' loop pictures.
    out.push_back(FacePicture("ui_atlas/dynamic_face/emoji_smile", Face::Smile));
    out.push_back(FacePicture("ui_atlas/dynamic_face/emoji_laugh", Face::Laugh));
    out.push_back(FacePicture("ui_atlas/dynamic_face/emoji_cry", Face::Cry));
    out.push_back(FacePicture("ui_atlas/dynamic_face/emoji_angry", Face::Angry));
    out.push_back(Rose("ui_atlas/dynamic_face/rose"));
    out.push_back(Kiss("ui_atlas/dynamic_face/kiss"));
    out.push_back(Bomb("ui_atlas/dynamic_face/bomb"));
    // The animated rows' frames ("rose_1" ... as their rows count them).
    struct Frames {
        const char* name;
        int count;
        PaintedSprite (*paint)(std::string, float);
    };
    for (const Frames& f : {Frames{"rose", 12, &Rose}, Frames{"kiss", 16, &Kiss}, Frames{"bomb", 10, &Bomb}})
        for (int n = 1; n <= f.count; ++n)
            out.push_back(f.paint("ui_atlas/dynamic_face/" + std::string(f.name) + "_" + std::to_string(n),
                                  static_cast<float>(n - 1) / static_cast<float>(f.count - 1)));
    // The world chat's four text colours (white free, the others paid) and its selected tab.
    out.push_back(ChatPlate("ui_atlas/lobby/chat_wihte", 64, 48, 14.f, Rgba::Hex(0xffffff), Rgba::Hex(0xd9d4c8),
                            Rgba::Hex(0x8f8877)));
    out.push_back(ChatPlate("ui_atlas/lobby/chat_blue", 64, 48, 14.f, Rgba::Hex(0x7cc2ff), Rgba::Hex(0x2f86d9),
                            Rgba::Hex(0x1b4f82)));
    out.push_back(ChatPlate("ui_atlas/lobby/chat_green", 64, 48, 14.f, Rgba::Hex(0x7ff084), Rgba::Hex(0x2fb537),
                            Rgba::Hex(0x1a6b20)));
    out.push_back(ChatPlate("ui_atlas/lobby/chat_purple", 64, 48, 14.f, Rgba::Hex(0xff7ff9), Rgba::Hex(0xc322bd),
                            Rgba::Hex(0x731470)));
    out.push_back(ChatPlate("ui_atlas/tutorial/bar_lobbychat_green", 96, 56, 16.f, Rgba::Hex(0x5fd36a),
                            Rgba::Hex(0x25913a), Rgba::Hex(0x14561f)));
}

}  // namespace sprites
