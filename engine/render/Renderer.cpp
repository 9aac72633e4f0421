#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <tuple>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/StillLayer.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlTarget.h"
#include "engine/platform/Config.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SingleSided.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIComponentCache.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

namespace {

constexpr int kMaxSide = static_cast<int>(PngCodec::kMaxSide);

float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// A screen rectangle in top-left pixel coordinates (SDL's).
struct ScreenBox {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    ScreenBox Intersect(const ScreenBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    ClipRect ToPixels() const {
        int l = static_cast<int>(std::lround(x0)), t = static_cast<int>(std::lround(y0));
        int r = static_cast<int>(std::lround(x1)), b = static_cast<int>(std::lround(y1));
        return {l, t, std::max(0, r - l), std::max(0, b - t)};
    }
};

// World space to top-left screen pixels for one root canvas.
// A camera's mapping from world to screen points, as Camera::WorldToScreenPoint
// gives it, with the camera's pose and lens read once for a whole pass
// rather than through the transform tree at every corner.
class PassLens {
public:
    explicit PassLens(const Camera& cam)
        : mView(cam.worldToCameraMatrix()),
          mOrtho(cam.orthographic),
          mOrthoSize(cam.orthographicSize),
          mLensOk(cam.orthographic ? cam.orthographicSize > 0.f && std::isfinite(cam.orthographicSize)
                                   : cam.fieldOfView > 0.f && cam.fieldOfView < 180.f),
          mTanHalf(std::tan(glm::radians(cam.fieldOfView) * 0.5f)),
          mAspect(cam.aspect()),
          mWidth(static_cast<float>(UIScreen::width())),
          mHeight(static_cast<float>(UIScreen::height())) {}

    std::optional<glm::vec3> ToScreen(glm::vec3 world) const {
        if (!mLensOk || !Finite(world)) return std::nullopt;
        const glm::vec3 p = glm::vec3(mView * glm::vec4(world, 1.f));
        const float height = mOrtho ? 2.f * mOrthoSize : 2.f * p.z * mTanHalf;
        if (!std::isfinite(height)) return std::nullopt;
        const float halfH = 0.5f * height;
        if (halfH == 0.f) return std::nullopt;
        const float halfW = halfH * mAspect;
        const glm::vec3 viewport{0.5f + 0.5f * p.x / halfW, 0.5f + 0.5f * p.y / halfH, p.z};
        if (!Finite(viewport)) return std::nullopt;
        const glm::vec3 screen{viewport.x * mWidth, viewport.y * mHeight, viewport.z};
        if (!Finite(screen)) return std::nullopt;
        return screen;
    }

private:
    static bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    glm::mat4 mView;
    bool mOrtho;
    float mOrthoSize;
    bool mLensOk;
    float mTanHalf, mAspect, mWidth, mHeight;
};

inline std::optional<glm::vec3> ToOptional(const Result<glm::vec3>& r) {
    if (!r) return std::nullopt;
    return *r;
}

struct Projector {
    Camera* camera = nullptr;  // nullptr: the canvas's world space is screen pixels
    float height = 0.f;
    const PassLens* lens = nullptr;  // the camera's, read once a frame (else asked at every point)
    // `out` gets the screen point and, for a perspective camera, the
    // distance along its axis as w.
    bool Project(const glm::vec3& world, DrawVertex& out) const {
        glm::vec3 p = world;
        out.w = 1.f;
        if (camera) {
            auto screen = lens ? lens->ToScreen(world) : ToOptional(camera->WorldToScreenPoint(world));
            if (!screen || screen->z <= 0.f) return false;  // behind the camera, or no picture
            p = *screen;
            if (!camera->orthographic) out.w = p.z;
        }
        out.x = p.x;
        out.y = height - p.y;
        return true;
    }
};

struct DrawItem {
    Graphic* graphic;  // nullptr: the 3D mesh pass of projector.camera
    Projector projector;
    std::optional<ScreenBox> clip;
    bool overlay;
    float cameraDepth;
    int sortingOrder;
    int sequence;
    glm::mat4 world{1.f};  // the graphic's RectTransform's localToWorldMatrix
    float groupAlpha = 1.f;  // CanvasGroup::AlphaOf the graphic's object
    ParticleSystem* particles = nullptr;  // with no graphic: its particles, placed by `world`
    int layer = -1;                       // the still layer it lies in (SceneParts::layers), if any
    Rect rect{};                          // the graphic's RectTransform's rect, as the walk found it
    bool meshPass() const { return !graphic && !particles; }
};

struct WalkState {
    Canvas* canvas = nullptr;
    Projector projector;
    bool overlay = true;
    float cameraDepth = 0.f;
    std::optional<ScreenBox> clip;
    // The parent's layout, as the walk down the tree found it: asking each
    // graphic's transform walks up to the root for every level of it.
    bool parentHasRect = false;
    Rect parentRect{};
    glm::mat4 parentWorld{1.f};
    // The canvas groups' alpha product down to here, as CanvasGroup::AlphaOf
    // gives it: asking each graphic walks every object up to the root.
    float groupAlpha = 1.f;
    int layer = -1;  // the innermost still layer above, if any
    // The canvas's EffectiveSortingOrder, asked once per canvas: asking it
    // for each graphic walks the tree up to the root canvas.
    int sortingOrder = 0;
};

// The screen bounds of a local rectangle under the world matrix `m`.
std::optional<ScreenBox> BoundsOf(const glm::mat4& m, const Rect& local, const Projector& proj) {
    const glm::vec2 corners[4] = {{local.xMin(), local.yMin()},
                                  {local.xMin(), local.yMax()},
                                  {local.xMax(), local.yMax()},
                                  {local.xMax(), local.yMin()}};
    ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const auto& c : corners) {
        DrawVertex p;
        if (!proj.Project(glm::vec3(m * glm::vec4(c.x, c.y, 0.f, 1.f)), p)) return std::nullopt;
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return box;
}

// Whether the plane of `m` shows its front on screen: its x and y axes keep
// their turn (y up on the screen for x to the right), as a back-face cull
// decides by winding. Edge on counts as turned away; a point that cannot
// be projected leaves the object drawn.
bool FacesViewer(const glm::mat4& m, const Projector& proj) {
    constexpr float kArm = 100.f;  // long enough for the turn to read at any scale
    DrawVertex o, x, y;
    if (!proj.Project(glm::vec3(m * glm::vec4(0.f, 0.f, 0.f, 1.f)), o) ||
        !proj.Project(glm::vec3(m * glm::vec4(kArm, 0.f, 0.f, 1.f)), x) ||
        !proj.Project(glm::vec3(m * glm::vec4(0.f, kArm, 0.f, 1.f)), y))
        return true;
    // Screen rows run downwards, so a front face turns the other way.
    const float turn = (x.x - o.x) * (y.y - o.y) - (x.y - o.y) * (y.x - o.x);
    return turn < 0.f;
}

void Narrow(std::optional<ScreenBox>& clip, const std::optional<ScreenBox>& by) {
    // A mask that cannot be placed on screen hides everything below it.
    ScreenBox b = by.value_or(ScreenBox{0.f, 0.f, 0.f, 0.f});
    clip = clip ? clip->Intersect(b) : b;
}

// How far a glyph's or a rectangle's box may pass an edge before it counts:
// rounding, and glyph pictures padded by a pixel.
constexpr float kEdgeSlack = 2.f;

bool Outside(const ScreenBox& inner, const ScreenBox& outer) {
    return inner.x0 < outer.x0 - kEdgeSlack || inner.y0 < outer.y0 - kEdgeSlack || inner.x1 > outer.x1 + kEdgeSlack ||
           inner.y1 > outer.y1 + kEdgeSlack;
}

std::string BoxText(const ScreenBox& b) {
    auto at = [](float x, float y) { return std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)); };
    return "at " + at(b.x0, b.y0) + " to " + at(b.x1, b.y1);
}

ScreenBox BoxOf(const DrawVertex* v, size_t n) {
    ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < n; ++i)
        box = {std::min(box.x0, v[i].x), std::min(box.y0, v[i].y), std::max(box.x1, v[i].x), std::max(box.y1, v[i].y)};
    return box;
}

