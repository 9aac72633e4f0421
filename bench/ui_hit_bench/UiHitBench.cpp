#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::GameObject* Widget(engine::World& world, const std::string& name, engine::GameObject* parent,
                           glm::vec2 at, glm::vec2 size) {
    auto* go = world.CreateObject(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    go->AddComponent<engine::Graphic>();
    return go;
}

// 2,000 graphics on one canvas: 40 panels of 10 rows, each row a button
// background with an icon, a label and a badge (the labels catch no rays,
// like most texts). The press lands on an icon of the last panel, so the
// walk goes from the icon up to the button.
void BM_HitTest2000(benchmark::State& state) {
    engine::Engine::ResetForTests();
    auto& world = engine::World::Instance();
    auto* es = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvasGo = world.CreateObject("Canvas");
    canvasGo->AddComponent<engine::RectTransform>();
    canvasGo->AddComponent<engine::Canvas>();
    canvasGo->AddComponent<engine::CanvasScaler>();
    canvasGo->AddComponent<engine::GraphicRaycaster>();
    int graphics = 0;
    int clicks = 0;
    for (int p = 0; p < 40; ++p) {
        auto* panel = Widget(world, "panel" + std::to_string(p), canvasGo, {0, 0}, {600, 600});
        ++graphics;
        for (int r = 0; r < 10; ++r) {
            auto* row = Widget(world, "row", panel, {0, -250.f + 50.f * r}, {560, 48});
            auto* button = row->AddComponent<engine::Button>();
            button->onClick.AddListener([&clicks] { ++clicks; });
            auto* icon = Widget(world, "icon", row, {-240, 0}, {40, 40});
            Widget(world, "badge", icon, {15, 15}, {12, 12});
            Widget(world, "label", row, {40, 0}, {400, 40})->GetComponent<engine::Graphic>()->raycastTarget =
                false;
            graphics += 4;
        }
        if (p == 39) {
            // Pad to exactly 2,000 graphics.
            for (; graphics < 2000; ++graphics) Widget(world, "pad", panel, {0, 400}, {10, 10});
        }
    }
    const glm::vec2 press{640.f - 240.f, 360.f - 250.f};
    for (auto _ : state) {
        es->InjectPointerDown(press);
        es->InjectPointerUp(press);
    }
    if (clicks != static_cast<int>(state.iterations()))
        state.SkipWithError("the press did not reach the button");
    state.counters["graphics"] = graphics;
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_HitTest2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
