#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "app/ContentSetup.h"
#include "engine/assets/PngCodec.h"
#include "engine/platform/Config.h"
#include "engine/time/Engine.h"

namespace poke::test {

// A local content folder of its own, made per test: pictures and templates
// written on the spot, read through ContentSetup as the client reads them.
// Picture keys carry the test's name, since the shared picture textures
// outlive a test.
class PictureContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mPrefix = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : mPrefix)
            if (c == '/') c = '_';
        mRoot = std::filesystem::temp_directory_path() /
                ("picture-content-" + std::to_string(::getpid()) + "-" + mPrefix);
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "client_res" / "prefab" / "ui");
        std::filesystem::create_directories(mRoot / "client_res" / "ui");
        engine::Config::Set("content.builtinRoot", mRoot.string());
        ContentSetup::Apply(true, mRoot.string());
    }
    void TearDown() override {
        engine::Engine::ResetForTests();
        engine::Config::Set("content.builtinRoot", "");
        std::filesystem::remove_all(mRoot);
    }

    // The sprite key of picture `name` (its PNG is client_res/ui/PREFIX_name.png).
    std::string SpriteKey(const std::string& name) const {
        return "Assets/client_res/ui/" + mPrefix + "_" + name + ".asset";
    }
    std::filesystem::path PicturePath(const std::string& name) const {
        return mRoot / "client_res" / "ui" / (mPrefix + "_" + name + ".png");
    }
    void WritePicture(const std::string& name, int width, int height, uint8_t red = 200) const {
        engine::RgbaImage image{width, height, {}};
        image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        for (size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = red;
            image.pixels[i + 3] = 255;
        }
        auto bytes = engine::PngCodec::Encode(image);
        ASSERT_TRUE(bytes) << "encoding " << name;
        std::ofstream(PicturePath(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    void WriteView(const std::string& view, const std::string& json) const {
        std::ofstream(mRoot / "client_res" / "prefab" / "ui" / (view + ".prefab")) << json;
    }

    std::filesystem::path mRoot;
    std::string mPrefix;
};

}  // namespace poke::test
