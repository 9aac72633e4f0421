/*
 * Finds the graphics under a pointer in one recursive walk from the raycaster's object, then
 * orders the hits and turns them into results. Raycast sets up the ray and the state inherited
 * from above, and Visit collects hits into a Walk that lives for that one call. Enabled raycasters
 * register themselves in a shared list, which Active() reads.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentCache.h"

namespace engine {

namespace {
std::vector<Handle<GraphicRaycaster>>& Registry() {
    static std::vector<Handle<GraphicRaycaster>> list;
    return list;
}
}  // namespace

void GraphicRaycaster::OnEnable() {
    auto& list = Registry();
    // Removing its own entry before appending keeps one entry per raycaster and puts the latest
    // enabled one last. Empty handles are dropped on the way.
    std::erase_if(list, [this](const Handle<GraphicRaycaster>& h) { return !h || h.Get() == this; });
    list.emplace_back(this);
}

void GraphicRaycaster::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<GraphicRaycaster>& h) { return !h || h.Get() == this; });
}

// Returns a separate list, so raycasters may be enabled or disabled while a caller loops over it.
// The state check holds only for the moment of the call.
std::vector<GraphicRaycaster*> GraphicRaycaster::Active() {
    std::vector<GraphicRaycaster*> out;
    for (auto& h : Registry())
        if (auto* r = h.Get(); r && r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

Canvas* GraphicRaycaster::canvas() const {
    return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
    auto* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

struct GraphicRaycaster::Walk {
    glm::vec2 screen{0.f};
    const Camera* camera = nullptr;
    Ray ray;
    // Used as a stack: holds the enabled filters from the raycaster's object down to the object
    // being visited.
    std::vector<const ICanvasRaycastFilter*> filters;
    struct Hit {
        Graphic* graphic;
        int depth;
        glm::vec3 world;
    };
    std::vector<Hit> hits;
    int order = 0;
};

// Top down, carrying the parent's world matrix and rect, the canvas-group
// verdict from above and the raycast filters above, so each object is
// placed once. Graphics are numbered in draw order (parents before children).
void GraphicRaycaster::Visit(GameObject* object, const glm::mat4& parentWorld, const Rect& parentRect,
                             bool blocked, Walk& walk) const {
    // Checking the object's own flag is enough: Raycast has checked the root's whole parent chain,
    // and an inactive object ends the walk for its subtree.
    if (!object->activeSelf()) return;
    const UIComponentCache::Entry& parts = UIComponentCache::Get(object);
    // The root is exempt, or the walk would stop at its own raycaster. A nested raycaster that is
    // disabled does not cut off its subtree.
    if (object != gameObject() && parts.raycaster && parts.raycaster->enabled()) return;
    auto* rt = parts.rect;
    glm::mat4 world = parentWorld;
    Rect rect = parentRect;
    // An object without a rect transform hands its parent's matrix and rect on to its children.
    if (rt) {
        world = parentWorld * rt->LocalToParentIn(parentRect);
        rect = rt->RectIn(parentRect);
    }
    if (auto* group = parts.group; group && group->enabled()) {
        // The order matters: a group that ignores its parents but does not block raycasts itself
        // must still end up blocked.
        if (group->ignoreParentGroups) blocked = false;
        if (!group->blocksRaycasts) blocked = true;
    }
    size_t filtersBefore = walk.filters.size();
    for (auto& f : parts.filters)
        if (f.component->enabled()) walk.filters.push_back(f.filter);

    // Objects without a graphic take a number too. A root with children A and B, where A has one
    // child, gives root 0, A 1, A's child 2, B 3.
    int depth = walk.order++;
    Graphic* g = parts.graphic;
    if (g && rt && !blocked && g->enabled() && g->raycastTarget) {
        // The normal is not normalised. Its length appears in both the dividend and the divisor of
        // t and cancels out.
        glm::vec3 normal = glm::vec3(world * glm::vec4(0.f, 0.f, 1.f, 0.f));
        glm::vec3 origin = glm::vec3(world[3]);
        float denom = glm::dot(normal, walk.ray.direction);
        // Near zero, the ray runs parallel to the graphic's plane and has no single crossing
        // point.
        if (std::fabs(denom) > 1e-9f) {
            float t = glm::dot(origin - walk.ray.origin, normal) / denom;
            if (t >= 0.f) {
                glm::vec3 hit = walk.ray.GetPoint(t);
                // In local space the rect is axis-aligned, so a plain bounds check also works for
                // rotated or scaled graphics.
                glm::vec3 local = glm::vec3(glm::affineInverse(world) * glm::vec4(hit, 1.f));
                if (rect.Contains({local.x, local.y})) {
                    bool valid = true;
                    for (auto* f : walk.filters)
                        if (!f->IsRaycastLocationValid(walk.screen, walk.camera)) {
                            valid = false;
                            break;
                        }
                    if (valid) walk.hits.push_back({g, depth, hit});
                }
            }
        }
    }
    // Children are visited even when blocked, since a group further down may ignore its parents.
    for (size_t i = 0; i < object->childCount(); ++i) Visit(object->GetChild(i), world, rect, blocked, walk);
    // Drops this object's filters so that they do not apply to its siblings.
    walk.filters.resize(filtersBefore);
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) {
    Canvas* c = canvas();
    GameObject* root = gameObject();
    if (!c || !root || !root->activeInHierarchy()) return;
    c->rootCanvas()->UpdateRootTransform();
    Camera* cam = eventCamera();
    bool overlay = cam == nullptr;

    Walk walk;
    walk.screen = data.position;
    walk.camera = cam;
    if (cam) {
        // A camera that sees nothing hits nothing.
        auto ray = cam->ScreenPointToRay(data.position);
        if (!ray) return;
        walk.ray = *ray;
    } else {
        // Without a camera, pixels serve as world units. A pointer at (200,150) meets an unrotated
        // graphic at z 0 in (200,150,0), with t = 100000.
        walk.ray = Ray{{data.position.x, data.position.y, -100000.f}, {0.f, 0.f, 1.f}};
    }

    // Start from the raycaster's own place in the tree, with what lies above it.
    glm::mat4 parentWorld(1.f);
    Rect parentRect{};
    if (auto* prt = RectTransform::Of(root->parent())) {
        parentWorld = prt->localToWorldMatrix();
        parentRect = prt->rect();
    }
    // The walk starts at the root, so the verdict of the groups above it is worked out here.
    bool blocked = root->parent() && !CanvasGroup::AllowsRaycasts(root->parent());
    Visit(root, parentWorld, parentRect, blocked, walk);
    // Later drawn means in front, so depths 1, 3, 4 come out as 4, 3, 1.
    std::stable_sort(walk.hits.begin(), walk.hits.end(),
                     [](const Walk::Hit& a, const Walk::Hit& b) { return a.depth > b.depth; });

    int index = 0;
    for (auto& h : walk.hits) {
        RaycastResult r;
        if (cam) {
            glm::vec3 normal = h.graphic->rectTransform()->forward();
            // A graphic facing the same way as the camera gives a positive product; edge-on gives
            // 0 and is dropped too.
            if (ignoreReversedGraphics && glm::dot(normal, cam->forward()) <= 0.f) continue;
            r.distance = glm::length(h.world - walk.ray.origin);
            if (r.distance > cam->farClipPlane) continue;
            r.cameraDepth = cam->depth;
        }
        r.worldPosition = h.world;
        r.gameObject = ObjectRef(h.graphic->gameObject());
        r.module = Handle<GraphicRaycaster>(this);
        // Counted after the skips above, so indices have no gaps.
        r.index = index++;
        r.depth = h.depth;
        Canvas* own = h.graphic->canvas();
        // Looked up per graphic rather than taken from the raycaster's canvas.
        r.sortingOrder = own ? own->EffectiveSortingOrder() : 0;
        r.overlay = overlay;
        r.screenPosition = data.position;
        out.push_back(r);
    }
}

}  // namespace engine
