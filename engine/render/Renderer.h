#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/vector_int2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/PngCodec.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/scene/Handle.h"
#include "engine/time/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITypes.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Camera;
class GameObject;
class MeshRenderer;
struct Mesh;
class GlTarget;
class SoftwareTarget;

// Which backend draws: GL when a context can be made (else the software
// renderer), GL only, or the software renderer only.
enum class RendererKind { Auto, Gl, Software };

// Draws the UI tree: canvases by camera, then sort order, then hierarchy
// (particle systems among them at their own sort order);
// each graphic's mesh as triangles (textured for sprites with pixels, plain
// otherwise), texts with the TrueType font, clipped by masks, with
// canvas-group alpha and the material keywords "GRAY" (grey-scale),
// "NOCONTROL" (no global "_UIControlColor") and "MULCOL" (times "_UIMulCol"),
// set on the material or globally.
// It draws with OpenGL where a context can be made (off screen through EGL
// on Mesa's surfaceless platform, llvmpipe without a GPU; in a window the
// display's GL), textures perspective-correct, and otherwise with SDL's
// software renderer (affine textures), which needs no video device. With a
// display it can open a window and feed its input to the event system.
// Main thread.
class Renderer {
public:
    // Pixels for a texture the renderer has not got: the app points it at
    // the asset layer. Nothing means "draw the mesh as a plain colour".
    using TextureLoader = std::function<std::optional<RgbaImage>(const ITexture&)>;

    // The configuration value naming the backend: "gl", "software" or "auto".
    static constexpr const char* kRendererKey = "render.renderer";

    // Chooses the backend from kRendererKey (auto when unset or unknown).
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static std::optional<RendererKind> ParseKind(std::string_view name);
    // The backend of the next picture; an open window keeps its own.
    void SetKind(RendererKind kind);
    RendererKind kind() const { return mKind; }
    // What drew last, as logged once per change: "gl (llvmpipe ..., OpenGL
    // 4.5 ...)" or "software (why)"; empty before the first picture.
    const std::string& running() const { return mRunning; }

    void SetTextureLoader(TextureLoader loader) { mLoader = std::move(loader); }
    // Small pictures and glyphs share atlas pages where the backend can
    // (on by default), so runs of them draw in one call; off, each has a
    // texture of its own. The next picture starts with fresh uploads.
    void SetTexturePacking(bool on);
    // Draw calls the last frame made (0 where the backend does not count them).
    size_t lastDrawCalls() const { return mLastDrawCalls; }
    // Uploads `texture` now into the target that draws next (the window's,
    // or the off-screen one once made), so the first frame that shows it does
    // not; the upload lives while the texture does. False when no target
    // has been made yet or the texture has no pixels.
    bool WarmTexture(const std::shared_ptr<ITexture>& texture);
    // The font texts are measured and drawn with.
    const std::shared_ptr<TtfFontMetrics>& fonts() const { return mFonts; }
    // Gives every text below `root` (every root when null) that still uses
    // the default metrics the real font's, so layout sees real sizes; returns
    // how many it gave them to.
    size_t AdoptTexts(GameObject* root = nullptr);

    // Shader globals: colours by name ("_UIControlColor", "_UIMulCol"),
    // white until set, and keywords switched on for every material (a
    // keyword counts when the material or the globals have it).
    void SetGlobalColor(const std::string& name, Color color) { mGlobals[name] = color; }
    Color GetGlobalColor(const std::string& name) const;
    void SetGlobalKeyword(const std::string& keyword, bool on);
    bool IsGlobalKeywordEnabled(const std::string& keyword) const;
    // Where the globals live when the app keeps them elsewhere: read at every
    // draw, so a change shows in the next frame. Unset parts fall back to the
    // renderer's own.
    struct ShaderGlobals {
        std::function<std::optional<Color>(const std::string& name)> color;
        std::function<bool(const std::string& keyword)> keyword;
    };
    void SetShaderGlobals(ShaderGlobals source) { mGlobalSource = std::move(source); }

    Color clearColor{0.f, 0.f, 0.f, 1.f};

    // Draws the current tree at width x height (the UI screen takes that size
    // while drawing). Nothing (and logged) for a size outside 1..8192, or
    // when GL alone was asked for and none can be had.
    std::optional<RgbaImage> RenderToImage(int width, int height);
    // The same into `image`: a picture of that size already keeps its
    // buffer, so drawing frame after frame allocates and clears nothing.
    bool RenderToImage(int width, int height, RgbaImage& image);
    // Draws only what `camera` sees (the canvases it renders, nothing of the
    // others) into an off-screen picture of width x height and reads it back:
    // a snapshot of one camera. Nothing (and logged) as RenderToImage.
    std::optional<RgbaImage> RenderCameraToImage(const Camera& camera, int width, int height);
    // RenderToImage, written as a PNG through a temporary file and a rename.
    bool RenderToPng(const std::string& path, int width, int height);

