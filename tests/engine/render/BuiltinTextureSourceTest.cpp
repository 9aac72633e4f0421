/*
 * Writes a small picture and a broken file below a temporary root, then asks a texture source for
 * them by asset key. The leading Assets/ stands for the root, and a .asset key must find the .png
 * beside it with its pixels unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/BuiltinResources.h"
#include "engine/assets/PngCodec.h"
#include "engine/platform/Log.h"
#include "engine/render/BuiltinTextureSource.h"

namespace engine {
namespace {

TEST(BuiltinTextureSource, FindsPicturesByTextureOrSpriteKey) {
    auto root = std::filesystem::path(::testing::TempDir()) / "render_builtin";
    std::filesystem::create_directories(root / "client_res" / "ui_atlas");
    RgbaImage pic{3, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255}};
    auto png = PngCodec::Encode(pic);
    ASSERT_TRUE(png.ok());
    // The stream is a temporary, so it is flushed and closed when this statement ends, before any
    // Load reads the file.
    std::ofstream(root / "client_res" / "ui_atlas" / "btn.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    std::ofstream(root / "client_res" / "ui_atlas" / "bad.png") << "not a png";

    BuiltinTextureSource source(std::vector<std::string>{root.string()});
    for (const char* key : {"Assets/client_res/ui_atlas/btn.png", "Assets/client_res/ui_atlas/btn.asset"}) {
        SCOPED_TRACE(key);
        auto got = source.Load(key);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->width, 3);
        EXPECT_EQ(got->pixels, pic.pixels);
    }
    Log::SetEcho(false);
    EXPECT_FALSE(source.Load("Assets/client_res/ui_atlas/none.png"));
    EXPECT_FALSE(source.Load("Assets/client_res/ui_atlas/bad.png"));
    EXPECT_FALSE(source.Load("Assets/../../etc/passwd.png"));
    EXPECT_FALSE(source.Load(""));
    // A source built from nullptr must answer even a key that worked above with no picture.
    EXPECT_FALSE(BuiltinTextureSource(nullptr).Load("Assets/client_res/ui_atlas/btn.png"));
}

}  // namespace
}  // namespace engine
