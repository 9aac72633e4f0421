/*
 * Rasterises shapes by testing every pixel of the canvas against a distance function, turning the
 * distance into coverage and compositing the fill colour over what is there. PaintMask takes its
 * coverage from a table instead, and both routes end in Blend. The canvas starts fully transparent
 * and stays in float until ToImage rounds it to bytes, so stacked layers do not gather 8-bit
 * rounding errors.
 */
#include "tools/sprite_paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace sprites {

Rgba Rgba::Hex(uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
}

Rgba Rgba::Mix(const Rgba& a, const Rgba& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Mask Mask::Rotated180() const {
    Mask out = *this;
    // Rows are stored end to end, so reversing the whole array flips x and y together: (x, y)
    // moves to (width - 1 - x, height - 1 - y).
    std::reverse(out.cover.begin(), out.cover.end());
    return out;
}

Canvas::Canvas(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

Rgba Canvas::At(int x, int y) const {
    return mPixels[static_cast<size_t>(y) * mWidth + x];
}

void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.f, 1.f);
    if (a <= 0.f) return;
    Rgba& d = mPixels[static_cast<size_t>(y) * mWidth + x];
    // "Over" with straight alpha.
    float outA = a + d.a * (1.f - a);
    if (outA <= 0.f) return;
    // Dividing by `outA` keeps the colour unpremultiplied. Over an empty pixel d.a is 0 and the
    // source colour comes out unchanged, so soft edges get no dark fringe.
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1.f - a)) / outA; };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA};
}

void Canvas::Paint(const Distance& distance, const Fill& colour) {
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            // Samples at the pixel's centre: a distance of 0 there gives coverage 0.5, and -0.25
            // gives 0.75.
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Half a pixel either side of the edge blends.
            float coverage = std::clamp(0.5f - distance(px, py), 0.f, 1.f);
            if (coverage > 0.f) Blend(x, y, colour(px, py), coverage);
        }
}

void Canvas::Paint(const Distance& distance, Rgba colour) {
    Paint(distance, [colour](float, float) { return colour; });
}

void Canvas::PaintMask(const Mask& mask, int x, int y, Rgba colour) {
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            int cx = x + mx, cy = y + my;
            // Blend indexes without a bounds check, so the parts of a mask that hang over the edge
            // must be skipped here.
            if (cx < 0 || cy < 0 || cx >= mWidth || cy >= mHeight) continue;
            Blend(cx, cy, colour, mask.At(mx, my));
        }
}

engine::RgbaImage Canvas::ToImage() const {
    engine::RgbaImage image;
    image.width = mWidth;
    image.height = mHeight;
    image.pixels.resize(mPixels.size() * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (size_t i = 0; i < mPixels.size(); ++i) {
        const Rgba& p = mPixels[i];
        image.pixels[i * 4] = byte(p.r);
        image.pixels[i * 4 + 1] = byte(p.g);
        image.pixels[i * 4 + 2] = byte(p.b);
        image.pixels[i * 4 + 3] = byte(p.a);
    }
    return image;
}

float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // Half extents of the inner box that holds the corner centres; `radius` must not exceed half
    // the shorter side. For a box 0..10 with radius 2 they are 3, and the point (12, 5) gives 4 -
    // 2 = 2.
    float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
    float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float CircleDistance(float px, float py, float cx, float cy, float radius) {
    return std::hypot(px - cx, py - cy) - radius;
}

Canvas::Fill VerticalGradient(Rgba top, Rgba bottom, float y0, float y1) {
    // Mix clamps, so the end colours carry on beyond y0 and y1. The floor of 1 avoids dividing by
    // zero when the two are equal.
    return [=](float, float y) { return Rgba::Mix(top, bottom, (y - y0) / std::max(1.f, y1 - y0)); };
}

}  // namespace sprites
