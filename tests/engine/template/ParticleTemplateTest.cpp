// The particle emitter as a template declares it, and what a bad field gets.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/template/Template.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/template/TemplateTestSupport.h"

namespace engine {
namespace {

using test::TemplateTest;

// Fixture that resolves the single sprite key "gold" and builds one emitter at a time from a
// fragment of JSON.
struct ParticleTemplate : TemplateTest {
    // Held here so that the test can check that the emitter shares this exact sprite.
    std::shared_ptr<Sprite> gold = Sprite::Create("gold", std::make_shared<TextureRef>("gold", 32, 32));
    TemplateAssets assets;
    void SetUp() override {
        TemplateTest::SetUp();
        assets.sprite = [this](const std::string& key) { return key == "gold" ? gold : nullptr; };
    }
    // A node carrying one emitter with `fields` added to its entry.
    ParticleSystem* Build(const std::string& fields) {
        // The fragment follows the type entry, so the comma is added only when there is something
        // after it; JSON does not allow a trailing one.
        const std::string text = R"({"name": "fx", "components": [{"type": "ParticleSystem")" +
                                 (fields.empty() ? "" : ", " + fields) + "}]}";
        GameObject* root = Template::Instantiate(nlohmann::json::parse(text), nullptr, assets);
        // Null means that either the template failed or the node has no emitter, so callers assert
        // on it before use.
        return root ? root->GetComponent<ParticleSystem>() : nullptr;
    }
};

// Covers the shorthand forms as well as the full ones: numbers in place of ranges and curves, and
// bursts as pairs or objects.
TEST_F(ParticleTemplate, ReadsEveryField) {
    ParticleSystem* ps = Build(R"(
        "sprite": "gold", "color": [1, 0.8, 0.2, 0.9], "duration": 2.5, "looping": true,
        "rateOverTime": 12, "bursts": [[0, 30], {"time": 1.5, "count": 8}],
        "startLifetime": [1.2, 1.8], "startSpeed": 420, "startSize": [18, 30],
        "direction": 15, "spread": 70, "gravity": [0, -900],
        "sizeOverLifetime": [[0, 0.4], [0.2, 1], [1, 0.6]], "alphaOverLifetime": 0.5,
        "maxParticles": 150, "playOnAwake": false, "simulationSpeed": 1.5, "sortingOrder": 510)");
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(Failures().empty()) << Failures().front();
    EXPECT_EQ(ps->sprite, gold);
    EXPECT_EQ(ps->color, (Color{1.f, 0.8f, 0.2f, 0.9f}));
    EXPECT_FLOAT_EQ(ps->duration, 2.5f);
    EXPECT_TRUE(ps->looping);
    EXPECT_FLOAT_EQ(ps->rateOverTime, 12.f);
    // One burst is written as a pair and the other as an object, and both must end up in the same
    // list, in order. The assert guards the indexing below.
    ASSERT_EQ(ps->bursts.size(), 2u);
    EXPECT_FLOAT_EQ(ps->bursts[1].time, 1.5f);
    EXPECT_EQ(ps->bursts[0].count, 30);
    EXPECT_EQ(ps->bursts[1].count, 8);
    EXPECT_FLOAT_EQ(ps->startLifetime.min, 1.2f);
    EXPECT_FLOAT_EQ(ps->startLifetime.max, 1.8f);
    // A single number fills both ends of a range, so 420 gives min and max alike, while
    // startLifetime above keeps its two separate values.
    EXPECT_FLOAT_EQ(ps->startSpeed.min, 420.f);
    EXPECT_FLOAT_EQ(ps->startSpeed.max, 420.f);
    EXPECT_FLOAT_EQ(ps->startSize.max, 30.f);
    EXPECT_FLOAT_EQ(ps->direction, 15.f);
    EXPECT_FLOAT_EQ(ps->spread, 70.f);
    EXPECT_EQ(ps->gravity, glm::vec2(0.f, -900.f));
    // Time 0.1 lies halfway between the keys at 0 and 0.2, so the value is halfway from 0.4 to 1,
    // which is 0.7.
    EXPECT_FLOAT_EQ(ps->sizeOverLifetime.Evaluate(0.1f), 0.7f);
    // A plain number makes a constant curve, so the time asked for does not matter.
    EXPECT_FLOAT_EQ(ps->alphaOverLifetime.Evaluate(0.9f), 0.5f);
    EXPECT_EQ(ps->maxParticles, 150);
    EXPECT_FALSE(ps->playOnAwake);
    EXPECT_FLOAT_EQ(ps->simulationSpeed, 1.5f);
    EXPECT_EQ(ps->sortingOrder, 510);
    // Not played on awake: it waits, built and woken.
    Engine::Instance().Step(0.1);
    // The template has a burst of 30 at time 0 and lifetimes of at least 1.2, so an emitter that
    // had started would still have particles after this step.
    EXPECT_FALSE(ps->IsAlive());
}

// Runs one faulty field at a time and checks both the logged reason and that the emitter falls
// back to its defaults.
TEST_F(ParticleTemplate, ABadFieldIsNamedAndLeavesTheDefault) {
    struct Case {
        const char* field;
        const char* why;
    };
    // Some entries expect the message with its component, property and node; others give just the
    // part that explains the fault.
    const Case cases[] = {
        {R"("sprite": "missing")", "set ParticleSystem.sprite on fx: no sprite \"missing\""},
        {R"("duration": 0)", "set ParticleSystem.duration on fx: out of range"},
        {R"("duration": "long")", "set ParticleSystem.duration on fx: unexpected a string"},
        {R"("rateOverTime": -1)", "set ParticleSystem.rateOverTime on fx: out of range"},
        {R"("bursts": [[0.5]])", "set ParticleSystem.bursts on fx: a burst is not a time and a count"},
        {R"("bursts": [{"time": 0, "count": 5, "cycles": 2}])", "unknown burst field \"cycles\""},
        {R"("bursts": [[-1, 5]])", "a burst's time is negative"},
        {R"("bursts": [[0, 20000]])", "a burst's count is out of range"},
        {R"("startLifetime": [2, 1])", "set ParticleSystem.startLifetime on fx: min above max"},
        {R"("startSize": -3)", "set ParticleSystem.startSize on fx: below 0"},
        {R"("startSpeed": [1, 2, 3])", "set ParticleSystem.startSpeed on fx: unexpected an array"},
        {R"("spread": 400)", "set ParticleSystem.spread on fx: not within 0..360 degrees"},
        {R"("sizeOverLifetime": [[0.5, 1], [0.2, 0]])", "the keys' times go back"},
        {R"("alphaOverLifetime": [[0, 1], [1.5, 0]])", "a key's time is outside 0..1"},
        {R"("alphaOverLifetime": [])", "set ParticleSystem.alphaOverLifetime on fx: unexpected an array"},
        {R"("maxParticles": 100000)", "set ParticleSystem.maxParticles on fx: out of range"},
        {R"("simulationSpeed": -2)", "set ParticleSystem.simulationSpeed on fx: out of range"},
        {R"("emitterShape": "cone")", "set ParticleSystem.emitterShape on fx: unknown property"},
    };
    // Expected values come from a default-constructed emitter, so changing a default does not mean
    // editing these comparisons.
    const ParticleSystem defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Drops the messages of the previous case, which could otherwise match by accident.
        log.emplace();
        ParticleSystem* ps = Build(c.field);
        ASSERT_NE(ps, nullptr);  // the emitter stands with the rest of its entry
        EXPECT_TRUE(Logged(c.why)) << (Failures().empty() ? "nothing logged" : Failures().front());
        // The same checks run for each case, whichever field was faulty, so a bad entry that
        // disturbed a different property would show up too.
        EXPECT_EQ(ps->sprite, nullptr);
        EXPECT_FLOAT_EQ(ps->duration, defaults.duration);
        EXPECT_FLOAT_EQ(ps->rateOverTime, defaults.rateOverTime);
        EXPECT_TRUE(ps->bursts.empty());
        EXPECT_FLOAT_EQ(ps->startLifetime.max, defaults.startLifetime.max);
        EXPECT_FLOAT_EQ(ps->startSize.min, defaults.startSize.min);
        EXPECT_FLOAT_EQ(ps->spread, defaults.spread);
        EXPECT_EQ(ps->maxParticles, defaults.maxParticles);
        // A bad key discards the whole curve: in the case with times 0.5 and 0.2 the first key is
        // fine on its own, yet no keys remain.
        EXPECT_TRUE(ps->sizeOverLifetime.keys.empty());
        EXPECT_TRUE(ps->alphaOverLifetime.keys.empty());
        // It still runs on what it has.
        Engine::Instance().Step(0.2);
        // With no bursts left, the count comes from the default emission rate over the 0.2 step,
        // so changing either one changes this 2.
        EXPECT_EQ(ps->particles().size(), 2u);
        // Resets the engine before the next case builds its own emitter, so ps must not be read
        // after this.
        Engine::ResetForTests();
    }
}

}  // namespace
}  // namespace engine
