#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

// An image widget that draws its sprite clipped to the ellipse inside its
// rectangle: a fan of 30 triangles. The mesh holds each triangle as a quad
// whose last corner repeats the third, which the renderer draws as the
// triangle alone.
class CircleImage : public engine::Image {
public:
    static constexpr const char* kTypeName = "CircleImage";
    struct Mesh {
        std::vector<engine::UIVertex> verts;
        std::vector<int> indices;  // triples
    };
    static const std::array<glm::vec2, 31>& mCircleVert_();
    static const std::array<int, 90>& mTrigle_();
    // uv = (uMin, vMin, uMax, vMax) of the sprite, all zero without one.
    static Mesh BuildMesh(float w, float h, engine::Color color, glm::vec4 uv);

    // "CircleImage" for templates: everything an image takes.
    static void RegisterTemplateType();

protected:
    void OnPopulateMesh(std::vector<engine::UIVertex>& out) override;
};

}  // namespace poke
