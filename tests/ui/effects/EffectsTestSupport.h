/*
 * Gives the effect tests a common start and end: shared state is reset on both sides, the proxies
 * are installed, and a log capture runs during the test. Tests step time with Frames and read
 * warnings and errors through Complaints. A derived fixture with its own SetUp calls this one
 * first and this TearDown last.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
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
#include "tests/support/log/LogCapture.h"

namespace poke::test {

// Fresh singletons, engine, shader globals and shadow settings per test.
struct Effects : ::testing::Test {
    std::optional<poke::test::LogCapture> log;

    void SetUp() override {
        poke::ResetCoreForTests();
        poke::UIShaderGlobals::Instance().Reset();
        poke::ShadowImage::ResetShadowSettings();
        // The relay as start-up sets it up.
        poke::LocalProxy::Instance().ClearForTests();
        // Registered after the clearing, which would otherwise drop the receiver again.
        poke::LocalProxy::Instance().RegistProxy(&poke::LocalProxyReceiver::Instance());
        poke::EffectsProxies::Install();
        // Opened last, so what the set-up itself logs does not count as a complaint of the test.
        log.emplace();
    }
    void TearDown() override {
        // Closed first, so the resets below are not recorded.
        log.reset();
        poke::LocalProxy::Instance().ClearForTests();
        poke::ResetCoreForTests();
        poke::UIShaderGlobals::Instance().Reset();
        poke::ShadowImage::ResetShadowSettings();
    }
    // The errors and warnings logged so far, in order.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> out;
        for (const auto& line : log->Lines())
            if (line.type == engine::LogType::Error || line.type == engine::LogType::Warning)
                out.push_back(line.text);
        return out;
    }
    static void Frames(int n, double dt = 1.0 / 30.0) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
    }
};

}  // namespace poke::test
