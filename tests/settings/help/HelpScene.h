#pragma once

#include <string>
#include <vector>

#include "client/ui/HelpPageEntry.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/platform/Application.h"
#include "engine/platform/Config.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "tests/settings/SettingsViewScene.h"
#include "tests/support/content/PaintedTemplates.h"

namespace poke::test {

// The settings scene with the help, rating and notice screens real (their
// templates and the painted pictures), the disabled-button tips toasted as
// the app's host does, and the browser recorded.
struct HelpScene : SettingsViewScene {
    void SetUp() override {
        SettingsViewScene::SetUp();
        for (const char* name : {"help_view", "feedback_view", "notify_view", "lobby_notice_view"})
            bareViews.erase(name);
        RegisterSettingsViews();
        EffectsProxies::RegisterTemplateTypes();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            engine::BuiltinTemplateSource::OverRoots({"assets"}), engine::TemplateAssets{&PaintedSprite, {}}));
        ButtonWarp::SetToast([](const std::string& text, float seconds) { TipsMessage::Open(text, seconds); });
        engine::Application::UseUrlRecorder();
        HelpPageEntry::Reset();
    }
    void TearDown() override {
        HelpPageEntry::Reset();
        engine::Application::SetUrlOpener({});
        ButtonWarp::SetToast(nullptr);
        engine::Config::Clear("content.host");
        SettingsViewScene::TearDown();
    }

    // The painted picture an image shows (its key); empty without one.
    static std::string SpriteOf(engine::GameObject* node) {
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : std::string();
    }
    static std::vector<std::string> ShownNames(const std::vector<engine::GameObject*>& nodes) {
        std::vector<std::string> names;
        for (engine::GameObject* node : nodes)
            if (Shown(node)) names.push_back(node->name());
        return names;
    }
};

}  // namespace poke::test
