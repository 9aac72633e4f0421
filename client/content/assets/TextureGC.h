#pragma once

#include <set>

#include "engine/assets/Asset.h"

namespace poke {

// Frees the registered head textures that no image shows and nobody looked
// up within the given time. Runs only when asked.
class TextureGC {
public:
    static void GC(float textureUseTime);

private:
    static inline std::set<const engine::Texture*> _mNowUseTex;
};

}  // namespace poke
