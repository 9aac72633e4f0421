/*
 * Turns anchor tags in a raw text into coloured link text and finds which link a tap landed on.
 * Refresh rewrites the raw text and records a vertex range per link; OnPopulateMesh lets the base
 * class lay out the result and then derives hit boxes from those ranges. A tap is converted to
 * local coordinates, tested against the boxes and passed to the click handler as the link's
 * target. Ranges and boxes fit only the mesh built from the same text, so the readers of boxes
 * call vertices() first.
 */
#include "client/ui/effects/HyperLinkText.h"

#include <algorithm>
#include <cctype>

#include "client/core/CustomDebug.h"
#include "client/ui/effects/RichTextRegex.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Application.h"
#include "engine/template/TemplateComponents.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Utf8.h"

namespace poke {

namespace {
const RichTextRegex& HrefRegex() {
    // Group 1 is the target and group 2 the shown text. The target runs up to the closing bracket
    // and holds no white space; quotes around it would become part of it. The lazy group 2 stops
    // at the nearest closing tag, so two links in a row stay separate.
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

// A unit's quad without area: mark-up, or a line cut off by truncation.
bool Flat(const std::vector<engine::UIVertex>& verts, int unit) {
    // Vertices 0 and 2 are taken as opposite corners of the quad, so an equal x or y means no
    // width or no height.
    const auto& a = verts[unit * 4].position;
    const auto& c = verts[unit * 4 + 2].position;
    return a.x == c.x || a.y == c.y;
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
        // Measured after the colour tag was added, since the mesh has a quad for mark-up units
        // too. "Hi <a href=t1>go</a>" gives "Hi <color=blue>" first, so at is 15 and len is 2:
        // startIndex is 60 and endIndex, which is inclusive, is 67.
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
    // Adds what follows the last link, or the whole text when no link was found.
    s_TextBuilder.append(text.substr(std::min(copy, text.size())));
    return s_TextBuilder;
}

void HyperLinkText::CalcBoxes(std::vector<HrefInfo>& infos, const std::vector<engine::UIVertex>& verts,
                              const std::vector<int>& lineOfUnit) {
    ENGINE_SLOT_STATIC(HyperLinkText, CalcBoxes, infos, verts, lineOfUnit);
    const int count = static_cast<int>(verts.size());
    // Line numbers are used only if they cover every quad of the mesh; this keeps lineOfUnit[u] in
    // range below.
    const bool byLine = !lineOfUnit.empty() && static_cast<int>(lineOfUnit.size()) * 4 >= count;
    for (auto& info : infos) {
        info.boxes.clear();
        // Truncation can leave a link wholly beyond the mesh; it keeps an empty box list and
        // cannot be hit.
        if (info.startIndex < 0 || info.startIndex >= count) continue;
        if (byLine) {
            // The layout knows where lines break: a link that wraps back to
            // the left margin still gets a box per line.
            std::optional<engine::Rect> box;
            int line = -1;
            for (int u = info.startIndex / 4; u * 4 <= info.endIndex && u * 4 + 3 < count; ++u) {
                // Skipped before the line test, so that a quad without area neither closes the
                // open box nor stretches it.
                if (Flat(verts, u)) continue;
                if (box && lineOfUnit[u] != line) {
                    info.boxes.push_back(*box);
                    box.reset();
                }
                line = lineOfUnit[u];
                for (int k = 0; k < 4; ++k) {
                    const auto& p = verts[u * 4 + k].position;
                    if (!box)
                        box = BoxAt(p);
                    else
                        Grow(*box, p);
                }
            }
            if (box) info.boxes.push_back(*box);
            continue;
        }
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

// The result points into infos and is lost as soon as the list is rebuilt.
const HrefInfo* HyperLinkText::HitTest(const std::vector<HrefInfo>& infos, glm::vec2 local) {
    ENGINE_SLOT_STATIC(HyperLinkText, HitTest, infos, local);
    for (const auto& info : infos)
        for (const auto& box : info.boxes)
            if (box.Contains(local)) return &info;
    return nullptr;
}

std::optional<glm::vec2> HyperLinkText::LocalPointOf(const engine::Graphic& widget,
                                                     const engine::PointerEventData& data) {
    ENGINE_SLOT_STATIC(HyperLinkText, LocalPointOf, widget, data);
    auto* rt = widget.rectTransform();
    engine::Canvas* canvas = widget.canvas();
    if (!rt || !canvas) return glm::vec2(0.f);
    engine::Canvas* root = canvas->rootCanvas();
    const engine::Camera* camera = nullptr;
    // The root canvas decides the mode, so a nested canvas follows its root. If the event carries
    // no press camera, the root's world camera is used instead.
    if (root && root->EffectiveRenderMode() != engine::RenderMode::ScreenSpaceOverlay) {
        camera = data.pressEventCamera.Get();
        if (!camera) camera = root->worldCamera.Get();
    }
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, data.position, camera);
}

void HyperLinkText::Refresh() const {
    ENGINE_SLOT(HyperLinkText, Refresh);
    // Leaving early for an unchanged text also keeps the boxes of the last mesh build;
    // GetOutputText would clear them along with the links.
    if (mFresh && mOutputFor == text()) return;
    mOutputFor = text();
    m_OutputText = GetOutputText(mOutputFor, m_HrefInfos);
    mFresh = true;
}

const std::string& HyperLinkText::LaidOutText() const {
    ENGINE_SLOT_OVERRIDE(HyperLinkText, engine::Text, LaidOutText);
    Refresh();
    return m_OutputText;
}

const std::string& HyperLinkText::outputText() const {
    ENGINE_SLOT(HyperLinkText, outputText);
    return LaidOutText();
}

const std::vector<HrefInfo>& HyperLinkText::hrefInfos() {
    ENGINE_SLOT(HyperLinkText, hrefInfos);
    // Called for its effect: it brings the mesh up to date, and with it the boxes.
    vertices();
    return m_HrefInfos;
}

void HyperLinkText::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    ENGINE_SLOT_OVERRIDE(HyperLinkText, engine::Text, OnPopulateMesh, out);
    // The link ranges must belong to the text being laid out, and the boxes need the finished
    // vertices, so the three steps keep this order.
    Refresh();
    engine::Text::OnPopulateMesh(out);
    CalcBoxes(m_HrefInfos, out, shownLineOfUnit());
}

void HyperLinkText::OnPointerClick(engine::PointerEventData& data) {
    ENGINE_SLOT(HyperLinkText, OnPointerClick, data);
    if (auto local = LocalPointOf(*this, data)) ClickAt(*local);
}

void HyperLinkText::ClickAt(glm::vec2 local) {
    ENGINE_SLOT(HyperLinkText, ClickAt, local);
    vertices();  // boxes of the text as it stands
    const HrefInfo* hit = HitTest(m_HrefInfos, local);
    if (!hit || !m_OnHrefClick) return;
    std::string target = hit->name;  // the handler may change the text
    // Run from a copy, because the handler may replace itself through SetOnHrefClick while it is
    // still running.
    auto handler = m_OnHrefClick;
    handler(target);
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
    // ClickAt hands targets to its handler unchecked, so the scheme test belongs to the opening
    // itself.
    if (!IsOpenableLink(target)) {
        CustomDebug::LogWarning("failed to open a link: only http and https addresses are opened");
        return false;
    }
    return engine::Application::OpenURL(target);
}

void HyperLinkText::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(HyperLinkText, RegisterTemplateType);
    auto type = engine::TemplateComponentType<HyperLinkText>(kTypeName).Build();
    // The properties are copied at this moment, so "Text" has to be registered earlier for this
    // type to take them.
    if (const auto* text = engine::TemplateComponents::Find("Text"))
        for (const auto& p : text->properties) type.properties.push_back(p);
    engine::TemplateComponents::RegisterType(std::move(type));
}

}  // namespace poke
