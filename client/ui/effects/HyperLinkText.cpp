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
    ENGINE_PATCH("HyperLinkText.GetOutputText",
                 ([](std::string_view a0_, std::vector<HrefInfo>& a1_) -> decltype(auto) {
                     return poke::HyperLinkText::GetOutputText(std::move(a0_), a1_);
                 }),
                 text, infos);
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
    ENGINE_PATCH("HyperLinkText.CalcBoxes",
                 ([](std::vector<HrefInfo>& a0_, const std::vector<engine::UIVertex>& a1_) -> decltype(auto) {
                     return poke::HyperLinkText::CalcBoxes(a0_, a1_);
                 }),
                 infos, verts);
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
    ENGINE_PATCH("HyperLinkText.HitTest",
                 ([](const std::vector<HrefInfo>& a0_, glm::vec2 a1_) -> decltype(auto) {
                     return poke::HyperLinkText::HitTest(a0_, std::move(a1_));
                 }),
                 infos, local);
    for (const auto& info : infos)
        for (const auto& box : info.boxes)
            if (box.Contains(local)) return &info;
    return nullptr;
}

void HyperLinkText::SetText(std::string text) {
    ENGINE_PATCH("HyperLinkText.SetText", ([](poke::HyperLinkText& s_, std::string a0_) -> decltype(auto) {
                     return s_.poke::HyperLinkText::SetText(std::move(a0_));
                 }),
                 *this, text);
    mText = std::move(text);
    m_OutputText = GetOutputText(mText, m_HrefInfos);
}

void HyperLinkText::OnPointerClick(glm::vec2 local) {
    ENGINE_PATCH("HyperLinkText.OnPointerClick",
                 ([](poke::HyperLinkText& s_, glm::vec2 a0_) -> decltype(auto) {
                     return s_.poke::HyperLinkText::OnPointerClick(std::move(a0_));
                 }),
                 *this, local);
    const HrefInfo* hit = HitTest(m_HrefInfos, local);
    if (hit && m_OnHrefClick) m_OnHrefClick(hit->name);
}

bool HyperLinkText::IsOpenableLink(std::string_view target) {
    ENGINE_PATCH("HyperLinkText.IsOpenableLink", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::HyperLinkText::IsOpenableLink(std::move(a0_));
                 }),
                 target);
    auto starts = [&](std::string_view scheme) {
        if (target.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(target[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

bool HyperLinkText::OpenLink(const std::string& target) {
    ENGINE_PATCH("HyperLinkText.OpenLink", ([](const std::string& a0_) -> decltype(auto) {
                     return poke::HyperLinkText::OpenLink(a0_);
                 }),
                 target);
    if (!IsOpenableLink(target)) {
        CustomDebug::LogWarning("failed to open a link: only http and https addresses are opened");
        return false;
    }
    return engine::Application::OpenURL(target);
}

}  // namespace poke
