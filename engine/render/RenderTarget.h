#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
    // Where a picture lies in the texture it is drawn from: the whole of
    // it, or its cell of a shared atlas page.
    struct UvRect {
        float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
        float U(float u) const { return u0 + u * (u1 - u0); }
        float V(float v) const { return v0 + v * (v1 - v0); }
    };
    struct Glyph {
        Handle texture = 0;
        int width = 0;
        int height = 0;  // the picture: its face's ascent above the baseline, the rest below
        int ascent = 0;
        UvRect uv;
        // The font's advance for the glyph and its main face's line
        // metrics at this size, taken once: a frame asks for them per glyph.
        float advance = 0.f, lineAscent = 0.f, lineDescent = 0.f;
        // Where the picture has ink, in its pixels from the top left (right
        // and bottom past the last inked column and row): the letter itself,
        // without the face's line height around it.
        int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    };
    // A texture to draw with and whether the backend must grey its texels.
    struct Bound {
        Handle texture = 0;
        bool grayTexels = false;
        bool opaque = false;  // every texel fully opaque
        UvRect uv;
        bool packed = false;  // a cell of an atlas page, which other pictures share
        // Texels carry colour already multiplied by their alpha (a layer's
        // picture): drawn over with one minus alpha, not blended by it again.
        bool premultiplied = false;
        bool operator==(const Bound& o) const {
            return texture == o.texture && grayTexels == o.grayTexels && opaque == o.opaque && uv.u0 == o.uv.u0 &&
                   uv.v0 == o.uv.v0 && uv.u1 == o.uv.u1 && uv.v1 == o.uv.v1 && packed == o.packed &&
                   premultiplied == o.premultiplied;
        }
    };

    static constexpr size_t kMaxGlyphs = 4096;
    // Small pictures and glyphs share atlas pages of this side where the
    // backend packs them, so the quads of many pictures and texts draw in
    // one go; a picture wider or higher than kMaxPacked keeps its own.
    static constexpr int kPageSide = 1024;
    static constexpr int kMaxPacked = 256;
    static constexpr size_t kMaxPages = 16;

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
    // Hands what was asked for so far to the backend to draw now, while the
    // caller goes on with the rest of the frame; nothing where the backend
    // draws as it is asked.
    virtual void Submit() {}
    // True where a submitted part is drawn by other threads while the caller
    // goes on: work handed over early is then done behind the caller's.
    virtual bool DrawsBehind() const { return false; }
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
    // `own`: the texture must be a whole one of its own (a mesh's picture,
    // which repeats), never an atlas cell; such textures loaded by the same
    // key share one upload.
    Bound TextureFor(const std::shared_ptr<ITexture>& texture, bool gray, const TextureLoader& loader,
                     bool own = false);
    const Glyph& GlyphFor(const TtfFontMetrics& fonts, char32_t cp, int size, bool bold);
    // A white cell on an atlas page, so plain-colour quads draw with the
    // pictures around them; none where the backend packs nothing.
    Bound PlainWhite();
    // --- layers: pictures of the target's own that quads are drawn into ---
    // True where the backend can keep them (GL); elsewhere none is made.
    virtual bool CanDrawLayers() const { return false; }
    // A layer of width x height, clear; 0 when none can be made. It lives
    // until FreeLayer or the target's end.
    virtual Handle CreateLayer(int /*width*/, int /*height*/) { return 0; }
    virtual void FreeLayer(Handle /*layer*/) {}
    // A run of quads as DrawQuads takes them, with the clip they draw under.
    struct LayerQuads {
        Bound texture;
        ClipRect clip;
        const DrawVertex* vertices = nullptr;
        size_t count = 0;
    };
    // Draws `runs` into `layer` (emptied first when `clear`) as DrawQuads
    // would draw them into the frame, blending included, so the layer holds
    // their colour multiplied by alpha. Inside a frame: what the frame asked
    // for so far stays before it, and the frame goes on afterwards. False
    // when the target has no such layer or no frame is open.
    virtual bool DrawIntoLayer(Handle /*layer*/, bool /*clear*/, const LayerQuads* /*runs*/, size_t /*count*/) {
        return false;
    }
    // Draws `layer` over the frame inside `box`, each of its texels onto the
    // frame's pixel at the same place: the frame then looks as if the layer's
    // quads had been drawn into it. False as DrawIntoLayer.
    virtual bool DrawLayer(Handle /*layer*/, const ClipRect& /*box*/) { return false; }
    // Grows whenever an upload or an atlas cell is freed: texels a layer
    // took from one may now be another picture's.
    uint64_t freedUploads() const { return mFreedUploads; }
    // Told apart from every other target of the process, even one made where
    // a freed one was: what is kept for a target names it by this.
    uint64_t serial() const { return mSerial; }

    // Packing on (the default) or off for what is uploaded from now on.
    void SetPacking(bool on) { mPacking = on; }
    // Draw calls the last frame made.
    size_t drawCalls() const { return mDrawCalls; }

protected:
    RenderTarget();
    // Frees every cached upload; subclasses call it in their destructor
    // while they can still free.
    void FreeAll();
    // An upload of `image` (already greyed when `gray`), 0 when it fails.
    virtual Handle Upload(const RgbaImage& image) = 0;
    virtual void Free(Handle texture) = 0;
    // True when the backend greys texels as it draws, so one upload serves both.
    virtual bool GreysTexels() const = 0;
    // An atlas page of side x side texels whose content is written later by
    // UploadInto; 0 when the backend packs nothing (each picture its own).
    virtual Handle CreatePage(int /*side*/) { return 0; }
    // Writes `image` into `page` with its top-left texel at (x, y).
    virtual bool UploadInto(Handle /*page*/, int /*x*/, int /*y*/, const RgbaImage& /*image*/) { return false; }

    size_t mDrawCalls = 0;

private:
    uint64_t mFreedUploads = 0;
    uint64_t mSerial = 0;
    // One atlas page, filled shelf by shelf; emptied for reuse (at the next
    // Prune) once nothing placed on it is left.
    struct Page {
        Handle texture = 0;
        int shelfX = 0, shelfY = 0, shelfH = 0;
        size_t live = 0;
    };
    struct Cell {
        size_t page = SIZE_MAX;  // SIZE_MAX: not on a page
        UvRect uv;
    };
    struct Uploaded {
        std::weak_ptr<ITexture> owner;
        Handle plain = 0;
        Handle gray = 0;
        Cell cell;             // `plain` is this cell's page when packed
        Handle ownCopy = 0;    // a whole texture of its own for meshes, when packed
        bool missing = false;  // no pixels: drawn as a plain colour
        bool opaque = false;
    };
    void FreeUploaded(Uploaded& t);
    // Packs `image` with a one-texel border of its own edge texels (so
    // nearest and clamped sampling read what its own texture would), or
    // leaves the cell off any page.
    Cell Pack(const RgbaImage& image);
    void Release(const Cell& cell);

    std::map<const ITexture*, Uploaded> mTextures;
    std::map<std::string, std::weak_ptr<ITexture>> mOwnByKey;  // the texture a mesh picture's upload is kept under
    std::map<std::tuple<char32_t, int, bool>, std::pair<Glyph, Cell>> mGlyphs;
    std::vector<Page> mPages;
    std::optional<Cell> mWhite;
    bool mPacking = true;
};

}  // namespace engine
