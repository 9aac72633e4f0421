// The emitter on the frame loop: what it emits, how its particles move,
// grow, fade and die, and how play, stop and clear steer it.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Both resets give each test an empty World and a fresh clock. Tests that run several cases in one
// body must call the reset themselves, because SetUp runs once per test and not per case.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ResetForTests(); }
    void TearDown() override { Engine::ResetForTests(); }

    // An emitter that lives long and moves nothing unless a test says so.
    ParticleSystem* Emitter(const std::string& name = "fx") {
        auto* ps = World::Instance().CreateObject(name)->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0.f;
        // Ten seconds outlasts most runs here, so the number of live particles equals the number
        // born unless a test shortens the lifetime.
        ps->startLifetime = {10.f, 10.f};
        ps->startSpeed = {0.f, 0.f};
        ps->maxParticles = 1000;
        return ps;
    }
    // `frames` frames of `dt` seconds on the engine's manual clock.
    static void Frames(int frames, double dt = 1.0 / 30) {
        for (int i = 0; i < frames; ++i) Engine::Instance().Step(dt);
    }
};

TEST_F(ParticleSystemTest, EmitsItsRateAndBurstsOverSteppedTime) {
    // Frames count from the previous checkpoint, while the expected count is the total alive at
    // that moment.
    struct Checkpoint {
        int frames;  // of 1/30 s since the last checkpoint
        size_t count;
        bool playing;
    };
    struct Case {
        const char* name;
        float duration;
        bool looping;
        float rate;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        std::vector<Checkpoint> checkpoints;
    };
    // At a rate of 10, 3 frames make 0.1 s and one particle, 15 frames make five. The burst at 0.5
    // s is still absent after 14 frames (0.467 s) and present after 16 (0.533 s), so the check
    // does not sit on the edge. A rate of 6 with a burst of 2 gives 3 + 2 = 5 at half a second and
    // 6 + 2 = 8 at the end.
    const Case cases[] = {
        {"ten a second for its one-second cycle",
         1.f,
         false,
         10.f,
         {},
         1000,
         {{3, 1, true}, {12, 5, true}, {15, 10, false}, {30, 10, false}}},
        {"a burst at the start and one later",
         1.f,
         false,
         0.f,
         {{0.f, 5}, {0.5f, 3}},
         1000,
         {{1, 5, true}, {13, 5, true}, {2, 8, true}, {30, 8, false}}},
        {"a looping cycle bursts at each start",
         0.5f,
         true,
         0.f,
         {{0.f, 4}},
         1000,
         {{1, 4, true}, {15, 8, true}, {15, 12, true}}},
        {"rate and burst together", 1.f, false, 6.f, {{0.f, 2}}, 1000, {{15, 5, true}, {15, 8, false}}},
        {"emission past the cap is dropped", 1.f, true, 30.f, {{0.f, 10}}, 6, {{1, 6, true}, {60, 6, true}}},
        {"a burst past the cycle never comes", 0.5f, false, 0.f, {{0.7f, 9}}, 1000, {{30, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the emitter of the previous case would stay in the World and be
        // stepped along with the new one.
        Engine::ResetForTests();
        ParticleSystem* ps = Emitter();
        ps->duration = c.duration;
        ps->looping = c.looping;
        ps->rateOverTime = c.rate;
        ps->bursts = c.bursts;
        ps->maxParticles = c.maxParticles;
        int at = 0;
        for (const Checkpoint& point : c.checkpoints) {
            Frames(point.frames);
            at += point.frames;
            EXPECT_EQ(ps->particles().size(), point.count) << "after " << at << " frames";
            EXPECT_EQ(ps->IsPlaying(), point.playing) << "after " << at << " frames";
        }
    }
}

TEST_F(ParticleSystemTest, AnAbsurdRateInALongFrameFillsTheCapAndNoMore) {
    // A rate no screen needs, as a damaged template could give it, over a
    // frame of a whole second: the frame stays bounded.
    ParticleSystem* ps = Emitter();
    ps->rateOverTime = 1e9f;
    // This count still fits an int, but added to the billion births of the rate it would not. The
    // cap must limit the work as well as the result.
    ps->bursts = {{0.f, 2000000000}};
    ps->maxParticles = 50;
    Engine::Instance().Step(1.0);
    EXPECT_EQ(ps->particles().size(), 50u);
    // The cycle ends within this one long frame, even though most of its births were dropped.
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Emitter();
    ps->bursts = {{0.f, 3}};
    ps->startLifetime = {1.f, 1.f};
    Frames(27);  // 0.9 s
    EXPECT_EQ(ps->particles().size(), 3u);
    EXPECT_TRUE(ps->IsAlive());
    // A particle is gone once its age reaches its lifetime. With emission over and none left,
    // IsAlive turns false as well.
    Frames(3);  // 1.0 s: their time is up
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->IsAlive());

    // Lifetimes drawn from a range end one by one, the last by its maximum.
    Engine::ResetForTests();
    // The reset invalidates the old pointer, so a new emitter must be made before ps is used
    // again.
    ps = Emitter();
    ps->bursts = {{0.f, 50}};
    ps->startLifetime = {0.5f, 1.5f};
    // After one second about half of the 50 are expected to live, since lifetimes spread from 0.5
    // to 1.5 s. The bounds of 5 and 45 are wide because the draws are random. Survivors must have
    // drawn more than 1 s.
    Frames(30);
    const size_t halfway = ps->particles().size();
    EXPECT_GT(halfway, 5u);
    EXPECT_LT(halfway, 45u);
    for (const Particle& p : ps->particles()) {
        EXPECT_GT(p.lifetime, 1.f);
        EXPECT_LE(p.lifetime, 1.5f);
    }
    // This brings the total to 1.5 s, the longest lifetime that can be drawn.
    Frames(15);
    EXPECT_TRUE(ps->particles().empty());
}

TEST_F(ParticleSystemTest, SpeedDirectionAndGravityMoveTheParticles) {
    struct Case {
        const char* name;
        float direction;
        float speed;
        glm::vec2 gravity;
        int frames;
        glm::vec2 position, velocity;
    };
    // Directions are in degrees, with 0 pointing up and positive angles turning counter-clockwise.
    // For the arc, 0.5 s gives a height of 100 * 0.5 - 200 * 0.25 / 2 = 25 and a speed of 100 -
    // 200 * 0.5 = 0. The last case runs 1 s: 60 to the right and 100 / 2 = 50 down.
    const Case cases[] = {
        {"straight up at constant speed", 0.f, 100.f, {0.f, 0.f}, 15, {0.f, 50.f}, {0.f, 100.f}},
        {"up and pulled back to the top of its arc", 0.f, 100.f, {0.f, -200.f}, 15, {0.f, 25.f}, {0.f, 0.f}},
        {"a quarter turn counter-clockwise goes left",
         90.f,
         100.f,
         {0.f, 0.f},
         15,
         {-50.f, 0.f},
         {-100.f, 0.f}},
        {"thrown right and falling", -90.f, 60.f, {0.f, -100.f}, 30, {60.f, -50.f}, {60.f, -100.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        ParticleSystem* ps = Emitter();
        ps->bursts = {{0.f, 1}};
        ps->direction = c.direction;
        ps->startSpeed = {c.speed, c.speed};
        ps->gravity = c.gravity;
        ps->duration = 5.f;
        Frames(c.frames);
        ASSERT_EQ(ps->particles().size(), 1u);
        const Particle& p = ps->particles()[0];
        // The tolerance asks for the exact parabola. Adding velocity frame by frame at 1/30 s
        // would miss the falling case by about 100 / 2 / 30 = 1.7.
        EXPECT_NEAR(p.position.x, c.position.x, 1e-2f);
        EXPECT_NEAR(p.position.y, c.position.y, 1e-2f);
        EXPECT_NEAR(p.velocity.x, c.velocity.x, 1e-2f);
        EXPECT_NEAR(p.velocity.y, c.velocity.y, 1e-2f);
    }
}

TEST_F(ParticleSystemTest, ParticlesBornWithinAFrameAreAgedByTheRestOfIt) {
    // 10 a second rising at 100: one frame of 0.25 s holds births at 0.1
    // and 0.2 s, which stand 15 and 5 above the emitter at its end.
    ParticleSystem* ps = Emitter();
    ps->rateOverTime = 10.f;
    ps->startSpeed = {100.f, 100.f};
    Engine::Instance().Step(0.25);
    // The first birth comes after 1 / rate, not at time zero, and the third would be due at 0.3 s.
    // Older particles stand first, so index 0 has the age 0.25 - 0.1 = 0.15.
    ASSERT_EQ(ps->particles().size(), 2u);
    EXPECT_NEAR(ps->particles()[0].position.y, 15.f, 1e-3f);
    EXPECT_NEAR(ps->particles()[1].position.y, 5.f, 1e-3f);
    EXPECT_NEAR(ps->particles()[0].age, 0.15f, 1e-5f);
}

TEST_F(ParticleSystemTest, TheConeSpreadsDirectionsEvenlyAroundItsAxis) {
    ParticleSystem* ps = Emitter();
    ps->bursts = {{0.f, 200}};
    ps->startSpeed = {100.f, 100.f};
    ps->direction = 0.f;
    // The spread is the full opening of the cone, so directions may lie up to 30 degrees to either
    // side of the axis.
    ps->spread = 60.f;
    Frames(1);
    ASSERT_EQ(ps->particles().size(), 200u);
    int left = 0, right = 0;
    for (const Particle& p : ps->particles()) {
        // The swapped arguments measure the angle from straight up, positive to the left, as the
        // direction field does.
        const float degrees = glm::degrees(std::atan2(-p.velocity.x, p.velocity.y));
        EXPECT_LE(std::abs(degrees), 30.f + 1e-3f);
        EXPECT_NEAR(glm::length(p.velocity), 100.f, 1e-3f);
        (degrees < 0.f ? right : left)++;
    }
    // About 100 are expected on each side; 70 leaves room for chance but would catch a cone that
    // leans to one side.
    EXPECT_GT(left, 70);
    EXPECT_GT(right, 70);
}

TEST_F(ParticleSystemTest, SizeAndAlphaFollowTheirCurvesOverLife) {
    ParticleSystem* ps = Emitter();
    ps->bursts = {{0.f, 1}};
    ps->startLifetime = {2.f, 2.f};
    ps->startSize = {40.f, 40.f};
    ps->color = {1.f, 0.8f, 0.2f, 0.5f};
    // The curves are factors on the start values over the share of life spent, from 0 to 1.
    ps->sizeOverLifetime = ParticleCurve::Line(1.f, 0.f);
    ps->alphaOverLifetime = {{{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}};
    struct Point {
        int frames;
        float size, alpha;
    };
    // After 15 frames, 0.5 s of the 2 s are spent, a share of 0.25. The size is 40 * 0.75 = 30,
    // and the alpha is the curve's 0.5 times the colour's 0.5, which is 0.25.
    for (const Point& point : {Point{15, 30.f, 0.25f}, Point{15, 20.f, 0.5f}, Point{15, 10.f, 0.25f}}) {
        Frames(point.frames);
        ASSERT_EQ(ps->particles().size(), 1u);
        EXPECT_NEAR(ps->SizeOf(ps->particles()[0]), point.size, 1e-3f);
        EXPECT_NEAR(ps->AlphaOf(ps->particles()[0]), point.alpha, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, CurvesHoldTheirEndsAndRunStraightBetweenKeys) {
    // Two keys at 0.6 make a jump: at 0.6 itself the first one counts and gives 4, and just after
    // it the line starts from 8. At 0.7 a quarter of the way to 1 is done, so the value is 8 - 8 *
    // 0.25 = 6.
    const ParticleCurve steps{{{0.2f, 2.f}, {0.6f, 4.f}, {0.6f, 8.f}, {1.f, 0.f}}};
    struct Case {
        float t, value;
    };
    for (const Case& c : {Case{0.f, 2.f}, Case{0.2f, 2.f}, Case{0.4f, 3.f}, Case{0.6f, 4.f}, Case{0.7f, 6.f},
                          Case{1.f, 0.f}, Case{1.5f, 0.f}}) {
        EXPECT_FLOAT_EQ(steps.Evaluate(c.t), c.value) << "at " << c.t;
    }
    // A curve without keys gives 1, so as a factor it changes nothing.
    EXPECT_FLOAT_EQ(ParticleCurve{}.Evaluate(0.3f), 1.f);
}

// What a run leaves: every particle's place and start values.
std::vector<float> Snapshot(const ParticleSystem& ps) {
    // Six floats per particle in the order of the list, so value i in a failure message belongs to
    // particle i / 6.
    std::vector<float> out;
    for (const Particle& p : ps.particles())
        for (float v : {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.lifetime, p.startSize})
            out.push_back(v);
    return out;
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesWhateverTheFrames) {
    auto run = [this](uint64_t seed, int frames, double dt) {
        Engine::ResetForTests();
        // The seed is set after the reset and before the first frame, so each draw of the run
        // follows from it.
        Random::InitState(seed);
        ParticleSystem* ps = Emitter();
        ps->bursts = {{0.f, 12}, {0.4f, 6}};
        ps->rateOverTime = 15.f;
        ps->startLifetime = {0.6f, 1.4f};
        ps->startSpeed = {200.f, 400.f};
        ps->startSize = {10.f, 30.f};
        ps->spread = 90.f;
        ps->gravity = {0.f, -500.f};
        Frames(frames, dt);
        return Snapshot(*ps);
    };
    const std::vector<float> first = run(7, 30, 1.0 / 30);
    ASSERT_FALSE(first.empty());
    // The same frames must repeat to the last bit, so this is an exact comparison.
    EXPECT_EQ(run(7, 30, 1.0 / 30), first);
    // Cut into other frames the same second gives the same particles.
    const std::vector<float> coarse = run(7, 10, 0.1);
    // Equal sizes are asserted first, since the loop indexes both vectors. The values get a
    // tolerance because float sums over 10 and 30 frames round differently.
    ASSERT_EQ(coarse.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(coarse[i], first[i], 1e-2f) << "value " << i;
    EXPECT_NE(run(8, 30, 1.0 / 30), first);
}

TEST_F(ParticleSystemTest, StopEndsTheEmissionAndLiveParticlesFinish) {
    ParticleSystem* ps = Emitter();
    ps->looping = true;
    ps->rateOverTime = 20.f;
    ps->startLifetime = {1.f, 1.f};
    Frames(15);
    const size_t live = ps->particles().size();
    ASSERT_EQ(live, 10u);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // The oldest particle was born at 0.05 s and dies at 1.05 s, so at 0.6 s all ten are still
    // there. The 30 frames after that reach 1.6 s, past the end of the last one at 1.5 s.
    Frames(3);
    EXPECT_EQ(ps->particles().size(), live);  // none new, none gone yet
    Frames(30);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->IsAlive());

    // Played again the cycle starts over: its burst comes again.
    ps->bursts = {{0.f, 4}};
    ps->Play();
    Frames(1);
    EXPECT_TRUE(ps->IsPlaying());
    // One frame at a rate of 20 is only two thirds of a birth, so all four come from the burst.
    EXPECT_EQ(ps->particles().size(), 4u);
    // Clear takes the live ones at once; the emission goes on.
    ps->Clear();
    EXPECT_TRUE(ps->particles().empty());
    Frames(3);
    // Four frames after Play make 0.133 s, and the births at 0.05 and 0.1 s both fall after the
    // clear. The count of 2 also shows that Clear does not restart the cycle, or the burst would
    // come again.
    EXPECT_EQ(ps->particles().size(), 2u);
}

TEST_F(ParticleSystemTest, HidingClearsAndShowingPlaysOnAwakeAgain) {
    ParticleSystem* ps = Emitter();
    ps->looping = true;
    ps->bursts = {{0.f, 5}};
    Frames(2);
    ASSERT_EQ(ps->particles().size(), 5u);
    // The effect is immediate: the checks below pass without another frame. On also stops finding
    // the emitter while its object is inactive.
    ps->gameObject()->SetActive(false);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ParticleSystem::On(ps->gameObject()), nullptr);
    ps->gameObject()->SetActive(true);
    EXPECT_EQ(ParticleSystem::On(ps->gameObject()), ps);
    // Starting again needs a frame. The list was emptied on hiding, so these five are a new burst.
    Frames(1);
    EXPECT_EQ(ps->particles().size(), 5u);

    // Without play-on-awake it waits for Play.
    ParticleSystem* idle = Emitter("idle");
    idle->playOnAwake = false;
    idle->bursts = {{0.f, 3}};
    Frames(5);
    EXPECT_FALSE(idle->IsAlive());
    idle->Play();
    Frames(1);
    EXPECT_EQ(idle->particles().size(), 3u);

    // A Stop before the first update keeps play-on-awake from starting it.
    ParticleSystem* stopped = Emitter("stopped");
    stopped->bursts = {{0.f, 3}};
    stopped->Stop();
    Frames(2);
    EXPECT_FALSE(stopped->IsAlive());
}

TEST_F(ParticleSystemTest, PlaySpeedAndTheTimeScaleDriveItsClock) {
    ParticleSystem* ps = Emitter();
    // A cycle of 10 s neither ends nor wraps during the test, so time() can be compared directly.
    ps->duration = 10.f;
    ps->rateOverTime = 10.f;
    ps->simulationSpeed = 2.f;
    Frames(15);  // 0.5 s at twice the speed
    EXPECT_NEAR(ps->time(), 1.0, 1e-9);
    // Births follow the emitter's own clock: 10 a second over 1.0 s of it, though only 0.5 s of
    // frames went by.
    EXPECT_EQ(ps->particles().size(), 10u);
    Time::SetTimeScale(0.0);
    Frames(15);
    EXPECT_NEAR(ps->time(), 1.0, 1e-9);
    // The time scale is put back before the emitter's own speed is set to zero, so each of the two
    // is shown to stop the clock alone.
    Time::SetTimeScale(1.0);
    ps->simulationSpeed = 0.f;
    Frames(15);
    EXPECT_NEAR(ps->time(), 1.0, 1e-9);
}

}  // namespace
}  // namespace engine
