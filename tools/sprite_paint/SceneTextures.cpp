// The table scene's surface pictures: felt, the rim's and the chairs' wood,
// the seat cushions, the floor and the sides of the chip stacks. Painted
// texel by texel from smooth value noise, so they tile nowhere and need no
// artwork.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "tools/sprite_paint/Sprites.h"

namespace sprites {

namespace {

constexpr float kPi = 3.14159265f;

float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

// Smooth noise in 0..1 with cells of `cell` texels; repeats every `period`
// cells across x so a wrapped picture meets itself.
float Noise(float x, float y, float cell, int seed, int period = 1 << 20) {
    const float fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    auto at = [&](int cx, int cy) { return Hash(((cx % period) + period) % period, cy, seed); };
    auto smooth = [](float t) { return t * t * (3.f - 2.f * t); };
    const float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    const float sx = smooth(tx), sy = smooth(ty);
    return (a + (b - a) * sx) * (1.f - sy) + (c + (d - c) * sx) * sy;
}

using Texel = std::function<Rgba(float x, float y)>;

PaintedSprite Paint(std::string path, int w, int h, const Texel& texel) {
    engine::RgbaImage image{w, h, {}};
    image.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = texel(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = byte(c.a);
        }
    return {std::move(path), std::move(image), std::nullopt};
}

Rgba Scale(const Rgba& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The table's cloth, laid over the whole top: a fine nap, slow clouding, a
// brighter middle under the lamp and a printed ring where the piles lie.
PaintedSprite TableFelt(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba cloth = Rgba::Hex(0x1d7a50), shade = Rgba::Hex(0x0b3d27), line = Rgba::Hex(0xd8c98a);
    return Paint("ui_atlas/scene/table_felt", w, h, [=](float x, float y) {
        const float u = (x / fw - 0.5f) * 2.f, v = (y / fh - 0.5f) * 2.f;
        const float r = std::sqrt(u * u + v * v);
        Rgba c = Rgba::Mix(cloth, shade, std::clamp(r * r * 0.55f, 0.f, 1.f));
        const float nap = (Noise(x, y, 1.3f, 1) - 0.5f) * 0.10f + (Noise(x, y, 24.f, 2) - 0.5f) * 0.08f;
        c = Scale(c, 1.f + nap);
        // The ring: an ellipse at 62% of the top, two texels wide, faint.
        const float ring = std::abs(r - 0.62f) * fh * 0.5f;
        if (ring < 1.6f) c = Rgba::Mix(c, line, 0.28f * (1.f - ring / 1.6f));
        return c;
    });
}

// Wood with its grain running along u: dark streaks bent by slow noise.
Texel Wood(Rgba light, Rgba dark, float streaks, int seed, int period) {
    return [=](float x, float y) {
        const float bend = Noise(x, y, 40.f, seed, period) * 6.f;
        const float grain = 0.5f + 0.5f * std::sin((y + bend) * streaks);
        const float fleck = Noise(x, y, 2.f, seed + 1, period * 20) * 0.08f;
        Rgba c = Rgba::Mix(light, dark, grain * grain * 0.7f + fleck);
        return c;
    };
}

PaintedSprite Floor(int side) {
    const float f = static_cast<float>(side);
    const Rgba base = Rgba::Hex(0x3a2a22), pattern = Rgba::Hex(0x5a3b2c), edge = Rgba::Hex(0x120c0a);
    return Paint("ui_atlas/scene/floor", side, side, [=](float x, float y) {
        // A carpet of lozenges that fades into the room's dark.
        const float cell = f / 16.f;
        const float px = std::fmod(x, cell) / cell - 0.5f, py = std::fmod(y, cell) / cell - 0.5f;
        const float lozenge = std::abs(px) + std::abs(py);
        Rgba c = lozenge > 0.42f && lozenge < 0.48f ? Rgba::Mix(base, pattern, 0.8f) : base;
        c = Scale(c, 1.f + (Noise(x, y, 1.5f, 7) - 0.5f) * 0.12f);
        const float u = x / f - 0.5f, v = y / f - 0.5f;
        return Rgba::Mix(c, edge, std::clamp(std::sqrt(u * u + v * v) * 1.9f - 0.25f, 0.f, 1.f));
    });
}

PaintedSprite Cushion(int side) {
    const float f = static_cast<float>(side);
    const Rgba leather = Rgba::Hex(0x7a1f24), seam = Rgba::Hex(0x3c0d10);
    return Paint("ui_atlas/scene/chair_cushion", side, side, [=](float x, float y) {
        Rgba c = Scale(leather, 1.f + (Noise(x, y, 3.f, 11) - 0.5f) * 0.16f);
        const float inset = std::min({x, y, f - x, f - y});
        if (inset > f * 0.08f && inset < f * 0.08f + 2.f) c = seam;
        return c;
    });
}

// The side of a stack of chips, wrapped once around: coloured bands with
// white edge spots, six spots a chip.
PaintedSprite ChipSide(std::string path, int w, int h, Rgba body, Rgba spot, int chips) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return Paint(std::move(path), w, h, [=](float x, float y) {
        const float chip = y / fh * static_cast<float>(chips);
        const float within = chip - std::floor(chip);
        if (within < 0.08f) return Scale(body, 0.55f);  // the gap between two chips
        const float around = x / fw * 6.f * kPi * 2.f;
        Rgba c = std::sin(around) > 0.72f ? spot : body;
        return Scale(c, 0.9f + 0.1f * std::sin(within * kPi));
    });
}

}  // namespace

void PaintSceneTextures(std::vector<PaintedSprite>& out) {
    out.push_back(TableFelt(1024, 640));
    out.push_back(Paint("ui_atlas/scene/table_wood", 1024, 64,
                        Wood(Rgba::Hex(0x9a5a2e), Rgba::Hex(0x4a2410), 0.9f, 3, 24)));
    out.push_back(Paint("ui_atlas/scene/chair_wood", 128, 128,
                        Wood(Rgba::Hex(0x6e3f20), Rgba::Hex(0x2e170a), 1.3f, 5, 1 << 20)));
    out.push_back(Cushion(128));
    out.push_back(Floor(1024));
    out.push_back(ChipSide("ui_atlas/scene/chip_side", 128, 64, Rgba::Hex(0x2f6fd6), Rgba::Hex(0xf2f2f2), 5));
    out.push_back(ChipSide("ui_atlas/scene/gold_side", 128, 64, Rgba::Hex(0xe0a81e), Rgba::Hex(0xfff1b8), 5));
}

}  // namespace sprites
