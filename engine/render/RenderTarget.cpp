#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/TtfFontMetrics.h"

namespace engine {

namespace {

bool Sound(const RgbaImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

RgbaImage Greyed(const RgbaImage& image) {
    RgbaImage out = image;
    auto& p = out.pixels;
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        float l = 0.299f * (p[i] / 255.f) + 0.587f * (p[i + 1] / 255.f) + 0.114f * (p[i + 2] / 255.f);
        auto byte = static_cast<uint8_t>(std::lround(std::clamp(l, 0.f, 1.f) * 255.f));
        p[i] = p[i + 1] = p[i + 2] = byte;
    }
    return out;
}

}  // namespace

std::optional<RgbaImage> RenderTarget::ReadBack() {
    RgbaImage image;
    if (!ReadBackInto(image)) return std::nullopt;
    return image;
}

RenderTarget::~RenderTarget() = default;

void RenderTarget::FreeUploaded(Uploaded& t) {
    if (t.plain) Free(t.plain);
    if (t.gray && t.gray != t.plain) Free(t.gray);
    t.plain = t.gray = 0;
}

void RenderTarget::FreeAll() {
    for (auto& [k, t] : mTextures) FreeUploaded(t);
    mTextures.clear();
    for (auto& [k, g] : mGlyphs)
        if (g.texture) Free(g.texture);
    mGlyphs.clear();
}

void RenderTarget::Prune() {
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (it->second.owner.expired()) {
            FreeUploaded(it->second);
            it = mTextures.erase(it);
        } else {
            ++it;
        }
    }
}

RenderTarget::Bound RenderTarget::TextureFor(const std::shared_ptr<ITexture>& texture, bool gray,
                                             const TextureLoader& loader) {
    if (!texture) return {};
    auto& up = mTextures[texture.get()];
    if (up.owner.expired() || up.owner.lock() != texture) {
        FreeUploaded(up);
        up = Uploaded{};
        up.owner = texture;
    }
    if (up.missing) return {};
    const bool shaderGray = gray && GreysTexels();
    Handle& slot = gray && !shaderGray ? up.gray : up.plain;
    if (slot) return {slot, shaderGray, up.opaque};
    std::optional<RgbaImage> pixels;
    if (auto* own = dynamic_cast<const PixelTexture*>(texture.get()))
        pixels = own->image();
    else if (loader)
        pixels = loader(*texture);
    if (!pixels || !Sound(*pixels) || !(slot = Upload(gray && !shaderGray ? Greyed(*pixels) : *pixels))) {
        up.missing = true;
        return {};
    }
    up.opaque = true;
    for (size_t i = 3; i < pixels->pixels.size() && up.opaque; i += 4) up.opaque = pixels->pixels[i] == 255;
    return {slot, shaderGray, up.opaque};
}

const RenderTarget::Glyph& RenderTarget::GlyphFor(const TtfFontMetrics& fonts, char32_t cp, int size, bool bold) {
    auto key = std::make_tuple(cp, std::clamp(size, 1, TtfFontMetrics::kMaxSize), bold);
    if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return it->second;
    // Chat from other players can bring any number of characters: start
    // over rather than grow without bound.
    if (mGlyphs.size() >= kMaxGlyphs) {
        for (auto& [k, old] : mGlyphs)
            if (old.texture) Free(old.texture);
        mGlyphs.clear();
    }
    Glyph g;
    // The face that has the glyph, so a CJK character comes from the
    // fallback font and not as the main font's missing-glyph box.
    if (TTF_Font* face = fonts.FaceFor(cp, size, bold)) {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba) {
            RgbaImage image;
            image.width = rgba->w;
            image.height = rgba->h;
            image.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
            if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y)
                std::memcpy(image.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                            static_cast<size_t>(rgba->w) * 4);
            if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
            if (Sound(image)) {
                g.texture = Upload(image);
                g.width = image.width;
                g.height = image.height;
                g.ascent = TTF_FontAscent(face);
            }
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (s) SDL_FreeSurface(s);
    }
    return mGlyphs[key] = g;
}

}  // namespace engine
