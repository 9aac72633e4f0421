#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PngCodec.h"

namespace sprites {

// A colour with straight (not premultiplied) alpha, 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    static Rgba Hex(uint32_t rgb, float alpha = 1.f);
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Rgba Mix(const Rgba& a, const Rgba& b, float t);
};

// A coverage mask: 0..1 per pixel, rows top to bottom.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> cover;
    float At(int x, int y) const { return cover[static_cast<size_t>(y) * width + x]; }
    // The same mask turned half a circle (the lower index of a card).
    Mask Rotated180() const;
};

// An RGBA picture painted with anti-aliased shapes: coverage is taken from
// the signed distance to the shape's edge, so edges blend over one pixel.
// Coordinates are pixels, y down, (0,0) the top-left corner of the image.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Rgba At(int x, int y) const;

    // Paints `colour(x, y)` over the canvas where the shape covers, with
    // coverage from `distance(x, y)` (negative inside, in pixels).
    using Distance = std::function<float(float x, float y)>;
    using Fill = std::function<Rgba(float x, float y)>;
    void Paint(const Distance& distance, const Fill& colour);
    void Paint(const Distance& distance, Rgba colour);
    // A mask placed with its top-left corner at (x, y), in one colour.
    void PaintMask(const Mask& mask, int x, int y, Rgba colour);

    engine::RgbaImage ToImage() const;

private:
    void Blend(int x, int y, Rgba c, float coverage);

    int mWidth, mHeight;
    std::vector<Rgba> mPixels;
};

// Signed distances, negative inside.
float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float radius);
float CircleDistance(float px, float py, float cx, float cy, float radius);

// A vertical gradient from `top` at y0 to `bottom` at y1.
Canvas::Fill VerticalGradient(Rgba top, Rgba bottom, float y0, float y1);

}  // namespace sprites
