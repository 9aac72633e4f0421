/*
 * Converts textures and sprite assets into the objects that UI widgets draw. UiTexture is the base
 * step: WholeTexture and FromAsset both build their sprite on its result and pass its null on, and
 * ShowIcon puts a WholeTexture sprite on an image. Nothing is cached, so each conversion makes a
 * new UI texture.
 */
#include "client/glue/toolbox/ToolboxSprites.h"

#include "engine/assets/Asset.h"
#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

std::shared_ptr<engine::ITexture> ToolboxSprites::UiTexture(const std::shared_ptr<engine::Texture>& texture) {
    ENGINE_SLOT_STATIC(ToolboxSprites, UiTexture, texture);
    if (!texture || texture->IsUnloaded()) return nullptr;
    engine::RgbaImage image{texture->Width(), texture->Height(), texture->Pixels()};
    return std::make_shared<engine::PixelTexture>(texture->Name(), std::move(image));
}

std::shared_ptr<engine::Sprite> ToolboxSprites::WholeTexture(const std::shared_ptr<engine::Texture>& texture,
                                                             glm::vec2 pivot) {
    ENGINE_SLOT_STATIC(ToolboxSprites, WholeTexture, texture, pivot);
    auto ui = UiTexture(texture);
    // A non-null result also proves that `texture` is not null, which the Name() call below relies
    // on.
    if (!ui) return nullptr;
    return engine::Sprite::Create(texture->Name(), std::move(ui), pivot);
}

std::shared_ptr<engine::Sprite> ToolboxSprites::FromAsset(
    const std::shared_ptr<engine::SpriteAsset>& sprite) {
    ENGINE_SLOT_STATIC(ToolboxSprites, FromAsset, sprite);
    if (!sprite || sprite->IsUnloaded()) return nullptr;
    auto ui = UiTexture(sprite->GetTexture());
    if (!ui) return nullptr;
    const auto& info = sprite->Info();
    auto out = std::make_shared<engine::Sprite>();
    out->name = sprite->Name();
    out->texture = std::move(ui);
    // The rectangle is taken over unchanged, which works because the UI texture has the full width
    // and height of the source, not just the sprite's region.
    out->rect = {info.x, info.y, info.width, info.height};
    out->pivot = {info.pivotX, info.pivotY};
    // The order is left, bottom, right, top.
    out->border = {info.borderLeft, info.borderBottom, info.borderRight, info.borderTop};
    out->pixelsPerUnit = info.pixelsPerUnit;
    return out;
}

bool ToolboxSprites::ShowIcon(engine::GameObject* object, const std::shared_ptr<engine::Texture>& texture) {
    ENGINE_SLOT_STATIC(ToolboxSprites, ShowIcon, object, texture);
    // Every false return comes before the first change, so a refused call leaves the object as it
    // was.
    if (!object || !texture) return false;
    auto* image = object->GetComponent<engine::Image>();
    if (!image) return false;
    image->SetSprite(WholeTexture(texture, {0.5f, 0.5f}));
    // A 64 by 32 texture makes the rectangle 64 wide and 32 high. Without a RectTransform the
    // sizing is skipped and the call still returns true.
    if (auto* rt = engine::RectTransform::Of(object)) {
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                      static_cast<float>(texture->Width()));
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      static_cast<float>(texture->Height()));
    }
    return true;
}

}  // namespace poke