// Where the letters of a text laid on a plate (its parent, a sliced
// picture) are backed by it: the plate less a quarter of its side borders,
// its painted edge and the start of its rounded or bevelled ends. Nothing
// for a text on no plate.
std::optional<ScreenBox> PlateOf(const Text& text, const Projector& projector) {
    GameObject* parent = text.gameObject()->parent();
    auto* plate = parent ? parent->GetComponent<Image>() : nullptr;
    RectTransform* rt = parent ? RectTransform::Of(parent) : nullptr;
    if (!plate || !rt || !plate->enabled() || plate->type() != Image::Type::Sliced || !plate->sprite()) return std::nullopt;
    const Sprite& sprite = *plate->sprite();
    const float scale = sprite.pixelsPerUnit > 0.f ? 100.f / sprite.pixelsPerUnit : 1.f;
    float left = sprite.border.x * scale, right = sprite.border.z * scale;
    const Rect r = rt->rect();
    if (left + right <= 0.f) return std::nullopt;
    // Borders wider than the plate shrink in proportion, as the slicing does.
    if (left + right > r.width) {
        const float shrink = r.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    const Rect inner{r.xMin() + left * 0.25f, r.yMin(), r.width - (left + right) * 0.25f, r.height};
    return BoundsOf(rt->localToWorldMatrix(), inner, projector);
}

// What a frame drew, for the faults no single graphic shows: a text whose
// letters lie on another text's with nothing opaque drawn between them.
class DrawnFaults {
public:
    struct Overlap {
        const GameObject* over;
        const GameObject* under;
        std::string overText, underText;  // as reports print them
    };

    // A text's visible glyph boxes, in drawing order; `shown` is the text as
    // a report prints it.
    void AddText(const GameObject* go, const std::string& text, std::string shown, std::vector<ScreenBox> glyphs) {
        if (glyphs.empty()) return;
        ScreenBox box = glyphs.front();
        for (const ScreenBox& g : glyphs)
            box = {std::min(box.x0, g.x0), std::min(box.y0, g.y0), std::max(box.x1, g.x1), std::max(box.y1, g.y1)};
        mTexts.push_back({go, text, std::move(shown), box, std::move(glyphs), mOrder++});
    }
    // An image opaque enough to hide what lies under it, where it shows.
    void AddCover(const ScreenBox& box) {
        if (!box.empty()) mCovers.push_back({box, mOrder++});
    }

    std::vector<Overlap> Overlaps() const {
        std::vector<Overlap> out;
        for (size_t j = 0; j < mTexts.size(); ++j)
            for (size_t i = 0; i < j; ++i) {
                const Drawn& a = mTexts[i];
                const Drawn& b = mTexts[j];
                // A text's own shadow or outline copy repeats its letters on purpose.
                if (a.go == b.go || a.text == b.text || a.box.Intersect(b.box).empty()) continue;
                if (auto at = FirstClash(a, b); at && !Covered(*at, a.order, b.order)) {
                    out.push_back({b.go, a.go, b.shown, a.shown});
                    break;
                }
            }
        return out;
    }

private:
    struct Drawn {
        const GameObject* go;
        std::string text;
        std::string shown;
        ScreenBox box;
        std::vector<ScreenBox> glyphs;
        size_t order;
    };
    struct Cover {
        ScreenBox box;
        size_t order;
    };

    // Where a glyph of `b` lies on one of `a`: a good part of the smaller one,
    // not two neighbouring lines that touch.
    static std::optional<ScreenBox> FirstClash(const Drawn& a, const Drawn& b) {
        for (const ScreenBox& ga : a.glyphs) {
            if (ga.Intersect(b.box).empty()) continue;
            for (const ScreenBox& gb : b.glyphs) {
                const ScreenBox both = ga.Intersect(gb);
                if (both.x1 - both.x0 < kEdgeSlack || both.y1 - both.y0 < kEdgeSlack) continue;
                const float area = (both.x1 - both.x0) * (both.y1 - both.y0);
                const float smaller = std::min((ga.x1 - ga.x0) * (ga.y1 - ga.y0), (gb.x1 - gb.x0) * (gb.y1 - gb.y0));
                if (area >= 0.2f * smaller) return both;
            }
        }
        return std::nullopt;
    }
    bool Covered(const ScreenBox& at, size_t after, size_t before) const {
        return std::any_of(mCovers.begin(), mCovers.end(), [&](const Cover& c) {
            return c.order > after && c.order < before && c.box.x0 <= at.x0 && c.box.y0 <= at.y0 &&
                   c.box.x1 >= at.x1 && c.box.y1 >= at.y1;
        });
    }

    std::vector<Drawn> mTexts;
    std::vector<Cover> mCovers;
    size_t mOrder = 0;
};

}  // namespace

// Complete before the constructor, which makes the member list of them.
struct Renderer::SceneTriangle {
    float objectDepth;  // its object's farthest corner's distance
    float depth;        // the farthest corner's distance
    float pictureDepth; // the nearest objectDepth of those drawn with its picture
    RenderTarget::Handle texture;
    bool opaque;  // the picture's texels
    DrawVertex corners[3];
};

// Each still layer's quads as the last frame and this one asked for them,
// and the picture that holds the leading run of them that came out the same
// in both; layers not met in a frame are let go.
struct Renderer::StillLayers {
    struct Run {
        RenderTarget::Bound texture;
        ClipRect clip;
        size_t first = 0, count = 0;
    };
    struct Quads {
        std::vector<Run> runs;
        std::vector<DrawVertex> vertices;
        void Clear() {
            runs.clear();
            vertices.clear();
        }
        bool Same(size_t i, const Quads& other) const {
            const Run& a = runs[i];
            const Run& b = other.runs[i];
            return a.texture == b.texture && a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.w == b.clip.w &&
                   a.clip.h == b.clip.h && a.count == b.count &&
                   std::memcmp(vertices.data() + a.first, other.vertices.data() + b.first,
                               a.count * sizeof(DrawVertex)) == 0;
        }
    };
    struct Cache {
        Handle<GameObject> object;
        uint64_t target = 0;  // the serial of the target that keeps `picture`
        RenderTarget::Handle picture = 0;
        int width = 0, height = 0;
        uint64_t freed = 0;  // the target's freedUploads when the picture was drawn
        size_t held = 0;     // the leading runs of `last` the picture holds
        float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;  // where they lie
        Quads last, now;
        uint64_t frame = 0;   // the frame that met it last
        bool opened = false;  // this frame met a run of it
        bool broken = false;  // this frame draws the rest of it as it comes
    };
    // By layer and the serial of the target drawing it.
    std::map<std::pair<const StillLayer*, uint64_t>, Cache> caches;
    // Frames after which a layer kept for another target is forgotten (the
    // target frees what it keeps when it goes).
    static constexpr uint64_t kForgetAfter = 600;
    std::vector<RenderTarget::LayerQuads> scratch;
    uint64_t frame = 0;

    // The layer's quads of this frame are in; they are drawn: the leading
    // run that is as it was in the last frame from the picture (drawn into
    // it first where it grew or the picture no longer holds it), the rest
    // one by one.
    void Close(Cache& c, RenderTarget& target, int width, int height) {
        Quads& now = c.now;
        const bool usable = c.picture && c.target == target.serial() && c.width == width && c.height == height &&
                            c.freed == target.freedUploads();
        if (!usable) c.held = 0;
        size_t still = 0;
        while (still < now.runs.size() && still < c.last.runs.size() && now.Same(still, c.last)) ++still;
        const bool grow = c.held > 0 && still >= c.held;
        const size_t from = grow ? c.held : 0;
        if (still > from) {
            if (!c.picture || c.target != target.serial() || c.width != width || c.height != height) {
                if (c.picture && c.target == target.serial()) target.FreeLayer(c.picture);
                c.picture = target.CreateLayer(width, height);
                c.target = target.serial();
                c.width = width;
                c.height = height;
            }
            if (c.picture) {
                if (!grow) c.x0 = c.y0 = 1e30f, c.x1 = c.y1 = -1e30f;
                scratch.clear();
                for (size_t i = from; i < still; ++i) {
                    const Run& r = now.runs[i];
                    scratch.push_back({r.texture, r.clip, now.vertices.data() + r.first, r.count});
                    for (size_t k = r.first; k < r.first + r.count; ++k) {
                        const DrawVertex& v = now.vertices[k];
                        c.x0 = std::min(c.x0, v.x), c.y0 = std::min(c.y0, v.y);
                        c.x1 = std::max(c.x1, v.x), c.y1 = std::max(c.y1, v.y);
                    }
                }
                if (target.DrawIntoLayer(c.picture, !grow, scratch.data(), scratch.size())) {
                    c.held = still;
                    c.freed = target.freedUploads();
                } else {
                    c.picture = 0;
                    c.held = 0;
                }
            } else {
                c.held = 0;
            }
        } else if (!grow) {
            c.held = 0;
        }
        size_t direct = 0;
        if (c.held > 0) {
            // Whole pixels around every corner (upright quads snap to them).
            const int x0 = std::max(0, static_cast<int>(std::floor(c.x0)) - 1);
            const int y0 = std::max(0, static_cast<int>(std::floor(c.y0)) - 1);
            const int x1 = std::min(width, static_cast<int>(std::ceil(c.x1)) + 1);
            const int y1 = std::min(height, static_cast<int>(std::ceil(c.y1)) + 1);
            if (target.DrawLayer(c.picture, {x0, y0, x1 - x0, y1 - y0})) {
                direct = c.held;
            } else {
                c.picture = 0;
                c.held = 0;
            }
        }
        for (size_t i = direct; i < now.runs.size(); ++i) {
            const Run& r = now.runs[i];
            target.SetClip(r.clip);
            target.DrawQuads(r.texture, now.vertices.data() + r.first, r.count);
        }
        std::swap(c.last, c.now);
        c.now.Clear();
    }
};

Renderer::Renderer() : mFonts(TtfFontMetrics::CreateDefault()) {
    const std::string asked = Config::GetString(kRendererKey, "auto");
    if (auto kind = ParseKind(asked)) {
        mKind = *kind;
    } else {
        Log::Warning("renderer: \"" + asked + "\" is not gl, software or auto; choosing by itself");
    }
}

std::optional<RendererKind> Renderer::ParseKind(std::string_view name) {
    if (name == "auto" || name.empty()) return RendererKind::Auto;
    if (name == "gl") return RendererKind::Gl;
    if (name == "software") return RendererKind::Software;
    return std::nullopt;
}

