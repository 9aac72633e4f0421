#include "client/table/HeadPicture.h"

#include <utility>

#include "engine/assets/Asset.h"
#include "engine/assets/PngCodec.h"
#include "engine/patch/PatchSlot.h"
#include "engine/render/PixelTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// The UI sprite of a loaded sprite asset, on a copy of its pixels; none while
// either is unloaded.
std::shared_ptr<engine::Sprite> UiSprite(const std::shared_ptr<engine::SpriteAsset>& sprite) {
    if (!sprite || sprite->IsUnloaded()) return nullptr;
    const std::shared_ptr<engine::Texture>& texture = sprite->GetTexture();
    if (!texture || texture->IsUnloaded()) return nullptr;
    engine::RgbaImage pixels{texture->Width(), texture->Height(), texture->Pixels()};
    auto out = std::make_shared<engine::Sprite>();
    const engine::SpriteInfo& info = sprite->Info();
    out->name = sprite->Name();
    out->texture = std::make_shared<engine::PixelTexture>(texture->Name(), std::move(pixels));
    out->rect = {info.x, info.y, info.width, info.height};
    out->pivot = {info.pivotX, info.pivotY};
    out->border = {info.borderLeft, info.borderBottom, info.borderRight, info.borderTop};
    out->pixelsPerUnit = info.pixelsPerUnit;
    return out;
}

}  // namespace

IHeadImage* HeadPicture::For(engine::GameObject* object) {
    ENGINE_SLOT_STATIC(HeadPicture, For, object);
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<IHeadImage>()) return own;
    if (!object->GetComponent<engine::Image>()) return nullptr;
    return object->AddComponent<HeadPicture>();
}

void HeadPicture::SetHeadSprite(std::shared_ptr<engine::SpriteAsset> sprite) {
    ENGINE_SLOT(HeadPicture, SetHeadSprite, sprite);
    auto* image = gameObject() ? gameObject()->GetComponent<engine::Image>() : nullptr;
    // A head refreshed with the picture it shows keeps its copy: a new one
    // would copy the pixels and be uploaded again at the next draw.
    if (sprite && sprite == mSprite && image && image->sprite() && image->sprite() == mShown.lock()) return;
    mSprite = std::move(sprite);
    if (!image) return;
    if (auto ui = UiSprite(mSprite)) {
        mShown = ui;
        image->SetSprite(std::move(ui));
    }
}

std::shared_ptr<engine::SpriteAsset> HeadPicture::HeadSprite() const {
    ENGINE_SLOT(HeadPicture, HeadSprite);
    return mSprite;
}

}  // namespace poke
