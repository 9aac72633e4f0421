#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/table/UIHeadBase.h"

namespace engine {
class SpriteAsset;
}

namespace poke {

// The avatar of a head fed by its data record: an empty seat shows the
// no-user picture, a player the avatar of its icon and address.
class UIHeadImg : public IUIHeadBase {
public:
    static constexpr const char* kNoUserSprite = "Assets/client_res/ui_atlas/cards/copy00_btn_nouser.asset";

    void Fresh(IHeadInfo* info) override;
    // The no-user picture, loaded on first need and kept for the run; none
    // (and tried again next time) while it cannot be loaded.
    static std::shared_ptr<engine::SpriteAsset> NoUserSprite();

    // The role id, kept for the owner.
    std::string mID;
};

// The avatar of a head fed by getters; the refresh argument is ignored.
class UIHeadImgV1 : public IUIHeadBase {
public:
    UIHeadImgV1(std::function<IHeadImage*()> getImg, std::function<std::string()> getRoleId,
                std::function<std::string()> getAvator, std::function<int32_t()> getIcon);

    void Fresh(IHeadInfo* info) override;

private:
    std::function<IHeadImage*()> mGetImg_;
    std::function<std::string()> mGetRoleId_;
    std::function<std::string()> mGetAvator_;
    std::function<int32_t()> mGetIcon_;
};

}  // namespace poke
