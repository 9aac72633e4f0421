// The toolbox's particle playback over the engine's emitters.
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Engine.h"
#include "tests/glue/toolbox/ToolboxFixture.h"

namespace poke {
namespace {

using test::ToolboxFixture;
using ToolboxParticlesTest = ToolboxFixture;

// Adds a system that starts only when told to and emits only its burst at time zero. With no
// steady rate and lifetimes of 10 seconds, longer than these tests run, particle counts are exact
// multiples of count.
engine::ParticleSystem* Burst(engine::GameObject* go, int count) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = true;
    ps->duration = 5.f;
    ps->rateOverTime = 0.f;
    ps->bursts = {{0.f, count}};
    ps->startLifetime = {10.f, 10.f};
    return ps;
}

TEST_F(ToolboxParticlesTest, PlaysStopsAndHidesTheObjectsSystemsAndTheirChildren) {
    auto* fx = Widget("fx");
    engine::ParticleSystem* own = Burst(fx, 3);
    auto* sparksGo = Widget("sparks", fx);
    engine::ParticleSystem* sparks = Burst(sparksGo, 2);
    sparksGo->SetActive(false);  // a hidden part plays once it shows

    Run("LuaHelper.PlayParticleAni(find('fx').transform, true, 2)");
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(own->IsPlaying());
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_FLOAT_EQ(own->simulationSpeed, 2.f);
    EXPECT_FLOAT_EQ(sparks->simulationSpeed, 2.f);
    engine::Engine::Instance().Step(0.1);
    EXPECT_EQ(own->particles().size(), 3u);
    // One step of 0.1 at speed 2 moves the system's clock by 0.2.
    EXPECT_NEAR(own->time(), 0.2, 1e-9);
    sparksGo->SetActive(true);
    engine::Engine::Instance().Step(0.1);
    // The child was set playing while hidden, so showing it is enough: the next step emits its
    // burst without another call.
    EXPECT_EQ(sparks->particles().size(), 2u);

    // Played again while playing, the effect starts over.
    Run("LuaHelper.PlayParticleAni(find('fx').transform, true, 1)");
    EXPECT_NEAR(own->time(), 0.0, 1e-9);
    engine::Engine::Instance().Step(0.1);
    // Starting over resets the clock but keeps living particles: 3 from the first run and 3 from
    // the new burst.
    EXPECT_EQ(own->particles().size(), 6u);
    EXPECT_NEAR(own->time(), 0.1, 1e-9);

    // Stopped: hidden, and its particles gone with it.
    Run("LuaHelper.PlayParticleAni(find('fx').transform, false, 1)");
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FALSE(own->IsAlive());
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(ToolboxParticlesTest, AnObjectWithoutAnEffectIsLeftAsItIs) {
    auto* panel = Widget("panel");
    Run("LuaHelper.PlayParticleAni(find('panel').transform, false, 1)");
    // Asking to stop hides an object only if it has an effect to stop; this panel has none and
    // stays visible.
    EXPECT_TRUE(panel->activeSelf());
    Run("LuaHelper.PlayParticleAni(nil, true, 1)");
}

}  // namespace
}  // namespace poke
