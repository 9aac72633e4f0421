#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/PngCodec.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/time/Engine.h"
#include "tests/support/log/LogCapture.h"

namespace engine::test {

// A fresh temp folder per test, removed afterwards; the engine reset so
// frames can be stepped by hand.
class TempFolder {
public:
    TempFolder() : mPath(engine::Paths::MakeTempFolder("assets_test")) {}
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    const std::string& Path() const { return mPath; }
    std::string Write(const std::string& relative, const std::string& bytes) const {
        auto full = std::filesystem::path(mPath) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        return full.string();
    }

private:
    std::string mPath;
};

// A PNG of `width` x `height` whose pixel i is (i, 2i, 3i, 255).
inline std::string MakePng(int width, int height) {
    engine::RgbaImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        image.pixels.push_back(static_cast<uint8_t>(i));
        image.pixels.push_back(static_cast<uint8_t>(2 * i));
        image.pixels.push_back(static_cast<uint8_t>(3 * i));
        image.pixels.push_back(255);
    }
    auto png = engine::PngCodec::Encode(image);
    return png ? std::string(png->begin(), png->end()) : std::string();
}

inline void StepFrame() { engine::Engine::Instance().Step(1.0 / 30); }

}  // namespace engine::test
