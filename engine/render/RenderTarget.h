#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/assets/PngCodec.h"
#include "engine/ui/Sprite.h"

namespace engine {

class TtfFontMetrics;

// One corner of a drawn triangle: top-left screen pixels, the depth the
// texture is interpolated over (1 for flat screens; a perspective camera's
// distance, so the picture is not bent along the diagonal), the depth-buffer
// value of 3D meshes (-1 near .. 1 far; unused by flat quads), colour,
// texture coordinates (0,0 is the picture's top-left texel).
struct DrawVertex {
    float x = 0.f, y = 0.f, w = 1.f, z = 0.f;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0.f, v = 0.f;
};

// A clip rectangle in whole top-left pixels.
struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// What the UI walk draws into: the software renderer or GL. It caches the
// uploads of UI textures and glyphs; the subclass makes and frees them.
// Main thread.
class RenderTarget {
public:
    using Handle = uintptr_t;  // 0: none
    using TextureLoader = std::function<std::optional<RgbaImage>(const ITexture&)>;
    struct Glyph {
        Handle texture = 0;
        int width = 0;
        int height = 0;  // the picture: its face's ascent above the baseline, the rest below
        int ascent = 0;
    };
    // A texture to draw with and whether the backend must grey its texels.
    struct Bound {
        Handle texture = 0;
        bool grayTexels = false;
        bool opaque = false;  // every texel fully opaque
    };

    static constexpr size_t kMaxGlyphs = 4096;

    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Starts a frame of width x height cleared to `clear` (straight RGBA bytes).
    virtual bool Begin(int width, int height, const uint8_t (&clear)[4]) = 0;
    virtual void SetClip(const ClipRect& clip) = 0;
    // `count` vertices, four a quad in the widgets' order (lower-left,
    // upper-left, upper-right, lower-right), drawn as two triangles each.
    // Upright flat quads land on whole pixels in every backend.
    virtual void DrawQuads(const Bound& texture, const DrawVertex* vertices, size_t count) = 0;
    // `count` vertices, three a triangle, of a 3D mesh: tested against and
    // written to the depth buffer where the backend has one (else drawn in
    // the order given, so the caller sends them far to near).
    virtual void DrawTriangles(const Bound& texture, const DrawVertex* vertices, size_t count) = 0;
    // Empties the depth buffer: the next camera's meshes see none of the last's.
    virtual void ClearDepth() = 0;
    virtual bool HasDepthBuffer() const = 0;
    // Ends the frame: everything asked for is drawn.
    virtual void End() = 0;
    // The last frame as RGBA rows top to bottom, into `image`: a picture of
    // the same size keeps its buffer, which is written over, never cleared.
    // False when there is nothing to read.
    virtual bool ReadBackInto(RgbaImage& image) = 0;
    // The same into a new picture.
    std::optional<RgbaImage> ReadBack();

    // Drops uploads whose texture is gone, so an address reused by a new
    // texture never shows the old pixels.
    void Prune();
    Bound TextureFor(const std::shared_ptr<ITexture>& texture, bool gray, const TextureLoader& loader);
    const Glyph& GlyphFor(const TtfFontMetrics& fonts, char32_t cp, int size, bool bold);

protected:
    RenderTarget() = default;
    // Frees every cached upload; subclasses call it in their destructor
    // while they can still free.
    void FreeAll();
    // An upload of `image` (already greyed when `gray`), 0 when it fails.
    virtual Handle Upload(const RgbaImage& image) = 0;
    virtual void Free(Handle texture) = 0;
    // True when the backend greys texels as it draws, so one upload serves both.
    virtual bool GreysTexels() const = 0;

private:
    struct Uploaded {
        std::weak_ptr<ITexture> owner;
        Handle plain = 0;
        Handle gray = 0;
        bool missing = false;  // no pixels: drawn as a plain colour
        bool opaque = false;
    };
    void FreeUploaded(Uploaded& t);

    std::map<const ITexture*, Uploaded> mTextures;
    std::map<std::tuple<char32_t, int, bool>, Glyph> mGlyphs;
};

}  // namespace engine
