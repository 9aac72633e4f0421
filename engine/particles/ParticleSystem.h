#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITypes.h"

namespace engine {

class GameObject;

// A value over a particle's life, from 0 (born) to 1 (gone): straight lines
// between keys sorted by time; before the first key its value, after the
// last the last's. No keys: 1 throughout.
struct ParticleCurve {
    struct Key {
        float time = 0.f;
        float value = 1.f;
    };
    std::vector<Key> keys;

    float Evaluate(float t) const;
    static ParticleCurve Line(float from, float to);
};

// A start value drawn uniformly from [min, max] with engine::Random.
struct ParticleRange {
    float min = 0.f;
    float max = 0.f;

    float Pick() const;
};

// `count` particles at once, `time` seconds into each cycle of the emitter.
struct ParticleBurst {
    float time = 0.f;
    int count = 0;
};

// One live particle, in its emitter's local space (simulated there, so the
// particles move with the emitter and its canvas).
struct Particle {
    glm::vec2 position{0.f};
    glm::vec2 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float startSize = 1.f;
};

// An emitter of flat sprite particles: bursts and a steady rate during each
// cycle of `duration` seconds (once, or again and again when looping), each
// particle leaving the emitter's origin at its start speed along a direction
// within the cone, pulled by gravity, sized and faded over its life, gone
// when its lifetime is over. It runs on the frame loop (its Update steps it
// by the frame's scaled time times `simulationSpeed`) and draws its start
// values from engine::Random, so a seed gives the same particles.
//
// The renderer draws it through the canvas it sits under, at `sortingOrder`
// among the canvases of that canvas's camera (the way a canvas's own sort
// order goes), when the camera's culling mask has the object's layer; an
// overlay canvas draws every layer. Masks and canvas groups leave it alone.
// One system an object is drawn. Main thread.
class ParticleSystem : public Component {
public:
    static constexpr int kMaxParticlesLimit = 10000;

    std::shared_ptr<Sprite> sprite;  // none: plain squares of the colour
    Color color = Color::White();    // tint of every particle; its alpha times alphaOverLifetime
    float duration = 1.f;            // seconds of one cycle
    bool looping = false;
    float rateOverTime = 10.f;  // particles a second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleRange startLifetime{1.f, 1.f};   // seconds
    ParticleRange startSpeed{100.f, 100.f};  // local units a second
    ParticleRange startSize{20.f, 20.f};     // width in local units (the sprite's aspect gives the height)
    float direction = 0.f;                   // degrees from local up (+y), counter-clockwise
    float spread = 0.f;                      // the whole cone, in degrees, centred on the direction
    glm::vec2 gravity{0.f};                  // local units a second squared
    ParticleCurve sizeOverLifetime;
    ParticleCurve alphaOverLifetime;
    int maxParticles = 100;   // emission past it is dropped
    bool playOnAwake = true;  // plays at the first update after each enable
    float simulationSpeed = 1.f;
    int sortingOrder = 0;

    ~ParticleSystem() override;

    // Starts a cycle from its beginning unless already playing; particles
    // still alive stay.
    void Play();
    // Ends the emission; live particles finish their lives.
    void Stop();
    // Removes every live particle (the emission goes on if playing).
    void Clear();
    // Emitting.
    bool IsPlaying() const { return mPlaying; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return mPlaying || !mParticles.empty(); }
    // Seconds into the current cycle.
    double time() const { return mTime; }
    const std::vector<Particle>& particles() const { return mParticles; }
    // What a particle shows now.
    float SizeOf(const Particle& p) const;
    float AlphaOf(const Particle& p) const;

    // Advances by `seconds` of the system's own time (simulationSpeed not
    // applied): live particles age and move, then the emission of that span
    // comes, each new particle already aged by the part of the span after its
    // birth, so the result does not depend on how the time was cut in frames.
    void Simulate(double seconds);

    // The enabled system on `object` the renderer draws, nullptr when none;
    // EnabledCount() is 0 when there is none at all.
    static ParticleSystem* On(const GameObject* object);
    static size_t EnabledCount();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(double seconds);
    void Spawn(double age);
    void Unlist();

    std::vector<Particle> mParticles;
    bool mPlaying = false;
    bool mAwakePlayPending = false;
    bool mListed = false;
    double mTime = 0.0;
    double mRateCarry = 0.0;  // the fraction of a particle the rate owes
};

}  // namespace engine
