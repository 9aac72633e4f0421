#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace poke {

// The built-in head pictures: index -1 is the placeholder shown while a
// download runs.
class HeadFactory {
public:
    static std::shared_ptr<engine::SpriteAsset> GetSprite(int index);
    static std::string SpriteKey(int index);
};

}  // namespace poke
