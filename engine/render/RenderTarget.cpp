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

RenderTarget::RenderTarget() {
    static uint64_t made = 0;
    mSerial = ++made;
}

RenderTarget::~RenderTarget() = default;

void RenderTarget::FreeUploaded(Uploaded& t) {
    ++mFreedUploads;
    if (t.cell.page != SIZE_MAX) {
        Release(t.cell);
        t.cell = Cell{};
    } else if (t.plain) {
        Free(t.plain);
    }
    if (t.gray && t.gray != t.plain) Free(t.gray);
    if (t.ownCopy) Free(t.ownCopy);
    t.plain = t.gray = t.ownCopy = 0;
}

void RenderTarget::FreeAll() {
    for (auto& [k, t] : mTextures) FreeUploaded(t);
    mTextures.clear();
    mOwnByKey.clear();
    for (auto& [k, g] : mGlyphs)
        if (g.second.page == SIZE_MAX && g.first.texture) Free(g.first.texture);
    mGlyphs.clear();
    for (auto& page : mPages)
        if (page.texture) Free(page.texture);
    mPages.clear();
    mWhite.reset();
}

RenderTarget::Cell RenderTarget::Pack(const RgbaImage& image) {
    Cell cell;
    if (!mPacking || image.width > kMaxPacked || image.height > kMaxPacked) return cell;
    const int w = image.width + 2, h = image.height + 2;
    auto place = [w, h](Page& p, int& x, int& y) {
        if (p.shelfX + w > kPageSide) {  // the shelf is full: the next one starts under it
            if (p.shelfY + p.shelfH + h > kPageSide) return false;
            p.shelfY += p.shelfH;
            p.shelfX = p.shelfH = 0;
        }
        if (p.shelfY + h > kPageSide) return false;
        x = p.shelfX;
        y = p.shelfY;
        p.shelfX += w;
        p.shelfH = std::max(p.shelfH, h);
        return true;
    };
    int x = 0, y = 0;
    size_t index = 0;
    for (; index < mPages.size(); ++index)
        if (place(mPages[index], x, y)) break;
    if (index == mPages.size()) {
        if (mPages.size() >= kMaxPages) return cell;
        Handle texture = CreatePage(kPageSide);
        if (!texture) return cell;
        Page fresh;
        fresh.texture = texture;
        mPages.push_back(fresh);
        if (!place(mPages.back(), x, y)) return cell;
    }
    // The picture inside a border of its own edge texels.
    RgbaImage framed;
    framed.width = w;
    framed.height = h;
    framed.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int fy = 0; fy < h; ++fy) {
        const int sy = std::clamp(fy - 1, 0, image.height - 1);
        for (int fx = 0; fx < w; ++fx) {
            const int sx = std::clamp(fx - 1, 0, image.width - 1);
            std::memcpy(&framed.pixels[(static_cast<size_t>(fy) * w + fx) * 4],
                        &image.pixels[(static_cast<size_t>(sy) * image.width + sx) * 4], 4);
        }
    }
    Page& page = mPages[index];
    if (!UploadInto(page.texture, x, y, framed)) return cell;
    ++page.live;
    cell.page = index;
    // A sample that falls exactly on the edge between two texels (a picture
    // stretched 1.5 times has one every other pixel) takes the lower one in
    // a texture of its own; the cell's offset on the page rounds such ties
    // the other way. A shift by a small fraction of a texel keeps the
    // picture's own choice; the border texel covers the shift at the edge.
    constexpr float side = static_cast<float>(kPageSide), tie = 1.f / 4096.f;
    const float left = static_cast<float>(x + 1) - tie, top = static_cast<float>(y + 1) - tie;
    cell.uv = {left / side, top / side, (left + static_cast<float>(image.width)) / side,
               (top + static_cast<float>(image.height)) / side};
    return cell;
}

RenderTarget::Bound RenderTarget::PlainWhite() {
    if (!mWhite) {
        RgbaImage white;
        white.width = white.height = 1;
        white.pixels = {255, 255, 255, 255};
        mWhite = Pack(white);
    }
    if (mWhite->page == SIZE_MAX) return {};
    // The cell's centre: every sample of the quad reads the white texel.
    const float u = (mWhite->uv.u0 + mWhite->uv.u1) * 0.5f, v = (mWhite->uv.v0 + mWhite->uv.v1) * 0.5f;
    return {mPages[mWhite->page].texture, false, true, {u, v, u, v}, true};
}

void RenderTarget::Release(const Cell& cell) {
    ++mFreedUploads;
    if (cell.page >= mPages.size()) return;
    Page& page = mPages[cell.page];
    if (page.live > 0) --page.live;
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
    std::erase_if(mOwnByKey, [](const auto& entry) { return entry.second.expired(); });
    // A page nothing lies on any more is filled afresh, but only here, before
    // a frame's quads: one drawn earlier in the frame still reads its texels.
    for (Page& page : mPages)
        if (page.live == 0) page.shelfX = page.shelfY = page.shelfH = 0;
}

