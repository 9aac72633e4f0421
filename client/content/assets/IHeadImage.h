#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace poke {

// The image widget a head picture is shown on, as the head-image service
// sees it: the UI's image component implements it.
class IHeadImage : public engine::Component {
public:
    virtual void SetHeadSprite(std::shared_ptr<engine::SpriteAsset> sprite) = 0;
    virtual std::shared_ptr<engine::SpriteAsset> HeadSprite() const = 0;
};

}  // namespace poke
