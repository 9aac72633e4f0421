/*
 * Builds an elliptical image mesh by scaling a circle of diameter 1 to the rectangle. The circle's
 * points and triangle indices are computed once and shared. BuildMesh turns them into vertices
 * round the origin, and OnPopulateMesh moves those to the rectangle's middle and unrolls them for
 * the renderer.
 */
#include "client/ui/effects/CircleImage.h"

#include <cmath>

#include "engine/patch/PatchSlot.h"
#include "engine/template/TemplateComponents.h"
#include "engine/ui/RectTransform.h"

namespace poke {

const std::array<glm::vec2, 31>& CircleImage::mCircleVert_() {
    ENGINE_SLOT_STATIC(CircleImage, mCircleVert_);
    static const std::array<glm::vec2, 31> pts = [] {
        std::array<glm::vec2, 31> a{};
        const double pi = std::acos(-1.0);
        for (int i = 0; i < 30; ++i) {
            double deg = 225.0 - 12.0 * i;  // clockwise from 225 degrees
            double rad = deg * pi / 180.0;
            a[i] = {static_cast<float>(0.5 * std::cos(rad)), static_cast<float>(0.5 * std::sin(rad))};
        }
        a[30] = {0.f, 0.f};
        return a;
    }();
    return pts;
}

// Triangle i joins rim points i and i + 1 to the centre, index 30. For i = 29 the second corner,
// slot 88, also comes out as 30; BuildMesh puts 0 there in its own copy.
const std::array<int, 90>& CircleImage::mTrigle_() {
    ENGINE_SLOT_STATIC(CircleImage, mTrigle_);
    static const std::array<int, 90> tri = [] {
        std::array<int, 90> a{};
        for (int i = 0; i < 30; ++i) {
            a[i * 3] = i;
            a[i * 3 + 1] = i + 1;
            a[i * 3 + 2] = 30;
        }
        return a;
    }();
    return tri;
}

CircleImage::Mesh CircleImage::BuildMesh(float w, float h, engine::Color color, glm::vec4 uv) {
    ENGINE_SLOT_STATIC(CircleImage, BuildMesh, w, h, color, uv);
    Mesh m;
    for (const auto& p : mCircleVert_()) {
        engine::UIVertex v;
        v.position = {p.x * w, p.y * h, 0.f};
        v.color = color;
        // Adding 0.5 turns the range -0.5 to 0.5 into a share of the sprite's uv box: point 0, at
        // 225 degrees, has x of about -0.354 and lands 0.146 of the way across.
        v.uv0 = {uv.x + (uv.z - uv.x) * (p.x + 0.5f), uv.y + (uv.w - uv.y) * (p.y + 0.5f)};
        m.verts.push_back(v);
    }
    const auto& tri = mTrigle_();
    m.indices.assign(tri.begin(), tri.end());
    // The last triangle closes the fan on the first point.
    m.indices[88] = 0;
    return m;
}

void CircleImage::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    ENGINE_SLOT_OVERRIDE(CircleImage, engine::Image, OnPopulateMesh, out);
    out.clear();
    auto* rt = rectTransform();
    if (!rt) return;
    const engine::Rect r = rt->rect();
    glm::vec4 uv = sprite() ? sprite()->outerUV() : glm::vec4(0.f);
    Mesh m = BuildMesh(r.width, r.height, VertexColor(), uv);
    // Round the rectangle's middle, which is the origin for a centred pivot.
    const glm::vec3 centre{r.center().x, r.center().y, 0.f};
    for (auto& v : m.verts) v.position += centre;
    // Four vertices for each of the 30 triangles, 120 in all.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        out.push_back(m.verts[m.indices[t]]);
        out.push_back(m.verts[m.indices[t + 1]]);
        out.push_back(m.verts[m.indices[t + 2]]);
        out.push_back(m.verts[m.indices[t + 2]]);
    }
}

void CircleImage::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(CircleImage, RegisterTemplateType);
    auto type = engine::TemplateComponentType<CircleImage>(kTypeName).Build();
    // Takes Image's properties as registered at this moment; if Image is not there yet, the type
    // goes in without them.
    if (const auto* image = engine::TemplateComponents::Find("Image"))
        for (const auto& p : image->properties) type.properties.push_back(p);
    engine::TemplateComponents::RegisterType(std::move(type));
}

}  // namespace poke