    // --- windowed mode ---
    // False (and logged) when there is no display: SDL_VIDEODRIVER is
    // "dummy" or offscreen, or no window opens (or, with GL alone asked
    // for, no GL window). While open, the renderer
    // pumps input at the start of each frame and draws and presents in the
    // Render phase.
    bool OpenWindow(const std::string& title, int width, int height);
    void CloseWindow();
    bool windowOpen() const { return mWindow != nullptr; }
    // Hands pending window events to HandleEvent.
    void PumpEvents();
    // Draws the tree into the window and shows it.
    void Present();
    // One window event: pointer and keys to the current event system (screen
    // y flipped to lower-left), Escape and the Android back key as the back
    // key, quit to the frame loop, resizes to the UI screen.
    void HandleEvent(const SDL_Event& event);
    // The window's size for a surface of `want` pixels on a display with
    // `room` free (less the window's borders): `want`, or scaled down with
    // its proportions kept until it fits. When the surface turns, the window
    // turns with it at this size.
    static glm::ivec2 FitToDisplay(glm::ivec2 want, glm::ivec2 room);

private:
    // `only`: draw the canvases of that camera alone.
    bool Draw(RenderTarget& target, int width, int height, const Camera* only = nullptr);
    bool RenderOffScreen(int width, int height, const Camera* only, RgbaImage& image);
    // One camera's pass of the 3D meshes it sees.
    struct SceneTriangle;
    void DrawMeshes(RenderTarget& target, const Camera& camera, const std::vector<MeshRenderer*>& meshes, int width,
                    int height);
    // Everything a pass's triangles are made from: the lens and screen, and
    // each mesh the camera sees with its picture, colour and pose.
    struct PassInputs {
        glm::mat4 view{1.f};
        bool orthographic = false;
        float orthographicSize = 0.f, fieldOfView = 0.f, aspect = 0.f, nearPlane = 0.f, farPlane = 0.f;
        int screenWidth = 0, screenHeight = 0, width = 0, height = 0;
        bool depthBuffer = false;
        struct MeshInput {
            std::shared_ptr<const Mesh> mesh;  // held, so no other mesh can take its address
            RenderTarget::Handle texture = 0;
            bool opaque = false;
            glm::vec4 colour{1.f};
            bool lit = true;
            glm::mat4 world{1.f};
            bool operator==(const MeshInput&) const = default;
        };
        std::vector<MeshInput> meshes;
        bool operator==(const PassInputs&) const = default;
    };
    // A camera's pass as drawn last: the triangle runs, one a picture.
    struct ScenePass {
        PassInputs inputs;
        struct Run {
            RenderTarget::Handle texture = 0;
            bool opaque = false;
            std::vector<DrawVertex> vertices;
        };
        std::vector<Run> runs;
    };
    PassInputs InputsOf(RenderTarget& target, const Camera& camera, const std::vector<MeshRenderer*>& meshes, int width,
                        int height);
    void BuildScenePass(const Camera& camera, ScenePass& pass);
    RenderTarget* OffScreenTarget(int width, int height);
    // The window at the turned surface's size, fitted to its display and centred there.
    void TurnWindow(glm::ivec2 want);
    // The room pass the last frame drew first. Where the backend draws
    // behind, the next frame hands it over before walking the canvases and
    // keeps it if the walk finds the same pass first, made from the same
    // inputs; otherwise the frame starts again.
    struct FirstPass {
        Handle<Camera> camera;
        std::vector<Handle<MeshRenderer>> meshes;
    };
    // The pass's camera and meshes while every one is still drawn, else nullptr.
    Camera* TakeFirstPass(std::vector<MeshRenderer*>& meshes) const;
    // AdoptTexts over the whole tree when objects have come or gone since
    // it last ran.
    void AdoptTextsOfNewObjects();
    void Announce(const std::string& running);
    // Logs a drawing fault once per object and what it showed, so a run's
    // log names every screen that drew a blank picture or a cut text.
    void ReportDrawn(const char* what, const GameObject* go, const std::string& detail);
    // The same, once per object and kind of fault whatever it showed: a
    // text over another text, a text or a button past the screen's edge.
    void ReportOnce(const char* what, const GameObject* go, const std::string& detail);

    // What the still layers keep between frames (StillLayer).
    struct StillLayers;
    std::unique_ptr<StillLayers> mStillLayers;

    std::shared_ptr<TtfFontMetrics> mFonts;
    std::vector<SceneTriangle> mSceneTriangles;  // kept between frames
    std::map<const Camera*, ScenePass> mScenePasses;
    std::optional<FirstPass> mFirstPass;
    TextureLoader mLoader;
    std::map<std::string, Color> mGlobals;
    std::set<std::string> mGlobalKeywords;
    ShaderGlobals mGlobalSource;
    RendererKind mKind = RendererKind::Auto;
    bool mPacking = true;
    size_t mLastDrawCalls = 0;
    size_t mObjectsAdopted = SIZE_MAX;  // the object count AdoptTexts last saw
    std::string mRunning;
    std::set<std::string> mReported;
    std::set<std::string> mReportedObjects;
    std::unique_ptr<GlTarget> mGl;  // off screen, made on first use
    std::string mGlFailure;         // why none could be made
    std::unique_ptr<SoftwareTarget> mSoftware;
    int mSoftwareWidth = 0, mSoftwareHeight = 0;
    SDL_Window* mWindow = nullptr;
    std::unique_ptr<RenderTarget> mWindowTarget;
    GlTarget* mWindowGl = nullptr;  // mWindowTarget when the window draws with GL
    bool mOwnsVideo = false;
    Engine::HookId mInputHook = 0;
    Engine::HookId mRenderHook = 0;
};

}  // namespace engine
