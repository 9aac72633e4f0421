#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Sprite.h"

namespace poke {

// Pictures and links in one text, for the Lua-written views: links are
// replaced first, and picture indices count characters of the output text.
class LinkImageText {
public:
    // Scripts may set this; it is asked for a sprite by name.
    static inline std::function<std::shared_ptr<engine::Sprite>(const std::string&)> funLoadSprite;

    // Square pictures: "<quad name=... size=... width=... />".
    static std::vector<TFRichTextProxy::Quad> FindQuads(std::string_view outputText);

    void SetText(std::string text);
    const std::string& outputText() const {
        ENGINE_SLOT(LinkImageText, outputText);
        return m_OutputText;
    }
    const std::vector<TFRichTextProxy::Quad>& quads() const {
        ENGINE_SLOT(LinkImageText, quads);
        return mQuads;
    }
    const std::vector<HrefInfo>& hrefInfos() const {
        ENGINE_SLOT(LinkImageText, hrefInfos);
        return m_HrefInfos;
    }

    // After the layout of the output text: collapses the pictures' glyphs,
    // answers their positions, then computes the link boxes.
    std::vector<std::optional<glm::vec2>> OnMeshBuilt(std::vector<engine::UIVertex>& verts);
    void OnPointerClick(glm::vec2 local);
    void SetOnHrefClick(HyperLinkText::HrefClickEvent e) {
        ENGINE_SLOT(LinkImageText, SetOnHrefClick, e);
        m_OnHrefClick = std::move(e);
    }

private:
    std::string mText;
    std::string m_OutputText;
    std::vector<TFRichTextProxy::Quad> mQuads;
    std::vector<HrefInfo> m_HrefInfos;
    HyperLinkText::HrefClickEvent m_OnHrefClick;
};

}  // namespace poke
