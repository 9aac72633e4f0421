#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/content/assets/AssetManager.h"
#include "client/content/lua/LuaLanguageSource.h"
#include "client/core/Localization.h"
#include "client/login/LoginMgr.h"
#include "client/login/views/LoginViewActions.h"
#include "client/settings/SettingsViews.h"
#include "client/settings/SystemSetting.h"
#include "client/settings/setItemSelector.h"
#include "client/settings/setting_view.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke::test {

// The English table's texts; a missing table shows its toast as the app's host does.
struct ToastingLanguageHost : ILocalizationHost {
    void StoreLanguage(const std::string& name) override { engine::Settings::SetString("LANGUAGE", name); }
    void ShowTips(const std::string& text, float seconds) override { TipsMessage::Open(text, seconds); }
};

// The lobby screens' scene with the real settings view in place of the
// stand-in, the English table loaded, the login manager's hooks recorded (a
// logout closes every view, as the manager's does) and the built-in version
// parts "7" and "4".
struct SettingsViewScene : PrivateTableViewsScene {
    std::vector<std::string> loginCalls;
    std::filesystem::path builtin;

    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        for (const char* key : {"sound", "vibration", "music", "notifications", "friendsRequest", "challengeRequest",
                                "anti", "LANGUAGE"})
            engine::Settings::DeleteKey(key);
        bareViews.erase(setting_view::kName);
        RegisterSettingsViews();
        LuaLanguageSource::Install();
        Localization::Instance().SetHost(std::make_shared<ToastingLanguageHost>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        LoginViewActions::SetLogoutHook([this] {
            loginCalls.push_back("logout");
            UI().CloseAll();
        });
        LoginViewActions::SetLoginHook(
            [this](int type, int effect) { loginCalls.push_back("login " + std::to_string(type) + " " + std::to_string(effect)); });
        builtin = std::filesystem::path(dataDir) / "builtin";
        std::filesystem::create_directories(builtin);
        std::ofstream(builtin / "bigVer.txt") << "7";
        std::ofstream(builtin / "pack_ver.txt") << "4";
        AssetManager::SetBuiltinRes(engine::BuiltinResources({builtin.string()}));
        LogIn();
        UI().CloseAll();
        Frame();
    }
    void TearDown() override {
        LoginViewActions::ResetForTests();
        AssetManager::SetBuiltinRes(engine::BuiltinResources());
        engine::UIScreen::SetSize(1280, 720);
        PrivateTableViewsScene::TearDown();
    }

    static void UseLogin(eLoginType type) {
        LoginMgr& mgr = LoginMgr::Instance();
        mgr.mCurrentLogin = mgr.mLogins_[type];
    }
    setting_view* OpenSettings() { return Open<setting_view>(setting_view::kName); }
    static setItemSelector* Row(setting_view* view, size_t i) {
        engine::GameObject* row = view ? view->switchRows_tr.at(i) : nullptr;
        return row ? row->GetComponent<setItemSelector>() : nullptr;
    }
    static bool Shown(engine::GameObject* node) { return node && node->activeInHierarchy(); }
    static bool Chosen(engine::GameObject* button) {
        engine::GameObject* mark = button ? button->Find("choose") : nullptr;
        return mark && mark->activeSelf();
    }

    // A press where a person's finger lands: the centre of the node on screen,
    // through the event system, so whatever covers it takes the press.
    void Tap(engine::GameObject* node) {
        ASSERT_NE(node, nullptr);
        if (!engine::EventSystem::current()) world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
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

    // Frames until `done`, bounded in real time (a file read runs on the HTTP client's worker).
    template <class Done>
    static void FramesUntil(Done done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < until) Frame();
    }
};

}  // namespace poke::test
