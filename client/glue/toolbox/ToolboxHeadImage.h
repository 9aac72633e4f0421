#pragma once

#include <memory>

#include "client/content/assets/IHeadImage.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Lets the head-image service show a head on a plain image widget: added
// to an object that has an image but no head-image component of its own.
class ToolboxHeadImage : public IHeadImage {
public:
    // The object's head-image component, this one added when it has only an
    // image; null when it has neither.
    static IHeadImage* For(engine::GameObject* object);

    void SetHeadSprite(std::shared_ptr<engine::SpriteAsset> sprite) override;
    std::shared_ptr<engine::SpriteAsset> HeadSprite() const override {
        ENGINE_SLOT(ToolboxHeadImage, HeadSprite);
        return mSprite;
    }

private:
    std::shared_ptr<engine::SpriteAsset> mSprite;
};

}  // namespace poke
