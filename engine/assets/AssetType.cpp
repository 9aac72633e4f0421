/*
 * Maps each asset type to a lowercase name.
 */
#include "engine/assets/AssetType.h"

namespace engine {

const char* AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Text: return "text";
        case AssetType::Bytes: return "bytes";
        case AssetType::Texture: return "texture";
        case AssetType::Sprite: return "sprite";
        case AssetType::SoundClip: return "sound clip";
        case AssetType::Template: return "template";
        case AssetType::Material: return "material";
    }
    // With no default case the compiler can warn about a missing enumerator; other values land
    // here.
    return "unknown";
}

}  // namespace engine
