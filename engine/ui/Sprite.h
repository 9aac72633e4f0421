#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/ui/UITypes.h"

namespace engine {

// A texture as the UI sees it: its asset key and size. The renderer (or the
// asset layer) implements it over the real pixels.
class ITexture {
public:
    virtual ~ITexture() = default;
    virtual const std::string& key() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// A texture of known size without pixels (tests, placeholders).
class TextureRef : public ITexture {
public:
    TextureRef(std::string key, int width, int height)
        : mKey(std::move(key)), mWidth(width), mHeight(height) {}
    const std::string& key() const override { return mKey; }
    int width() const override { return mWidth; }
    int height() const override { return mHeight; }

private:
    std::string mKey;
    int mWidth;
    int mHeight;
};

// A region of a texture, named (atlases share one texture among many).
struct Sprite {
    std::string name;
    std::shared_ptr<ITexture> texture;
    Rect rect;                    // in texture pixels, lower-left origin
    glm::vec2 pivot{0.5f, 0.5f};  // fraction of the rect
    glm::vec4 border{0.f};        // left, bottom, right, top in pixels (sliced images)
    float pixelsPerUnit = 100.f;

    // u, v of the lower-left and upper-right corners.
    glm::vec4 outerUV() const;
    // The whole of a texture, with the given pivot.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<ITexture> texture,
                                          glm::vec2 pivot = {0.5f, 0.5f});
};

}  // namespace engine
