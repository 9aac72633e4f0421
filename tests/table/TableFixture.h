/*
 * Gives each test a reset engine, a loader that knows one small card template, and time that moves
 * in frames of 1/30 s. The loader's sprite source reads a member of the fixture, so TearDown
 * removes the loader before the fixture goes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/core/CoreTestReset.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScreen.h"

namespace poke::test {

// A fresh engine per test, the card template from the repository's content
// (without pictures) and a sprite source that makes a sprite for any key.
class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) -> std::optional<std::string> {
                // Other keys read as missing, so no template comes from disk.
                if (key.find("card.prefab") == std::string::npos) return std::nullopt;
                return std::string(R"({"name":"card","rect":{"sizeDelta":[113,163]},"children":[
                    {"name":"Card","components":[{"type":"Image"}]},
                    {"name":"joker","components":[{"type":"Image"}]},
                    {"name":"topColor","components":[{"type":"Image"}]},
                    {"name":"circle","components":[{"type":"Image"}]}]})");
            },
            engine::TemplateAssets{[this](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       // missing is read at each request, so a test can set it
                                       // after SetUp. The empty check is needed because find
                                       // matches an empty string in every key, which would leave
                                       // no sprites.
                                       if (key.find(missing) != std::string::npos && !missing.empty()) return nullptr;
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
    }
    void TearDown() override {
        engine::Template::SetLoader(nullptr);
        engine::UIScreen::Reset();
        ResetCoreForTests();
    }
    static void Frame(int count = 1) {
        // 30 frames make one second.
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
    // A sprite key part for which the source finds nothing.
    std::string missing;
};

}  // namespace poke::test
