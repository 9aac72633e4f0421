#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// A text with small pictures in it: each quad tag gets a pooled child image
// over the spot the layout reserved, and the tag's glyph is collapsed. Every
// mesh build finds the tags again and re-places the pictures, so a new text,
// a new width or a new font moves them with the glyphs.
class TFRText : public engine::Text {
public:
    static constexpr const char* kTypeName = "TFRText";
    static constexpr const char* kPopulate = "OnPopulateMesh";

    // Sets the text and asks for the pictures to be updated.
    void SetRichText(std::string text);
    void UpdateQuadImage();
    // The mesh (and with it the pictures) is ready before the frame draws.
    void LateUpdate() override;

    // "TFRText" for templates: everything a text takes.
    static void RegisterTemplateType();

    std::vector<engine::Handle<engine::Image>> m_ImagesPool;
    std::vector<int> m_ImagesVertexIndex;
    std::vector<engine::UIVertex>* mToFill = nullptr;  // only during a mesh build

protected:
    void OnPopulateMesh(std::vector<engine::UIVertex>& out) override;
};

}  // namespace poke
