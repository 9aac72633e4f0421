#pragma once

#include <optional>
#include <vector>

#include "engine/render/RenderTarget.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

// SDL's 2D renderer: its software rasteriser over a surface off screen, or
// whatever renderer a window got. Maps textures affinely. Main thread.
class SoftwareTarget final : public RenderTarget {
public:
    // Off screen at width x height; nothing (and logged) when SDL cannot make it.
    static std::unique_ptr<SoftwareTarget> OffScreen(int width, int height);
    // Takes over `renderer` (a window's).
    explicit SoftwareTarget(SDL_Renderer* renderer);
    ~SoftwareTarget() override;

    SDL_Renderer* sdl() const { return mSdl; }

    bool Begin(int width, int height, const uint8_t (&clear)[4]) override;
    void SetClip(const ClipRect& clip) override;
    void DrawQuads(const Bound& texture, const DrawVertex* vertices, size_t count) override;
    // No depth buffer: triangles cover each other in the order they come.
    void DrawTriangles(const Bound& texture, const DrawVertex* vertices, size_t count) override;
    void ClearDepth() override {}
    bool HasDepthBuffer() const override { return false; }
    void End() override;
    bool ReadBackInto(RgbaImage& image) override;

protected:
    Handle Upload(const RgbaImage& image) override;
    void Free(Handle texture) override;
    bool GreysTexels() const override { return false; }

private:
    SDL_Renderer* mSdl = nullptr;
    SDL_Surface* mSurface = nullptr;  // off screen only
    std::vector<SDL_Vertex> mVerts;
    std::vector<int> mIndices;
};

}  // namespace engine
