#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "client/content/lua/LuaLanguageSource.h"
#include "client/core/Localization.h"
#include "client/table/InnerStoreReach.h"
#include "client/store/views/StoreViews.h"
#include "client/ui/effects/FrameAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke::test {

// The lobby's session on a recording connection, its player logged in, the
// store's views registered with their templates from the repository, the
// in-game store's opener recorded, and taps through the event system at a
// screen of 1280x720.
struct EmojiShopScene : PrivateTableViewsScene {
    std::vector<int32_t> storePages;

    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        FrameAnimation::RegisterTemplateType();
        RegisterStoreViews();
        LuaLanguageSource::Install();
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        LogIn();
        UI().CloseAll();
        Frame();
        opened.clear();
        web->sent.clear();  // what the role login asks
        InnerStoreReach::Install({[this](int32_t page) { storePages.push_back(page); }, {}});
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::UIScreen::SetSize(1280, 720);
    }
    void TearDown() override {
        InnerStoreReach::ResetForTests();
        PrivateTableViewsScene::TearDown();
    }

    // Where the centre of `node` lies on the screen; none when off it.
    static std::optional<glm::vec2> ScreenPoint(engine::GameObject* node) {
        auto* rect = node ? engine::RectTransform::Of(node) : nullptr;
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        if (!rect || !canvas) return std::nullopt;
        engine::Canvas* root = canvas->rootCanvas();
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        return engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
    }
    // A finger's press and release at the centre of `node`: whatever takes presses there gets it.
    static void Tap(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        const std::optional<glm::vec2> at = ScreenPoint(node);
        ASSERT_TRUE(at) << node->name() << " is not on screen";
        TapAt(*at);
    }
    static void TapAt(glm::vec2 at) {
        engine::EventSystem::current()->InjectPointerDown(at);
        engine::EventSystem::current()->InjectPointerUp(at);
    }
};

}  // namespace poke::test
