#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/UITypes.h"

namespace poke {

// A sprite clipped to an ellipse: a fan of 30 triangles around the origin.
class CircleImage {
public:
    struct Mesh {
        std::vector<engine::UIVertex> verts;
        std::vector<int> indices;  // triples
    };
    static const std::array<glm::vec2, 31>& mCircleVert_();
    static const std::array<int, 90>& mTrigle_();
    // uv = (uMin, vMin, uMax, vMax) of the sprite, all zero without one.
    static Mesh BuildMesh(float w, float h, engine::Color color, glm::vec4 uv);
};

}  // namespace poke
