/*
 * Looks properties up by name in a separate map for each value type, so an unset property comes
 * back empty instead of as zero.
 */
#include "engine/ui/Material.h"

namespace engine {

// The string is copied into name before it is moved into mShader; this holds because name is
// declared first.
Material::Material(std::string shaderName) : name(shaderName), mShader(std::move(shaderName)) {}

std::optional<float> Material::GetFloat(const std::string& property) const {
    auto it = mFloats.find(property);
    if (it == mFloats.end()) return std::nullopt;
    return it->second;
}

std::optional<Color> Material::GetColor(const std::string& property) const {
    auto it = mColors.find(property);
    if (it == mColors.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Material::GetTexture(const std::string& property) const {
    auto it = mTextures.find(property);
    if (it == mTextures.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<Material> Material::Default() {
    // Built on first use and then shared, so a property set on it shows for every holder.
    static const std::shared_ptr<Material> material = std::make_shared<Material>("UI/Default");
    return material;
}

}  // namespace engine
