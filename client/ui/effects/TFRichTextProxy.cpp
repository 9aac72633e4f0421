/*
 * Finds picture tags in a text, fits a pool of child images to them and moves the images over the
 * glyphs reserved for them. For TFRText this runs in two steps chosen by HandleProxy:
 * UpdateQuadImage records vertex indices and sizes the images, then PlaceQuadImages uses up those
 * indices during the mesh build. PlaceImages and LoadSprite hold no widget state, and
 * LinkImageText uses them too. The sprite loader and the tutorial check are shared by all texts.
 */
#include "client/ui/effects/TFRichTextProxy.h"

#include <charconv>

#include "client/core/CustomDebug.h"
#include "client/ui/effects/RichTextRegex.h"
#include "client/ui/effects/TFRText.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {
const RichTextRegex& ImageRegex() {
    // The attributes must appear in exactly this order and spacing, or the tag is not found at
    // all. The pivot takes a single decimal from 0.0 to 0.9, so a tag with x=1.0 does not match.
    // The last two numbers are required but not read.
    static const RichTextRegex s_ImageRegex(
        R"(<quad name=(\w+) size_x=([0-9]+) size_y=([0-9]+) x=(0.[0-9]) y=(0.[0-9]) size=([0-9]+) width=([0-9]+) />)",
        true);
    return s_ImageRegex;
}

std::optional<float> Number(std::string_view text, const RichTextRegex::Group& g, bool pivot = false) {
    std::string s(text.substr(g.begin, g.end - g.begin));
    // The pivot pattern lets any character stand for the point ("0,5").
    if (pivot && s.size() == 3) s[1] = '.';
    try {
        size_t used = 0;
        float v = std::stof(s, &used);
        // The whole string must be consumed. A multi-byte character as the point, as in "0·5",
        // makes the string four bytes long and is not replaced; std::stof then stops after the 0
        // and the tag counts as malformed.
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (...) {
        // The pattern allows any number of digits, so a value too large for a float ends up here.
        return std::nullopt;
    }
}
}  // namespace

static TFRichTextProxy::SpriteLoader& Loader() {
    // A function-local static is created on first use, so a loader can be set at any time, even
    // during static initialization.
    static TFRichTextProxy::SpriteLoader loader;
    return loader;
}

static std::function<bool()>& TutorialCheck() {
    static std::function<bool()> check;
    return check;
}

void TFRichTextProxy::SetTutorialCheck(std::function<bool()> check) {
    ENGINE_SLOT_STATIC(TFRichTextProxy, SetTutorialCheck, check);
    TutorialCheck() = std::move(check);
}

void TFRichTextProxy::SetSpriteLoader(SpriteLoader loader) {
    ENGINE_SLOT_STATIC(TFRichTextProxy, SetSpriteLoader, loader);
    Loader() = std::move(loader);
}

std::shared_ptr<engine::Sprite> TFRichTextProxy::LoadSprite(const std::string& name) {
    ENGINE_SLOT_STATIC(TFRichTextProxy, LoadSprite, name);
    // Without a loader the result is null, and the caller's image is left with no sprite.
    return Loader() ? Loader()(SpritePath(name)) : nullptr;
}

void TFRichTextProxy::HandleProxy(TFRText* txt, const std::string& func) {
    ENGINE_SLOT_STATIC(TFRichTextProxy, HandleProxy, txt, func);
    if (!txt) return;
    if (func == "UpdateQuadImage")
        UpdateQuadImage(*txt);
    else if (func == TFRText::kPopulate && txt->mToFill)
        PlaceQuadImages(*txt, *txt->mToFill);
}

void TFRichTextProxy::UpdateQuadImage(TFRText& txt) {
    ENGINE_SLOT_STATIC(TFRichTextProxy, UpdateQuadImage, txt);
    // Rebuilt from scratch, so that entry i of this list, quad i and pool image i always describe
    // the same picture.
    txt.m_ImagesVertexIndex.clear();
    auto quads = FindQuads(txt.text());
    auto& pool = txt.m_ImagesPool;
    for (size_t i = 0; i < quads.size(); ++i) {
        const Quad& q = quads[i];
        // Recorded before the image is looked up, so a missing image cannot shift the indices of
        // the pictures after it.
        txt.m_ImagesVertexIndex.push_back(q.vertexIndex);
        // Images destroyed from outside are dropped before the pool is indexed. If none is left,
        // existing child images are adopted first, and new ones are created only for what is still
        // lacking.
        std::erase_if(pool, [](const engine::Handle<engine::Image>& h) { return !h.IsAlive(); });
        if (pool.empty()) {
            for (auto* img : txt.gameObject()->GetComponentsInChildren<engine::Image>(false))
                if (img->gameObject() != txt.gameObject()) pool.emplace_back(img);
        }
        if (pool.size() <= i) {
            auto* go = engine::World::Instance().CreateObject("quad_image", txt.gameObject());
            auto* rt = go->AddComponent<engine::RectTransform>();
            rt->SetLocalPosition({0.f, 0.f, 0.f});
            rt->localRotation = {1.f, 0.f, 0.f, 0.f};
            rt->localScale = {1.f, 1.f, 1.f};
            pool.emplace_back(go->AddComponent<engine::Image>());
        }
        engine::Image* img = pool[i].Get();
        if (!img) continue;
        // Loads only when the name changed. This matters because TFRText calls this on every mesh
        // build.
        if (!img->sprite() || img->sprite()->name != q.name) {
            std::shared_ptr<engine::Sprite> sprite = Loader() ? Loader()(SpritePath(q.name)) : nullptr;
            img->SetSprite(std::move(sprite));
        }
        if (auto* rt = engine::RectTransform::Of(img->gameObject())) {
            rt->pivot = q.pivot;
            // The size is also read back from here by PlaceQuadImages, which does not parse the
            // tags again.
            rt->sizeDelta = q.size;
        }
        img->SetEnabled(true);
    }
    for (size_t i = quads.size(); i < pool.size(); ++i)
        if (auto* img = pool[i].Get()) img->SetEnabled(false);
    // New pictures show like the rest of a highlighted screen.
    if (TutorialCheck() && TutorialCheck()()) UIRenderUtil::Instance().HighLightAll(txt.gameObject(), true);
}

