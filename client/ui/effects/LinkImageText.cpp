#include "client/ui/effects/LinkImageText.h"

#include "client/core/CustomDebug.h"
#include "client/ui/effects/RichTextRegex.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
const RichTextRegex& ImageRegex() {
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
        if (!size.empty() && size.back() == '%') size.pop_back();
        float side = 0.f;
        try {
            side = std::stof(size);
        } catch (...) {
            CustomDebug::LogWarning("failed to read a picture tag: the size is malformed");
            break;
        }
        TFRichTextProxy::Quad q;
        q.name = std::string(outputText.substr(m[1].begin, m[1].end - m[1].begin));
        q.size = {side, side};
        q.vertexIndex = static_cast<int>(Utf16Index(outputText, m[0].begin)) * 4 + 3;
        out.push_back(std::move(q));
    }
    return out;
}

void LinkImageText::SetText(std::string text) {
    ENGINE_SLOT(LinkImageText, SetText, text);
    mText = std::move(text);
    m_OutputText = HyperLinkText::GetOutputText(mText, m_HrefInfos);
    mQuads = FindQuads(m_OutputText);
}

std::vector<std::optional<glm::vec2>> LinkImageText::OnMeshBuilt(std::vector<engine::UIVertex>& verts) {
    ENGINE_SLOT(LinkImageText, OnMeshBuilt, verts);
    std::vector<int> indices;
    std::vector<glm::vec2> sizes;
    for (const auto& q : mQuads) {
        indices.push_back(q.vertexIndex);
        sizes.push_back(q.size);
    }
    auto placed = TFRichTextProxy::PlaceImages(indices, sizes, verts);
    HyperLinkText::CalcBoxes(m_HrefInfos, verts);
    return placed;
}

void LinkImageText::OnPointerClick(glm::vec2 local) {
    ENGINE_SLOT(LinkImageText, OnPointerClick, local);
    const HrefInfo* hit = HyperLinkText::HitTest(m_HrefInfos, local);
    if (hit && m_OnHrefClick) m_OnHrefClick(hit->name);
}

}  // namespace poke
