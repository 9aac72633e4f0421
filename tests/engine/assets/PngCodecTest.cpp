/*
 * Checks that pixels survive encoding and decoding, that decoding widens other PNG formats to four
 * bytes a pixel, and that damaged or inconsistent input is refused. The grey test builds its PNG
 * with libpng directly, because the codec's own encoder takes RGBA images only.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <png.h>

#include "engine/assets/PngCodec.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace engine {

using engine::PngCodec;
using engine::RgbaImage;

TEST(PngCodec, EncodedImageDecodesToTheSamePixels) {
    RgbaImage image{3, 2, {}};
    // The 24 bytes run from 0 to 230 and all differ, the alpha bytes included, so a swapped
    // channel or lost transparency would show.
    for (int i = 0; i < 6 * 4; ++i) image.pixels.push_back(static_cast<uint8_t>(i * 10));
    auto png = PngCodec::Encode(image);
    ASSERT_TRUE(png) << png.error().message;
    auto decoded = PngCodec::Decode(std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, image.pixels);
}

TEST(PngCodec, GreyImageComesOutAsOpaqueRgba) {
    png_image grey;
    std::memset(&grey, 0, sizeof grey);
    grey.version = PNG_IMAGE_VERSION;
    grey.width = 2;
    grey.height = 1;
    grey.format = PNG_FORMAT_GRAY;
    const uint8_t pixels[] = {0, 200};
    png_alloc_size_t size = 0;
    // Without a buffer libpng only works out the size needed; the second call writes into a string
    // of that size.
    ASSERT_TRUE(png_image_write_to_memory(&grey, nullptr, &size, 0, pixels, 0, nullptr));
    std::string bytes(size, '\0');
    ASSERT_TRUE(png_image_write_to_memory(&grey, bytes.data(), &size, 0, pixels, 0, nullptr));
    auto decoded = PngCodec::Decode(bytes);
    ASSERT_TRUE(decoded);
    // Two pixels of four bytes each: indexes 3 and 7 are the alphas, and 4 to 6 the second pixel's
    // colour.
    ASSERT_EQ(decoded->pixels.size(), 8u);
    EXPECT_EQ(decoded->pixels[3], 255);
    EXPECT_EQ(decoded->pixels[4], decoded->pixels[5]);
    EXPECT_EQ(decoded->pixels[7], 255);
    EXPECT_GT(decoded->pixels[4], 100);
}

TEST(PngCodec, RefusesBadInput) {
    EXPECT_FALSE(PngCodec::Decode("not a png at all"));
    EXPECT_FALSE(PngCodec::Decode(""));
    std::string truncated = test::MakePng(8, 8);
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(PngCodec::Decode(truncated));
    // A 2 by 2 image needs 16 bytes, so 15 is one short.
    EXPECT_FALSE(PngCodec::Encode(RgbaImage{2, 2, std::vector<uint8_t>(15)}));
    EXPECT_FALSE(PngCodec::Encode(RgbaImage{0, 0, {}}));
}

}  // namespace engine
