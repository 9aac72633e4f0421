// The two-ring wheel both spin views share: where a spin ends, how long it
// takes, when it finishes, the lamps and the swipe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/activity/DialWheel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

// Drives a DialWheel directly, with no spin view around it. Build makes an object tree and binds
// the wheel to it; Start then sets both rings' targets, and the tests feed UpdateDialRotate and
// UpdateLamp frame times of their own. Spins can therefore be counted in frames and lamp patterns
// compared as strings. Several tests read or change the wheel's underscored fields, so they depend
// on how it steps as well as on where it ends.
struct Wheel : test::UiScene {
    engine::GameObject* lamps = nullptr;
    engine::GameObject* outer = nullptr;
    engine::GameObject* inner = nullptr;
    DialWheel wheel;

    void Build(int lampCount, bool withCurve) {
        engine::GameObject* root = world.CreateObject("wheel");
        root->AddComponent<engine::RectTransform>();
        if (withCurve) {
            auto* curves = root->AddComponent<AnimationCurveRepositor>();
            curves->mCurves.push_back(AnimationCurve::Linear({{0.f, 0.f}, {0.5f, 0.8f}, {1.f, 1.f}}));
        }
        lamps = world.CreateObject("lights", root);
        for (int i = 0; i < lampCount; ++i) {
            engine::GameObject* lamp = world.CreateObject("lamp_" + std::to_string(i), lamps);
            world.CreateObject("on", lamp)->SetActive(false);
        }
        outer = world.CreateObject("outer", root);
        outer->AddComponent<engine::RectTransform>();
        inner = world.CreateObject("inner", root);
        inner->AddComponent<engine::RectTransform>();
        wheel.Bind(lamps, outer, inner, root, "the test wheel");
    }
    std::string Lit() const {
        std::string s;
        for (engine::GameObject* lamp : wheel.lightsList) s += DialWheel::IsLit(lamp) ? '*' : '.';
        return s;
    }
    // Recovers the turn from the quaternion's half angle, which holds only while the ring turns
    // about z alone. Whole turns are lost, so callers compare through std::remainder with 360.
    static float AngleOf(engine::GameObject* ring) {
        const glm::quat q = engine::RectTransform::Of(ring)->localRotation;
        return glm::degrees(2.f * std::atan2(q.z, q.w));
    }
    // Frames until the finish, with the first frame `first` seconds long.
    int SpinFrames(double first, double dt, int* finishes) {
        int frames = 0;
        *finishes = 0;
        // The cap keeps a spin that never finishes from hanging the run; a steady one needs about
        // 250 frames.
        for (double step = first; frames < 2000; step = dt) {
            ++frames;
            if (wheel.UpdateDialRotate(static_cast<float>(step))) ++*finishes;
            if (wheel.isDailFinish) break;
        }
        // Ten frames past the end add to the count if the wheel reports its finish again, so
        // callers can expect exactly 1.
        for (int extra = 0; extra < 10; ++extra) *finishes += wheel.UpdateDialRotate(static_cast<float>(dt));
        return frames;
    }
};

