#include "client/ui/effects/HyperLinkText.h"

#include <algorithm>
#include <cctype>

#include "client/core/CustomDebug.h"
#include "client/ui/effects/RichTextRegex.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Application.h"
#include "engine/ui/Utf8.h"

namespace poke {

namespace {
const RichTextRegex& HrefRegex() {
    static const RichTextRegex s_HrefRegex(R"(<a href=([^>\n\s]+)>(.*?)(</a>))");
    return s_HrefRegex;
}

engine::Rect BoxAt(const glm::vec3& p) {
    return {p.x, p.y, 0.f, 0.f};
}

void Grow(engine::Rect& r, const glm::vec3& p) {
    float x0 = std::min(r.xMin(), p.x), y0 = std::min(r.yMin(), p.y);
    float x1 = std::max(r.xMax(), p.x), y1 = std::max(r.yMax(), p.y);
    r = {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

std::string HyperLinkText::GetOutputText(std::string_view text, std::vector<HrefInfo>& infos) {
    ENGINE_SLOT_STATIC(HyperLinkText, GetOutputText, text, infos);
    std::string s_TextBuilder;
    infos.clear();
    size_t copy = 0;
    for (const auto& m : HrefRegex().FindAll(text)) {
        s_TextBuilder.append(text.substr(copy, m[0].begin - copy));
        s_TextBuilder += "<color=blue>";
        std::string_view shown = text.substr(m[2].begin, m[2].end - m[2].begin);
        int at = static_cast<int>(engine::Utf8::Utf16Length(s_TextBuilder));
        int len = static_cast<int>(engine::Utf8::Utf16Length(shown));
        HrefInfo info;
        info.startIndex = at * 4;
        info.endIndex = (at + len) * 4 - 1;
        info.name = std::string(text.substr(m[1].begin, m[1].end - m[1].begin));
        infos.push_back(std::move(info));
        s_TextBuilder.append(shown);
        s_TextBuilder += "</color>";
        copy = m[0].end;
    }
    s_TextBuilder.append(text.substr(std::min(copy, text.size())));
    return s_TextBuilder;
}

void HyperLinkText::CalcBoxes(std::vector<HrefInfo>& infos, const std::vector<engine::UIVertex>& verts) {
    ENGINE_SLOT_STATIC(HyperLinkText, CalcBoxes, infos, verts);
    const int count = static_cast<int>(verts.size());
    for (auto& info : infos) {
        info.boxes.clear();
        if (info.startIndex < 0 || info.startIndex >= count) continue;
        engine::Rect box = BoxAt(verts[info.startIndex].position);
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            const auto& p = verts[i].position;
            if (p.x < box.xMin()) {
                // Left of the open box: the link went on to the next line.
                info.boxes.push_back(box);
                box = BoxAt(p);
            } else {
                Grow(box, p);
            }
        }
        info.boxes.push_back(box);
    }
}

const HrefInfo* HyperLinkText::HitTest(const std::vector<HrefInfo>& infos, glm::vec2 local) {
    ENGINE_SLOT_STATIC(HyperLinkText, HitTest, infos, local);
    for (const auto& info : infos)
        for (const auto& box : info.boxes)
            if (box.Contains(local)) return &info;
    return nullptr;
}

void HyperLinkText::SetText(std::string text) {
    ENGINE_SLOT(HyperLinkText, SetText, text);
    mText = std::move(text);
    m_OutputText = GetOutputText(mText, m_HrefInfos);
}

void HyperLinkText::OnPointerClick(glm::vec2 local) {
    ENGINE_SLOT(HyperLinkText, OnPointerClick, local);
    const HrefInfo* hit = HitTest(m_HrefInfos, local);
    if (hit && m_OnHrefClick) m_OnHrefClick(hit->name);
}

bool HyperLinkText::IsOpenableLink(std::string_view target) {
    ENGINE_NO_SLOT("the scheme allow-list of opened links");
    auto starts = [&](std::string_view scheme) {
        if (target.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(target[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

bool HyperLinkText::OpenLink(const std::string& target) {
    ENGINE_SLOT_STATIC(HyperLinkText, OpenLink, target);
    if (!IsOpenableLink(target)) {
        CustomDebug::LogWarning("failed to open a link: only http and https addresses are opened");
        return false;
    }
    return engine::Application::OpenURL(target);
}

}  // namespace poke
