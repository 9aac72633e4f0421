/*
 * Resolves a texture or sprite key to a resource path, loads it through the shared resources and
 * hands back its size and pixels.
 */
#include "engine/render/BuiltinTextureSource.h"

#include "engine/assets/AssetKey.h"
#include "engine/assets/BuiltinResources.h"

namespace engine {

BuiltinTextureSource::BuiltinTextureSource(std::shared_ptr<const BuiltinResources> resources)
    : mResources(std::move(resources)) {}

BuiltinTextureSource::BuiltinTextureSource(std::vector<std::string> roots)
    : mResources(std::make_shared<BuiltinResources>(std::move(roots))) {}

std::optional<RgbaImage> BuiltinTextureSource::Load(std::string_view key) const {
    if (!mResources || key.empty()) return std::nullopt;
    std::string imageKey = AssetKey::IsSpriteKey(key) ? AssetKey::SpriteImageKey(key) : std::string(key);
    auto asset = mResources->Load(AssetKey::ToResourcePath(imageKey), AssetType::Texture);
    auto texture = std::dynamic_pointer_cast<Texture>(asset);
    // The cast yields null for a failed load and for an asset of another type alike, so a returned
    // image has a positive width and height.
    if (!texture || texture->IsUnloaded() || texture->Width() <= 0 || texture->Height() <= 0) return std::nullopt;
    return RgbaImage{texture->Width(), texture->Height(), texture->Pixels()};
}

}  // namespace engine