// An outer sector spans 30 degrees and an inner one 45, and the rings turn opposite ways. The
// outer target is -2160 + 30 * (p - 1), so p = 12 gives -1830; the inner is 1800 + 45 * (q - 1),
// so q = 8 gives 2115.
TEST_F(Wheel, TheTargetsAreFiveToSixTurnsTowardsTheChosenSectors) {
    Build(20, false);
    struct Case {
        int p, q;
        float outer, inner;
    };
    const Case cases[] = {{1, 1, -2160.f, 1800.f}, {12, 8, -1830.f, 2115.f}, {4, 3, -2070.f, 1890.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        wheel.Start(c.p, c.q);
        EXPECT_FLOAT_EQ(wheel.outCircleTotalDegree, c.outer);
        EXPECT_FLOAT_EQ(wheel.inCircleTotalDegree, c.inner);
        EXPECT_FALSE(wheel.isDailFinish);
        EXPECT_EQ(wheel.mCurDialWorkType, DialWorkState::Working);
        int finishes = 0;
        SpinFrames(1.0 / 30, 1.0 / 30, &finishes);
        EXPECT_EQ(finishes, 1);
        // Linear without a curve: the rings end on the chosen sectors, shown modulo whole turns.
        EXPECT_NEAR(std::remainder(AngleOf(outer) - c.outer, 360.f), 0.f, 0.05f);
        EXPECT_NEAR(std::remainder(AngleOf(inner) - c.inner, 360.f), 0.f, 0.05f);
    }
}

// The outer ring covers 2160 degrees in about 250 frames of 1/30 s, roughly 8.6 a frame. A first
// frame of 0.1 s is three times as long and makes the step three times as large, so about 250 / 3
// frames are enough.
TEST_F(Wheel, TheFirstFramesTimeSetsTheStepSoALongFirstFrameShortensTheSpin) {
    Build(20, false);
    int finishes = 0;
    wheel.Start(1, 1);
    const int steady = SpinFrames(1.0 / 30, 1.0 / 30, &finishes);
    EXPECT_NEAR(steady, 250, 2) << "500 / speed seconds at 30 frames a second";
    wheel.Start(1, 1);
    const int hurried = SpinFrames(0.1, 1.0 / 30, &finishes);
    EXPECT_NEAR(hurried, 84, 2) << "the step of a 0.1 s frame is kept for the whole spin";
    EXPECT_EQ(finishes, 1);
}

TEST_F(Wheel, TheFinishRunsOnceInTheFrameTheSecondRingStops) {
    Build(20, false);
    wheel.Start(1, 1);
    // The first frame sets the step, so it has to run before the test enlarges the inner ring's.
    EXPECT_FALSE(wheel.UpdateDialRotate(1.f / 30));
    wheel._inCircleDegreeStep *= 4.f;  // the inner ring now stops long before the outer
    int frame = 0, innerStopped = -1, finishedAt = -1, finishes = 0;
    for (; frame < 400; ++frame) {
        const bool finished = wheel.UpdateDialRotate(1.f / 30);
        if (innerStopped < 0 && !wheel.isInCircleDialOpen) innerStopped = frame;
        if (finished) {
            ++finishes;
            finishedAt = frame;
            EXPECT_FALSE(wheel.isOutCircleDialOpen) << "it finishes when the outer ring stops";
        }
    }
    // With four times its step the inner ring needs about a quarter of the 250 frames at most,
    // some 63, so the gap is well over 100.
    EXPECT_LT(innerStopped, finishedAt - 100);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(wheel.mCurDialWorkType, DialWorkState::Finish);
    EXPECT_FLOAT_EQ(wheel._curDegreeOutCircle, -2160.f);
}

TEST_F(Wheel, TheCurveShapesTheShownAngleAndAMissingOneTurnsLinearlyWithALogLine) {
    {
        test::LogCapture log;
        Build(20, false);
        EXPECT_TRUE(log.Has(engine::LogType::Warning, "the test wheel has no rotation curve"));
    }
    Build(20, true);
    wheel.Start(1, 1);
    for (int i = 0; i < 125; ++i) wheel.UpdateDialRotate(1.f / 30);
    const float progress = std::abs(wheel._curDegreeOutCircle) / 2160.f;
    ASSERT_NEAR(progress, 0.5f, 0.01f);
    // Up to half way the curve rises 1.6 per unit of progress, so the expected angle is scaled by
    // progress / 0.5; being 0.01 off the half would already shift it by about 35 degrees. At
    // exactly 0.5 it is -1728, which shows as 72.
    EXPECT_NEAR(std::remainder(AngleOf(outer) - 0.8f * -2160.f * (progress / 0.5f), 360.f), 0.f, 0.5f)
        << "half way in time, 0.8 of the way round";
}

TEST_F(Wheel, ASecondSpinStartsFromTheLastAngleFiveTurnsNearerZero) {
    Build(20, false);
    wheel.Start(4, 3);
    int finishes = 0;
    SpinFrames(1.0 / 30, 1.0 / 30, &finishes);
    const float shownOuter = AngleOf(outer), shownInner = AngleOf(inner);
    wheel.Start(2, 2);
    // Start takes 1800 degrees off the old end angles, giving -270 and 90. Those are whole turns,
    // so the rings look unmoved while the new targets lie far ahead again.
    EXPECT_FLOAT_EQ(wheel._curDegreeOutCircle, -2070.f + 1800.f);
    EXPECT_FLOAT_EQ(wheel._curDegreeInCircle, 1890.f - 1800.f);
    wheel.UpdateDialRotate(1.f / 30);
    EXPECT_NEAR(std::remainder(AngleOf(outer) - shownOuter, 360.f), 0.f, 10.f) << "no jump in the shown angle";
    EXPECT_NEAR(std::remainder(AngleOf(inner) - shownInner, 360.f), 0.f, 10.f);
}

TEST_F(Wheel, TheWorkingBandOfFiveWrapsRoundTwentyLamps) {
    Build(20, false);
    wheel.Start(1, 1);
    auto step = [this] { wheel.UpdateLamp(0.041f); };
    step();
    EXPECT_EQ(Lit(), "*****...............");
    step();
    EXPECT_EQ(Lit(), ".*****..............");
    while (wheel._lightIndex != 16) step();
    // _lightIndex is the lamp the next band starts from, so this step lights 16 to 19 and wraps to
    // 0.
    step();
    EXPECT_EQ(Lit(), "*...............****") << "the band from lamp 16 takes lamp 0 too";
    step();
    EXPECT_EQ(Lit(), "**...............***");
    // Time left over from a step is not carried on: 0.001 s kept from each of the 18 steps so far
    // would, with this 0.03, pass 0.04 and move the band.
    wheel.UpdateLamp(0.03f);
    EXPECT_EQ(Lit(), "**...............***") << "nothing before 0.04 s";
}

TEST_F(Wheel, IdleLampsChaseAndTheFinishBlinksOnlyOncePerWheel) {
    Build(6, false);
    // Six steps light all the lamps, and the last two put out lamps 0 and 1.
    for (int i = 0; i < 8; ++i) wheel.UpdateLamp(0.05f);
    EXPECT_EQ(Lit(), "..****") << "lit one by one round the ring, then put out from the start";
    wheel.mCurDialWorkType = DialWorkState::Finish;
    wheel.ResetLightState();
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        wheel.UpdateLamp(0.25f);
        seen.push_back(Lit());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"******", "......", "******", "......", "******", "......", "......",
                                              "......"}));
    wheel.ResetLightState();
    for (int i = 0; i < 6; ++i) wheel.UpdateLamp(0.25f);
    EXPECT_EQ(Lit(), "......") << "a second finish does not blink";
}

TEST_F(Wheel, ARingOfFewerLampsThanTheBandLightsEachLampOnce) {
    Build(3, false);
    wheel.Start(1, 1);
    wheel.UpdateLamp(0.05f);
    EXPECT_EQ(Lit(), "***");
    // The band's wrapped part never reaches past the ring (a sanitised run checks the reads).
    for (int i = 0; i < 7; ++i) wheel.UpdateLamp(0.05f);
    EXPECT_EQ(wheel.lightsList.size(), 3u);
}

TEST_F(Wheel, OnlyADownwardSwipeOfAHundredPixelsQualifies) {
    Build(20, false);
    struct Case {
        float from, to;
        bool spins;
    };
    // A downward swipe lowers the value: 500 to 400 is just enough and 500 to 401 is one short.
    // The rise of 150 shows that direction counts as well as distance.
    const Case cases[] = {{500.f, 400.f, true}, {500.f, 120.f, true}, {500.f, 401.f, false},
                          {400.f, 550.f, false}, {300.f, 300.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        wheel.DialDragBegin(c.from);
        EXPECT_EQ(wheel.DialDragEnd(c.to), c.spins);
    }
}

}  // namespace
}  // namespace poke
