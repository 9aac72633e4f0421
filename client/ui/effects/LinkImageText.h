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
        ENGINE_PATCH("LinkImageText.outputText", ([](const poke::LinkImageText& s_) -> decltype(auto) {
                         return s_.poke::LinkImageText::outputText();
                     }),
                     *this);
        return m_OutputText;
    }
    const std::vector<TFRichTextProxy::Quad>& quads() const {
        ENGINE_PATCH("LinkImageText.quads", ([](const poke::LinkImageText& s_) -> decltype(auto) {
                         return s_.poke::LinkImageText::quads();
                     }),
                     *this);
        return mQuads;
    }
    const std::vector<HrefInfo>& hrefInfos() const {
        ENGINE_PATCH("LinkImageText.hrefInfos", ([](const poke::LinkImageText& s_) -> decltype(auto) {
                         return s_.poke::LinkImageText::hrefInfos();
                     }),
                     *this);
        return m_HrefInfos;
    }

    // After the layout of the output text: collapses the pictures' glyphs,
    // answers their positions, then computes the link boxes.
    std::vector<std::optional<glm::vec2>> OnMeshBuilt(std::vector<engine::UIVertex>& verts);
    void OnPointerClick(glm::vec2 local);
    void SetOnHrefClick(HyperLinkText::HrefClickEvent e) {
        ENGINE_PATCH("LinkImageText.SetOnHrefClick",
                     ([](poke::LinkImageText& s_, HyperLinkText::HrefClickEvent a0_) -> decltype(auto) {
                         return s_.poke::LinkImageText::SetOnHrefClick(std::move(a0_));
                     }),
                     *this, e);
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
