#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/sprite_paint/Canvas.h"
#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

// A convex polygon's distance, close enough at the edges for anti-aliasing:
// the largest distance past any of its edges, negative inside. The points may
// go round either way; the winding decides which side of an edge is out.
float PolygonDistance(float px, float py, std::initializer_list<std::pair<float, float>> points) {
    std::vector<std::pair<float, float>> p(points);
    float twiceArea = 0.f;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto [ax, ay] = p[i];
        const auto [bx, by] = p[(i + 1) % p.size()];
        twiceArea += ax * by - bx * ay;
    }
    // With y pointing down a positive area goes clockwise on screen, and the
    // outside of each edge lies to its left as it is walked.
    const float side = twiceArea >= 0.f ? 1.f : -1.f;
    float d = -1e9f;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto [ax, ay] = p[i];
        const auto [bx, by] = p[(i + 1) % p.size()];
        const float ex = bx - ax, ey = by - ay, len = std::hypot(ex, ey);
        const float nx = side * ey / len, ny = -side * ex / len;
        d = std::max(d, (px - ax) * nx + (py - ay) * ny);
    }
    return d;
}

float Union(std::initializer_list<float> distances) {
    return *std::min_element(distances.begin(), distances.end());
}

// The pointing hand, finger down with its tip at the bottom centre of the
// picture (the overlay puts that point on its target). `pressed` bends the
// finger in and rings the spot it touches.
PaintedSprite Hand(std::string path, bool pressed) {
    constexpr int w = 96, h = 128;
    Canvas c(w, h);
    const float press = pressed ? 8.f : 0.f;
    const float tip = 124.f - press;
    auto hand = [=](float x, float y) {
        return Union({RoundRectDistance(x, y, 39.f, 60.f, 57.f, tip, 9.f),            // index finger
                      RoundRectDistance(x, y, 30.f, 18.f + press, 84.f, 80.f, 18.f),  // palm
                      RoundRectDistance(x, y, 56.f, 58.f, 70.f, 88.f - press * 0.5f, 7.f),
                      RoundRectDistance(x, y, 68.f, 56.f, 82.f, 84.f - press * 0.5f, 7.f),
                      RoundRectDistance(x, y, 16.f, 34.f + press, 40.f, 64.f, 11.f)});  // thumb
    };
    const Rgba outline = Rgba::Hex(0x5a3418);
    if (pressed) {
        // The tap's ring around the touched spot.
        c.Paint([=](float x, float y) { return std::abs(CircleDistance(x, y, 48.f, tip + 1.f, 13.f)) - 2.f; },
                Rgba::Hex(0xffffff, 0.85f));
    }
    c.Paint([=](float x, float y) { return hand(x, y) - 3.f; }, outline);
    c.Paint(hand, VerticalGradient(Rgba::Hex(0xffe2c2), Rgba::Hex(0xf0b584), 10.f, tip));
    // The nail and the creases of the folded fingers.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 42.f, tip - 17.f, 54.f, tip - 4.f, 5.f); },
            Rgba::Hex(0xfff3ea));
    for (float fx : {63.f, 75.f})
        c.Paint([=](float x, float y) { return RoundRectDistance(x, y, fx - 1.f, 66.f, fx + 1.f, 78.f - press * 0.5f, 1.f); },
                outline.WithAlpha(0.55f));
    // The sleeve.
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 28.f, 0.f, 86.f, 22.f + press, 6.f) - 2.f; }, outline);
    c.Paint([=](float x, float y) { return RoundRectDistance(x, y, 28.f, 0.f, 86.f, 22.f + press, 6.f); },
            VerticalGradient(Rgba::Hex(0x5fa8ff), Rgba::Hex(0x1f5fc8), 0.f, 22.f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// A gold arrow pointing down, its tip at the bottom centre.
PaintedSprite Arrow(std::string path) {
    constexpr int w = 64, h = 80;
    Canvas c(w, h);
    auto arrow = [](float x, float y) {
        return Union({RoundRectDistance(x, y, 22.f, 5.f, 42.f, 44.f, 5.f),
                      PolygonDistance(x, y, {{6.f, 40.f}, {58.f, 40.f}, {32.f, 75.f}}) - 2.f});
    };
    c.Paint([=](float x, float y) { return arrow(x, y) - 3.f; }, Rgba::Hex(0x6b3c00));
    c.Paint(arrow, VerticalGradient(Rgba::Hex(0xfff0a0), Rgba::Hex(0xf39a12), 4.f, 76.f));
    c.Paint([](float x, float y) { return RoundRectDistance(x, y, 26.f, 9.f, 30.f, 40.f, 2.f); },
            Rgba::Hex(0xffffff, 0.55f));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The guide: a friendly dealer in a green waistcoat with a bow tie.
PaintedSprite Guider(std::string path) {
    constexpr int w = 160, h = 200;
    Canvas c(w, h);
    const Rgba outline = Rgba::Hex(0x2b1a10);
    auto body = [](float x, float y) { return RoundRectDistance(x, y, 22.f, 112.f, 138.f, 195.f, 26.f); };
    c.Paint([=](float x, float y) { return body(x, y) - 3.f; }, outline);
    c.Paint(body, VerticalGradient(Rgba::Hex(0xffffff), Rgba::Hex(0xdfe6ee), 110.f, 200.f));  // shirt
    // The waistcoat's two halves, open at the front.
    auto vest = [](float x, float y) {
        return Union({PolygonDistance(x, y, {{22.f, 140.f}, {70.f, 128.f}, {76.f, 200.f}, {22.f, 200.f}}),
                      PolygonDistance(x, y, {{90.f, 128.f}, {138.f, 140.f}, {138.f, 200.f}, {84.f, 200.f}})});
    };
    c.Paint([=](float x, float y) { return std::max(vest(x, y), body(x, y)); },
            VerticalGradient(Rgba::Hex(0x33a065), Rgba::Hex(0x1c6b40), 120.f, 200.f));
    for (float by : {156.f, 178.f})
        c.Paint([=](float x, float y) { return CircleDistance(x, y, 80.f, by, 3.5f); }, Rgba::Hex(0xf2c14e));
    // Neck, head and ears.
    auto head = [](float x, float y) {
        return Union({CircleDistance(x, y, 80.f, 66.f, 44.f), CircleDistance(x, y, 36.f, 70.f, 10.f),
                      CircleDistance(x, y, 124.f, 70.f, 10.f), RoundRectDistance(x, y, 66.f, 100.f, 94.f, 124.f, 6.f)});
    };
    c.Paint([=](float x, float y) { return head(x, y) - 3.f; }, outline);
    c.Paint(head, VerticalGradient(Rgba::Hex(0xffdcb8), Rgba::Hex(0xf0b27c), 20.f, 120.f));
    // Hair, a neat side parting.
    auto hair = [](float x, float y) {
        return std::max(CircleDistance(x, y, 80.f, 62.f, 47.f),
                        -Union({CircleDistance(x, y, 80.f, 84.f, 42.f), CircleDistance(x, y, 104.f, 70.f, 30.f)}));
    };
    c.Paint(hair, VerticalGradient(Rgba::Hex(0x5a3a22), Rgba::Hex(0x3a2414), 14.f, 60.f));
    // Eyes with a glint, cheeks and a smile.
    for (float ex : {64.f, 96.f}) {
        c.Paint([=](float x, float y) { return CircleDistance(x, y, ex, 70.f, 6.f); }, outline);
        c.Paint([=](float x, float y) { return CircleDistance(x, y, ex + 2.f, 68.f, 2.f); }, Rgba::Hex(0xffffff));
        c.Paint([=](float x, float y) { return CircleDistance(x, y, ex + (ex < 80.f ? -6.f : 6.f), 86.f, 7.f); },
                Rgba::Hex(0xff8a8a, 0.45f));
    }
    c.Paint([](float x, float y) {
        const float ring = std::abs(CircleDistance(x, y, 80.f, 78.f, 18.f)) - 2.5f;
        return std::max(ring, 86.f - y);
    },
            outline);
    // The bow tie.
    auto bow = [](float x, float y) {
        return Union({PolygonDistance(x, y, {{56.f, 112.f}, {80.f, 122.f}, {56.f, 132.f}}) - 1.f,
                      PolygonDistance(x, y, {{104.f, 112.f}, {104.f, 132.f}, {80.f, 122.f}}) - 1.f,
                      CircleDistance(x, y, 80.f, 122.f, 6.f)});
    };
    c.Paint([=](float x, float y) { return bow(x, y) - 2.f; }, outline);
    c.Paint(bow, Rgba::Hex(0xd83a3a));
    return {std::move(path), c.ToImage(), std::nullopt};
}

// The speech bubble's body: a light rounded panel with a soft rim, nine-sliced.
PaintedSprite Bubble(std::string path) {
    constexpr int side = 96;
    constexpr float r = 24.f;
    Canvas c(side, side);
    c.Paint([](float x, float y) { return RoundRectDistance(x, y, 1.f, 1.f, 95.f, 95.f, r); }, Rgba::Hex(0x8a6a2a));
    c.Paint([](float x, float y) { return RoundRectDistance(x, y, 4.f, 4.f, 92.f, 92.f, r - 3.f); },
            VerticalGradient(Rgba::Hex(0xfffdf5), Rgba::Hex(0xfff1cf), 4.f, 92.f));
    engine::SpriteInfo info;
    info.width = info.height = static_cast<float>(side);
    info.borderLeft = info.borderBottom = info.borderRight = info.borderTop = 30.f;
    return {std::move(path), c.ToImage(), info};
}

// The bubble's tail, pointing left at the guide (the template mirrors it for the other side).
PaintedSprite BubbleTail(std::string path) {
    constexpr int w = 40, h = 40;
    Canvas c(w, h);
    auto tail = [](float x, float y) { return PolygonDistance(x, y, {{2.f, 30.f}, {38.f, 6.f}, {38.f, 34.f}}); };
    c.Paint([=](float x, float y) { return tail(x, y) - 1.5f; }, Rgba::Hex(0x8a6a2a));
    c.Paint([=](float x, float y) { return std::max(tail(x, y) + 1.5f, 0.f - (36.5f - x)); }, Rgba::Hex(0xfff6df));
    return {std::move(path), c.ToImage(), std::nullopt};
}

}  // namespace

void PaintTutorialSprites(std::vector<PaintedSprite>& out) {
    out.push_back(Hand("ui_atlas/tutorial/hand1", false));
    out.push_back(Hand("ui_atlas/tutorial/hand2", true));
    // The Rummy 500 meld slot's tip finger, plain and raised.
    out.push_back(Hand("ui_atlas/teenpatti/copy01_hand1", false));
    out.push_back(Hand("ui_atlas/teenpatti/copy01_hand2", true));
    out.push_back(Arrow("ui_atlas/tutorial/arrow"));
    out.push_back(Guider("ui_atlas/tutorial/guider"));
    out.push_back(Bubble("ui_atlas/tutorial/bubble"));
    out.push_back(BubbleTail("ui_atlas/tutorial/bubble_tail"));
}

}  // namespace sprites
