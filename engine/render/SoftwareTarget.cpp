/*
 * Draws quads and triangles through an SDL 2D renderer, which either paints into a memory surface
 * made here or comes from a window. A picture becomes an SDL texture whose pointer serves as the
 * handle. A frame runs Begin, then clips and draws, then End, and a target with its own surface
 * can then be read back. Upright one-colour quads go out as rectangle copies and the rest as
 * geometry, built in two member vectors that are emptied at each use but keep their capacity.
 */
#include "engine/render/SoftwareTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// A quad in the order the widgets build them (lower-left, upper-left,
// upper-right, lower-right of their rect), upright on screen with upright
// texture coordinates and one colour, drawn as a scaled copy. False when it
// is not such a quad (rotated, sheared, shaded by corner).
bool CopyUprightQuad(SDL_Renderer* sdl, SDL_Texture* tex, const SDL_Vertex* q) {
    // The tolerance is absolute: a hundredth of a pixel for positions, a hundredth of the
    // texture's side for texture coordinates.
    auto same = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    auto sameColour = [](const SDL_Color& a, const SDL_Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    if (!same(q[0].position.x, q[1].position.x) || !same(q[2].position.x, q[3].position.x) ||
        !same(q[0].position.y, q[3].position.y) || !same(q[1].position.y, q[2].position.y))
        return false;
    if (!same(q[0].tex_coord.x, q[1].tex_coord.x) || !same(q[2].tex_coord.x, q[3].tex_coord.x) ||
        !same(q[0].tex_coord.y, q[3].tex_coord.y) || !same(q[1].tex_coord.y, q[2].tex_coord.y))
        return false;
    for (int k = 1; k < 4; ++k)
        if (!sameColour(q[0].color, q[k].color)) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    // Screen corners and the texture coordinates at each side.
    float left = q[0].position.x, right = q[2].position.x, a = q[0].position.y, b = q[1].position.y;
    float uLeft = q[0].tex_coord.x, uRight = q[2].tex_coord.x, vA = q[0].tex_coord.y, vB = q[1].tex_coord.y;
    // Each texture coordinate moves with its edge, so a mirrored quad becomes a flip further down.
    // With x from 100 to 40 and u from 0 to 1, this gives x 40..100 and u 1..0, then u is put back
    // to 0..1 with SDL_FLIP_HORIZONTAL set.
    if (left > right) {
        std::swap(left, right);
        std::swap(uLeft, uRight);
    }
    float top = a, bottom = b, vTop = vA, vBottom = vB;
    // SDL's y grows downwards, so a quad that starts at its lower-left corner has the larger y
    // first and is swapped here.
    if (top > bottom) {
        std::swap(top, bottom);
        std::swap(vTop, vBottom);
    }
    if (right - left <= 0.f || bottom - top <= 0.f) return true;  // nothing to draw
    int flip = SDL_FLIP_NONE;
    if (uLeft > uRight) {
        std::swap(uLeft, uRight);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (vTop > vBottom) {
        std::swap(vTop, vBottom);
        flip |= SDL_FLIP_VERTICAL;
    }
    // The source rectangle takes whole texels, and coordinates outside 0..1 stop at the picture's
    // edge instead of repeating.
    auto px = [](float t, int side) {
        return static_cast<int>(std::lround(std::clamp(t, 0.f, 1.f) * static_cast<float>(side)));
    };
    SDL_Rect src{px(uLeft, tw), px(vTop, th), 0, 0};
    // The size is the difference of two rounded edges, so neighbours that share a coordinate share
    // a texel border. On a side of 10, u 0.25..0.75 gives edges 3 and 8, hence a width of 5.
    src.w = px(uRight, tw) - src.x;
    src.h = px(vBottom, th) - src.y;
    if (src.w <= 0 || src.h <= 0) return true;  // a sliver of no texels
    // Whole pixels, so the cells of a sliced picture meet without a seam.
    left = std::round(left);
    right = std::round(right);
    top = std::round(top);
    bottom = std::round(bottom);
    // Rounding can leave nothing: 10.1 to 10.4 becomes 10 to 10. Returning true still counts the
    // quad as handled, so it is not drawn again as triangles.
    if (right <= left || bottom <= top) return true;
    SDL_FRect dst{left, top, right - left, bottom - top};
    SDL_SetTextureColorMod(tex, q[0].color.r, q[0].color.g, q[0].color.b);
    SDL_SetTextureAlphaMod(tex, q[0].color.a);
    SDL_RenderCopyExF(sdl, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Colour and alpha modulation stay with the texture, so they go back to neutral or the next
    // draw of this texture would be tinted too.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

}  // namespace

std::unique_ptr<SoftwareTarget> SoftwareTarget::OffScreen(int width, int height) {
    // RGBA32 names the byte order in memory, red first on any machine, so rows can be copied to
    // and from RgbaImage without swapping channels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Fail("render the screen", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        Log::Fail("render the screen", SDL_GetError());
        // No target exists yet to own the surface, so it is freed by hand on this path.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto target = std::make_unique<SoftwareTarget>(sdl);
    // From here the destructor frees the surface. It is also what lets ReadBackInto work, as a
    // window's target has none.
    target->mSurface = surface;
    return target;
}

SoftwareTarget::SoftwareTarget(SDL_Renderer* renderer) : mSdl(renderer) {}

SoftwareTarget::~SoftwareTarget() {
    // The order matters: SDL destroys a renderer's textures along with it, so they are released
    // first, and the surface goes last because the renderer draws into it.
    FreeAll();
    if (mSdl) SDL_DestroyRenderer(mSdl);
    if (mSurface) SDL_FreeSurface(mSurface);
}

RenderTarget::Handle SoftwareTarget::Upload(const RgbaImage& image) {
    // SDL copies the pixels into the texture; the surface only borrows them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    // Handle 0 stands for no texture, and drawing with it gives plain coloured shapes.
    if (!s) {
        Log::Fail("upload a texture", SDL_GetError());
        return 0;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(mSdl, s);
    SDL_FreeSurface(s);
    if (!t) {
        Log::Fail("upload a texture", SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return reinterpret_cast<Handle>(t);
}

void SoftwareTarget::Free(Handle texture) {
    SDL_DestroyTexture(reinterpret_cast<SDL_Texture*>(texture));
}

bool SoftwareTarget::Begin(int, int, const uint8_t (&clear)[4]) {
    // The clip outlives a frame in SDL, so an old one would cut this frame's first draws.
    SDL_RenderSetClipRect(mSdl, nullptr);
    SDL_SetRenderDrawBlendMode(mSdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mSdl, clear[0], clear[1], clear[2], clear[3]);
    SDL_RenderClear(mSdl);
    // Geometry without a texture blends by this renderer setting, while textured draws follow the
    // mode Upload set on the texture.
    SDL_SetRenderDrawBlendMode(mSdl, SDL_BLENDMODE_BLEND);
    return true;
}

void SoftwareTarget::SetClip(const ClipRect& clip) {
    SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(mSdl, &r);
}

void SoftwareTarget::DrawQuads(const Bound& texture, const DrawVertex* vertices, size_t count) {
    auto* tex = reinterpret_cast<SDL_Texture*>(texture.texture);
    mVerts.clear();
    mIndices.clear();
    // Vertices come in fours and an incomplete last group is ignored: a count of 10 draws two
    // quads. Adding to i rather than subtracting from count keeps the unsigned arithmetic from
    // wrapping when count is below 3.
    for (size_t i = 0; i + 3 < count; i += 4) {
        SDL_Vertex quad[4];
        for (size_t k = 0; k < 4; ++k) {
            const DrawVertex& v = vertices[i + k];
            quad[k].position = {v.x, v.y};
            quad[k].color = {v.r, v.g, v.b, v.a};
            quad[k].tex_coord = {v.u, v.v};
        }
        // The software renderer's textured triangles lose precision (seams
        // and shifted rows over large pictures, glyphs a pixel off): an
        // upright one-colour quad is copied as a rectangle instead.
        if (tex && CopyUprightQuad(mSdl, tex, quad)) continue;
        // The base counts the vertices gathered so far, not i, because copied quads add none. If
        // the first quad was copied, the second gets indices 0, 1, 2, 0, 2, 3.
        int base = static_cast<int>(mVerts.size());
        for (const auto& q : quad) mVerts.push_back(q);
        for (int k : {0, 1, 2, 0, 2, 3}) mIndices.push_back(base + k);
    }
    // Empty when each quad went out as a copy, or when there was no whole quad.
    if (mVerts.empty()) return;
    SDL_RenderGeometry(mSdl, tex, mVerts.data(), static_cast<int>(mVerts.size()), mIndices.data(),
                       static_cast<int>(mIndices.size()));
}

void SoftwareTarget::DrawTriangles(const Bound& texture, const DrawVertex* vertices, size_t count) {
    // Drops a trailing part of a triangle: 8 vertices become 6.
    count -= count % 3;
    if (count == 0) return;
    mVerts.clear();
    for (size_t i = 0; i < count; ++i) {
        const DrawVertex& v = vertices[i];
        SDL_Vertex out;
        out.position = {v.x, v.y};
        out.color = {v.r, v.g, v.b, v.a};
        out.tex_coord = {v.u, v.v};
        mVerts.push_back(out);
    }
    SDL_RenderGeometry(mSdl, reinterpret_cast<SDL_Texture*>(texture.texture), mVerts.data(),
                       static_cast<int>(mVerts.size()), nullptr, 0);
    SDL_RenderFlush(mSdl);
}

void SoftwareTarget::End() {
    SDL_RenderSetClipRect(mSdl, nullptr);
    // SDL may queue its draws, so the flush is what puts the pixels into the surface. ReadBackInto
    // does not flush and relies on End having run.
    SDL_RenderFlush(mSdl);
}

bool SoftwareTarget::ReadBackInto(RgbaImage& image) {
    if (!mSurface) return false;
    image.width = mSurface->w;
    image.height = mSurface->h;
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    if (SDL_MUSTLOCK(mSurface)) SDL_LockSurface(mSurface);
    const auto* src = static_cast<const uint8_t*>(mSurface->pixels);
    // The surface's rows may be padded to a pitch above width * 4, while the image's rows are
    // packed tightly, so each row is copied separately.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + static_cast<size_t>(y) * image.width * 4,
                    src + static_cast<size_t>(y) * mSurface->pitch, static_cast<size_t>(image.width) * 4);
    if (SDL_MUSTLOCK(mSurface)) SDL_UnlockSurface(mSurface);
    return true;
}

}  // namespace engine
