/*
 * Measures the curve once in the constructor, then turns a fraction of its length into a point.
 * mLengths holds the running length at each sample; At searches it for the wanted length, converts
 * the hit into a segment and a local parameter, and OnSegment evaluates the cubic there.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec3> points, int samplesPerSegment)
    : mPoints(std::move(points)), mSamples(std::max(1, samplesPerSegment)) {
    if (mPoints.size() < 2) return;
    const int segments = static_cast<int>(mPoints.size()) - 1;
    // Three points at 10 samples make 2 segments and 21 entries, entry 0 being the start.
    mLengths.reserve(static_cast<size_t>(segments * mSamples + 1));
    mLengths.push_back(0.f);
    glm::vec3 last = mPoints.front();
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k <= mSamples; ++k) {
            const glm::vec3 p = OnSegment(s, static_cast<float>(k) / mSamples);
            mLengths.push_back(mLengths.back() + glm::distance(last, p));
            last = p;
        }
}

glm::vec3 CatmullRomPath::OnSegment(int segment, float u) const {
    const int last = static_cast<int>(mPoints.size()) - 1;
    const glm::vec3& p0 = mPoints[std::max(0, segment - 1)];
    const glm::vec3& p1 = mPoints[segment];
    const glm::vec3& p2 = mPoints[std::min(last, segment + 1)];
    const glm::vec3& p3 = mPoints[std::min(last, segment + 2)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * u3);
}

glm::vec3 CatmullRomPath::At(float t) const {
    if (mPoints.empty()) return glm::vec3{0.f};
    if (mPoints.size() == 1 || t <= 0.f) return mPoints.front();
    if (t >= 1.f) return mPoints.back();
    const float total = Length();
    if (total <= 0.f) return mPoints.front();
    const float want = t * total;
    // The sample interval that holds the wanted length, then linear within it.
    const auto it = std::upper_bound(mLengths.begin(), mLengths.end(), want);
    // The first entry is 0 and never exceeds the wanted length, so hi is at least 1 and lo is
    // valid. The min covers a search that runs off the end through rounding.
    const size_t hi = std::min(mLengths.size() - 1, static_cast<size_t>(it - mLengths.begin()));
    const size_t lo = hi - 1;
    const float span = mLengths[hi] - mLengths[lo];
    const float f = span > 0.f ? (want - mLengths[lo]) / span : 0.f;
    // With lo = 12, f = 0.5 and 10 samples, this is 1.25: segment 1 at u = 0.25.
    const float sample = (static_cast<float>(lo) + f) / mSamples;
    const int segment = std::min(static_cast<int>(mPoints.size()) - 2, static_cast<int>(sample));
    return OnSegment(segment, sample - static_cast<float>(segment));
}

}  // namespace engine
