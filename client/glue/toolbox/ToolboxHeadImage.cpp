#include "client/glue/toolbox/ToolboxHeadImage.h"

#include "client/glue/toolbox/ToolboxSprites.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

IHeadImage* ToolboxHeadImage::For(engine::GameObject* object) {
    ENGINE_PATCH("ToolboxHeadImage.For",
                 ([](engine::GameObject* a0_) -> decltype(auto) { return poke::ToolboxHeadImage::For(a0_); }),
                 object);
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<IHeadImage>()) return own;
    if (!object->GetComponent<engine::Image>()) return nullptr;
    return object->AddComponent<ToolboxHeadImage>();
}

void ToolboxHeadImage::SetHeadSprite(std::shared_ptr<engine::SpriteAsset> sprite) {
    ENGINE_PATCH("ToolboxHeadImage.SetHeadSprite",
                 ([](poke::ToolboxHeadImage& s_, std::shared_ptr<engine::SpriteAsset> a0_) -> decltype(auto) {
                     return s_.poke::ToolboxHeadImage::SetHeadSprite(std::move(a0_));
                 }),
                 *this, sprite);
    mSprite = std::move(sprite);
    if (!gameObject()) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        image->SetSprite(ToolboxSprites::FromAsset(mSprite));
}

}  // namespace poke
