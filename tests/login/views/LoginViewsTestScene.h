#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/Localization.h"
#include "client/core/localization_interface.h"
#include "client/login/views/LoginViewActions.h"
#include "client/login/views/LoginViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "tests/ui/UiTestScene.h"

namespace poke::test {

// Language tables by name: each text is "<language>:<key>", so a test sees
// which table is bound; a name not listed has no table.
struct FakeLanguages : ILanguageTableSource, ILocalizationHost {
    struct Table : localization_interface {
        std::string language;
        const std::map<std::string, std::string>* formats = nullptr;
        std::string GetStr(const std::string& key, const std::string&) override {
            if (auto it = formats->find(key); it != formats->end()) return it->second;
            return language + ":" + key;
        }
    };
    // Texts that are formats, by key, the same in every language.
    std::map<std::string, std::string> formats;
    std::vector<std::string> available = {"eng", "chn"};
    std::string loading;
    std::vector<std::string> stored;
    std::vector<std::string> toasts;

    bool HasAsset(const std::string& assetKey) override {
        for (const auto& name : available)
            if (assetKey == "Assets/client_res/lua_table/language_" + name + "/localization.txt") {
                loading = name;
                return true;
            }
        return false;
    }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        auto table = std::make_shared<Table>();
        table->language = loading;
        table->formats = &formats;
        return table;
    }
    void StoreLanguage(const std::string& name) override { stored.push_back(name); }
    void ShowTips(const std::string& text, float) override { toasts.push_back(text); }
};

// The UI scene with the login views registered, the login manager's hooks
// recorded and a language table source installed (no language bound yet).
struct LoginScene : UiScene {
    std::vector<std::pair<int, int>> logins;  // (type, effect)
    std::vector<std::string> calls;           // "login <type>", "logout" in order
    std::shared_ptr<FakeLanguages> languages = std::make_shared<FakeLanguages>();

    void SetUp() override {
        UiScene::SetUp();
        RegisterLoginViews();
        LoginViewActions::ResetForTests();
        LoginViewActions::SetLoginHook([this](int type, int effect) {
            logins.emplace_back(type, effect);
            calls.push_back("login " + std::to_string(type));
        });
        LoginViewActions::SetLogoutHook([this] { calls.push_back("logout"); });
        Localization::Instance().SetTableSource(languages);
        Localization::Instance().SetHost(languages);
    }
    void TearDown() override {
        LoginViewActions::ResetForTests();
        UiScene::TearDown();
    }

    template <class View>
    View* Open(const std::string& name, const ViewArgs& args = {}) {
        auto opened = UI().OpenView(name, false, args);
        return opened ? dynamic_cast<View*>(*opened) : nullptr;
    }

    // A person's tap: pointer down and up at the centre of `node` on screen,
    // through the event system and the canvas the node is drawn on.
    void Tap(engine::GameObject* node) {
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::UIScreen::SetSize(1280, 720);
        auto* rect = engine::RectTransform::Of(node);
        engine::Canvas* canvas = nullptr;
        for (engine::GameObject* go = node; go && !canvas; go = go->parent()) canvas = go->GetComponent<engine::Canvas>();
        ASSERT_TRUE(rect && canvas);
        engine::Canvas* root = canvas->rootCanvas();
        root->UpdateRootTransform();
        const auto corners = rect->GetWorldCorners();
        const engine::Camera* camera =
            root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.Get();
        const auto at = engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
        ASSERT_TRUE(at) << node->name() << " is not on screen";
        engine::EventSystem::current()->InjectPointerDown(*at);
        engine::EventSystem::current()->InjectPointerUp(*at);
    }
};

}  // namespace poke::test