void Renderer::SetKind(RendererKind kind) {
    if (kind == mKind) return;
    mKind = kind;
    // The next picture chooses again; a window keeps what it opened with.
    mGl.reset();
    mGlFailure.clear();
    mSoftware.reset();
}

void Renderer::SetTexturePacking(bool on) {
    if (on == mPacking) return;
    mPacking = on;
    mGl.reset();
    mGlFailure.clear();
    mSoftware.reset();
}

Renderer::~Renderer() {
    CloseWindow();
}

Color Renderer::GetGlobalColor(const std::string& name) const {
    if (mGlobalSource.color)
        if (auto c = mGlobalSource.color(name)) return *c;
    auto it = mGlobals.find(name);
    return it == mGlobals.end() ? Color::White() : it->second;
}

void Renderer::SetGlobalKeyword(const std::string& keyword, bool on) {
    if (on) {
        mGlobalKeywords.insert(keyword);
    } else {
        mGlobalKeywords.erase(keyword);
    }
}

bool Renderer::IsGlobalKeywordEnabled(const std::string& keyword) const {
    if (mGlobalSource.keyword) return mGlobalSource.keyword(keyword);
    return mGlobalKeywords.count(keyword) != 0;
}

size_t Renderer::AdoptTexts(GameObject* root) {
    size_t adopted = 0;
    auto adopt = [this, &adopted](GameObject* o) {
        for (auto* t : o->GetComponentsInChildren<Text>(true))
            if (&t->metrics() == FixedAdvanceMetrics::Default().get()) {
                t->SetMetrics(mFonts);
                ++adopted;
            }
    };
    if (root) {
        adopt(root);
        return adopted;
    }
    for (auto* r : World::Instance().roots()) adopt(r);
    return adopted;
}

void Renderer::AdoptTextsOfNewObjects() {
    // Counting the objects is a walk without component look-ups; the texts
    // a frame draws are adopted as they are drawn in any case.
    const size_t count = World::Instance().ObjectCount();
    if (count == mObjectsAdopted) return;
    AdoptTexts();
    mObjectsAdopted = count;
}

namespace {

// The 3D objects of the tree: the meshes and the cameras that draw them.
struct SceneParts {
    std::vector<MeshRenderer*> meshes;
    std::vector<Camera*> cameras;
    std::vector<StillLayer*> layers;
};

// The lenses of the cameras a frame draws through, one each.
using Lenses = std::map<const Camera*, PassLens>;

void Collect(GameObject* object, WalkState state, std::vector<DrawItem>& out, int& sequence, SceneParts& scene,
             Lenses& lenses, const std::shared_ptr<TtfFontMetrics>& fonts) {
    if (!object->activeSelf()) return;
    if (auto* mesh = object->GetComponent<MeshRenderer>(); mesh && mesh->enabled() && mesh->mesh)
        scene.meshes.push_back(mesh);
    if (auto* cam = object->GetComponent<Camera>(); cam && cam->enabled()) scene.cameras.push_back(cam);
    const auto& parts = UIComponentCache::Get(object);
    RectTransform* rt = parts.rect;
    Graphic* g = parts.graphic;  // taken now: later look-ups may move the cache
    Canvas* const ownCanvas = parts.canvas;
    // Masks are raycast filters: an object without filters has neither kind.
    const bool mayMask = !parts.filters.empty();
    if (parts.group) {  // the cache names the first group; an object may have more
        float own = 1.f;
        bool ignoreParents = false;
        for (auto* group : object->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            own *= group->alpha;
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        }
        state.groupAlpha = ignoreParents ? own : state.groupAlpha * own;
    }

    if (StillLayer::EnabledCount() > 0)
        if (StillLayer* layer = StillLayer::On(object)) {
            state.layer = static_cast<int>(scene.layers.size());
            scene.layers.push_back(layer);
        }

    if (Canvas* canvas = ownCanvas) {
        if (!canvas->enabled()) return;  // a switched-off canvas draws nothing
        if (canvas->isRootCanvas()) {
            canvas->UpdateRootTransform();
            Camera* cam = canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr
                                                                                           : canvas->worldCamera.Get();
            state.projector.camera = cam;
            state.projector.lens = cam ? &lenses.try_emplace(cam, *cam).first->second : nullptr;
            state.overlay = cam == nullptr;
            state.cameraDepth = cam ? cam->depth : 0.f;
            state.clip.reset();
        }
        state.canvas = canvas;
        state.sortingOrder = canvas->EffectiveSortingOrder();
    }

    // As RectTransform::rect and localToWorldMatrix give them (a parent
    // without a transform ends the chain), from the parent's.
    Rect ownRect{};
    glm::mat4 world(1.f);
    if (rt) {
        const Rect parentRect = state.parentHasRect ? state.parentRect : Rect{};
        ownRect = rt->RectIn(parentRect);
        world = state.parentHasRect ? state.parentWorld * rt->LocalToParentIn(parentRect)
                                    : rt->LocalToParentIn(parentRect);
    }

    // A one-sided object turned away from the viewer hides its subtree.
    if (rt && state.canvas && SingleSided::EnabledCount() > 0)
        if (SingleSided* side = SingleSided::On(object); side && !FacesViewer(world, state.projector)) return;

    bool drawOwn = true;
    if (rt && state.canvas && mayMask) {
        if (auto* mask = object->GetComponent<Mask>(); mask && mask->enabled()) {
            Narrow(state.clip, BoundsOf(world, ownRect, state.projector));
            drawOwn = mask->showMaskGraphic;
        }
        if (auto* rm = object->GetComponent<RectMask2D>(); rm && rm->enabled())
            Narrow(state.clip, BoundsOf(world, rm->ClipRect(), state.projector));
    }

    if (drawOwn && g && g->enabled() && rt && state.canvas) {
        // A mesh build may make and place the object's children (the
        // pictures of a rich text), so it is built before they are walked.
        auto* text = dynamic_cast<Text*>(g);
        if (text && &text->metrics() == FixedAdvanceMetrics::Default().get()) text->SetMetrics(fonts);
        if (text || object->childCount() > 0) g->vertices();
        // The graphic's canvas is the walk's: the nearest one above, enabled.
        out.push_back({g, state.projector, state.clip, state.overlay, state.cameraDepth, state.sortingOrder,
                       sequence++, world, state.groupAlpha});
        out.back().layer = state.layer;
        out.back().rect = ownRect;
    }
    // Particles draw through the canvas above them, at their own sort order,
    // for a camera that sees their layer.
    if (state.canvas && ParticleSystem::EnabledCount() > 0)
        if (ParticleSystem* ps = ParticleSystem::On(object); ps && ps->enabled()) {
            const int layer = Layers::LayerOf(object);
            const Camera* cam = state.projector.camera;
            const bool seen = !cam || (layer >= 0 && layer < Layers::kCount &&
                                       (static_cast<uint32_t>(cam->cullingMask) & (1u << layer)));
            if (seen) {
                const glm::mat4 at = rt ? world : (state.parentHasRect ? state.parentWorld : glm::mat4(1.f));
                DrawItem item{nullptr,           state.projector, std::nullopt, state.overlay,
                              state.cameraDepth, ps->sortingOrder, sequence++, at};
                item.particles = ps;
                out.push_back(item);
            }
        }
    state.parentHasRect = rt != nullptr;
    state.parentRect = ownRect;
    state.parentWorld = world;
    for (size_t i = 0; i < object->childCount(); ++i)
        Collect(object->GetChild(i), state, out, sequence, scene, lenses, fonts);
}

// The scene's one light: from above, a little from the front left. Lit faces
// take the ambient part plus the diffuse part by how squarely they face it.
constexpr glm::vec3 kLightTravel{0.35f, -1.f, 0.45f};
constexpr float kAmbient = 0.5f;
constexpr float kDiffuse = 0.5f;

// The depth-buffer value of a point `distance` along a camera's axis: as a
// perspective projection would give, so it interpolates right across a
// triangle; -1 at the near plane, 1 at the far one.
float DepthValue(const Camera& cam, float distance) {
    const float n = cam.nearClipPlane, f = cam.farClipPlane;
    if (!(f > n)) return 0.f;
    if (cam.orthographic) return 2.f * (distance - n) / (f - n) - 1.f;
    return (f + n) / (f - n) - 2.f * f * n / ((f - n) * distance);
}

}  // namespace

Camera* Renderer::TakeFirstPass(std::vector<MeshRenderer*>& meshes) const {
    meshes.clear();
    if (!mFirstPass) return nullptr;
    Camera* cam = mFirstPass->camera.Get();
    if (!cam || !cam->enabled() || !cam->gameObject()->activeInHierarchy()) return nullptr;
    for (const Handle<MeshRenderer>& handle : mFirstPass->meshes) {
        MeshRenderer* mesh = handle.Get();
        if (!mesh || !mesh->enabled() || !mesh->mesh || !mesh->gameObject()->activeInHierarchy()) return nullptr;
        meshes.push_back(mesh);
    }
    return cam;
}

void Renderer::DrawMeshes(RenderTarget& target, const Camera& cam, const std::vector<MeshRenderer*>& meshes, int width,
                          int height) {
    target.SetClip({0, 0, width, height});
    target.ClearDepth();
    // While what the triangles follow from stands, the last frame's runs are
    // drawn again as they were.
    PassInputs in = InputsOf(target, cam, meshes, width, height);
    if (mScenePasses.size() > 8) mScenePasses.clear();  // cameras come and go
    ScenePass& pass = mScenePasses[&cam];
    if (!(pass.inputs == in)) {
        pass.inputs = std::move(in);
        BuildScenePass(cam, pass);
    }
    for (const ScenePass::Run& run : pass.runs)
        target.DrawTriangles({run.texture, false, run.opaque, {}, false}, run.vertices.data(), run.vertices.size());
}

