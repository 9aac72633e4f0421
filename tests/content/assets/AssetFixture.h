#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/content/assets/IHeadImage.h"
#include "client/content/assets/PublishType.h"
#include "client/core/CoreTestReset.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/PngCodec.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/time/Engine.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {

inline std::string Png(int width, int height) {
    engine::RgbaImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 0x7f)};
    auto bytes = engine::PngCodec::Encode(image);
    return {bytes->begin(), bytes->end()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(engine::AssetFiles::WriteFileAtomic(path, bytes).ok()) << path;
}

// An image widget that only remembers its sprite.
class TestHeadImage : public IHeadImage {
public:
    void SetHeadSprite(std::shared_ptr<engine::SpriteAsset> sprite) override { mSprite = std::move(sprite); }
    std::shared_ptr<engine::SpriteAsset> HeadSprite() const override { return mSprite; }
    int Width() const { return mSprite && mSprite->GetTexture() ? mSprite->GetTexture()->Width() : 0; }

private:
    std::shared_ptr<engine::SpriteAsset> mSprite;
};

// A fresh engine and singletons per test, built-in resources in a temp folder.
class AssetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        mBuiltinRoot = engine::Paths::MakeTempFolder("assets-test");
        AssetManager::SetBuiltinRes(engine::BuiltinResources({mBuiltinRoot}));
        PublishTypeHolder::Set(PublishType::MobileLocal);
    }
    void TearDown() override {
        ResetCoreForTests();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        PublishTypeHolder::Set(PublishType::MobileAssetBundle);
        std::error_code ec;
        std::filesystem::remove_all(mBuiltinRoot, ec);
    }

    // A built-in file by asset key ("Assets/client_res/x.prefab").
    void AddBuiltin(const std::string& key, const std::string& bytes) {
        WriteFile(mBuiltinRoot + "/" + key.substr(std::string("Assets/").size()), bytes);
    }

    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }

    // Runs frames until `done` holds, for work that worker threads (HTTP,
    // file loads) hand back. The frames do not move the engine clock, so a
    // slow worker never stands in for simulated time; step time with Frame().
    // `limit` only bounds the real wait for the workers.
    template <class Pred>
    static bool FrameUntil(Pred done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::Engine::Instance().Step(0.0);
            std::this_thread::yield();
        }
        return true;
    }

    std::string mBuiltinRoot;
};

}  // namespace poke::test
