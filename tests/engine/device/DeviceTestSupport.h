#pragma once

#include <gtest/gtest.h>

#include "engine/time/Engine.h"

namespace engine::test {

// Each test on a fresh engine (manual clock, empty settings in a new data
// folder, no config overrides); frames are stepped by hand.
struct DeviceTest : ::testing::Test {
    void SetUp() override { Engine::ResetForTests(); }
    void TearDown() override { Engine::ResetForTests(); }
    static void Frame() { Engine::Instance().Step(1.0 / 30.0); }
};

}  // namespace engine::test