Renderer::PassInputs Renderer::InputsOf(RenderTarget& target, const Camera& cam,
                                        const std::vector<MeshRenderer*>& meshes, int width, int height) {
    PassInputs in{cam.worldToCameraMatrix(), cam.orthographic, cam.orthographicSize, cam.fieldOfView, cam.aspect(),
                  cam.nearClipPlane, cam.farClipPlane, UIScreen::width(), UIScreen::height(), width, height,
                  target.HasDepthBuffer(), {}};
    for (MeshRenderer* renderer : meshes) {
        GameObject* ob = renderer->gameObject();
        const int layer = Layers::LayerOf(ob);
        if (layer < 0 || layer >= Layers::kCount || !(static_cast<uint32_t>(cam.cullingMask) & (1u << layer))) continue;
        RectTransform* rt = RectTransform::Of(ob);
        if (!rt || !renderer->mesh->Valid()) continue;
        const RenderTarget::Bound bound = target.TextureFor(renderer->texture, false, mLoader, true);
        in.meshes.push_back({renderer->mesh, bound.texture, bound.opaque, renderer->color, renderer->lit,
                             rt->localToWorldMatrix()});
    }
    return in;
}

void Renderer::BuildScenePass(const Camera& cam, ScenePass& pass) {
    const PassInputs& in = pass.inputs;
    const int height = in.height;
    const glm::vec3 toLight = -glm::normalize(kLightTravel);
    const glm::mat4 view = cam.worldToCameraMatrix();
    // Planes in camera space (normal, offset; kept where dot >= offset): the
    // near plane, and for a perspective lens the sides of a view four times
    // as wide and high as the screen's.
    std::vector<glm::vec4> clipPlanes = {{0.f, 0.f, 1.f, cam.nearClipPlane}};
    if (!cam.orthographic) {
        constexpr float kGuard = 4.f;
        const float v = std::tan(glm::radians(cam.fieldOfView) * 0.5f) * kGuard;
        const float h = v * cam.aspect();
        if (std::isfinite(v) && std::isfinite(h) && v > 0.f && h > 0.f) {
            clipPlanes.push_back({-1.f, 0.f, h, 0.f});
            clipPlanes.push_back({1.f, 0.f, h, 0.f});
            clipPlanes.push_back({0.f, -1.f, v, 0.f});
            clipPlanes.push_back({0.f, 1.f, v, 0.f});
        }
    }
    const glm::vec3 eye = cam.position();
    const glm::vec3 forward = cam.forward();
    const PassLens lens(cam);
    std::vector<SceneTriangle>& tris = mSceneTriangles;
    tris.clear();
    for (const PassInputs::MeshInput& input : in.meshes) {
        const Mesh& mesh = *input.mesh;
        const glm::mat4& m = input.world;
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
        const size_t firstOfObject = tris.size();
        const glm::vec4 colour = input.colour;
        // One corner on its way to the screen: world point, normal, picture point.
        struct Corner {
            glm::vec3 world, normal;
            glm::vec2 uv;
        };
        auto place = [&](const Corner& a, const Corner& b, const Corner& c) {
            SceneTriangle tri{0.f, 0.f, 0.f, input.texture, input.opaque, {}};
            const Corner* corners[3] = {&a, &b, &c};
            for (int k = 0; k < 3; ++k) {
                auto screen = lens.ToScreen(corners[k]->world);
                if (!screen || screen->z > cam.farClipPlane) return;
                DrawVertex& d = tri.corners[k];
                d.x = screen->x;
                d.y = static_cast<float>(height) - screen->y;
                d.w = cam.orthographic ? 1.f : screen->z;
                d.z = DepthValue(cam, screen->z);
                d.u = corners[k]->uv.x;
                d.v = corners[k]->uv.y;
                const float shade =
                    input.lit ? kAmbient + kDiffuse * std::max(0.f, glm::dot(corners[k]->normal, toLight)) : 1.f;
                d.r = ToByte(colour.r * shade);
                d.g = ToByte(colour.g * shade);
                d.b = ToByte(colour.b * shade);
                d.a = ToByte(colour.a);
                tri.depth = std::max(tri.depth, screen->z);
            }
            tris.push_back(tri);
        };
        // Without a depth buffer the backend maps pictures affinely and its
        // rasteriser loses precision over large triangles: those are split at
        // their edges' midpoints (in the world, so each piece is placed in
        // perspective) until each spans at most kMaxPiece pixels.
        constexpr float kMaxPiece = 256.f;
        constexpr int kMaxSplits = 4;
        const bool split = !in.depthBuffer;
        std::function<void(const Corner&, const Corner&, const Corner&, int)> emitSplit;
        emitSplit = [&](const Corner& a, const Corner& b, const Corner& c, int depth) {
            const size_t before = tris.size();
            place(a, b, c);
            if (!split || depth >= kMaxSplits || tris.size() == before) return;
            const SceneTriangle& t = tris.back();
            float x0 = t.corners[0].x, x1 = x0, y0 = t.corners[0].y, y1 = y0;
            for (const DrawVertex& v : t.corners) {
                x0 = std::min(x0, v.x);
                x1 = std::max(x1, v.x);
                y0 = std::min(y0, v.y);
                y1 = std::max(y1, v.y);
            }
            if (x1 - x0 <= kMaxPiece && y1 - y0 <= kMaxPiece) return;
            tris.pop_back();
            auto mid = [](const Corner& p, const Corner& q) {
                return Corner{(p.world + q.world) * 0.5f, (p.normal + q.normal) * 0.5f, (p.uv + q.uv) * 0.5f};
            };
            const Corner ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            emitSplit(a, ab, ca, depth + 1);
            emitSplit(ab, b, bc, depth + 1);
            emitSplit(ca, bc, c, depth + 1);
            emitSplit(ab, bc, ca, depth + 1);
        };
        auto emit = [&](const Corner& a, const Corner& b, const Corner& c) { emitSplit(a, b, c, 0); };
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            Corner c[3];
            for (int k = 0; k < 3; ++k) {
                const MeshVertex& v = mesh.vertices[mesh.indices[t + static_cast<size_t>(k)]];
                const glm::vec3 n = normals * v.normal;
                c[k] = {glm::vec3(m * glm::vec4(v.position, 1.f)), glm::length(n) > 0.f ? glm::normalize(n) : n, v.uv};
            }
            // A face that looks away from the camera is hidden by the shape's front.
            const glm::vec3 centre = (c[0].world + c[1].world + c[2].world) / 3.f;
            const glm::vec3 facing = c[0].normal + c[1].normal + c[2].normal;
            const glm::vec3 sight = cam.orthographic ? -forward : eye - centre;
            if (glm::dot(facing, sight) <= 0.f) continue;
            // What lies nearer than the near plane is cut away, and what lies
            // far outside the view too: a floor that reaches behind the
            // camera shows the part in front, and no corner lands so far off
            // screen that a rasteriser's fixed-point numbers overflow.
            Corner kept[12];
            int count = 3;
            std::copy(std::begin(c), std::end(c), kept);
            for (const glm::vec4& plane : clipPlanes) {
                Corner next[12];
                int n = 0;
                auto side = [&](const Corner& k) {
                    return glm::dot(glm::vec3(plane), glm::vec3(view * glm::vec4(k.world, 1.f))) - plane.w;
                };
                for (int k = 0; k < count && n + 2 <= 12; ++k) {
                    const Corner& a = kept[k];
                    const Corner& b = kept[(k + 1) % count];
                    const float da = side(a), db = side(b);
                    if (da >= 0.f) next[n++] = a;
                    if ((da >= 0.f) != (db >= 0.f)) {
                        const float f = da / (da - db);
                        next[n++] = {glm::mix(a.world, b.world, f), glm::mix(a.normal, b.normal, f), glm::mix(a.uv, b.uv, f)};
                    }
                }
                std::copy(next, next + n, kept);
                count = n;
                if (count < 3) break;
            }
            for (int k = 1; k + 1 < count; ++k) emit(kept[0], kept[k], kept[k + 1]);
        }
        // An object goes by its farthest corner: a floor under everything
        // before what stands on it, a chair behind the table before the table.
        float farthest = 0.f;
        for (size_t i = firstOfObject; i < tris.size(); ++i) farthest = std::max(farthest, tris[i].depth);
        for (size_t i = firstOfObject; i < tris.size(); ++i) tris[i].objectDepth = farthest;
    }
    if (in.depthBuffer) {
        // The depth buffer orders them; nearest first, so the pixels they
        // hide of those behind (the floor under the table) are rejected
        // before they are shaded. The objects that share a picture (the
        // chairs) go together, as one draw, where the nearest of them would.
        std::vector<std::pair<RenderTarget::Handle, float>> nearest;
        for (const SceneTriangle& t : tris) {
            auto it = std::find_if(nearest.begin(), nearest.end(), [&](const auto& n) { return n.first == t.texture; });
            if (it == nearest.end())
                nearest.emplace_back(t.texture, t.objectDepth);
            else
                it->second = std::min(it->second, t.objectDepth);
        }
        for (SceneTriangle& t : tris)
            t.pictureDepth =
                std::find_if(nearest.begin(), nearest.end(), [&](const auto& n) { return n.first == t.texture; })->second;
        std::sort(tris.begin(), tris.end(), [](const SceneTriangle& a, const SceneTriangle& b) {
            return std::tie(a.pictureDepth, a.texture, a.objectDepth, a.depth) <
                   std::tie(b.pictureDepth, b.texture, b.objectDepth, b.depth);
        });
    } else {
        // No depth buffer: the painter's order, farthest object first. Faces
        // looking away are gone, so the faces of one convex shape never
        // overlap; within an object the farther triangles go first.
        std::stable_sort(tris.begin(), tris.end(), [](const SceneTriangle& a, const SceneTriangle& b) {
            return std::tie(b.objectDepth, b.depth) < std::tie(a.objectDepth, a.depth);
        });
    }
    pass.runs.clear();
    for (size_t i = 0; i < tris.size();) {
        ScenePass::Run& run = pass.runs.emplace_back();
        run.texture = tris[i].texture;
        run.opaque = tris[i].opaque;
        size_t j = i;
        for (; j < tris.size() && tris[j].texture == tris[i].texture; ++j)
            run.vertices.insert(run.vertices.end(), std::begin(tris[j].corners), std::end(tris[j].corners));
        i = j;
    }
}

