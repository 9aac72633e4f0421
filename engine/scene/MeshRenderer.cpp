/*
 * Builds box, quad and cylinder meshes as vertex and index lists, and checks index lists for use.
 * The flat shapes are put together from AddFace rectangles; the cylinder makes a side strip and
 * two fans of its own. Corners are not shared between faces that meet at an edge, because each
 * needs its own normal and texture coordinates.
 */
#include "engine/scene/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

// A rectangle of the mesh: corner `origin`, spanning `across` (u) and `down`
// (v) from the picture's top-left, facing `normal`.
void AddFace(Mesh& m, glm::vec3 origin, glm::vec3 across, glm::vec3 down, glm::vec3 normal, glm::vec2 uvScale) {
    // Indices are offset by the corners already in the mesh, so faces can be appended one after
    // another. Callers must pick `across` and `down` so that their cross product points along
    // `normal`; then the winding and the normal agree.
    const auto base = static_cast<uint32_t>(m.vertices.size());
    const glm::vec2 uv[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    const glm::vec3 at[4] = {origin, origin + across, origin + across + down, origin + down};
    for (int k = 0; k < 4; ++k) m.vertices.push_back({at[k], normal, uv[k] * uvScale});
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from the top-left to the bottom-right
    // corner.
    for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + k);
}

}  // namespace

Mesh Mesh::Box(glm::vec3 size, glm::vec2 uvScale) {
    Mesh m;
    const glm::vec3 h = size * 0.5f;
    // Top and bottom, then the four sides, each seen from outside.
    AddFace(m, {-h.x, h.y, h.z}, {size.x, 0.f, 0.f}, {0.f, 0.f, -size.z}, {0.f, 1.f, 0.f}, uvScale);
    AddFace(m, {-h.x, -h.y, -h.z}, {size.x, 0.f, 0.f}, {0.f, 0.f, size.z}, {0.f, -1.f, 0.f}, uvScale);
    AddFace(m, {-h.x, h.y, -h.z}, {size.x, 0.f, 0.f}, {0.f, -size.y, 0.f}, {0.f, 0.f, -1.f}, uvScale);
    AddFace(m, {h.x, h.y, h.z}, {-size.x, 0.f, 0.f}, {0.f, -size.y, 0.f}, {0.f, 0.f, 1.f}, uvScale);
    AddFace(m, {-h.x, h.y, h.z}, {0.f, 0.f, -size.z}, {0.f, -size.y, 0.f}, {-1.f, 0.f, 0.f}, uvScale);
    AddFace(m, {h.x, h.y, -h.z}, {0.f, 0.f, size.z}, {0.f, -size.y, 0.f}, {1.f, 0.f, 0.f}, uvScale);
    return m;
}

Mesh Mesh::Quad(glm::vec2 size, glm::vec2 uvScale) {
    Mesh m;
    AddFace(m, {-size.x * 0.5f, 0.f, size.y * 0.5f}, {size.x, 0.f, 0.f}, {0.f, 0.f, -size.y}, {0.f, 1.f, 0.f},
            uvScale);
    return m;
}

Mesh Mesh::Cylinder(glm::vec3 size, int segments, glm::vec2 uvScale) {
    // Fewer than three steps would enclose no area. With 8 segments the result has 36 vertices (18
    // for the side, 9 for each cap) and 96 indices.
    segments = std::clamp(segments, kMinSegments, kMaxSegments);
    Mesh m;
    const float rx = size.x * 0.5f, rz = size.z * 0.5f, hy = size.y * 0.5f;
    constexpr float kTau = 6.2831853f;
    auto ring = [&](int i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec2(std::cos(a), std::sin(a));
    };
    // The side: a column of two corners per step, the first repeated at the
    // seam so the picture wraps once.
    const auto side = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const glm::vec2 c = ring(i);
        // The normal of an ellipse is not the direction from its centre: each part is divided by
        // its radius. With rx = 2 and rz = 1 at 45 degrees it comes to about (0.45, 0, 0.89),
        // leaning towards the short axis. A zero radius gives 0 here instead of a division by
        // zero, and the next line replaces a zero-length result.
        glm::vec3 n(rx > 0.f ? c.x / rx : 0.f, 0.f, rz > 0.f ? c.y / rz : 0.f);
        n = glm::length(n) > 0.f ? glm::normalize(n) : glm::vec3(1.f, 0.f, 0.f);
        const float u = static_cast<float>(i) / static_cast<float>(segments) * uvScale.x;
        m.vertices.push_back({{c.x * rx, hy, c.y * rz}, n, {u, 0.f}});
        m.vertices.push_back({{c.x * rx, -hy, c.y * rz}, n, {u, uvScale.y}});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = side + static_cast<uint32_t>(2 * i);
        // Even offsets are top corners and odd ones bottom corners, so 0, 2, 1 and 1, 2, 3 are the
        // two halves of one side panel, both wound to face outward.
        for (uint32_t k : {0u, 2u, 1u, 1u, 2u, 3u}) m.indices.push_back(a + k);
    }
    // The caps: a fan around the centre, the picture laid flat (the far edge up).
    for (float y : {hy, -hy}) {
        const glm::vec3 n(0.f, y > 0.f ? 1.f : -1.f, 0.f);
        auto flat = [&](float x, float z) {
            // Maps the extent to 0..1 with v flipped: for size.z = 4, z = 2 gives v = 0 and z = -2
            // gives v = 1. A zero extent uses the middle of the picture.
            return glm::vec2((size.x > 0.f ? x / size.x : 0.f) + 0.5f, 0.5f - (size.z > 0.f ? z / size.z : 0.f)) *
                   uvScale;
        };
        const auto centre = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back({{0.f, y, 0.f}, n, flat(0.f, 0.f)});
        for (int i = 0; i < segments; ++i) {
            const glm::vec2 c = ring(i);
            m.vertices.push_back({{c.x * rx, y, c.y * rz}, n, flat(c.x * rx, c.y * rz)});
        }
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = centre + 1 + static_cast<uint32_t>(i);
            // The modulo joins the last rim corner to the first. The rim needs no repeated corner
            // as the side does, since its coordinates come from the position and not from the
            // step.
            const uint32_t b = centre + 1 + static_cast<uint32_t>((i + 1) % segments);
            m.indices.push_back(centre);
            // Swapping the rim corners turns the winding round, so the top cap faces up and the
            // bottom one down.
            m.indices.push_back(y > 0.f ? b : a);
            m.indices.push_back(y > 0.f ? a : b);
        }
    }
    return m;
}

bool Mesh::Valid() const {
    // An empty mesh passes both checks. Winding and normals are not looked at.
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [&](uint32_t i) { return i < vertices.size(); });
}

}  // namespace engine
