#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/redblack/RedBlackFightUIFreshSystem.h"
#include "client/redblack/RedBlackInstall.h"
#include "client/redblack/red_black_view.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/effects/goldFlyEffect.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/scene/GameObject.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "tests/redblack/RedBlackFixture.h"
#include "tests/support/reset/ResetBetweenTests.h"
#include "tests/support/table/TableSession.h"
#include "tests/support/table/TableSounds.h"

namespace poke::test {

// What the table's install sets beyond the entry's makers.
inline const bool kRedBlackViewReset = AlsoResetBetweenTests([] {
    // Being an inline variable, the flag registers this step once per program, however many test
    // files include the header.
    RedBlackStageSteps::Set({});
    RedBlackFightFuncUi::SetSelectChipMaker({});
    RedBlackHeadParts::Set({});
});

// Every sound id names a clip of its own, and each one played is kept.
class PlayedSounds : public lua_table_interface {
public:
    // Ids in the order asked for, repeats included; a test that counts from zero clears it first.
    std::vector<int> asked;
    bool ContainKey_int(int) override { return true; }
    int GetInt(int, const std::string&) override { return 0; }
    // Only a lookup of the clip name counts as a play, so reads of other columns leave the record
    // alone.
    std::string GetStr(int key1, const std::string& key2) override {
        if (key2 != "sound_name") return {};
        asked.push_back(key1);
        return std::to_string(key1) + ".wav";
    }
    float GetFloat(int, const std::string&) override { return 0.f; }
    std::vector<int> GetKeys() override { return {}; }
    int GetLength() override { return 0; }
    int Count(int id) const {
        int n = 0;
        for (int a : asked) n += a == id;
        return n;
    }
};

// Texts read as their keys, the countdown's with its place for the seconds.
class CountdownWords : public localization_interface {
public:
    // With 12 seconds left the countdown's text becomes "12s", which tests can compare exactly.
    std::string GetStr(const std::string& key, const std::string&) override {
        return key == "SHOW_BET_REDANDBLUE_2" ? "{0}s" : key;
    }
};
class CountdownWordsSource : public ILanguageTableSource {
public:
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<CountdownWords>();
    }
};

// The red/black table with its whole install and the real table view and
// head templates (paths can be taken out of "red_black_view"); sounds played
// are recorded.
class RedBlackViewFixture : public RedBlackFixture {
protected:
    static constexpr const char* kViewKey = "Assets/client_res/prefab/ui/red_black_view.prefab";

    // The base comes first and the install last, once every source it may use is set. A failed
    // language change returns early, and gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        RedBlackFixture::SetUp();
        NumberShowAni::RegisterTemplateType();
        LocalizeText::RegisterTemplateType();
        AnimationCurveRepositor::RegisterTemplateType();
        // Pictures by their keys: the table draws nothing here.
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            engine::BuiltinTemplateSource::OverRoots({"assets"}),
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       // Any key yields a sprite, so no picture file has to exist.
                                       auto sprite = std::make_shared<engine::Sprite>();
                                       sprite->name = key;
                                       return sprite;
                                   },
                                   {}}));
        // Only the table is built from its file. Any other view, such as a pop-up or the lobby, is
        // a bare object with a rect and a canvas, and "top_view" gets none.
        UIManager::SetTemplateSource([this](const std::string& name) -> engine::GameObject* {
            if (name == red_black_view::kViewName) return TableView();
            if (name == "top_view") return nullptr;
            auto* go = engine::World::Instance().CreateObject(name);
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Canvas>();
            return go;
        });
        Localization::Instance().SetTableSource(std::make_shared<CountdownWordsSource>());
        ASSERT_TRUE(Localization::ChangeLanguage("eng"));
        AudioMgr::SetSoundTable([this] { return sounds; });
        AudioMgr::SetAssetLoader([this] { return &soundFiles; });
        AudioMgr::SetSystemSetting([this] { return &soundSwitch; });
        InstallRedBlackTable();
    }
    // The audio getters capture this fixture, so they are emptied before it is destroyed.
    void TearDown() override {
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        AudioMgr::SetSystemSetting({});
        RedBlackFixture::TearDown();
        engine::Template::SetLoader(nullptr);
    }

    static red_black_view* View() { return red_black_view::Current(); }

    // The real table template, without the paths in dropPaths.
    engine::GameObject* TableView() const {
        // Relative to the working directory; when the file can't be opened there is no view.
        std::ifstream in("assets/client_res/prefab/ui/red_black_view.prefab");
        if (!in) return nullptr;
        std::stringstream text;
        text << in.rdbuf();
        auto json = engine::Template::Parse(text.str(), red_black_view::kViewName);
        if (!json) return nullptr;
        // Nodes go from the parsed copy before instantiation, so the view meets a template that
        // never had them.
        for (const std::string& path : dropPaths) Drop(*json, path);
        return engine::Template::Instantiate(*json, nullptr);
    }
    // "chips_tr/goldLevel3_tr" steps into "chips_tr", then erases "goldLevel3_tr" with all below
    // it. A path that matches nothing removes nothing.
    static void Drop(nlohmann::json& node, const std::string& path) {
        const size_t slash = path.find('/');
        const std::string head = path.substr(0, slash);
        auto& children = node["children"];
        for (auto it = children.begin(); it != children.end(); ++it) {
            if ((*it)["name"] != head) continue;
            if (slash == std::string::npos)
                children.erase(it);
            else
                Drop(*it, path.substr(slash + 1));
            // Leaving at the first match also matters because erase invalidates the iterator.
            return;
        }
    }
    // Steps the clock by `seconds` in frames of at most 1/30 s.
    static void Run(double seconds) {
        // The tolerance keeps rounding left over from the subtractions from adding a tiny extra
        // frame. Run(0.35) takes ten full frames and a half one.
        while (seconds > 1e-9) {
            const double dt = std::min(seconds, kFrame);
            engine::Engine::Instance().Step(dt);
            seconds -= dt;
        }
    }

    // Read when the view is built, so a test fills it before Enter().
    std::set<std::string> dropPaths;
    // Shared with the audio code, so a test reads the very record that code writes to.
    std::shared_ptr<PlayedSounds> sounds = std::make_shared<PlayedSounds>();
    TableSoundFiles soundFiles;
    TableSoundSwitch soundSwitch;
};

}  // namespace poke::test