namespace {

void Shade(DrawVertex& v, Color c, const Color& tint, float alpha, bool gray) {
    c = c * tint;
    c.a *= alpha;
    if (gray) c.r = c.g = c.b = Luminance(c.r, c.g, c.b);
    v.r = ToByte(c.r);
    v.g = ToByte(c.g);
    v.b = ToByte(c.b);
    v.a = ToByte(c.a);
}

// The spotlight image: its colour over its rectangle except a round hole.
// The hole is given in the root canvas's local units; the dark part is an
// annulus of thin quads from the hole's edge to well past the farthest
// corner, clipped to the image's rectangle on screen.
template <class Place>
bool DrawSpotlight(RenderTarget& target, Graphic& g, const Material& material, const ScreenBox& clip, Place&& place,
                   const Color& tint, float alpha, bool gray) {
    Canvas* canvas = g.canvas() ? g.canvas()->rootCanvas() : nullptr;
    RectTransform* canvasRect = canvas ? RectTransform::Of(canvas->gameObject()) : nullptr;
    RectTransform* own = g.rectTransform();
    if (!canvasRect || !own || g.vertices().empty()) return false;
    const Color c = material.GetColor("_Center").value_or(Color::Clear());
    const float radius = std::max(0.f, *material.GetFloat("_Slider"));
    const glm::mat4 toOwn = own->worldToLocalMatrix() * canvasRect->localToWorldMatrix();
    const glm::vec2 centre(toOwn * glm::vec4(c.r, c.g, 0.f, 1.f));
    const float r = glm::length(glm::vec2(toOwn * glm::vec4(c.r + radius, c.g, 0.f, 1.f)) - centre);
    const Rect box = own->rect();
    float far = 0.f;
    for (glm::vec2 corner : {glm::vec2(box.xMin(), box.yMin()), glm::vec2(box.xMax(), box.yMax()),
                             glm::vec2(box.xMin(), box.yMax()), glm::vec2(box.xMax(), box.yMin())})
        far = std::max(far, glm::length(corner - centre));
    if (r >= far) return true;  // the hole covers it all
    ScreenBox onScreen{1e30f, 1e30f, -1e30f, -1e30f};
    for (glm::vec2 corner : {glm::vec2(box.xMin(), box.yMin()), glm::vec2(box.xMax(), box.yMax()),
                             glm::vec2(box.xMin(), box.yMax()), glm::vec2(box.xMax(), box.yMin())}) {
        DrawVertex p;
        if (!place(glm::vec3(corner, 0.f), p)) return false;
        onScreen = {std::min(onScreen.x0, p.x), std::min(onScreen.y0, p.y), std::max(onScreen.x1, p.x),
                    std::max(onScreen.y1, p.y)};
    }
    const ScreenBox shown = onScreen.Intersect(clip);
    if (shown.empty()) return true;
    target.SetClip(shown.ToPixels());
    constexpr int kSegments = 96;
    const float outer = (far + r) * 1.01f + 2.f;
    const Color colour = g.vertices().front().color;
    // The plain white picture may be a cell of a shared page: sample inside it.
    const RenderTarget::Bound white = target.PlainWhite();
    const float u = white.uv.U(0.5f), v = white.uv.V(0.5f);
    std::vector<DrawVertex> quads;
    quads.reserve(kSegments * 4);
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
        const glm::vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        const glm::vec2 ring[4] = {centre + d0 * r, centre + d1 * r, centre + d1 * outer, centre + d0 * outer};
        for (const glm::vec2& at : ring) {
            DrawVertex corner;
            if (!place(glm::vec3(at, 0.f), corner)) return false;
            Shade(corner, colour, tint, alpha, gray);
            corner.u = u;
            corner.v = v;
            quads.push_back(corner);
        }
    }
    target.DrawQuads(white, quads.data(), quads.size());
    return true;
}

// A particle system's live particles, each a quad of its sprite centred on
// the particle in the system's local space, over the whole screen. False
// when its sprite names a picture that cannot be read (drawn plain).
bool DrawParticles(RenderTarget& target, const ParticleSystem& ps, const Projector& projector, const glm::mat4& world,
                   const ScreenBox& screen, const RenderTarget::TextureLoader& loader, std::vector<DrawVertex>& verts) {
    const auto& particles = ps.particles();
    if (particles.empty()) return true;
    const Sprite* sprite = ps.sprite.get();
    const std::shared_ptr<ITexture> texture = sprite ? sprite->texture : nullptr;
    RenderTarget::Bound tex = target.TextureFor(texture, false, loader);
    const bool readable = !texture || tex.texture;
    if (!tex.texture) tex = target.PlainWhite();
    const glm::vec4 uv = sprite && texture ? sprite->outerUV() : glm::vec4(0.f, 0.f, 1.f, 1.f);
    const float aspect = sprite && sprite->rect.width > 0.f ? sprite->rect.height / sprite->rect.width : 1.f;
    // The widgets' corner order: lower-left, upper-left, upper-right, lower-right.
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    verts.clear();
    for (const Particle& p : particles) {
        const float size = ps.SizeOf(p);
        const float alpha = ps.AlphaOf(p);
        if (size <= 0.f || alpha <= 0.f) continue;
        const glm::vec2 extent{size, size * aspect};
        Color tint = ps.color;
        tint.a = alpha;
        DrawVertex quad[4];
        bool ok = true;
        for (int k = 0; k < 4 && ok; ++k) {
            const glm::vec2 at = p.position + corners[k] * extent;
            ok = projector.Project(glm::vec3(world * glm::vec4(at, 0.f, 1.f)), quad[k]);
            Shade(quad[k], tint, Color::White(), 1.f, false);
            quad[k].u = tex.uv.U(uvs[k].x);
            quad[k].v = tex.uv.V(1.f - uvs[k].y);  // textures are stored top row first
        }
        if (ok) verts.insert(verts.end(), std::begin(quad), std::end(quad));
    }
    if (!verts.empty()) {
        target.SetClip(screen.ToPixels());
        target.DrawQuads(tex, verts.data(), verts.size());
    }
    return readable;
}

}  // namespace

