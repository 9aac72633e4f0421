#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/PngCodec.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace engine::test {

using Rgba = std::array<int, 4>;

// A fresh engine and an overlay canvas whose world space is screen pixels.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        canvasGo = AddCanvas("Canvas", 0);
    }
    void TearDown() override { engine::Engine::ResetForTests(); }

    engine::GameObject* AddCanvas(const std::string& name, int sortingOrder) {
        auto* go = engine::World::Instance().CreateObject(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return go;
    }

    // An object placed by its lower-left corner in screen pixels (y up),
    // relative to the lower-left corner of the parent's rect.
    engine::GameObject* AddBox(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        auto* go = engine::World::Instance().CreateObject(name, parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.f, 0.f};
        rt->pivot = {0.f, 0.f};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        return go;
    }

    engine::Image* AddImage(engine::GameObject* parent, const std::string& name, engine::Rect r, engine::Color c) {
        auto* image = AddBox(parent, name, r)->AddComponent<engine::Image>();
        image->SetColor(c);
        return image;
    }

    // Renders through a PNG file and reads it back.
    engine::RgbaImage Shoot(int width = 64, int height = 64) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');  // a backend's test is "Name/Backend"
        std::string path = ::testing::TempDir() + "shot_" + name + ".png";
        EXPECT_TRUE(renderer.RenderToPng(path, width, height));
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto decoded = engine::PngCodec::Decode(bytes);
        EXPECT_TRUE(decoded.ok());
        return decoded.ok() ? decoded.value() : engine::RgbaImage{};
    }

    engine::GameObject* canvasGo = nullptr;
    engine::Renderer renderer;
};

// The pixel at x, y counted from the lower-left corner, as the UI counts.
inline Rgba At(const engine::RgbaImage& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return {-1, -1, -1, -1};
    size_t i = (static_cast<size_t>(img.height - 1 - y) * img.width + x) * 4;
    return {img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]};
}

inline bool Near(const Rgba& a, const Rgba& b, int tolerance = 2) {
    for (int k = 0; k < 4; ++k)
        if (std::abs(a[k] - b[k]) > tolerance) return false;
    return true;
}

// Why GL cannot be had here, empty when it can: GL tests skip only then.
inline const std::string& NoGlReason() {
    static const std::string reason = [] {
        auto context = engine::GlContext::Headless();
        return context ? std::string() : context.error().message;
    }();
    return reason;
}

// The backends a drawing test runs on, named for the test list.
inline constexpr engine::RendererKind kBackends[] = {engine::RendererKind::Gl, engine::RendererKind::Software};
inline std::string BackendName(const ::testing::TestParamInfo<engine::RendererKind>& info) {
    return info.param == engine::RendererKind::Gl ? "Gl" : "Software";
}

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

}  // namespace engine::test
