#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
struct PointerEventData;
}

namespace poke {

// One link of a text: the vertex range of its shown text and a box per line.
struct HrefInfo {
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::vector<engine::Rect> boxes;
};

// A text widget whose anchor tags ("<a href=target>shown</a>") are drawn as
// blue link texts; a tap on a link raises `onHrefClick` with its target.
// text() is the raw text; what is laid out and drawn is outputText().
class HyperLinkText : public engine::Text, public engine::IPointerClickHandler {
public:
    using HrefClickEvent = std::function<void(const std::string&)>;
    static constexpr const char* kTypeName = "HyperLinkText";

    // The text shown in place of `text`, with `infos` filled per link.
    static std::string GetOutputText(std::string_view text, std::vector<HrefInfo>& infos);
    // Boxes per line of every link from the laid-out vertex positions. With
    // the line of each unit (four vertices each) a box ends where its line
    // does; without, where a vertex lies left of the open box.
    static void CalcBoxes(std::vector<HrefInfo>& infos, const std::vector<engine::UIVertex>& verts,
                          const std::vector<int>& lineOfUnit = {});
    // The first link with a box holding the local point.
    static const HrefInfo* HitTest(const std::vector<HrefInfo>& infos, glm::vec2 local);
    // A tap's screen position in the widget's rectangle, through the press
    // camera (none for an overlay canvas).
    static std::optional<glm::vec2> LocalPointOf(const engine::Graphic& widget,
                                                 const engine::PointerEventData& data);

    const std::string& outputText() const;
    // The links of the text; their boxes are those of the last mesh build.
    const std::vector<HrefInfo>& hrefInfos();
    HrefClickEvent& onHrefClick() {
        ENGINE_SLOT(HyperLinkText, onHrefClick);
        return m_OnHrefClick;
    }
    void SetOnHrefClick(HrefClickEvent e) {
        ENGINE_SLOT(HyperLinkText, SetOnHrefClick, e);
        m_OnHrefClick = std::move(e);
    }

    void OnPointerClick(engine::PointerEventData& data) override;
    // The link under a local point raises onHrefClick; elsewhere nothing.
    void ClickAt(glm::vec2 local);

    // Whether a tapped target may be opened outside the client: web
    // addresses only, as links can come from other players' texts.
    static bool IsOpenableLink(std::string_view target);
    // Opens a tapped target in the browser; other targets are refused (logged).
    static bool OpenLink(const std::string& target);

    // "HyperLinkText" for templates: everything a text takes.
    static void RegisterTemplateType();

protected:
    const std::string& LaidOutText() const override;
    void OnPopulateMesh(std::vector<engine::UIVertex>& out) override;

private:
    // The output text and links follow the raw text.
    void Refresh() const;

    mutable std::string mOutputFor;
    mutable bool mFresh = false;
    mutable std::string m_OutputText;
    mutable std::vector<HrefInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
};

}  // namespace poke
