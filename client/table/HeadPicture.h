#pragma once

#include <memory>

#include "client/content/assets/IHeadImage.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteAsset;
}  // namespace engine

namespace poke {

// The picture of a table head as the head-image service sees it: shows what
// it is given on the image of its object. Main thread.
class HeadPicture : public IHeadImage {
public:
    // The object's head-image part, this one added when it has only an image;
    // none without an image.
    static IHeadImage* For(engine::GameObject* object);
    // A picture that is unloaded, or whose texture is, keeps the one shown.
    void SetHeadSprite(std::shared_ptr<engine::SpriteAsset> sprite) override;
    std::shared_ptr<engine::SpriteAsset> HeadSprite() const override;

private:
    std::shared_ptr<engine::SpriteAsset> mSprite;
    // The image's copy of mSprite, while the image shows it.
    std::weak_ptr<engine::Sprite> mShown;
};

}  // namespace poke
