/*
 * Maps screen points onto a rectangle's plane by casting a ray, taken from the camera or, for an
 * overlay, running straight along +z. The world point leads to the local point, and that to the
 * containment test, so a ray that finds no plane means not contained. World-to-screen mapping goes
 * the other way and needs no rectangle.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<glm::vec3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                  glm::vec2 screen,
                                                                                  const Camera* camera) {
    // Starting far back on z keeps overlay planes with a negative z in front of the ray; from 0
    // they would count as behind.
    Ray ray{{screen.x, screen.y, -100000.f}, {0.f, 0.f, 1.f}};
    if (camera) {
        auto through = camera->ScreenPointToRay(screen);
        if (!through) return std::nullopt;
        ray = *through;
    }
    glm::vec3 normal = rect.forward();
    glm::vec3 origin = rect.position();
    float denom = glm::dot(normal, ray.direction);
    // Close to parallel, the division below would blow up. Only the size of denom is tested, so a
    // rectangle facing away is still found.
    if (std::fabs(denom) < 1e-6f) return std::nullopt;
    // A plane at z = 0 with normal +z, met by the overlay ray, gives t = 100000 / 1, which leads
    // back to z = 0.
    float t = glm::dot(origin - ray.origin, normal) / denom;
    if (t < 0.f) return std::nullopt;
    return ray.GetPoint(t);
}

std::optional<glm::vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                  glm::vec2 screen,
                                                                                  const Camera* camera) {
    auto world = ScreenPointToWorldPointInRectangle(rect, screen, camera);
    if (!world) return std::nullopt;
    glm::vec3 local = rect.InverseTransformPoint(*world);
    return glm::vec2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                                        const Camera* camera) {
    auto local = ScreenPointToLocalPointInRectangle(rect, screen, camera);
    return local && rect.rect().Contains(*local);
}

std::optional<glm::vec2> RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    if (!camera) return glm::vec2(world.x, world.y);
    auto s = camera->WorldToScreenPoint(world);
    if (!s) return std::nullopt;
    return glm::vec2(s->x, s->y);
}

std::optional<glm::vec2> RectTransformUtility::PointerToLocalPoint(const RectTransform& rect,
                                                                   const PointerEventData& data) {
    // The current position is mapped through the press camera, so a drag that passes over another
    // canvas keeps the same mapping.
    const Camera* camera = data.pressEventCamera.Get();
    if (!camera) {
        // A press seen by no camera: the camera of the rectangle's own canvas, if any.
        if (auto* canvas = Canvas::Of(rect.gameObject())) camera = canvas->eventCamera();
    }
    return ScreenPointToLocalPointInRectangle(rect, data.position, camera);
}

}  // namespace engine
