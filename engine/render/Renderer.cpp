#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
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
    SDL_Rect ToSdl() const {
        int l = static_cast<int>(std::lround(x0)), t = static_cast<int>(std::lround(y0));
        int r = static_cast<int>(std::lround(x1)), b = static_cast<int>(std::lround(y1));
        return {l, t, std::max(0, r - l), std::max(0, b - t)};
    }
};

// World space to top-left screen pixels for one root canvas.
struct Projector {
    Camera* camera = nullptr;  // nullptr: the canvas's world space is screen pixels
    float height = 0.f;
    bool Project(const glm::vec3& world, SDL_FPoint& out) const {
        glm::vec3 p = world;
        if (camera) {
            auto screen = camera->WorldToScreenPoint(world);
            if (!screen || screen->z <= 0.f) return false;  // behind the camera, or no picture
            p = *screen;
        }
        out = {p.x, height - p.y};
        return true;
    }
};

struct DrawItem {
    Graphic* graphic;
    Projector projector;
    std::optional<ScreenBox> clip;
    bool overlay;
    float cameraDepth;
    int sortingOrder;
    int sequence;
};

struct WalkState {
    Canvas* canvas = nullptr;
    Projector projector;
    bool overlay = true;
    float cameraDepth = 0.f;
    std::optional<ScreenBox> clip;
};

// The screen bounds of a local rectangle of `rt`.
std::optional<ScreenBox> BoundsOf(const RectTransform& rt, const Rect& local, const Projector& proj) {
    glm::mat4 m = rt.localToWorldMatrix();
    const glm::vec2 corners[4] = {{local.xMin(), local.yMin()},
                                  {local.xMin(), local.yMax()},
                                  {local.xMax(), local.yMax()},
                                  {local.xMax(), local.yMin()}};
    ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const auto& c : corners) {
        SDL_FPoint p;
        if (!proj.Project(glm::vec3(m * glm::vec4(c.x, c.y, 0.f, 1.f)), p)) return std::nullopt;
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return box;
}

void Narrow(std::optional<ScreenBox>& clip, const std::optional<ScreenBox>& by) {
    // A mask that cannot be placed on screen hides everything below it.
    ScreenBox b = by.value_or(ScreenBox{0.f, 0.f, 0.f, 0.f});
    clip = clip ? clip->Intersect(b) : b;
}

}  // namespace

