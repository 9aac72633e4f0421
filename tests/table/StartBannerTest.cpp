// The table views' start banner and gift-box punch on bare parts: what the
// games' views leave out (a missing part, a killed banner, no box) must not
// stop the rest.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/core/CoreTestReset.h"
#include "client/table/GiftBoxPulse.h"
#include "client/table/StartBanner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {
namespace {

// Steps whole frames of 1/30 s. Adding 0.5 before the cast rounds to the nearest count, so 0.7 s
// gives 21 steps even if the product falls just below 21, and 1.0 / 30 gives exactly one.
void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) engine::Engine::Instance().Step(1.0 / 30);
}

template <typename T>
T* Part(const std::string& name) {
    engine::GameObject* ob = engine::World::Instance().CreateObject(name);
    ob->AddComponent<engine::RectTransform>();
    return ob->AddComponent<T>();
}

class StartBannerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreForTests(); }
    void TearDown() override { ResetCoreForTests(); }
};

TEST_F(StartBannerTest, MissingPartsAreSkippedAndTheLabelGetsItsTextAsItShows) {
    auto* top = Part<engine::Image>("top");
    auto* label = Part<engine::Text>("label");
    label->SetText("before");
    StartBanner::Reset(nullptr, top, nullptr, label);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    int shown = 0;
    std::optional<engine::Sequence> running =
        StartBanner::Sweep(top, nullptr, label, nullptr, std::string("go"), [&shown] { ++shown; });
    // After 21 frames the label is still hidden with its old text; the 6 frames that follow reach
    // 0.9 s, and within them the label shows, takes its text and the callback runs once.
    Advance(0.7);
    EXPECT_EQ(label->text(), "before") << "the text waits for the label to show";
    EXPECT_EQ(shown, 0);
    Advance(0.2);
    EXPECT_FLOAT_EQ(top->fillAmount(), 1.f);
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "go");
    EXPECT_EQ(shown, 1);

    // Without any part the sequence still ends and calls back.
    running = StartBanner::Sweep(nullptr, nullptr, nullptr, nullptr, std::nullopt, [&shown] { ++shown; });
    // The callback count goes from 1 to 2, so null parts shorten nothing into silence: the
    // sequence runs to its end by itself.
    Advance(1.0);
    EXPECT_EQ(shown, 2);
}

TEST_F(StartBannerTest, StopKillsTheRunningBannerSoItsLabelNeverShows) {
    auto* label = Part<engine::Text>("label");
    StartBanner::Reset(nullptr, nullptr, nullptr, label);
    int shown = 0;
    std::optional<engine::Sequence> running =
        StartBanner::Sweep(nullptr, nullptr, label, nullptr, std::nullopt, [&shown] { ++shown; });
    // Stop empties the optional as well as killing the sequence, which is why a second call finds
    // nothing to do. A full second of frames then proves that neither the label nor the callback
    // was left scheduled.
    StartBanner::Stop(running);
    EXPECT_FALSE(running.has_value());
    StartBanner::Stop(running);  // nothing left to stop
    Advance(1.0);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_EQ(shown, 0);
}

TEST_F(StartBannerTest, AGiftBoxPunchesOnlyWhileClaimableAndNoBoxMakesNoPunch) {
    engine::Tween none = GiftBoxPulse::Make(nullptr);
    EXPECT_FALSE(none.IsActive());
    // Refreshing an inactive tween with a null box must be harmless in both states, since a view
    // without a box still makes these calls.
    GiftBoxPulse::Refresh(none, nullptr, true);
    GiftBoxPulse::Refresh(none, nullptr, false);

    auto* box = engine::World::Instance().CreateObject("box")->AddComponent<engine::RectTransform>();
    engine::Tween punch = GiftBoxPulse::Make(box);
    Advance(1.0);
    EXPECT_EQ(box->localScale, glm::vec3(1.f)) << "made paused";
    GiftBoxPulse::Refresh(punch, box, true);
    bool moved = false;
    // Looks frame by frame and stops at the first change, because a punch swings around scale 1
    // and a single sample at a fixed time could land on it.
    for (int i = 0; i < 30 && !moved; ++i) {
        Advance(1.0 / 30);
        moved = box->localScale != glm::vec3(1.f);
    }
    EXPECT_TRUE(moved);
    // Turning the punch off restores scale 1 at once, without a frame in between. The further
    // second checks that the tween is really at rest and does not move the box again.
    GiftBoxPulse::Refresh(punch, box, false);
    EXPECT_EQ(box->localScale, glm::vec3(1.f));
    Advance(1.0);
    EXPECT_EQ(box->localScale, glm::vec3(1.f));
}

}  // namespace
}  // namespace poke
