#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/time/Engine.h"
#include "engine/ui/UIComponentCache.h"
#include "tests/support/log/LogCapture.h"

namespace engine::test {

// A fresh world, no loader, and every "failed to" line kept for checks.
struct TemplateTest : ::testing::Test {
    engine::World& world = engine::World::Instance();
    std::optional<poke::test::LogCapture> log;

    void SetUp() override {
        // The cache hooks itself into the engine's reset on first use; when that
        // first use is the reset itself (a UI object freed by it), the handler
        // list grows while it is walked. Touch it here so that never happens.
        engine::UIComponentCache::Clear();
        engine::Engine::ResetForTests();
        engine::Template::SetLoader(nullptr);
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        engine::Template::SetLoader(nullptr);
        engine::Engine::ResetForTests();
    }

    // The "failed to ..." lines logged so far.
    std::vector<std::string> Failures() const {
        std::vector<std::string> out;
        for (const auto& line : log->Texts())
            if (line.rfind("failed to ", 0) == 0) out.push_back(line);
        return out;
    }
    bool Logged(const std::string& part) const {
        for (auto& f : Failures())
            if (f.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace engine::test
