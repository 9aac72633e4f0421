#pragma once

#include <gtest/gtest.h>

#include "engine/time/Engine.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

// Each test starts from a reset engine with manual time; frames are stepped
// by hand with exact deltas.
struct TweenTest : ::testing::Test {
    static constexpr double kFrame = 1.0 / 30;
    void SetUp() override { engine::Engine::ResetForTests(); }
    void TearDown() override { engine::Engine::ResetForTests(); }
    static void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Step(dt);
    }
    // Frames until `done` turns true (at most `limit`); the frame count then.
    template <class F>
    static int FramesUntil(F done, int limit = 1000, double dt = kFrame) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1, dt);
            if (done()) return i;
        }
        return -1;
    }
    // A float tween of `*value`.
    static engine::Tween FloatTo(float* value, float end, double duration) {
        return engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, end, duration);
    }
};

}  // namespace engine::test
