#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/time/Engine.h"
#include "engine/ui/UIComponentCache.h"

namespace tmpltest {

// A fresh world, no loader, and every "failed to" line kept for checks.
struct TemplateTest : ::testing::Test {
    engine::World& world = engine::World::Instance();
    std::vector<std::string> failures;
    int capture = 0;

    void SetUp() override {
        // The cache hooks itself into the engine's reset on first use; when that
        // first use is the reset itself (a UI object freed by it), the handler
        // list grows while it is walked. Touch it here so that never happens.
        engine::UIComponentCache::Clear();
        engine::Engine::ResetForTests();
        engine::Template::SetLoader(nullptr);
        engine::Log::SetEcho(false);
        capture = engine::Log::AddCapture([this](const engine::LogEntry& e) {
            if (e.message.rfind("failed to ", 0) == 0) failures.push_back(e.message);
        });
    }
    void TearDown() override {
        engine::Log::RemoveCapture(capture);
        engine::Log::SetEcho(true);
        engine::Template::SetLoader(nullptr);
        engine::Engine::ResetForTests();
    }

    bool Logged(const std::string& part) const {
        for (auto& f : failures)
            if (f.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace tmpltest
