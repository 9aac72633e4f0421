/*
 * Shows a head's picture through one helper, ShowAvatar, fed by a data record in UIHeadImg and by
 * getters in UIHeadImgV1. An empty seat gets the no-user sprite; for a player AvatorSetUtil sets
 * the picture. The sprite is a static shared by all heads, so they do not load it one by one.
 */
#include "client/table/UIHeadImg.h"

#include <utility>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/AvatorSetUtil.h"
#include "client/content/assets/IHeadImage.h"
#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"

namespace poke {
namespace {

void ShowAvatar(IHeadImage* img, bool empty, int32_t icon, const std::string& avator) {
    if (!img) return;
    if (empty) {
        // The sprite is null when its load failed, and is passed on as it is.
        img->SetHeadSprite(UIHeadImg::NoUserSprite());
        return;
    }
    AvatorSetUtil::Instance().SetImage(img, icon, avator, false);
}

}  // namespace

std::shared_ptr<engine::SpriteAsset> UIHeadImg::NoUserSprite() {
    ENGINE_SLOT_STATIC(UIHeadImg, NoUserSprite);
    static std::shared_ptr<engine::SpriteAsset> sprite;
    // An asset that is not a SpriteAsset casts to null and so counts as not loaded.
    if (!sprite)
        sprite = std::dynamic_pointer_cast<engine::SpriteAsset>(
            AssetManager::Instance().LoadAsset(engine::AssetType::Sprite, kNoUserSprite, ""));
    return sprite;
}

void UIHeadImg::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadImg, Fresh, info);
    IHeadImgData* data = HeadDataOf<IHeadImgData>(info);
    if (!data) return;
    ShowAvatar(data->mImg(), data->mEmpty(), data->mIcon(), data->mAvator());
}

UIHeadImgV1::UIHeadImgV1(std::function<IHeadImage*()> getImg, std::function<std::string()> getRoleId,
                         std::function<std::string()> getAvator, std::function<int32_t()> getIcon)
    : mGetImg_(std::move(getImg)),
      mGetRoleId_(std::move(getRoleId)),
      mGetAvator_(std::move(getAvator)),
      mGetIcon_(std::move(getIcon)) {
    ENGINE_SLOT_CTOR(UIHeadImgV1, getImg, getRoleId, getAvator, getIcon);
}

void UIHeadImgV1::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadImgV1, Fresh, info);
    (void)info;
    if (!mGetImg_ || !mGetRoleId_) return;
    // An empty role id marks an empty seat. The icon and avator getters are then not called; for a
    // player, an unset one gives 0 or an empty string.
    const bool empty = mGetRoleId_().empty();
    ShowAvatar(mGetImg_(), empty, empty || !mGetIcon_ ? 0 : mGetIcon_(), empty || !mGetAvator_ ? "" : mGetAvator_());
}

}  // namespace poke
