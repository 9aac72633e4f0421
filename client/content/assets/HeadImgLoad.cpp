/*
 * Shows the shared empty-seat picture or passes a player's head on to AvatorSetUtil.
 */
#include "client/content/assets/HeadImgLoad.h"

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/AvatorSetUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void HeadImgLoad::FreshHead(const data& d) {
    ENGINE_SLOT_STATIC(HeadImgLoad, FreshHead, d);
    if (!d.mImg) return;
    if (d.mEmpty) {
        // The static pointer can outlast an unload of its sprite, so the picture is loaded again
        // then as well as on first use.
        if (!mNoUserSp_ || mNoUserSp_->IsUnloaded())
            mNoUserSp_ = std::dynamic_pointer_cast<engine::SpriteAsset>(
                AssetManager::Instance().LoadAsset(engine::AssetType::Sprite, kNoUserKey, ""));
        // An emptied seat no longer waits for its former player's head.
        if (AvatorSetUtil::HasInstance()) AvatorSetUtil::Instance().CancelWait(d.mImg);
        d.mImg->SetHeadSprite(mNoUserSp_);
        return;
    }
    // False picks the loader chain without SaveLoadAvator.
    AvatorSetUtil::Instance().SetImage(d.mImg, d.mIcon, d.mAvator, false);
}

}  // namespace poke
