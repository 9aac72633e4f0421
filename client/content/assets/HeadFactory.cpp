/*
 * Loads built-in heads through AssetManager by a key made from the index; a picture that is
 * missing or not a sprite is logged and gives nullptr.
 */
#include "client/content/assets/HeadFactory.h"

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::string HeadFactory::SpriteKey(int index) {
    ENGINE_SLOT_STATIC(HeadFactory, SpriteKey, index);
    // File numbers are one above the index: -1 gives photoimg_0 and 0 gives photoimg_1.
    return "Assets/client_res/ui_atlas/headImage/photoimg_" + std::to_string(index + 1) + ".asset";
}

std::shared_ptr<engine::SpriteAsset> HeadFactory::GetSprite(int index) {
    ENGINE_SLOT_STATIC(HeadFactory, GetSprite, index);
    auto sprite = std::dynamic_pointer_cast<engine::SpriteAsset>(
        AssetManager::Instance().LoadAsset(engine::AssetType::Sprite, SpriteKey(index), ""));
    if (!sprite) CustomDebug::LogErrorFormat("本地没有index:{0}的icon", index);
    return sprite;
}

}  // namespace poke
