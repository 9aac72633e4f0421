/*
 * Gives toolbox tests a Lua state with the toolbox registered in it, over a scene, screen size and
 * data folder that SetUp prepares and TearDown takes down. Tests build objects with Widget, drive
 * the toolbox from script through Run, Eval or Fails, then check the C++ objects directly. A
 * subclass with its own SetUp has to call this one first, because it resets the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/glue/toolbox/LuaHelper.h"
#include "client/core/CoreTestReset.h"
#include "client/ui/UiSound.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

namespace poke::test {

// A toolbox state over a fresh scene: `find(name)` gives scripts any object
// by name; sounds are recorded, the data folder is a temporary one.
class ToolboxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        root = std::filesystem::path(engine::Paths::MakeTempFolder("toolbox-scene"));
        // Relative script folders such as 'icons/' are then looked up under root.
        engine::Paths::SetPersistentDataPath(root.string());
        engine::UIScreen::SetSize(1280, 720);
        UiSound::SetPlayer([this](int id) { sounds.push_back(id); });
        ButtonWarp::SetSoundPlayer([this](int id) { sounds.push_back(id); });
        lua.SetErrorHook(
            [this](std::string_view, const engine::LuaError& e) { scriptErrors.push_back(e.message); });
        RegisterToolbox(lua);
        lua.SetFunction(lua.Globals(), "find", [](std::string name) {
            // The true makes inactive objects findable too; tests look up hidden templates and
            // children this way.
            return engine::SceneArg<engine::GameObject>{engine::World::Instance().FindByName(name, true)};
        });
    }
    void TearDown() override {
        LuaHelper::buttons.clear();
        // These hooks are static and may capture this fixture or locals of a test, so they must
        // not outlive it.
        LuaHelper::SetIconDownloader({});
        LuaHelper::SetAssetLoader({});
        ButtonWarp::SetSoundPlayer({});
        ButtonWarp::SetGrayer({});
        UiSound::SetPlayer({});
        ResetCoreForTests();
        engine::Paths::RestoreDefaults();
        std::filesystem::remove_all(root);
    }

    // Runs `code` and gives the global `r` as text (nil as "nil").
    std::string Eval(const std::string& code) {
        // The global r keeps its value between calls, so the code has to assign it. The added line
        // turns whatever it holds into text, so a float 9 reads as "9.0".
        auto done = lua.DoString(code + "\nr = tostring(r)");
        EXPECT_TRUE(done) << (done ? "" : done.error().message);
        return lua.Global("r").As<std::string>().value_or("?");
    }
    void Run(const std::string& code) {
        auto done = lua.DoString(code);
        EXPECT_TRUE(done) << (done ? "" : done.error().message);
    }
    bool Fails(const std::string& code) { return !lua.DoString(code); }

    engine::GameObject* Widget(const std::string& name, engine::GameObject* parent = nullptr,
                               glm::vec2 size = {100, 100}) {
        auto* go = engine::World::Instance().CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>()->sizeDelta = size;
        return go;
    }

    engine::LuaState lua;
    std::filesystem::path root;
    std::vector<int> sounds;
    std::vector<std::string> scriptErrors;
};

}  // namespace poke::test
