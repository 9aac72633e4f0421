#pragma once

#include <memory>
#include <string>

#include "engine/assets/PngCodec.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A UI texture that carries its own RGBA pixels (rows top to bottom), so the
// renderer can draw it without asking a loader.
class PixelTexture : public ITexture {
public:
    PixelTexture(std::string key, RgbaImage image);

    // Nothing (and logged) when the bytes are not a PNG.
    static std::shared_ptr<PixelTexture> FromPng(std::string key, std::string_view pngBytes);

    const std::string& key() const override { return mKey; }
    int width() const override { return mImage.width; }
    int height() const override { return mImage.height; }
    const RgbaImage& image() const { return mImage; }

private:
    std::string mKey;
    RgbaImage mImage;
};

}  // namespace engine
