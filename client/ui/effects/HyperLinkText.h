#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/ui/UITypes.h"

namespace poke {

// One link of a text: the vertex range of its shown text and a box per line.
struct HrefInfo {
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::vector<engine::Rect> boxes;
};

// Anchor tags turned into blue link texts with per-line hit boxes; a tap on
// a box raises `onHrefClick` with the link's target.
class HyperLinkText {
public:
    using HrefClickEvent = std::function<void(const std::string&)>;

    // The text shown in place of `text`, with `infos` filled per link.
    static std::string GetOutputText(std::string_view text, std::vector<HrefInfo>& infos);
    // Boxes per line of every link from the laid-out vertex positions.
    static void CalcBoxes(std::vector<HrefInfo>& infos, const std::vector<engine::UIVertex>& verts);
    // The first link with a box holding the local point.
    static const HrefInfo* HitTest(const std::vector<HrefInfo>& infos, glm::vec2 local);

    // Widget state: a text, its links, and the click entry in local space.
    void SetText(std::string text);
    const std::string& text() const {
        ENGINE_SLOT(HyperLinkText, text);
        return mText;
    }
    const std::string& outputText() const {
        ENGINE_SLOT(HyperLinkText, outputText);
        return m_OutputText;
    }
    void OnMeshBuilt(const std::vector<engine::UIVertex>& verts) {
        ENGINE_SLOT(HyperLinkText, OnMeshBuilt, verts);
        CalcBoxes(m_HrefInfos, verts);
    }
    void OnPointerClick(glm::vec2 local);
    const std::vector<HrefInfo>& hrefInfos() const {
        ENGINE_SLOT(HyperLinkText, hrefInfos);
        return m_HrefInfos;
    }
    HrefClickEvent& onHrefClick() {
        ENGINE_SLOT(HyperLinkText, onHrefClick);
        return m_OnHrefClick;
    }
    void SetOnHrefClick(HrefClickEvent e) {
        ENGINE_SLOT(HyperLinkText, SetOnHrefClick, e);
        m_OnHrefClick = std::move(e);
    }

    // Whether a tapped target may be opened outside the client: web
    // addresses only, as links can come from other players' texts.
    static bool IsOpenableLink(std::string_view target);
    // Opens a tapped target in the browser; other targets are refused (logged).
    static bool OpenLink(const std::string& target);

private:
    std::string mText;
    std::string m_OutputText;
    std::vector<HrefInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
};

}  // namespace poke