bool Renderer::Draw(RenderTarget& target, int width, int height, const Camera* only) {
    const uint8_t clear[4] = {ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b), ToByte(clearColor.a)};
    target.SetPacking(mPacking);
    if (!target.Begin(width, height, clear)) return false;
    target.Prune();

    // The room as the last frame drew it first: the rasteriser fills it
    // while the walk below lays the canvases out.
    std::vector<MeshRenderer*> earlyMeshes;
    Camera* early = !only && target.DrawsBehind() ? TakeFirstPass(earlyMeshes) : nullptr;
    if (early) {
        DrawMeshes(target, *early, earlyMeshes, width, height);
        target.Submit();
    }

    std::vector<DrawItem> items;
    int sequence = 0;
    WalkState start;
    start.projector.height = static_cast<float>(height);
    SceneParts scene;
    Lenses lenses;
    for (auto* root : World::Instance().roots()) Collect(root, start, items, sequence, scene, lenses, mFonts);
    // Each camera's meshes go under the canvases it draws; a camera whose
    // mask sees none has no pass (nor its depth clear).
    auto seesAMesh = [&scene](const Camera* cam) {
        return std::any_of(scene.meshes.begin(), scene.meshes.end(), [cam](MeshRenderer* mesh) {
            const int layer = Layers::LayerOf(mesh->gameObject());
            return layer >= 0 && layer < Layers::kCount && (static_cast<uint32_t>(cam->cullingMask) & (1u << layer));
        });
    };
    if (!scene.meshes.empty())
        for (Camera* cam : scene.cameras) {
            if (!seesAMesh(cam)) continue;
            DrawItem pass{nullptr, {cam, static_cast<float>(height)}, std::nullopt, false, cam->depth, INT_MIN, -1};
            items.push_back(pass);
        }
    if (only)
        std::erase_if(items, [only](const DrawItem& item) { return item.projector.camera != only; });
    // Cameras by depth under the overlays, then sort order, then hierarchy.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.overlay, a.cameraDepth, a.sortingOrder, a.sequence) <
               std::tie(b.overlay, b.cameraDepth, b.sortingOrder, b.sequence);
    });

    const ScreenBox screen{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
    // The globals as this frame sees them, read once rather than per graphic.
    const bool globalGray = IsGlobalKeywordEnabled("GRAY"), globalNoControl = IsGlobalKeywordEnabled("NOCONTROL"),
               globalMulCol = IsGlobalKeywordEnabled("MULCOL");
    const Color controlColor = GetGlobalColor("_UIControlColor"), mulColor = GetGlobalColor("_UIMulCol");
    auto keywordOf = [&](const Material& material, const char* k, bool global) {
        return global || material.IsKeywordEnabled(k);
    };
    // What lies under a full-screen opaque picture cannot show: drawing starts at the topmost one.
    auto coversScreen = [&](const DrawItem& item) {
        Graphic* g = item.graphic;
        if (!g) return false;
        if (item.clip && (item.clip->x0 > 0.f || item.clip->y0 > 0.f || item.clip->x1 < screen.x1 ||
                          item.clip->y1 < screen.y1))
            return false;
        // The pictures that may cover it (simple images, raw images) lie
        // within their rectangle: a smaller rectangle is no cover, whatever
        // its mesh, which takes longer to ask for.
        if (const auto box = BoundsOf(item.world, item.rect, item.projector);
            box && (box->x0 > 0.f || box->y0 > 0.f || box->x1 < screen.x1 || box->y1 < screen.y1))
            return false;
        if (dynamic_cast<Text*>(g)) return false;
        const auto& mesh = g->vertices();
        if (mesh.size() != 4) return false;
        // Where it lies first: few graphics span the screen, and this is
        // asked of every one when none does.
        const glm::mat4& world = item.world;
        DrawVertex corners[4];
        ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
        for (size_t k = 0; k < 4; ++k) {
            if (mesh[k].color.a < 1.f) return false;
            DrawVertex& p = corners[k];
            if (!item.projector.Project(glm::vec3(world * glm::vec4(mesh[k].position, 1.f)), p)) return false;
            box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
        }
        if (box.x0 > 0.f || box.y0 > 0.f || box.x1 < screen.x1 || box.y1 < screen.y1) return false;
        // An upright rectangle only: its corners on the box's.
        for (const DrawVertex& p : corners) {
            const bool onX = std::abs(p.x - box.x0) < 0.01f || std::abs(p.x - box.x1) < 0.01f;
            const bool onY = std::abs(p.y - box.y0) < 0.01f || std::abs(p.y - box.y1) < 0.01f;
            if (!onX || !onY) return false;
        }
        auto* image = dynamic_cast<Image*>(g);
        auto* raw = dynamic_cast<RawImage*>(g);
        if (!raw && !(image && image->type() == Image::Type::Simple)) return false;
        auto material = g->material();
        float alpha = item.groupAlpha;
        if (!keywordOf(*material, "NOCONTROL", globalNoControl)) alpha *= controlColor.a;
        if (keywordOf(*material, "MULCOL", globalMulCol)) alpha *= material->GetColor("_UIMulCol").value_or(mulColor).a;
        if (alpha < 1.f) return false;
        std::shared_ptr<ITexture> texture;
        if (image && image->sprite())
            texture = image->sprite()->texture;
        else if (raw)
            texture = raw->texture();
        if (!texture) return true;  // a plain colour
        return target.TextureFor(texture, keywordOf(*material, "GRAY", globalGray), mLoader).opaque;
    };
    size_t firstShown = 0;
    for (size_t i = items.size(); i-- > 0;)
        if (coversScreen(items[i])) {
            firstShown = i;
            break;
        }
    const bool passFirst = firstShown < items.size() && items[firstShown].meshPass();
    if (!only) {
        mFirstPass.reset();
        if (passFirst) {
            mFirstPass.emplace();
            mFirstPass->camera = Handle<Camera>(items[firstShown].projector.camera);
            for (MeshRenderer* mesh : scene.meshes) mFirstPass->meshes.emplace_back(mesh);
        }
    }
    // The room handed over early stands only if this frame draws the very
    // same pass first, made from the same inputs; else the frame starts
    // again without it.
    const auto drawnEarly = early ? mScenePasses.find(early) : mScenePasses.end();
    if (early && !(passFirst && items[firstShown].projector.camera == early && drawnEarly != mScenePasses.end() &&
                   InputsOf(target, *early, scene.meshes, width, height) == drawnEarly->second.inputs)) {
        early = nullptr;
        if (!target.Begin(width, height, clear)) return false;
    }
    std::vector<DrawVertex> verts;
    DrawnFaults drawn;
    // The still layers this frame meets, where the target can keep pictures.
    StillLayers* still = nullptr;
    std::vector<StillLayers::Cache*> layerCaches;
    if (!only && target.CanDrawLayers() && !scene.layers.empty() && !mStillLayers)
        mStillLayers = std::make_unique<StillLayers>();
    if (!only && mStillLayers) ++mStillLayers->frame;
    if (!only && target.CanDrawLayers() && !scene.layers.empty()) {
        still = mStillLayers.get();
        for (StillLayer* layer : scene.layers) {
            StillLayers::Cache& c = still->caches[{layer, target.serial()}];
            if (c.object.Get() != layer->gameObject()) {
                if (c.picture && c.target == target.serial()) target.FreeLayer(c.picture);
                c = StillLayers::Cache{};
                c.object = Handle<GameObject>(layer->gameObject());
            }
            if (c.frame != still->frame) {
                c.frame = still->frame;
                c.broken = c.opened = false;
                c.now.Clear();
            }
            layerCaches.push_back(&c);
        }
    }
    int openLayer = -1;
    ClipRect lastClip{0, 0, width, height};
    auto closeLayer = [&] {
        if (openLayer < 0) return;
        still->Close(*layerCaches[static_cast<size_t>(openLayer)], target, width, height);
        openLayer = -1;
        target.SetClip(lastClip);
    };
    for (size_t index = firstShown; index < items.size(); ++index) {
        const DrawItem& item = items[index];
        Graphic* g = item.graphic;
        // A still layer's plain pictures wait for the end of its run; anything
        // else in it, or a second run of it, draws the rest of it as it comes.
        bool inLayer = false;
        if (still && item.layer >= 0) {
            StillLayers::Cache& c = *layerCaches[static_cast<size_t>(item.layer)];
            bool plain = g && !dynamic_cast<Text*>(g);
            if (plain) {
                const auto material = g->material();
                plain = !(material->shaderName() == Material::kSpotlightShader && material->GetFloat("_Slider"));
            }
            if (!plain || c.broken || (c.opened && openLayer != item.layer)) {
                if (openLayer == item.layer) closeLayer();
                c.broken = true;
            } else {
                if (openLayer != item.layer) {
                    closeLayer();
                    openLayer = item.layer;
                    c.opened = true;
                }
                inLayer = true;
            }
        }
        if (openLayer >= 0 && !inLayer) closeLayer();
        if (item.particles) {
            if (!DrawParticles(target, *item.particles, item.projector, item.world, screen, mLoader, verts))
                ReportDrawn("image drawn without a picture", item.particles->gameObject(),
                            item.particles->sprite->texture->key());
            continue;
        }
        if (!g) {
            if (early && index == firstShown) continue;
            DrawMeshes(target, *item.projector.camera, scene.meshes, width, height);
            // The room rasterises while the canvases over it are laid out.
            target.Submit();
            continue;
        }
        // Texts got the real font in Collect.
        auto* text = dynamic_cast<Text*>(g);
        ScreenBox clip = item.clip ? item.clip->Intersect(screen) : screen;
        if (clip.empty()) continue;
        ClipRect clipRect = clip.ToPixels();
        if (clipRect.w <= 0 || clipRect.h <= 0) continue;
        target.SetClip(clipRect);
        lastClip = clipRect;

        const auto& mesh = g->vertices();
        if (mesh.size() < 4) continue;
        const glm::mat4& world = item.world;
        auto material = g->material();
        const bool gray = keywordOf(*material, "GRAY", globalGray);
        Color tint = Color::White();
        if (!keywordOf(*material, "NOCONTROL", globalNoControl)) tint = tint * controlColor;
        if (keywordOf(*material, "MULCOL", globalMulCol)) tint = tint * material->GetColor("_UIMulCol").value_or(mulColor);
        float alpha = item.groupAlpha;
        if (alpha <= 0.f) continue;

        auto place = [&](const glm::vec3& local, DrawVertex& out) {
            return item.projector.Project(glm::vec3(world * glm::vec4(local, 1.f)), out);
        };

        if (text) {
            const auto& units = text->units();
            if (units.empty()) continue;
            bool cut = false, offScreen = false;
            // Letters the layout means to show whole: a text whose own
            // rectangle lies inside its mask (a row scrolled half out of a
            // list, or a marquee's running line, is cut on purpose).
            const auto ownBox = BoundsOf(world, text->rectTransform()->rect(), item.projector);
            const bool meantWhole = !item.clip || (ownBox && !Outside(*ownBox, *item.clip));
            const std::optional<ScreenBox> plate = PlateOf(*text, item.projector);
            std::vector<ScreenBox> glyphBoxes;
            for (size_t q = 0; q + 3 < mesh.size(); q += 4) {
                const auto& u = units[(q / 4) % units.size()];
                if (u.kind != RichText::UnitKind::Glyph || u.cp <= ' ') continue;
                // A line dropped by truncation has zero-area boxes.
                if (mesh[q].position == mesh[q + 1].position) {
                    cut = true;
                    continue;
                }
                int size = text->ShownSizeOf(u);
                const auto& glyph = target.GlyphFor(*mFonts, u.cp, size, u.bold);
                const float advance = glyph.advance;
                if (!glyph.texture || advance <= 0.f) continue;
                // The glyph picture may overhang its advance: widen the box to it.
                float widen = static_cast<float>(glyph.width) / advance;
                glm::vec3 p0 = mesh[q].position, p1 = mesh[q + 1].position;
                // The box spans the main face's descent and ascent; a glyph of
                // another face is set on the same baseline with its own.
                const float asc = glyph.lineAscent, desc = glyph.lineDescent;
                if (asc + desc > 0.f && glyph.height > 0) {
                    glm::vec3 perPixel = (p1 - p0) / (asc + desc);
                    glm::vec3 baseline = p0 + perPixel * desc;
                    p1 = baseline + perPixel * static_cast<float>(glyph.ascent);
                    p0 = baseline - perPixel * static_cast<float>(glyph.height - glyph.ascent);
                }
                glm::vec3 p2 = p1 + (mesh[q + 2].position - mesh[q + 1].position) * widen;
                glm::vec3 p3 = p0 + (mesh[q + 3].position - mesh[q].position) * widen;
                const glm::vec3 corners[4] = {p0, p1, p2, p3};
                const float uv[4][2] = {{0.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}};
                DrawVertex quad[4];
                bool ok = true;
                for (int k = 0; k < 4 && ok; ++k) {
                    ok = place(corners[k], quad[k]);
                    Shade(quad[k], mesh[q + k].color, tint, alpha, gray);
                    quad[k].u = glyph.uv.U(uv[k][0]);
                    quad[k].v = glyph.uv.V(uv[k][1]);
                }
                if (!ok || std::all_of(std::begin(quad), std::end(quad), [](const DrawVertex& d) { return d.a == 0; }))
                    continue;
                // The letter's ink within its picture, which spans the whole line.
                const ScreenBox pic = BoxOf(quad, 4);
                const float sx = (pic.x1 - pic.x0) / static_cast<float>(std::max(1, glyph.width));
                const float sy = (pic.y1 - pic.y0) / static_cast<float>(std::max(1, glyph.height));
                const ScreenBox ink{pic.x0 + sx * static_cast<float>(glyph.inkLeft),
                                    pic.y0 + sy * static_cast<float>(glyph.inkTop),
                                    pic.x0 + sx * static_cast<float>(glyph.inkRight),
                                    pic.y0 + sy * static_cast<float>(glyph.inkBottom)};
                const ScreenBox shown = ink.Intersect(clip);
                if (!shown.empty()) {
                    if (Outside(ink, screen))
                        offScreen = true;
                    else if (meantWhole && Outside(ink, clip))
                        cut = true;
                    else if (plate && (ink.x0 < plate->x0 - kEdgeSlack || ink.x1 > plate->x1 + kEdgeSlack))
                        cut = true;
                    if (std::any_of(std::begin(quad), std::end(quad), [](const DrawVertex& d) { return d.a >= 64; }))
                        glyphBoxes.push_back(shown);
                }
                // Glyph pictures are white coverage: greying them changes nothing.
                target.DrawQuads({glyph.texture, false, false, {}, false}, quad, 4);
            }
            // A private text shows in a report by its length alone.
            if (cut) ReportDrawn("text cut by its rectangle", g->gameObject(), text->ForReport());
            if (offScreen) ReportOnce("text outside the screen", g->gameObject(), text->ForReport());
            drawn.AddText(g->gameObject(), text->text(), text->ForReport(), std::move(glyphBoxes));
            continue;
        }

        if (material->shaderName() == Material::kSpotlightShader && material->GetFloat("_Slider")) {
            if (DrawSpotlight(target, *g, *material, clip, place, tint, alpha, gray)) continue;
        }

        std::shared_ptr<ITexture> texture;
        if (auto* image = dynamic_cast<Image*>(g); image && image->sprite())
            texture = image->sprite()->texture;
        else if (auto* raw = dynamic_cast<RawImage*>(g))
            texture = raw->texture();
        RenderTarget::Bound tex = target.TextureFor(texture, gray, mLoader);
        // A picture that was named but cannot be read draws as a blank quad;
        // so does an image left without one (colour fills and hit areas
        // carry a colour of their own, never plain opaque white).
        if (texture && !tex.texture)
            ReportDrawn("image drawn without a picture", g->gameObject(), texture->key());
        else if (!texture && g->color() == Color::White() && alpha >= 1.f)
            ReportDrawn("image drawn without a picture", g->gameObject(), "(none set)");
        if (!tex.texture) tex = target.PlainWhite();

        verts.clear();
        bool ok = true;
        for (size_t i = 0; i + 3 < mesh.size() && ok; i += 4) {
            for (size_t k = 0; k < 4 && ok; ++k) {
                const auto& v = mesh[i + k];
                DrawVertex out;
                ok = place(v.position, out);
                // A sprite that drew its picture already carries the grey; the
                // vertex colour is greyed too, as the shader greys the product.
                Shade(out, v.color, tint, alpha, gray);
                out.u = tex.uv.U(v.uv0.x);
                out.v = tex.uv.V(1.f - v.uv0.y);  // textures are stored top row first
                verts.push_back(out);
            }
            // A quad clear at every corner leaves what lies under it as it
            // was (raycast catchers, faded highlights): it is not drawn.
            if (ok && std::all_of(verts.end() - 4, verts.end(), [](const DrawVertex& d) { return d.a == 0; }))
                verts.resize(verts.size() - 4);
        }
        if (!ok || verts.empty()) continue;
        if (inLayer) {
            StillLayers::Quads& now = layerCaches[static_cast<size_t>(item.layer)]->now;
            now.runs.push_back({tex, clipRect, now.vertices.size(), verts.size()});
            now.vertices.insert(now.vertices.end(), verts.begin(), verts.end());
        } else {
            target.DrawQuads(tex, verts.data(), verts.size());
        }
        const ScreenBox box = BoxOf(verts.data(), verts.size());
        // A button partly past an edge cannot be read or pressed whole; what
        // spans the screen (backdrops, catchers) passes its edges by design.
        const bool spans = (box.x0 <= 0.f && box.x1 >= screen.x1) || (box.y0 <= 0.f && box.y1 >= screen.y1);
        if (!spans && Outside(box, screen) && !box.Intersect(screen).empty() &&
            g->gameObject()->GetComponent<Selectable>())
            ReportOnce("rectangle outside the screen", g->gameObject(), BoxText(box));
        const bool opaque = std::all_of(verts.begin(), verts.end(), [](const DrawVertex& d) { return d.a >= 204; });
        // A plain colour, an opaque picture or a sliced panel (whose clear
        // corners cover nothing that matters) hides the texts under it.
        if (opaque && (!texture || tex.opaque || verts.size() > 4)) drawn.AddCover(box.Intersect(clip));
    }
    closeLayer();
    // Layers this frame did not meet are let go.
    if (!only && mStillLayers)
        for (auto it = mStillLayers->caches.begin(); it != mStillLayers->caches.end();) {
            const StillLayers::Cache& c = it->second;
            const bool mine = it->first.second == target.serial();
            if (mine ? c.frame == mStillLayers->frame : mStillLayers->frame - c.frame < StillLayers::kForgetAfter) {
                ++it;
                continue;
            }
            if (mine && c.picture) target.FreeLayer(c.picture);
            it = mStillLayers->caches.erase(it);
        }
    if (!only)
        for (const DrawnFaults::Overlap& o : drawn.Overlaps())
            ReportOnce("text drawn over another text", o.over,
                       o.overText + " over " + o.under->Path() + " " + o.underText);
    target.End();
    mLastDrawCalls = target.drawCalls();
    return true;
}

