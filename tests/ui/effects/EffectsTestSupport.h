#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/CoreTestReset.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/effects/ShadowImage.h"
#include "client/ui/effects/UIShaderGlobals.h"
#include "client/ui/widgets/LocalProxy.h"
#include "client/ui/widgets/LocalProxyReceiver.h"
#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace effectstest {

// Fresh singletons, engine, shader globals and shadow settings per test.
struct Effects : ::testing::Test {
    std::vector<std::string> errors;
    int captureId = 0;

    void SetUp() override {
        poke::ResetCoreForTests();
        poke::UIShaderGlobals::Instance().Reset();
        poke::ShadowImage::ResetShadowSettings();
        // The relay as start-up sets it up.
        poke::LocalProxy::Instance().ClearForTests();
        poke::LocalProxy::Instance().RegistProxy(&poke::LocalProxyReceiver::Instance());
        poke::EffectsProxies::Install();
        engine::Log::SetEcho(false);
        captureId = engine::Log::AddCapture([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Error || e.type == engine::LogType::Warning)
                errors.push_back(e.message);
        });
    }
    void TearDown() override {
        engine::Log::RemoveCapture(captureId);
        engine::Log::SetEcho(true);
        poke::LocalProxy::Instance().ClearForTests();
        poke::ResetCoreForTests();
        poke::UIShaderGlobals::Instance().Reset();
        poke::ShadowImage::ResetShadowSettings();
    }
    static void Frames(int n, double dt = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
    }
};

}  // namespace effectstest
