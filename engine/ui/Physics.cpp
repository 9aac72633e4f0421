/*
 * Finds the nearest enabled box collider along a ray by walking the object tree from the world's
 * roots. The ray is made unit length once and then moved into each box's local space without being
 * normalised again, so the slab test's parameter stays a world distance that can be compared
 * between boxes. One best hit travels through the whole recursion and gives way only to a strictly
 * nearer one. The screen variant takes its ray from a camera and then follows the same path.
 */
#include "engine/ui/Physics.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"

namespace engine {

namespace {

// The entry of a local-space ray into the box, by the slab method: the ray
// parameter (world distance, as the direction is unit length in world space)
// and the local axis of the face it crosses.
struct Entry {
    float t = 0.f;
    int axis = 0;
    float sign = 0.f;
};

std::optional<Entry> EnterBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& lo,
                              const glm::vec3& hi) {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    Entry entry;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to this pair of faces cannot cross them: it misses when it starts outside
        // them, and otherwise the axis sets no limit. Dividing by such a small number could give
        // infinities or NaN.
        if (std::abs(dir[a]) < 1e-12f) {
            if (origin[a] < lo[a] || origin[a] > hi[a]) return std::nullopt;
            continue;
        }
        float t1 = (lo[a] - origin[a]) / dir[a];
        float t2 = (hi[a] - origin[a]) / dir[a];
        float sign = -1.f;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.f;
        }
        // The ray is inside only after it has passed all the near faces, so the latest crossing
        // wins and names the face. Near values 2, 5 and 3 give t = 5 on axis 1, if no far value is
        // below 5.
        if (t1 > tNear) {
            tNear = t1;
            entry.axis = a;
            entry.sign = sign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    if (tNear < 0.f) return std::nullopt;  // behind, or starting inside
    entry.t = tNear;
    return entry;
}

void Collect(GameObject* object, const Ray& ray, float maxDistance, int32_t mask, std::optional<RaycastHit>& best) {
    // An inactive object hides its whole subtree, while a layer outside the mask skips only the
    // object's own boxes.
    if (!object->activeSelf()) return;
    const int layer = Layers::LayerOf(object);
    if ((mask & (int32_t{1} << layer)) != 0) {
        for (Component* c : object->components()) {
            auto* box = dynamic_cast<BoxCollider*>(c);
            if (box == nullptr || !box->enabled()) continue;
            const glm::mat4 world = box->localToWorld();
            const glm::mat4 toLocal = glm::inverse(world);
            const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.f));
            // The zero w keeps translation out of the direction. Its length is left alone: in a
            // box scaled by 2 it is 0.5, and t still counts world units.
            const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.f));
            const glm::vec3 half = glm::abs(box->size) * 0.5f;
            auto entry = EnterBox(o, d, box->center - half, box->center + half);
            if (!entry || entry->t > maxDistance) continue;
            if (best && best->distance <= entry->t) continue;
            glm::vec3 localNormal(0.f);
            localNormal[entry->axis] = entry->sign;
            // The inverse transpose keeps the normal perpendicular to its face under uneven scale,
            // but not its length, hence the division below.
            glm::vec3 normal = glm::transpose(glm::inverse(glm::mat3(world))) * localNormal;
            const float len = glm::length(normal);
            best = RaycastHit{box, ray.GetPoint(entry->t), len > 0.f ? normal / len : normal, entry->t};
        }
    }
    for (GameObject* child : object->children()) Collect(child, ray, maxDistance, mask, best);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask) {
    const float len = glm::length(ray.direction);
    // Written as negated comparisons so that NaN is turned away too.
    if (!(len > 0.f) || !(maxDistance >= 0.f)) return std::nullopt;
    const Ray unit{ray.origin, ray.direction / len};
    std::optional<RaycastHit> best;
    for (GameObject* root : World::Instance().roots()) Collect(root, unit, maxDistance, layerMask, best);
    return best;
}

std::optional<RaycastHit> Physics::RaycastFromScreen(const Camera& camera, glm::vec2 screen, float maxDistance,
                                                     int32_t layerMask) {
    auto ray = camera.ScreenPointToRay(screen);
    if (!ray) return std::nullopt;
    return Raycast(*ray, maxDistance, layerMask);
}

}  // namespace engine
