#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/Result.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/GlContext.h"

namespace engine {

// Draws with OpenGL 3.3 core: one vertex buffer upload a submission (the 3D
// pass is submitted on its own, so the rasteriser fills the room while the
// UI is laid out), one draw call for
// each run of quads (or mesh triangles) that share texture and clip; meshes
// are depth-tested against a 16-bit depth buffer (enough for the room at its distances; llvmpipe moves half the bytes), flat quads are not. Positions carry their
// depth as w, so textures are interpolated perspective-correct. Draws into
// a framebuffer object read back as RGBA, or into the context's window.
// Main thread.
class GlTarget final : public RenderTarget {
public:
    // Takes over `context`; an error when the GL objects cannot be made.
    static Result<std::unique_ptr<GlTarget>> Create(std::unique_ptr<GlContext> context);
    ~GlTarget() override;

    GlContext& context() { return *mContext; }
    // Where the next frames go: the window (shown with Swap) or off screen.
    void DrawToWindow(bool window) { mToWindow = window; }

    bool Begin(int width, int height, const uint8_t (&clear)[4]) override;
    void SetClip(const ClipRect& clip) override;
    void DrawQuads(const Bound& texture, const DrawVertex* vertices, size_t count) override;
    void DrawTriangles(const Bound& texture, const DrawVertex* vertices, size_t count) override;
    void ClearDepth() override;
    bool HasDepthBuffer() const override { return true; }
    void Submit() override;
    bool DrawsBehind() const override { return true; }  // llvmpipe's rasteriser threads
    void End() override;
    bool ReadBackInto(RgbaImage& image) override;

    bool CanDrawLayers() const override { return true; }
    Handle CreateLayer(int width, int height) override;
    void FreeLayer(Handle layer) override;
    bool DrawIntoLayer(Handle layer, bool clear, const LayerQuads* runs, size_t count) override;
    bool DrawLayer(Handle layer, const ClipRect& box) override;

protected:
    Handle Upload(const RgbaImage& image) override;
    void Free(Handle texture) override;
    bool GreysTexels() const override { return true; }
    Handle CreatePage(int side) override;
    bool UploadInto(Handle page, int x, int y, const RgbaImage& image) override;

private:
    explicit GlTarget(std::unique_ptr<GlContext> context);
    Result<void> Init();
    bool EnsureFramebuffer(int width, int height);

    struct Batch {
        uint32_t first = 0;
        uint32_t count = 0;
        Handle texture = 0;
        bool gray = false;
        bool depth = false;       // a 3D mesh: depth-tested and written
        bool blend = true;        // false: every texel and colour opaque, written as is
        bool premultiplied = false;
        bool clearDepth = false;  // no triangles: the depth buffer is emptied here
        ClipRect clip;
    };
    void AddBatch(const Bound& texture, bool depth, bool blend);
    // Uploads the vertices from mSubmitted on and draws their batches.
    void DrawPending();

    std::unique_ptr<GlContext> mContext;
    bool mToWindow = false;
    bool mFrameOpen = false;
    bool mDepthWritten = false;  // meshes have drawn since the depth buffer was last emptied
    int mWidth = 0, mHeight = 0;
    struct Program {
        unsigned id = 0;
        int screenLoc = -1, flipLoc = -1;
    };
    static constexpr int kModes = 3;  // plain colour, texel times colour, grey texel times colour
    Program mPrograms[kModes];
    unsigned mVao = 0, mVbo = 0;
    unsigned mFbo = 0, mColor = 0, mDepth = 0;
    // Meshes sample through mip maps (made when a texture first lies on a
    // mesh): a receding floor or felt reads one texel a pixel, not a row of
    // them. Flat quads keep the base level's nearest texels.
    unsigned mMeshSampler = 0;
    std::unordered_set<Handle> mMipped;
    int mFboWidth = 0, mFboHeight = 0;
    ClipRect mClip;
    std::vector<DrawVertex> mVertices;
    std::vector<Batch> mBatches;
    size_t mSubmitted = 0;  // batches already drawn this frame
    // Draw state as the last submitted batch left it.
    bool mDepthOn = false, mBlendOn = true, mMeshSamplerOn = false, mPremultipliedOn = false;
    // Layers by their texture: the framebuffer that draws into it and its size.
    struct Layer {
        unsigned fbo = 0;
        int width = 0, height = 0;
    };
    std::unordered_map<Handle, Layer> mLayers;
    const Layer* mIntoLayer = nullptr;  // the layer DrawPending draws into, else the frame
};

}  // namespace engine
