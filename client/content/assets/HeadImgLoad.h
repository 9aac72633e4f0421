#pragma once

#include <memory>
#include <string>

#include "client/content/assets/IHeadImage.h"
#include "engine/assets/Asset.h"

namespace poke {

// The head setter of the Rummy 500 seats: adds the empty-seat picture.
class HeadImgLoad {
public:
    struct data {
        IHeadImage* mImg = nullptr;
        bool mEmpty = false;
        std::string mAvator;
        int mIcon = 0;
    };

    static void FreshHead(const data& d);

    static constexpr const char* kNoUserKey = "Assets/client_res/ui_atlas/cards/copy00_btn_nouser.asset";

private:
    static inline std::shared_ptr<engine::SpriteAsset> mNoUserSp_;
};

}  // namespace poke
