/*
 * Holds a picture's pixels under a key, either handed in or decoded from PNG bytes, and makes sure
 * that size and buffer agree.
 */
#include "engine/render/PixelTexture.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

PixelTexture::PixelTexture(std::string key, RgbaImage image) : mKey(std::move(key)), mImage(std::move(image)) {
    // A buffer that does not match its size is drawn as nothing, never read past.
    size_t want = static_cast<size_t>(std::max(mImage.width, 0)) * static_cast<size_t>(std::max(mImage.height, 0)) * 4;
    if (mImage.width <= 0 || mImage.height <= 0 || mImage.pixels.size() != want) {
        // An image that is empty in every respect passes without a log line.
        if (!mImage.pixels.empty() || mImage.width || mImage.height)
            Log::Fail("take the pixels of \"" + mKey + "\"", "the size does not match the buffer");
        // Width and height drop to 0 with the pixels, so they still agree.
        mImage = RgbaImage{};
    }
}

std::shared_ptr<PixelTexture> PixelTexture::FromPng(std::string key, std::string_view pngBytes) {
    auto decoded = PngCodec::Decode(pngBytes);
    if (!decoded) {
        Log::Fail("decode the picture \"" + key + "\"", decoded.error().message);
        // Callers must expect null.
        return nullptr;
    }
    return std::make_shared<PixelTexture>(std::move(key), std::move(decoded.value()));
}

}  // namespace engine
