#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/ui/UITypes.h"

namespace engine {

// A named bag of shader properties with keywords. The renderer reads it;
// widgets only set values. Copies are independent. Main thread.
class Material {
public:
    explicit Material(std::string shaderName = "UI/Default");

    std::string name;
    const std::string& shaderName() const { return mShader; }
    void SetShaderName(std::string shader) { mShader = std::move(shader); }

    void SetFloat(const std::string& property, float value) { mFloats[property] = value; }
    std::optional<float> GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, Color value) { mColors[property] = value; }
    std::optional<Color> GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, std::string textureKey) {
        mTextures[property] = std::move(textureKey);
    }
    std::optional<std::string> GetTexture(const std::string& property) const;

    void EnableKeyword(const std::string& keyword) { mKeywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { mKeywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return mKeywords.count(keyword) != 0; }
    const std::set<std::string>& keywords() const { return mKeywords; }

    // The material graphics use when none is set.
    static std::shared_ptr<Material> Default();
    // An image with this shader is drawn with a round hole: "_Center" (x, y of
    // the colour) and "_Slider" (the radius) in its root canvas's local units.
    static constexpr const char* kSpotlightShader = "UI/Spotlight";

private:
    std::string mShader;
    std::map<std::string, float> mFloats;
    std::map<std::string, Color> mColors;
    std::map<std::string, std::string> mTextures;
    std::set<std::string> mKeywords;
};

}  // namespace engine
