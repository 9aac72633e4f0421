/*
 * Turns one string with link and picture tags into the text to lay out, child images and clickable
 * link boxes. Refresh caches the output text, links and quads for the current source text, and
 * LaidOutText hands that output to the text layout. A mesh build then fits the image pool, moves
 * the images onto their tags and computes the link boxes from the same vertices. Code that needs
 * boxes therefore calls vertices() first, and LateUpdate does the same so that images are placed
 * even when nobody asks.
 */
#include "client/ui/effects/LinkImageText.h"

#include "client/core/CustomDebug.h"
#include "client/ui/effects/RichTextRegex.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/TemplateComponents.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {
const RichTextRegex& ImageRegex() {
    // The name is matched lazily and may contain spaces: it runs up to the first " size=" that
    // lets the rest of the tag match. The width is required but not read, since the size alone
    // gives both sides.
    static const RichTextRegex s_ImageRegex(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)",
                                            true);
    return s_ImageRegex;
}
}  // namespace

std::vector<TFRichTextProxy::Quad> LinkImageText::FindQuads(std::string_view outputText) {
    ENGINE_SLOT_STATIC(LinkImageText, FindQuads, outputText);
    std::vector<TFRichTextProxy::Quad> out;
    for (const auto& m : ImageRegex().FindAll(outputText)) {
        std::string size(outputText.substr(m[2].begin, m[2].end - m[2].begin));
        // A percent sign is dropped and the number used as it stands, so "40%" gives a side of 40.
        if (!size.empty() && size.back() == '%') size.pop_back();
        float side = 0.f;
        try {
            // The pattern does not guarantee a readable number: \d also matches non-ASCII digits
            // here, and a very long number overflows a float. std::stof throws in both cases; the
            // quads found so far are kept and the scan ends.
            side = std::stof(size);
        } catch (...) {
            CustomDebug::LogWarning("failed to read a picture tag: the size is malformed");
            break;
        }
        TFRichTextProxy::Quad q;
        q.name = std::string(outputText.substr(m[1].begin, m[1].end - m[1].begin));
        q.size = {side, side};
        // The layout has four vertices per UTF-16 unit, and this is the last of the tag's first
        // unit: a tag at unit 5 owns vertices 20 to 23, so the index is 23.
        q.vertexIndex = static_cast<int>(Utf16Index(outputText, m[0].begin)) * 4 + 3;
        out.push_back(std::move(q));
    }
    return out;
}

void LinkImageText::Refresh() const {
    ENGINE_SLOT(LinkImageText, Refresh);
    // The flag makes the first call do the work even for an empty text, which would otherwise
    // equal the empty cache key.
    if (mFresh && mOutputFor == text()) return;
    mOutputFor = text();
    m_OutputText = HyperLinkText::GetOutputText(mOutputFor, m_HrefInfos);
    mQuads = FindQuads(m_OutputText);
    // The const getters can reach this point, so the images are not touched here; the next mesh
    // build sees the flag and updates them.
    mPoolStale = true;
    mFresh = true;
}

const std::string& LinkImageText::LaidOutText() const {
    ENGINE_SLOT_OVERRIDE(LinkImageText, engine::Text, LaidOutText);
    Refresh();
    return m_OutputText;
}

const std::string& LinkImageText::outputText() const {
    ENGINE_SLOT(LinkImageText, outputText);
    return LaidOutText();
}

const std::vector<TFRichTextProxy::Quad>& LinkImageText::quads() const {
    ENGINE_SLOT(LinkImageText, quads);
    Refresh();
    return mQuads;
}

const std::vector<HrefInfo>& LinkImageText::hrefInfos() {
    ENGINE_SLOT(LinkImageText, hrefInfos);
    // Runs a pending mesh build first, because the boxes are filled in there.
    vertices();
    return m_HrefInfos;
}

