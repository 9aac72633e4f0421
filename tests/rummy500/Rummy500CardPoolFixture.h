/*
 * Gives tests card objects built from the real card template on disk. Set-up installs a template
 * loader first and then a pool whose create function instantiates through that loader; tear-down
 * undoes both and resets the engine state again. Time moves in fixed steps of 1/30 s, so timed
 * behaviour repeats from run to run. Content paths are relative, so the tests must run from the
 * directory that holds the assets folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "client/core/CoreTestReset.h"
#include "client/core/GameObjectPool.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIScreen.h"

namespace poke::test {

// A fresh engine per test, templates read from the repository's content and
// the table cards' pool making its objects from the shipped card template.
class Rummy500CardPool : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        engine::Template::SetLoader(std::make_shared<engine::TemplateLoader>(
            [](const std::string& key) { return ReadContent(key); },
            engine::TemplateAssets{[](const std::string& key) -> std::shared_ptr<engine::Sprite> {
                                       // No image is read: the sprite just carries its key as its
                                       // name, which lets a test tell which one was assigned.
                                       auto s = std::make_shared<engine::Sprite>();
                                       s->name = key;
                                       return s;
                                   },
                                   {}}));
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        GameObjectPool<RummyCardSingleGet>::SetPool(
            [] { return engine::Template::Instantiate(RummyCardSingleGet::kTemplate, nullptr); },
            [](engine::GameObject* ob) {
                ob->SetParent(nullptr);
                ob->SetActive(false);
            });
    }
    void TearDown() override {
        // The pool goes before the loader that its create function needs.
        GameObjectPool<RummyCardSingleGet>::ResetForTest();
        engine::Template::SetLoader(nullptr);
        engine::UIScreen::Reset();
        ResetCoreForTests();
    }

    static std::optional<std::string> ReadContent(const std::string& key) {
        const std::string prefix = "Assets/";
        // The folder on disk is lower case, so Assets/x is opened as assets/x; a key without the
        // prefix is used as it is.
        const std::string path = key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key;
        std::ifstream in(path);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(1.0 / 30);
    }
    // Seconds on the stepped clock, in frames of 1/30 s.
    static void Run(double seconds) { Frame(static_cast<int>(seconds * 30.0 + 0.5)); }
};

}  // namespace poke::test
