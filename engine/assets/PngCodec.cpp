/*
 * Converts between PNG bytes and RgbaImage with libpng's simplified API, which reports failure
 * through return values and a message in its png_image. Both directions keep to the same side
 * limit and use tightly packed rows of four bytes per pixel.
 */
#include "engine/assets/PngCodec.h"

#include <cstring>
#include <string>

#include <png.h>

namespace engine {

AssetResult<RgbaImage> PngCodec::Decode(std::string_view bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        AssetError error{std::string("not a PNG: ") + image.message};
        png_image_free(&image);
        return error;
    }
    // At the largest size allowed, 8192 by 8192, the pixels take 268,435,456 bytes.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return AssetError{"image size out of range"};
    }
    // The header read filled in the file's own format; overwriting it makes the finishing read
    // convert to RGBA, and PNG_IMAGE_SIZE below depends on it too.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        AssetError error{std::string("broken PNG: ") + image.message};
        png_image_free(&image);
        return error;
    }
    return out;
}

AssetResult<std::vector<uint8_t>> PngCodec::Encode(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 || static_cast<uint32_t>(image.width) > kMaxSide ||
        static_cast<uint32_t>(image.height) > kMaxSide)
        return AssetError{"image size out of range"};
    // libpng is not told how long the buffer is, so it has to match exactly: a 2 by 3 image needs
    // 24 bytes.
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return AssetError{"pixel buffer does not match the size"};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without an output buffer this call only works out the size needed.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
        return AssetError{std::string("cannot encode PNG: ") + png.message};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr))
        return AssetError{std::string("cannot encode PNG: ") + png.message};
    // The second call sets size to the bytes really written.
    out.resize(size);
    return out;
}

}  // namespace engine
