/*
 * Gives UI tests a world with a UGUI root, a Root transform and a camera, and lets them drive time
 * by hand. SetUp resets shared state, builds those objects, registers the views, then installs a
 * template source and a sound player that work on the fixture's own members. TearDown takes both
 * callbacks out again. Tests step the engine with Frame or Run and then look at what was recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/UiViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentCache.h"

namespace poke::test {

// The UI root and camera as the start scene has them, templates from the
// repository's assets (or a bare canvas for the test views), sounds recorded.
struct UiScene : ::testing::Test {
    engine::World& world = engine::World::Instance();
    std::set<std::string> bareViews;
    std::vector<int> sounds;

    void SetUp() override {
        engine::UIComponentCache::Clear();
        poke::ResetCoreForTests();
        poke::MsgHideView::ResetForTests();
        auto* ugui = world.CreateObject("UGUI");
        world.CreateObject("Root", ugui)->AddComponent<engine::RectTransform>();
        world.CreateObject("UICamera", ugui)->AddComponent<engine::Camera>();
        poke::RegisterUiViews();
        // The set of bare names is read at each request, so a test may add to it after SetUp, but
        // before the view is asked for. The lambda holds the fixture's address, hence its removal
        // in TearDown.
        poke::UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            if (bareViews.count(name)) {
                auto* go = world.CreateObject(name);
                go->AddComponent<engine::RectTransform>();
                go->AddComponent<engine::Canvas>();
                return go;
            }
            // The path is relative, so prefabs are found only when the working directory holds
            // assets.
            std::ifstream in("assets/client_res/prefab/ui/" + name + ".prefab");
            if (!in) return nullptr;
            std::stringstream text;
            text << in.rdbuf();
            auto json = engine::Template::Parse(text.str());
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        poke::UiSound::SetPlayer([this](int id) { sounds.push_back(id); });
    }
    void TearDown() override {
        poke::UIManager::SetTemplateSource(nullptr);
        poke::UiSound::SetPlayer(nullptr);
        poke::MsgHideView::ResetForTests();
        poke::ResetCoreForTests();
    }

    static void Frame(double dt = 1.0 / 30) { engine::Engine::Instance().Step(dt); }
    static void Run(double seconds, double dt = 1.0 / 30) {
        // The margin absorbs rounding in the summed t: one second at 1/30 gives 30 steps, not 31.
        // A part step counts whole, so 0.05 s runs two.
        for (double t = 0; t < seconds - 1e-9; t += dt) Frame(dt);
    }
    static poke::UIManager& UI() { return poke::UIManager::Instance(); }
};

}  // namespace poke::test
