#pragma once

#include <glm/vec2.hpp>
#include <memory>

namespace engine {
class GameObject;
class ITexture;
class SpriteAsset;
class Texture;
struct Sprite;
}  // namespace engine

namespace poke {

// Pictures of the asset layer as the UI draws them, and the two ways the
// toolbox puts a picture on a widget.
class ToolboxSprites {
public:
    // The texture's pixels as a UI texture (null for a missing or unloaded texture).
    static std::shared_ptr<engine::ITexture> UiTexture(const std::shared_ptr<engine::Texture>& texture);
    // A sprite over the whole texture with the pivot given as a fraction.
    static std::shared_ptr<engine::Sprite> WholeTexture(const std::shared_ptr<engine::Texture>& texture,
                                                        glm::vec2 pivot);
    // The sprite asset's region of its texture, with its pivot and border.
    static std::shared_ptr<engine::Sprite> FromAsset(const std::shared_ptr<engine::SpriteAsset>& sprite);
    // Shows the texture on the object's image as a centred sprite over the
    // whole texture and sizes the image to the texture. False when the
    // object has no image.
    static bool ShowIcon(engine::GameObject* object, const std::shared_ptr<engine::Texture>& texture);
};

}  // namespace poke
