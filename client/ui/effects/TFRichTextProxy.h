#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITypes.h"

namespace poke {

class TFRText;

// Pictures written into a text as quad tags: where each tag's glyph sits in
// the vertex stream, and how the mesh is changed to make room for it.
class TFRichTextProxy {
public:
    struct Quad {
        std::string name;
        glm::vec2 size{0.f};
        glm::vec2 pivot{0.5f, 0.5f};
        int vertexIndex = 0;  // the tag glyph's fourth vertex
    };

    // Every quad tag of `text`, in order; the index counts four vertices per
    // UTF-16 unit of the raw text, mark-up included.
    static std::vector<Quad> FindQuads(std::string_view text);

    // For each recorded index (with the size of its picture): collapses the
    // placeholder glyph onto its lower-left corner and answers where the
    // picture's pivot goes in the text's local space (that corner plus half
    // the picture), or none when the index is outside the mesh. The engine's
    // quads run lower-left, upper-left, upper-right, lower-right, so the
    // recorded fourth vertex v closes the quad whose corner is v - 3.
    static std::vector<std::optional<glm::vec2>> PlaceImages(const std::vector<int>& indices,
                                                             const std::vector<glm::vec2>& sizes,
                                                             std::vector<engine::UIVertex>& verts);

    using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(const std::string& assetPath)>;
    // The asset layer installs this at start-up; without it pictures stay empty.
    static void SetSpriteLoader(SpriteLoader loader);
    // Whether a tutorial runs; the tutorials install it. While one runs, a
    // text's pictures are highlighted with the rest of the text.
    static void SetTutorialCheck(std::function<bool()> check);
    // The inline picture of that name through the installed loader.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);

    static void HandleProxy(TFRText* txt, const std::string& func);
    static void UpdateQuadImage(TFRText& txt);
    static void PlaceQuadImages(TFRText& txt, std::vector<engine::UIVertex>& toFill);

    static std::string SpritePath(const std::string& name) {
        ENGINE_SLOT_STATIC(TFRichTextProxy, SpritePath, name);
        return "Assets/client_res/ui_atlas/img_textfix/" + name + ".asset";
    }
};

}  // namespace poke