void LinkImageText::UpdateQuadImage() {
    ENGINE_SLOT(LinkImageText, UpdateQuadImage);
    Refresh();
    // Cleared after Refresh, which may have just set it; the other order would leave the pool
    // marked stale after it was fitted.
    mPoolStale = false;
    auto& pool = m_ImagesPool;
    for (size_t i = 0; i < mQuads.size(); ++i) {
        const auto& q = mQuads[i];
        std::erase_if(pool, [](const engine::Handle<engine::Image>& h) { return !h.IsAlive(); });
        // An empty pool first adopts images already among the children, so that they are reused
        // before new ones are created. The widget's own object is left out, as its image is not a
        // picture of the text.
        if (pool.empty()) {
            for (auto* img : gameObject()->GetComponentsInChildren<engine::Image>(false))
                if (img->gameObject() != gameObject()) pool.emplace_back(img);
        }
        if (pool.size() <= i) {
            auto* go = engine::World::Instance().CreateObject("quad_image", gameObject());
            auto* rt = go->AddComponent<engine::RectTransform>();
            rt->SetLocalPosition({0.f, 0.f, 0.f});
            rt->localRotation = {1.f, 0.f, 0.f, 0.f};
            rt->localScale = {1.f, 1.f, 1.f};
            auto* img = go->AddComponent<engine::Image>();
            img->raycastTarget = false;  // taps reach the text under it
            pool.emplace_back(img);
        }
        engine::Image* img = pool[i].Get();
        if (!img) continue;
        // The sprite is loaded again only when the tag's name differs from the one shown, so a
        // text change that keeps a picture costs no load.
        if (!img->sprite() || img->sprite()->name != q.name) {
            std::shared_ptr<engine::Sprite> sprite =
                funLoadSprite ? funLoadSprite(q.name) : TFRichTextProxy::LoadSprite(q.name);
            img->SetSprite(std::move(sprite));
        }
        if (auto* rt = engine::RectTransform::Of(img->gameObject())) rt->sizeDelta = q.size;
        img->SetEnabled(true);
    }
    // Surplus images are switched off but stay in the pool for a later text with more pictures.
    for (size_t i = mQuads.size(); i < pool.size(); ++i)
        if (auto* img = pool[i].Get()) img->SetEnabled(false);
}

void LinkImageText::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    ENGINE_SLOT_OVERRIDE(LinkImageText, engine::Text, OnPopulateMesh, out);
    Refresh();
    if (mPoolStale) UpdateQuadImage();
    engine::Text::OnPopulateMesh(out);
    std::vector<int> indices;
    std::vector<glm::vec2> sizes;
    for (const auto& q : mQuads) {
        indices.push_back(q.vertexIndex);
        sizes.push_back(q.size);
    }
    // Pool entry i belongs to quad i, so the three lists must keep the same order. The call also
    // collapses the tag glyphs in the mesh.
    auto placed = TFRichTextProxy::PlaceImages(indices, sizes, out);
    for (size_t i = 0; i < placed.size() && i < m_ImagesPool.size(); ++i) {
        engine::Image* img = m_ImagesPool[i].Get();
        auto* rt = img ? engine::RectTransform::Of(img->gameObject()) : nullptr;
        if (!rt) continue;
        // A picture whose place was cut off by the rectangle is not shown.
        img->SetEnabled(placed[i].has_value());
        if (placed[i]) rt->SetLocalPosition({placed[i]->x, placed[i]->y, 0.f});
    }
    HyperLinkText::CalcBoxes(m_HrefInfos, out, shownLineOfUnit());
}

void LinkImageText::LateUpdate() {
    ENGINE_SLOT_OVERRIDE(LinkImageText, engine::Component, LateUpdate);
    vertices();
}

void LinkImageText::OnPointerClick(engine::PointerEventData& data) {
    ENGINE_SLOT(LinkImageText, OnPointerClick, data);
    if (auto local = HyperLinkText::LocalPointOf(*this, data)) ClickAt(*local);
}

void LinkImageText::ClickAt(glm::vec2 local) {
    ENGINE_SLOT(LinkImageText, ClickAt, local);
    vertices();
    const HrefInfo* hit = HyperLinkText::HitTest(m_HrefInfos, local);
    if (!hit || !m_OnHrefClick) return;
    // The name and the handler are copied because the handler may set a new text or replace
    // itself, which would invalidate the hit link or the function being run.
    std::string target = hit->name;
    auto handler = m_OnHrefClick;
    handler(target);
}

void LinkImageText::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(LinkImageText, RegisterTemplateType);
    auto type = engine::TemplateComponentType<LinkImageText>(kTypeName).Build();
    // The "Text" type must already be registered; otherwise this type is registered without the
    // text properties.
    if (const auto* text = engine::TemplateComponents::Find("Text"))
        for (const auto& p : text->properties) type.properties.push_back(p);
    engine::TemplateComponents::RegisterType(std::move(type));
}

}  // namespace poke