bool Renderer::WarmTexture(const std::shared_ptr<ITexture>& texture) {
    RenderTarget* target = mWindowTarget ? mWindowTarget.get()
                           : mGl         ? static_cast<RenderTarget*>(mGl.get())
                                         : static_cast<RenderTarget*>(mSoftware.get());
    if (!target || !texture) return false;
    return target->TextureFor(texture, false, mLoader).texture != 0;
}

void Renderer::ReportDrawn(const char* what, const GameObject* go, const std::string& detail) {
    std::string line = std::string("renderer: ") + what + ": " + (go ? go->Path() : std::string("?")) + " " + detail;
    if (mReported.insert(line).second) Log::Warning(line);
}

void Renderer::ReportOnce(const char* what, const GameObject* go, const std::string& detail) {
    const std::string path = go ? go->Path() : std::string("?");
    if (mReportedObjects.insert(std::string(what) + '\n' + path).second)
        Log::Warning(std::string("renderer: ") + what + ": " + path + " " + detail);
}

void Renderer::Announce(const std::string& running) {
    if (running == mRunning) return;
    mRunning = running;
    Log::Info("renderer: " + running);
}

RenderTarget* Renderer::OffScreenTarget(int width, int height) {
    // A window that draws with GL takes its screenshots with the same
    // context, into a framebuffer of their own.
    if (mWindowGl && mKind != RendererKind::Software) {
        mWindowGl->DrawToWindow(false);
        Announce("gl (" + mWindowGl->context().description() + ")");
        return mWindowGl;
    }
    std::string why = "asked for";
    if (mKind != RendererKind::Software) {
        if (!mGl && mGlFailure.empty()) {
            auto context = GlContext::Headless();
            auto target = context ? GlTarget::Create(std::move(*context))
                                  : Result<std::unique_ptr<GlTarget>>(context.error());
            if (target)
                mGl = std::move(*target);
            else
                mGlFailure = target.error().message;
        }
        if (mGl) {
            Announce("gl (" + mGl->context().description() + ")");
            return mGl.get();
        }
        if (mKind == RendererKind::Gl) {
            Log::Fail("render the screen", "the GL renderer was asked for, but no GL context can be made: " + mGlFailure);
            return nullptr;
        }
        why = "no GL: " + mGlFailure;
    }
    if (!mSoftware || mSoftwareWidth != width || mSoftwareHeight != height) {
        mSoftware = SoftwareTarget::OffScreen(width, height);
        mSoftwareWidth = width;
        mSoftwareHeight = height;
        if (!mSoftware) return nullptr;
    }
    Announce("software (" + why + ")");
    return mSoftware.get();
}