// One SDL renderer and what was uploaded to it.
struct Renderer::Target {
    struct Uploaded {
        std::weak_ptr<ITexture> owner;
        SDL_Texture* plain = nullptr;
        SDL_Texture* gray = nullptr;
        bool missing = false;  // no pixels: drawn as a plain colour
    };
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;  // the picture: its face's ascent above the baseline, the rest below
        int ascent = 0;
    };

    static constexpr size_t kMaxGlyphs = 4096;

    SDL_Renderer* sdl = nullptr;
    std::map<const ITexture*, Uploaded> textures;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs;

    explicit Target(SDL_Renderer* r) : sdl(r) {}
    ~Target() {
        for (auto& [k, t] : textures) Free(t);
        for (auto& [k, g] : glyphs)
            if (g.texture) SDL_DestroyTexture(g.texture);
        if (sdl) SDL_DestroyRenderer(sdl);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    static void Free(Uploaded& t) {
        if (t.plain) SDL_DestroyTexture(t.plain);
        if (t.gray) SDL_DestroyTexture(t.gray);
        t.plain = t.gray = nullptr;
    }

    // Drops uploads whose texture is gone, so an address reused by a new
    // texture never shows the old pixels.
    void Prune() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                Free(it->second);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    SDL_Texture* Upload(const RgbaImage& image, bool gray) {
        if (image.width <= 0 || image.height <= 0 ||
            image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
            return nullptr;
        std::vector<uint8_t> pixels = image.pixels;
        if (gray) {
            for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
                uint8_t l = ToByte(Luminance(pixels[i] / 255.f, pixels[i + 1] / 255.f, pixels[i + 2] / 255.f));
                pixels[i] = pixels[i + 1] = pixels[i + 2] = l;
            }
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                            image.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!s) {
            Log::Fail("upload a texture", SDL_GetError());
            return nullptr;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, s);
        SDL_FreeSurface(s);
        if (!t) {
            Log::Fail("upload a texture", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    SDL_Texture* TextureFor(const std::shared_ptr<ITexture>& texture, bool gray, const TextureLoader& loader) {
        if (!texture) return nullptr;
        auto& up = textures[texture.get()];
        if (up.owner.expired() || up.owner.lock() != texture) {
            Free(up);
            up = Uploaded{};
            up.owner = texture;
        }
        if (up.missing) return nullptr;
        SDL_Texture*& slot = gray ? up.gray : up.plain;
        if (slot) return slot;
        std::optional<RgbaImage> pixels;
        if (auto* own = dynamic_cast<const PixelTexture*>(texture.get()))
            pixels = own->image();
        else if (loader)
            pixels = loader(*texture);
        if (!pixels || !(slot = Upload(*pixels, gray))) {
            up.missing = true;
            return nullptr;
        }
        return slot;
    }

    const Glyph& GlyphFor(const TtfFontMetrics& fonts, char32_t cp, int size, bool bold) {
        auto key = std::make_tuple(cp, std::clamp(size, 1, TtfFontMetrics::kMaxSize), bold);
        if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
        // Chat from other players can bring any number of characters: start
        // over rather than grow without bound.
        if (glyphs.size() >= kMaxGlyphs) {
            for (auto& [k, old] : glyphs)
                if (old.texture) SDL_DestroyTexture(old.texture);
            glyphs.clear();
        }
        Glyph g;
        // The face that has the glyph, so a CJK character comes from the
        // fallback font and not as the main font's missing-glyph box.
        if (TTF_Font* face = fonts.FaceFor(cp, size, bold)) {
            SDL_Surface* s = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
            if (s) {
                g.texture = SDL_CreateTextureFromSurface(sdl, s);
                g.width = s->w;
                g.height = s->h;
                g.ascent = TTF_FontAscent(face);
                SDL_FreeSurface(s);
                if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            }
        }
        return glyphs[key] = g;
    }
};

Renderer::Renderer() : mFonts(TtfFontMetrics::CreateDefault()) {}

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

void Renderer::AdoptTexts(GameObject* root) {
    auto adopt = [this](GameObject* o) {
        for (auto* t : o->GetComponentsInChildren<Text>(true))
            if (&t->metrics() == FixedAdvanceMetrics::Default().get()) t->SetMetrics(mFonts);
    };
    if (root) {
        adopt(root);
        return;
    }
    for (auto* r : World::Instance().roots()) adopt(r);
}

namespace {

void Collect(GameObject* object, WalkState state, std::vector<DrawItem>& out, int& sequence) {
    if (!object->activeSelf()) return;
    const auto& parts = UIComponentCache::Get(object);
    RectTransform* rt = parts.rect;
    Graphic* g = parts.graphic;  // taken now: later look-ups may move the cache

    if (auto* canvas = object->GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;  // a switched-off canvas draws nothing
        if (canvas->isRootCanvas()) {
            canvas->UpdateRootTransform();
            Camera* cam = canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr
                                                                                           : canvas->worldCamera.Get();
            state.projector.camera = cam;
            state.overlay = cam == nullptr;
            state.cameraDepth = cam ? cam->depth : 0.f;
            state.clip.reset();
        }
        state.canvas = canvas;
    }

    bool drawOwn = true;
    if (rt && state.canvas) {
        if (auto* mask = object->GetComponent<Mask>(); mask && mask->enabled()) {
            Narrow(state.clip, BoundsOf(*rt, rt->rect(), state.projector));
            drawOwn = mask->showMaskGraphic;
        }
        if (auto* rm = object->GetComponent<RectMask2D>(); rm && rm->enabled())
            Narrow(state.clip, BoundsOf(*rt, rm->ClipRect(), state.projector));
    }

    if (drawOwn && g && g->enabled() && rt && state.canvas) {
        Canvas* own = g->canvas();
        out.push_back({g, state.projector, state.clip, state.overlay, state.cameraDepth,
                       own ? own->EffectiveSortingOrder() : 0, sequence++});
    }
    for (size_t i = 0; i < object->childCount(); ++i) Collect(object->GetChild(i), state, out, sequence);
}

// A quad in the order the widgets build them (lower-left, upper-left,
// upper-right, lower-right of their rect), upright on screen with upright
// texture coordinates and one colour, drawn as a scaled copy. False when it
// is not such a quad (rotated, sheared, shaded by corner).
bool CopyUprightQuad(SDL_Renderer* sdl, SDL_Texture* tex, const SDL_Vertex (&q)[4]) {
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
    if (left > right) {
        std::swap(left, right);
        std::swap(uLeft, uRight);
    }
    float top = a, bottom = b, vTop = vA, vBottom = vB;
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
    auto px = [](float t, int side) { return static_cast<int>(std::lround(std::clamp(t, 0.f, 1.f) * static_cast<float>(side))); };
    SDL_Rect src{px(uLeft, tw), px(vTop, th), 0, 0};
    src.w = px(uRight, tw) - src.x;
    src.h = px(vBottom, th) - src.y;
    if (src.w <= 0 || src.h <= 0) return true;  // a sliver of no texels
    // Whole pixels, so the cells of a sliced picture meet without a seam.
    left = std::round(left);
    right = std::round(right);
    top = std::round(top);
    bottom = std::round(bottom);
    if (right <= left || bottom <= top) return true;
    SDL_FRect dst{left, top, right - left, bottom - top};
    SDL_SetTextureColorMod(tex, q[0].color.r, q[0].color.g, q[0].color.b);
    SDL_SetTextureAlphaMod(tex, q[0].color.a);
    SDL_RenderCopyExF(sdl, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

SDL_Color Shade(Color c, const Color& tint, float alpha, bool gray) {
    c = c * tint;
    c.a *= alpha;
    if (gray) c.r = c.g = c.b = Luminance(c.r, c.g, c.b);
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace

void Renderer::Draw(Target& target, int width, int height) {
    SDL_Renderer* sdl = target.sdl;
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b),
                           ToByte(clearColor.a));
    SDL_RenderClear(sdl);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    target.Prune();

    std::vector<DrawItem> items;
    int sequence = 0;
    WalkState start;
    start.projector.height = static_cast<float>(height);
    for (auto* root : World::Instance().roots()) Collect(root, start, items, sequence);
    // Cameras by depth under the overlays, then sort order, then hierarchy.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.overlay, a.cameraDepth, a.sortingOrder, a.sequence) <
               std::tie(b.overlay, b.cameraDepth, b.sortingOrder, b.sequence);
    });

    const ScreenBox screen{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    for (const auto& item : items) {
        Graphic* g = item.graphic;
        ScreenBox clip = item.clip ? item.clip->Intersect(screen) : screen;
        if (clip.empty()) continue;
        SDL_Rect clipRect = clip.ToSdl();
        if (clipRect.w <= 0 || clipRect.h <= 0) continue;
        SDL_RenderSetClipRect(sdl, &clipRect);

        const auto& mesh = g->vertices();
        if (mesh.size() < 4) continue;
        glm::mat4 world = g->rectTransform()->localToWorldMatrix();
        auto material = g->material();
        auto keyword = [&](const char* k) { return material->IsKeywordEnabled(k) || IsGlobalKeywordEnabled(k); };
        bool gray = keyword("GRAY");
        Color tint = Color::White();
        if (!keyword("NOCONTROL")) tint = tint * GetGlobalColor("_UIControlColor");
        if (keyword("MULCOL"))
            tint = tint * material->GetColor("_UIMulCol").value_or(GetGlobalColor("_UIMulCol"));
        float alpha = CanvasGroup::AlphaOf(g->gameObject());
        if (alpha <= 0.f) continue;

        auto place = [&](const glm::vec3& local, SDL_FPoint& out) {
            return item.projector.Project(glm::vec3(world * glm::vec4(local, 1.f)), out);
        };

        if (auto* text = dynamic_cast<Text*>(g)) {
            const auto& units = text->units();
            if (units.empty()) continue;
            for (size_t q = 0; q + 3 < mesh.size(); q += 4) {
                const auto& u = units[(q / 4) % units.size()];
                if (u.kind != RichText::UnitKind::Glyph || u.cp <= ' ') continue;
                // A line dropped by truncation has zero-area boxes.
                if (mesh[q].position == mesh[q + 1].position) continue;
                int size = text->ShownSizeOf(u);
                const auto& glyph = target.GlyphFor(*mFonts, u.cp, size, u.bold);
                float advance = mFonts->Advance(u.cp, size, u.bold);
                if (!glyph.texture || advance <= 0.f) continue;
                // The glyph picture may overhang its advance: widen the box to it.
                float widen = static_cast<float>(glyph.width) / advance;
                glm::vec3 p0 = mesh[q].position, p1 = mesh[q + 1].position;
                // The box spans the main face's descent and ascent; a glyph of
                // another face is set on the same baseline with its own.
                float asc = mFonts->Ascent(size), desc = mFonts->Descent(size);
                if (asc + desc > 0.f && glyph.height > 0) {
                    glm::vec3 perPixel = (p1 - p0) / (asc + desc);
                    glm::vec3 baseline = p0 + perPixel * desc;
                    p1 = baseline + perPixel * static_cast<float>(glyph.ascent);
                    p0 = baseline - perPixel * static_cast<float>(glyph.height - glyph.ascent);
                }
                glm::vec3 p2 = p1 + (mesh[q + 2].position - mesh[q + 1].position) * widen;
                glm::vec3 p3 = p0 + (mesh[q + 3].position - mesh[q].position) * widen;
                const glm::vec3 corners[4] = {p0, p1, p2, p3};
                const SDL_FPoint uv[4] = {{0.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}};
                SDL_Vertex quad[4];
                bool ok = true;
                for (int k = 0; k < 4 && ok; ++k) {
                    ok = place(corners[k], quad[k].position);
                    quad[k].color = Shade(mesh[q + k].color, tint, alpha, gray);
                    quad[k].tex_coord = uv[k];
                }
                if (!ok) continue;
                static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(sdl, glyph.texture, quad, 4, kQuad, 6);
            }
            continue;
        }

        std::shared_ptr<ITexture> texture;
        if (auto* image = dynamic_cast<Image*>(g); image && image->sprite())
            texture = image->sprite()->texture;
        else if (auto* raw = dynamic_cast<RawImage*>(g))
            texture = raw->texture();
        SDL_Texture* tex = target.TextureFor(texture, gray, mLoader);

        verts.clear();
        indices.clear();
        bool ok = true;
        for (size_t i = 0; i + 3 < mesh.size() && ok; i += 4) {
            SDL_Vertex quad[4];
            for (size_t k = 0; k < 4 && ok; ++k) {
                const auto& v = mesh[i + k];
                ok = place(v.position, quad[k].position);
                // A sprite that drew its picture already carries the grey; the
                // vertex colour is greyed too, as the shader greys the product.
                quad[k].color = Shade(v.color, tint, alpha, gray);
                quad[k].tex_coord = {v.uv0.x, 1.f - v.uv0.y};  // textures are stored top row first
            }
            if (!ok) break;
            // The software renderer's textured triangles lose precision over
            // large pictures (seams, shifted rows); an upright one-colour
            // picture quad is copied as a scaled rectangle instead.
            if (tex && CopyUprightQuad(sdl, tex, quad)) continue;
            int base = static_cast<int>(verts.size());
            for (const auto& q : quad) verts.push_back(q);
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
        if (!ok || verts.empty()) continue;
        SDL_RenderGeometry(sdl, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    SDL_RenderSetClipRect(sdl, nullptr);
}

std::optional<RgbaImage> Renderer::RenderToImage(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Log::Fail("render the screen", "size " + std::to_string(width) + "x" + std::to_string(height) +
                                           " is outside 1.." + std::to_string(kMaxSide));
        return std::nullopt;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Fail("render the screen", SDL_GetError());
        return std::nullopt;
    }
    std::optional<RgbaImage> out;
    {
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        if (!sdl) {
            Log::Fail("render the screen", SDL_GetError());
            SDL_FreeSurface(surface);
            return std::nullopt;
        }
        Target target(sdl);
        int oldW = UIScreen::width(), oldH = UIScreen::height();
        UIScreen::SetSize(width, height);
        AdoptTexts();
        Draw(target, width, height);
        SDL_RenderFlush(sdl);
        UIScreen::SetSize(oldW, oldH);

        RgbaImage image;
        image.width = width;
        image.height = height;
        image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        const auto* src = static_cast<const uint8_t*>(surface->pixels);
        for (int y = 0; y < height; ++y)
            std::memcpy(image.pixels.data() + static_cast<size_t>(y) * width * 4,
                        src + static_cast<size_t>(y) * surface->pitch, static_cast<size_t>(width) * 4);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        out = std::move(image);
    }
    SDL_FreeSurface(surface);
    return out;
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
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    SDL_Renderer* sdl = mWindow ? SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (mWindow && !sdl) sdl = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        Log::Fail("open a window", SDL_GetError());
        CloseWindow();
        return false;
    }
    mWindowTarget = std::make_unique<Target>(sdl);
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
    if (UIScreen::width() != w || UIScreen::height() != h) UIScreen::SetSize(w, h);
    AdoptTexts();
    Draw(*mWindowTarget, w, h);
    SDL_RenderPresent(mWindowTarget->sdl);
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
