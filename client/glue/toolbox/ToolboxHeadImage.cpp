/*
 * Gives objects that carry only a plain image a head-image component, and draws the head by
 * turning its sprite asset into a UI sprite for that image.
 */
#include "client/glue/toolbox/ToolboxHeadImage.h"

#include "client/glue/toolbox/ToolboxSprites.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

IHeadImage* ToolboxHeadImage::For(engine::GameObject* object) {
    ENGINE_SLOT_STATIC(ToolboxHeadImage, For, object);
    if (!object) return nullptr;
    // Looked up first because the component added below is itself an IHeadImage: a second call
    // finds it here instead of adding another.
    if (auto* own = object->GetComponent<IHeadImage>()) return own;
    if (!object->GetComponent<engine::Image>()) return nullptr;
    return object->AddComponent<ToolboxHeadImage>();
}

void ToolboxHeadImage::SetHeadSprite(std::shared_ptr<engine::SpriteAsset> sprite) {
    ENGINE_SLOT(ToolboxHeadImage, SetHeadSprite, sprite);
    // Stored before any early return, so HeadSprite() reports it even when there is no image to
    // draw on.
    mSprite = std::move(sprite);
    if (!gameObject()) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        image->SetSprite(ToolboxSprites::FromAsset(mSprite));
}

}  // namespace poke