std::optional<RgbaImage> Renderer::RenderToImage(int width, int height) {
    RgbaImage image;
    if (!RenderOffScreen(width, height, nullptr, image)) return std::nullopt;
    return image;
}

bool Renderer::RenderToImage(int width, int height, RgbaImage& image) {
    return RenderOffScreen(width, height, nullptr, image);
}

std::optional<RgbaImage> Renderer::RenderCameraToImage(const Camera& camera, int width, int height) {
    RgbaImage image;
    if (!RenderOffScreen(width, height, &camera, image)) return std::nullopt;
    return image;
}

bool Renderer::RenderOffScreen(int width, int height, const Camera* only, RgbaImage& image) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Log::Fail("render the screen", "size " + std::to_string(width) + "x" + std::to_string(height) +
                                           " is outside 1.." + std::to_string(kMaxSide));
        return false;
    }
    RenderTarget* target = OffScreenTarget(width, height);
    if (!target) return false;
    int oldW = UIScreen::width(), oldH = UIScreen::height();
    UIScreen::SetSize(width, height);
    AdoptTextsOfNewObjects();
    bool drawn = Draw(*target, width, height, only);
    UIScreen::SetSize(oldW, oldH);
    if (!drawn) return false;
    if (!target->ReadBackInto(image)) {
        Log::Fail("render the screen", "the picture cannot be read back");
        return false;
    }
    return true;
}

bool Renderer::RenderToPng(const std::string& path, int width, int height) {
    auto image = RenderToImage(width, height);
    if (!image) return false;
    auto png = PngCodec::Encode(*image);
    if (!png) {
        Log::Fail("write the screenshot \"" + path + "\"", png.error().message);
        return false;
    }
    std::string temp = path + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        file.close();
        if (!file) {
            Log::Fail("write the screenshot \"" + path + "\"", "the file cannot be written");
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        Log::Fail("write the screenshot \"" + path + "\"", ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool Renderer::OpenWindow(const std::string& title, int width, int height) {
    if (mWindow) return true;
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        Log::Fail("open a window", std::string("no display (SDL_VIDEODRIVER=") + driver + ")");
        return false;
    }
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Log::Fail("open a window", "size outside 1.." + std::to_string(kMaxSide));
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Fail("open a window", SDL_GetError());
        return false;
    }
    mOwnsVideo = true;
    std::string why = "asked for";
    if (mKind != RendererKind::Software) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
        auto context = mWindow ? GlContext::ForWindow(mWindow)
                               : Result<std::unique_ptr<GlContext>>(TextError{std::string("no GL window: ") + SDL_GetError()});
        auto target = context ? GlTarget::Create(std::move(*context))
                              : Result<std::unique_ptr<GlTarget>>(context.error());
        if (target) {
            mWindowGl = target->get();
            mWindowTarget = std::move(*target);
            Announce("gl (" + mWindowGl->context().description() + ")");
        } else {
            why = "no GL: " + target.error().message;
            if (mWindow) SDL_DestroyWindow(mWindow);
            mWindow = nullptr;
            if (mKind == RendererKind::Gl) {
                Log::Fail("open a window", "the GL renderer was asked for, but " + why);
                CloseWindow();
                return false;
            }
        }
    }
    if (!mWindowTarget) {
        mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
        SDL_Renderer* sdl = mWindow ? SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (mWindow && !sdl) sdl = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl) {
            Log::Fail("open a window", SDL_GetError());
            CloseWindow();
            return false;
        }
        mWindowTarget = std::make_unique<SoftwareTarget>(sdl);
        Announce("software (" + why + ")");
    }
    UIScreen::SetSize(width, height);
    SDL_StartTextInput();
    // Input before anything else in the frame; drawing in its own phase.
    mInputHook = Engine::Instance().AddSystemHook(FramePhase::Network, [this] { PumpEvents(); }, -1000);
    mRenderHook = Engine::Instance().AddSystemHook(FramePhase::Render, [this] { Present(); });
    return true;
}

void Renderer::CloseWindow() {
    if (mInputHook) Engine::Instance().RemoveHook(mInputHook);
    if (mRenderHook) Engine::Instance().RemoveHook(mRenderHook);
    mInputHook = mRenderHook = 0;
    mWindowGl = nullptr;
    mWindowTarget.reset();
    if (mWindow) {
        SDL_StopTextInput();
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    if (mOwnsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        mOwnsVideo = false;
    }
}

void Renderer::PumpEvents() {
    if (!mWindow) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Renderer::Present() {
    if (!mWindow || !mWindowTarget) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(mWindow, &w, &h);
    if (w < 1 || h < 1) return;
    // The surface has turned with the phone (a resize keeps the window's
    // shape): the window turns too, at the surface's size where it fits.
    const int sw = UIScreen::width(), sh = UIScreen::height();
    if (sw != sh && w != h && (sw < sh) != (w < h)) {
        TurnWindow({sw, sh});
        SDL_GetWindowSize(mWindow, &w, &h);
        if (w < 1 || h < 1) return;
    }
    if (UIScreen::width() != w || UIScreen::height() != h) UIScreen::SetSize(w, h);
    AdoptTextsOfNewObjects();
    if (mWindowGl) {
        mWindowGl->DrawToWindow(true);
        if (Draw(*mWindowGl, w, h)) mWindowGl->context().Swap();
        return;
    }
    auto& software = static_cast<SoftwareTarget&>(*mWindowTarget);
    if (Draw(software, w, h)) SDL_RenderPresent(software.sdl());
}

glm::ivec2 Renderer::FitToDisplay(glm::ivec2 want, glm::ivec2 room) {
    if (want.x < 1 || want.y < 1 || room.x < 1 || room.y < 1) return want;
    const double scale = std::min({1.0, static_cast<double>(room.x) / want.x, static_cast<double>(room.y) / want.y});
    if (scale >= 1.0) return want;
    const auto side = [scale](int length, int limit) {
        return static_cast<int>(std::clamp<long>(std::lround(length * scale), 1, limit));
    };
    return {side(want.x, room.x), side(want.y, room.y)};
}

void Renderer::TurnWindow(glm::ivec2 want) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(mWindow));
    SDL_Rect usable{0, 0, want.x, want.y};
    glm::ivec2 room = want;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(mWindow, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
        room = {usable.w - left - right, usable.h - top - bottom};
    }
    const glm::ivec2 size = FitToDisplay(want, room);
    SDL_SetWindowSize(mWindow, size.x, size.y);
    SDL_SetWindowPosition(mWindow, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    Log::Info("renderer: the window turned to " + std::to_string(size.x) + "x" + std::to_string(size.y));
}

namespace {
std::optional<KeyCode> MapKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return std::nullopt;
    }
}
}  // namespace

void Renderer::HandleEvent(const SDL_Event& event) {
    EventSystem* events = EventSystem::current();
    // Window pixels have y down from the top; the UI's screen has y up.
    auto toScreen = [](int x, int y) {
        return glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(UIScreen::height() - y) - 0.5f);
    };
    switch (event.type) {
    case SDL_QUIT: Engine::Instance().RequestQuit(); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            UIScreen::SetSize(event.window.data1, event.window.data2);
        break;
    case SDL_MOUSEMOTION: {
        glm::vec2 p = toScreen(event.motion.x, event.motion.y);
        Input::SetMousePosition(p);
        if (events) events->InjectPointerMove(p);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) break;
        glm::vec2 p = toScreen(event.button.x, event.button.y);
        Input::SetMousePosition(p);
        if (!events) break;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            events->InjectPointerDown(p);
        else
            events->InjectPointerUp(p);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        auto key = MapKey(event.key.keysym.sym);
        if (!key) break;
        bool down = event.type == SDL_KEYDOWN;
        // Held editing keys repeat; a held back or enter key counts once.
        if (down && event.key.repeat && (*key == KeyCode::Escape || *key == KeyCode::Return)) break;
        if (events)
            events->InjectKey(*key, down);
        else
            Input::InjectKey(*key, down);
        break;
    }
    case SDL_TEXTINPUT:
        if (events) events->InjectTextInput(event.text.text);
        break;
    default: break;
    }
}

}  // namespace engine
