/*
 * Times how long a renderer takes to draw a fixed card-table scene and return it as an image, once
 * for each of two renderer kinds. The scene lives in the process-wide World: Canvas() makes the
 * roots, Box() hangs rectangles under them and Texture() supplies generated pictures. It is built
 * once, ahead of the timed loop, and stays the same for all iterations. Because the World is
 * shared, the engine is reset before the scene is built and on both ways out.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/PixelTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RawImage.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

// Generates an opaque pattern, so the bench needs no image files. The seed shifts the colour
// channels: with seed 2, the pixel x = 3, y = 1 gets 23, 11 and 4.
std::shared_ptr<PixelTexture> Texture(const std::string& key, int w, int h, int seed) {
    RgbaImage image;
    image.width = w;
    image.height = h;
    // The cast comes first so that the whole product is computed in size_t and not in int.
    image.pixels.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &image.pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>((x * 7 + seed) & 255);
            p[1] = static_cast<uint8_t>((y * 5 + seed * 3) & 255);
            p[2] = static_cast<uint8_t>(((x ^ y) + seed) & 255);
            p[3] = 255;
        }
    return std::make_shared<PixelTexture>(key, std::move(image));
}

GameObject* Canvas(const std::string& name, int order) {
    auto* go = World::Instance().CreateObject(name);
    go->AddComponent<RectTransform>();
    // The type needs its namespace here because this function's own name hides it.
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    return go;
}

// Both anchors sit on one point of the parent, so x and y place the centre of the box relative to
// that point and w and h are its full size.
RectTransform* Box(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    auto* go = World::Instance().CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.f, 0.f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return rt;
}

// A mock table: a background picture over the screen, the table and 34
// cards on a canvas seen in perspective (tilted away from the camera), and
// 150 small UI quads over it; each frame is drawn and read back as RGBA.
void BM_MockTableDraw(benchmark::State& state, RendererKind kind) {
    Engine::ResetForTests();
    Renderer renderer;
    renderer.SetKind(kind);

    auto* back = Canvas("background", 0);
    Box(back, "felt", kWidth / 2.f, kHeight / 2.f, kWidth, kHeight)
        ->gameObject()
        ->AddComponent<RawImage>()
        ->SetTexture(Texture("felt", 256, 144, 1));

    auto* cam = World::Instance().CreateObject("TableCamera")->AddComponent<Camera>();
    cam->SetPosition({0.f, 0.f, -10.f});
    auto* tableGo = Canvas("table", 1);
    auto* table = tableGo->GetComponent<engine::Canvas>();
    table->renderMode = RenderMode::ScreenSpaceCamera;
    table->worldCamera = Handle<Camera>(cam);
    table->planeDistance = 10.f;
    auto* plane = Box(tableGo, "plane", kWidth / 2.f, kHeight / 2.f, kWidth, kHeight);
    // The cloth and the cards are children of this plane, so the one rotation tilts them all.
    plane->localRotation = glm::angleAxis(glm::radians(35.f), glm::vec3(1.f, 0.f, 0.f));
    Box(plane->gameObject(), "cloth", 0.f, 0.f, 1000.f, 560.f)
        ->gameObject()
        ->AddComponent<RawImage>()
        ->SetTexture(Texture("table", 512, 256, 2));
    auto cards = Texture("cards", 1024, 512, 3);
    for (int i = 0; i < 34; ++i) {
        auto* raw = Box(plane->gameObject(), "card" + std::to_string(i), -420.f + 25.f * i, -120.f + 10.f * (i % 5),
                        90.f, 126.f)
                        ->gameObject()
                        ->AddComponent<RawImage>();
        raw->SetTexture(cards);
        // Picks a cell from 13 columns and 4 rows. The integer division gives the row: card 20
        // takes column 7 of row 1.
        raw->SetUVRect({(i % 13) / 13.f, (i / 13) / 4.f, 1.f / 13.f, 0.25f});
    }

    auto* ui = Canvas("ui", 2);
    auto icons = Texture("icons", 256, 256, 4);
    for (int i = 0; i < 150; ++i) {
        // Thirty columns by five rows; the last quad, i = 149, lands at 1238, 190. The steps of 42
        // and 40 exceed the size of 32, so the quads do not overlap.
        auto* go = Box(ui, "quad" + std::to_string(i), 20.f + (i % 30) * 42.f, 30.f + (i / 30) * 40.f, 32.f, 32.f)
                       ->gameObject();
        // Half the quads are textured and half are plain, translucent colour, so the frame mixes
        // both kinds.
        if (i % 2 == 0) {
            auto* raw = go->AddComponent<RawImage>();
            raw->SetTexture(icons);
            raw->SetUVRect({(i % 8) / 8.f, 0.f, 0.125f, 0.125f});
        } else {
            go->AddComponent<Image>()->SetColor({0.2f, 0.4f + (i % 5) * 0.1f, 0.8f, 0.7f});
        }
    }

    // An untimed first draw. It shows whether this renderer works on the machine, and it keeps the
    // work done only for a first frame out of the measurement.
    if (!renderer.RenderToImage(kWidth, kHeight)) {
        state.SkipWithError("this renderer cannot draw here");
        Engine::ResetForTests();
        return;
    }
    state.SetLabel(renderer.running());
    for (auto _ : state) {
        auto image = renderer.RenderToImage(kWidth, kHeight);
        benchmark::DoNotOptimize(image);
    }
    Engine::ResetForTests();
}
BENCHMARK_CAPTURE(BM_MockTableDraw, gl, RendererKind::Gl)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MockTableDraw, software, RendererKind::Software)->Unit(benchmark::kMillisecond);

}  // namespace