void TFRichTextProxy::PlaceQuadImages(TFRText& txt, std::vector<engine::UIVertex>& toFill) {
    ENGINE_SLOT_STATIC(TFRichTextProxy, PlaceQuadImages, txt, toFill);
    // One size per recorded index, with zero for a picture that has no live image, so both lists
    // stay in step.
    std::vector<glm::vec2> sizes;
    for (size_t i = 0; i < txt.m_ImagesVertexIndex.size(); ++i) {
        engine::Image* img = i < txt.m_ImagesPool.size() ? txt.m_ImagesPool[i].Get() : nullptr;
        auto* rt = img ? engine::RectTransform::Of(img->gameObject()) : nullptr;
        sizes.push_back(rt ? rt->sizeDelta : glm::vec2(0.f));
    }
    auto placed = PlaceImages(txt.m_ImagesVertexIndex, sizes, toFill);
    for (size_t i = 0; i < placed.size(); ++i) {
        engine::Image* img = i < txt.m_ImagesPool.size() ? txt.m_ImagesPool[i].Get() : nullptr;
        auto* rt = img ? engine::RectTransform::Of(img->gameObject()) : nullptr;
        if (rt && placed[i]) rt->SetLocalPosition({placed[i]->x, placed[i]->y, 0.f});
    }
    // The indices are valid for one mesh only; another placement without a new UpdateQuadImage
    // does nothing.
    txt.m_ImagesVertexIndex.clear();
}

std::vector<TFRichTextProxy::Quad> TFRichTextProxy::FindQuads(std::string_view text) {
    ENGINE_SLOT_STATIC(TFRichTextProxy, FindQuads, text);
    std::vector<Quad> out;
    for (const auto& m : ImageRegex().FindAll(text)) {
        auto sx = Number(text, m[2]), sy = Number(text, m[3]), px = Number(text, m[4], true),
             py = Number(text, m[5], true);
        if (!sx || !sy || !px || !py) {
            // Pictures after a malformed one are left as they were.
            CustomDebug::LogWarning("failed to read a picture tag: a number is malformed");
            // The quads before the malformed tag are still returned.
            break;
        }
        Quad q;
        q.name = std::string(text.substr(m[1].begin, m[1].end - m[1].begin));
        q.size = {*sx, *sy};
        q.pivot = {*px, *py};
        // Points at the last vertex of the tag's first UTF-16 unit: a tag at unit 2 gives 2 * 4 +
        // 3 = 11 and covers vertices 8 to 11. The byte offset must be converted first, or any
        // non-ASCII character before the tag would shift the picture.
        q.vertexIndex = static_cast<int>(Utf16Index(text, m[0].begin)) * 4 + 3;
        out.push_back(std::move(q));
    }
    return out;
}

std::vector<std::optional<glm::vec2>> TFRichTextProxy::PlaceImages(const std::vector<int>& indices,
                                                                   const std::vector<glm::vec2>& sizes,
                                                                   std::vector<engine::UIVertex>& verts) {
    ENGINE_SLOT_STATIC(TFRichTextProxy, PlaceImages, indices, sizes, verts);
    // Entries start out empty and stay so for tags without a glyph in the mesh, so callers can
    // match results to pictures by index.
    std::vector<std::optional<glm::vec2>> out(indices.size());
    const int count = static_cast<int>(verts.size());
    for (size_t i = 0; i < indices.size(); ++i) {
        int v = indices[i];
        // Only a glyph that was laid out can be replaced; a text cut short by
        // its rectangle has fewer vertices than tags.
        if (v < 3 || v >= count) continue;
        glm::vec2 size = i < sizes.size() ? sizes[i] : glm::vec2(0.f);
        const auto first = verts[v - 3].position;
        // The first vertex is taken as the corner with the smallest x and y, and the result is the
        // picture's centre: a corner at (10, 20) with size (30, 40) gives (25, 40).
        out[i] = glm::vec2(first.x + size.x * 0.5f, first.y + size.y * 0.5f);
        // Moving the other three corners onto the first leaves a quad without area, so the tag's
        // glyph is not drawn while the vertex count, and with it every later index, stays the
        // same.
        verts[v].position = first;
        verts[v - 1].position = first;
        verts[v - 2].position = first;
    }
    return out;
}

}  // namespace poke
