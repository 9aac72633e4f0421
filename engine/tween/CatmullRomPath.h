#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

// A Catmull-Rom curve through its points (the end points doubled as their
// own outer control points), walked at constant speed: the arc length is
// measured at `samplesPerSegment` points per segment.
class CatmullRomPath {
public:
    explicit CatmullRomPath(std::vector<glm::vec3> points, int samplesPerSegment = 10);

    // The point at `t` (0..1) of the way along the curve's length.
    glm::vec3 At(float t) const;
    float Length() const { return mLengths.empty() ? 0.f : mLengths.back(); }
    size_t PointCount() const { return mPoints.size(); }

private:
    glm::vec3 OnSegment(int segment, float u) const;

    std::vector<glm::vec3> mPoints;
    std::vector<float> mLengths;  // length from the start to each sample
    int mSamples;
};

}  // namespace engine
