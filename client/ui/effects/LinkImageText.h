#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// A text widget with pictures and links in one text, for the Lua-written
// views: links are replaced first (as HyperLinkText does), then each square
// picture tag "<quad name=... size=... width=... />" of the output text gets
// a pooled child image over the place the layout reserved for it. Picture
// and link indices count characters of the output text.
class LinkImageText : public engine::Text, public engine::IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "LinkImageText";

    // Scripts may set this; it is asked for a sprite by name. Without it a
    // picture comes from the inline-picture folder through TFRichTextProxy's loader.
    static inline std::function<std::shared_ptr<engine::Sprite>(const std::string&)> funLoadSprite;

    // Square pictures of an output text.
    static std::vector<TFRichTextProxy::Quad> FindQuads(std::string_view outputText);

    const std::string& outputText() const;
    const std::vector<TFRichTextProxy::Quad>& quads() const;
    // The links; their boxes are those of the last mesh build.
    const std::vector<HrefInfo>& hrefInfos();
    void SetOnHrefClick(HyperLinkText::HrefClickEvent e) {
        ENGINE_SLOT(LinkImageText, SetOnHrefClick, e);
        m_OnHrefClick = std::move(e);
    }

    // Fits the picture pool to the pictures of the output text: one enabled
    // image per picture (sized, with its sprite), the rest disabled.
    void UpdateQuadImage();
    std::vector<engine::Handle<engine::Image>> m_ImagesPool;

    void OnPointerClick(engine::PointerEventData& data) override;
    void ClickAt(glm::vec2 local);
    // The mesh (and with it the pictures) is ready before the frame draws.
    void LateUpdate() override;

    static void RegisterTemplateType();

protected:
    const std::string& LaidOutText() const override;
    void OnPopulateMesh(std::vector<engine::UIVertex>& out) override;

private:
    void Refresh() const;

    mutable std::string mOutputFor;
    mutable bool mFresh = false;
    mutable std::string m_OutputText;
    mutable std::vector<TFRichTextProxy::Quad> mQuads;
    mutable std::vector<HrefInfo> m_HrefInfos;
    mutable bool mPoolStale = true;
    HyperLinkText::HrefClickEvent m_OnHrefClick;
};

}  // namespace poke
