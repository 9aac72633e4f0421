#pragma once

#include <array>
#include <cmath>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// How a tween with several loops runs them: each loop from the start again,
// back and forth, or each loop going on from where the last one ended.
enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

// A tweened value as up to four components; every supported type maps onto it.
using TweenValues = std::array<double, 4>;
using ValueGetter = std::function<void(TweenValues&)>;
using ValueSetter = std::function<void(const TweenValues&)>;

// Maps a value type onto TweenValues. Other layers add specialisations for
// their own types (a colour, a rect) next to those types.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr int kComponents = 1;
    static void Put(float v, TweenValues& out) { out[0] = v; }
    static float Take(const TweenValues& in) { return static_cast<float>(in[0]); }
};

template <>
struct TweenValueTraits<double> {
    static constexpr int kComponents = 1;
    static void Put(double v, TweenValues& out) { out[0] = v; }
    static double Take(const TweenValues& in) { return in[0]; }
};

// Whole numbers are rounded to the nearest at every step.
template <>
struct TweenValueTraits<int> {
    static constexpr int kComponents = 1;
    static void Put(int v, TweenValues& out) { out[0] = v; }
    static int Take(const TweenValues& in) { return static_cast<int>(std::lround(in[0])); }
};

template <>
struct TweenValueTraits<glm::vec2> {
    static constexpr int kComponents = 2;
    static void Put(const glm::vec2& v, TweenValues& out) {
        out[0] = v.x;
        out[1] = v.y;
    }
    static glm::vec2 Take(const TweenValues& in) { return {static_cast<float>(in[0]), static_cast<float>(in[1])}; }
};

template <>
struct TweenValueTraits<glm::vec3> {
    static constexpr int kComponents = 3;
    static void Put(const glm::vec3& v, TweenValues& out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
    }
    static glm::vec3 Take(const TweenValues& in) {
        return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
    }
};

// Also serves colours as (r, g, b, a).
template <>
struct TweenValueTraits<glm::vec4> {
    static constexpr int kComponents = 4;
    static void Put(const glm::vec4& v, TweenValues& out) {
        out[0] = v.x;
        out[1] = v.y;
        out[2] = v.z;
        out[3] = v.w;
    }
    static glm::vec4 Take(const TweenValues& in) {
        return {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2]),
                static_cast<float>(in[3])};
    }
};

}  // namespace engine
