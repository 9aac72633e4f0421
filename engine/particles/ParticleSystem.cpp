#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <unordered_map>
#include <utility>

#include "engine/platform/Random.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A cycle shorter than this would make a frame loop over thousands of them.
constexpr double kMinDuration = 0.01;
// Steps of the time sums that count as none: a cycle of 30 frames of 1/30 s
// ends on its last frame, and 10 a second for 0.1 s is one particle.
constexpr double kSlack = 1e-9;
constexpr int kMaxCyclesAStep = 100000;
// Births a step keeps track of: more could never find room, and a rate from
// a downloaded template must not make a frame hold millions of them.
constexpr size_t kMaxBirthsAStep = 4 * static_cast<size_t>(ParticleSystem::kMaxParticlesLimit);

// Never destroyed: components freed by other statics at exit still find it.
std::unordered_map<const GameObject*, ParticleSystem*>& Listed() {
    static auto* table = new std::unordered_map<const GameObject*, ParticleSystem*>();
    return *table;
}

// Constant acceleration: exact for any span, so frames of any length agree.
void Advance(Particle& p, float seconds, glm::vec2 gravity) {
    p.position += p.velocity * seconds + 0.5f * gravity * seconds * seconds;
    p.velocity += gravity * seconds;
}

}  // namespace

float ParticleCurve::Evaluate(float t) const {
    if (keys.empty()) return 1.f;
    if (!(t > keys.front().time)) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        return span > 0.f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
    }
    return keys.back().value;
}

ParticleCurve ParticleCurve::Line(float from, float to) {
    return {{{0.f, from}, {1.f, to}}};
}

float ParticleRange::Pick() const {
    return Random::Range(min, max);
}

ParticleSystem::~ParticleSystem() {
    Unlist();
}

void ParticleSystem::Play() {
    mAwakePlayPending = false;
    if (mPlaying) return;
    mPlaying = true;
    mTime = 0.0;
    mRateCarry = 0.0;
}

void ParticleSystem::Stop() {
    mAwakePlayPending = false;
    mPlaying = false;
}

void ParticleSystem::Clear() {
    mParticles.clear();
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float life = p.lifetime > 0.f ? p.age / p.lifetime : 1.f;
    return std::max(0.f, p.startSize * sizeOverLifetime.Evaluate(life));
}

float ParticleSystem::AlphaOf(const Particle& p) const {
    const float life = p.lifetime > 0.f ? p.age / p.lifetime : 1.f;
    return std::clamp(color.a * alphaOverLifetime.Evaluate(life), 0.f, 1.f);
}

void ParticleSystem::Simulate(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    const float span = static_cast<float>(seconds);
    std::erase_if(mParticles, [&](Particle& p) {
        if (static_cast<double>(p.age) + seconds >= static_cast<double>(p.lifetime)) return true;
        Advance(p, span, gravity);
        p.age += span;
        return false;
    });
    if (mPlaying) Emit(seconds);
}

void ParticleSystem::Emit(double seconds) {
    const double cycle = std::max(static_cast<double>(duration), kMinDuration);
    const double rate = std::isfinite(rateOverTime) ? std::max(0.0, static_cast<double>(rateOverTime)) : 0.0;
    // Births of this span in time order, bursts first at a shared time, so
    // the random numbers go to the same particles however frames cut it.
    std::vector<std::pair<double, int>> births;
    double done = 0.0;
    for (int guard = 0; mPlaying && done < seconds - kSlack && guard < kMaxCyclesAStep; ++guard) {
        const double from = mTime;
        const double step = std::min(seconds - done, cycle - from);
        const double to = from + step;
        const bool ends = to >= cycle - kSlack;
        for (const ParticleBurst& b : bursts) {
            const double at = b.time;
            if (b.count > 0 && at >= from && (at < to || (ends && at < cycle)) &&
                births.size() < kMaxBirthsAStep)
                births.emplace_back(done + (at - from), std::min(b.count, kMaxParticlesLimit));
        }
        const double owed = mRateCarry + rate * step;
        const double whole = std::floor(owed + kSlack);
        for (double k = 1.0; k <= whole && births.size() < kMaxBirthsAStep; k += 1.0)
            births.emplace_back(done + std::clamp((k - mRateCarry) / rate, 0.0, step), 1);
        mRateCarry = std::max(0.0, owed - whole);
        done += step;
        mTime = to;
        if (ends) {
            if (looping) {
                mTime = 0.0;
            } else {
                mTime = cycle;
                mPlaying = false;
            }
        }
    }
    std::stable_sort(births.begin(), births.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const size_t cap = static_cast<size_t>(std::clamp(maxParticles, 0, kMaxParticlesLimit));
    for (const auto& [at, count] : births)
        for (int i = 0; i < count && mParticles.size() < cap; ++i) Spawn(seconds - at);
}

void ParticleSystem::Spawn(double age) {
    const int cap = std::clamp(maxParticles, 0, kMaxParticlesLimit);
    if (static_cast<int>(mParticles.size()) >= cap) return;
    Particle p;
    p.lifetime = std::max(0.f, startLifetime.Pick());
    const float speed = startSpeed.Pick();
    p.startSize = std::max(0.f, startSize.Pick());
    const float angle = glm::radians(direction + Random::Range(-0.5f * spread, 0.5f * spread));
    p.velocity = glm::vec2(-std::sin(angle), std::cos(angle)) * speed;
    if (age >= static_cast<double>(p.lifetime)) return;  // born and gone within the step
    const float a = static_cast<float>(std::max(0.0, age));
    Advance(p, a, gravity);
    p.age = a;
    mParticles.push_back(p);
}

ParticleSystem* ParticleSystem::On(const GameObject* object) {
    auto& listed = Listed();
    if (listed.empty()) return nullptr;
    auto it = listed.find(object);
    return it == listed.end() ? nullptr : it->second;
}

size_t ParticleSystem::EnabledCount() {
    return Listed().size();
}

void ParticleSystem::OnEnable() {
    Listed()[gameObject()] = this;
    mListed = true;
    mAwakePlayPending = playOnAwake;
}

void ParticleSystem::OnDisable() {
    Unlist();
    // A hidden effect is gone: shown again it starts afresh.
    Stop();
    Clear();
}

void ParticleSystem::Unlist() {
    if (!mListed) return;
    mListed = false;
    auto& listed = Listed();
    if (auto it = listed.find(gameObject()); it != listed.end() && it->second == this) listed.erase(it);
}

void ParticleSystem::Update() {
    if (mAwakePlayPending) {
        mAwakePlayPending = false;
        if (playOnAwake) Play();
    }
    const double speed =
        std::isfinite(simulationSpeed) ? std::max(0.0, static_cast<double>(simulationSpeed)) : 0.0;
    Simulate(Time::deltaTime() * speed);
}

}  // namespace engine