RenderTarget::Bound RenderTarget::TextureFor(const std::shared_ptr<ITexture>& texture, bool gray,
                                             const TextureLoader& loader, bool own) {
    if (!texture) return {};
    // Meshes that name the same picture share its upload (the loader reads
    // pictures by key, so one key is one picture): the room's chairs then
    // draw as one run. Pictures made in memory keep their own.
    if (own && !texture->key().empty() && !dynamic_cast<const PixelTexture*>(texture.get())) {
        std::weak_ptr<ITexture>& first = mOwnByKey[texture->key()];
        const std::shared_ptr<ITexture> kept = first.lock();
        if (!kept)
            first = texture;
        else if (kept != texture)
            return TextureFor(kept, gray, loader, own);
    }
    auto& up = mTextures[texture.get()];
    if (up.owner.expired() || up.owner.lock() != texture) {
        FreeUploaded(up);
        up = Uploaded{};
        up.owner = texture;
    }
    if (up.missing) return {};
    auto pixelsOf = [&]() -> std::optional<RgbaImage> {
        std::optional<RgbaImage> pixels;
        if (auto* kept = dynamic_cast<const PixelTexture*>(texture.get()))
            pixels = kept->image();
        else if (loader)
            pixels = loader(*texture);
        if (pixels && !Sound(*pixels)) pixels.reset();
        return pixels;
    };
    const bool shaderGray = gray && GreysTexels();
    const bool packed = up.cell.page != SIZE_MAX;
    if (own && packed) {
        if (!up.ownCopy)
            if (auto pixels = pixelsOf()) up.ownCopy = Upload(*pixels);
        if (!up.ownCopy) return {};
        return {up.ownCopy, shaderGray, up.opaque, {}, false};
    }
    Handle& slot = gray && !shaderGray ? up.gray : up.plain;
    if (slot) return {slot, shaderGray, up.opaque, up.cell.uv, packed};
    std::optional<RgbaImage> pixels = pixelsOf();
    if (!pixels) {
        up.missing = true;
        return {};
    }
    up.opaque = true;
    for (size_t i = 3; i < pixels->pixels.size() && up.opaque; i += 4) up.opaque = pixels->pixels[i] == 255;
    if (!own && &slot == &up.plain) {
        up.cell = Pack(*pixels);
        if (up.cell.page != SIZE_MAX) {
            slot = mPages[up.cell.page].texture;
            return {slot, shaderGray, up.opaque, up.cell.uv, true};
        }
    }
    if (!(slot = Upload(gray && !shaderGray ? Greyed(*pixels) : *pixels))) {
        up.missing = true;
        return {};
    }
    return {slot, shaderGray, up.opaque, {}, false};
}

const RenderTarget::Glyph& RenderTarget::GlyphFor(const TtfFontMetrics& fonts, char32_t cp, int size, bool bold) {
    auto key = std::make_tuple(cp, std::clamp(size, 1, TtfFontMetrics::kMaxSize), bold);
    if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return it->second.first;
    // Chat from other players can bring any number of characters: start
    // over rather than grow without bound.
    if (mGlyphs.size() >= kMaxGlyphs) {
        ++mFreedUploads;
        for (auto& [k, old] : mGlyphs) {
            if (old.second.page != SIZE_MAX)
                Release(old.second);
            else if (old.first.texture)
                Free(old.first.texture);
        }
        mGlyphs.clear();
    }
    Glyph g;
    Cell cell;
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
                cell = Pack(image);
                if (cell.page != SIZE_MAX) {
                    g.texture = mPages[cell.page].texture;
                    g.uv = cell.uv;
                } else {
                    g.texture = Upload(image);
                }
                g.width = image.width;
                g.height = image.height;
                g.ascent = TTF_FontAscent(face);
                g.inkLeft = image.width;
                g.inkTop = image.height;
                for (int y = 0; y < image.height; ++y)
                    for (int x = 0; x < image.width; ++x)
                        if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] != 0) {
                            g.inkLeft = std::min(g.inkLeft, x);
                            g.inkRight = std::max(g.inkRight, x + 1);
                            g.inkTop = std::min(g.inkTop, y);
                            g.inkBottom = std::max(g.inkBottom, y + 1);
                        }
            }
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (s) SDL_FreeSurface(s);
    }
    g.advance = fonts.Advance(cp, std::get<1>(key), bold);
    g.lineAscent = fonts.Ascent(std::get<1>(key));
    g.lineDescent = fonts.Descent(std::get<1>(key));
    // Not operator[]: clang takes a nested struct with member defaults as not default-constructible here.
    auto kept = mGlyphs.insert_or_assign(key, std::pair<Glyph, Cell>{g, cell}).first;
    return kept->second.first;
}

}  // namespace engine
