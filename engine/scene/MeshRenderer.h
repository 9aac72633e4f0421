#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ITexture;

// One corner of a mesh: object-space position, outward normal, texture
// coordinates (0,0 the picture's top-left texel).
struct MeshVertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec2 uv{0.f};
};

// Triangles over shared corners, three indices a triangle; the corners carry
// their face's outward normal, which also tells the renderer which faces
// look away. The shapes are centred on the origin, y up; `size` is the whole
// extent along each axis.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    static constexpr int kMinSegments = 3;
    static constexpr int kMaxSegments = 256;

    // Six faces, each with the whole picture times `uvScale`.
    static Mesh Box(glm::vec3 size, glm::vec2 uvScale = {1.f, 1.f});
    // A flat rectangle in the x-z plane facing up (+y).
    static Mesh Quad(glm::vec2 size, glm::vec2 uvScale = {1.f, 1.f});
    // An upright cylinder of elliptic section: its caps take the picture
    // laid flat over their extent, its side the picture wrapped once around.
    static Mesh Cylinder(glm::vec3 size, int segments, glm::vec2 uvScale = {1.f, 1.f});

    // Whether every index names a corner and the count makes whole triangles.
    bool Valid() const;
};

// A mesh drawn in the 3D scene pass of the cameras whose culling mask has
// its object's layer: before their canvases, depth-tested against each
// other, lit by the scene's one light unless `lit` is off. The pose is its
// object's world pose. Main thread.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<ITexture> texture;  // none: the colour alone
    glm::vec4 color{1.f};               // straight RGBA, times the texels
    bool lit = true;
};

}  // namespace engine
