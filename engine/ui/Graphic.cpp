/*
 * Keeps a vertex list in step with the object's rect and colours. Changes only mark it stale, and
 * the next vertices() call rebuilds it, so several colour changes before a read cost one rebuild.
 * Hit-testing does not use the mesh: it checks the rect, then walks up the parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (mColor == color) return;
    mColor = color;
    SetVerticesDirty();
}

void Graphic::SetTint(Color tint) {
    if (mTint == tint) return;
    mTint = tint;
    SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

// Comparing rects catches a resize without any notification. With no rect transform, only the flag
// counts.
bool Graphic::verticesDirty() const {
    if (mDirty) return true;
    auto* rt = rectTransform();
    return rt && !(rt->rect() == mBuiltFor);
}

const std::vector<UIVertex>& Graphic::vertices() {
    if (verticesDirty()) Rebuild();
    return mVertices;
}

// Records the current rect so that the supplied mesh does not count as stale at once. Mesh
// modifiers are not run on it.
void Graphic::SetVertices(std::vector<UIVertex> vertices) {
    mVertices = std::move(vertices);
    auto* rt = rectTransform();
    mBuiltFor = rt ? rt->rect() : Rect{};
    mDirty = false;
}

void Graphic::Rebuild() {
    auto* rt = rectTransform();
    mBuiltFor = rt ? rt->rect() : Rect{};
    // Must be emptied first, because the default OnPopulateMesh appends.
    mVertices.clear();
    OnPopulateMesh(mVertices);
    if (auto* go = gameObject())
        for (auto* c : go->components())
            if (auto* m = dynamic_cast<IMeshModifier*>(c); m && c->enabled()) m->ModifyMesh(mVertices);
    mDirty = false;
}

Color Graphic::VertexColor() const {
    return mColor * mTint;
}

// Corners go round the edge: a rect from (0,0) to (10,5) gives (0,0), (0,5), (10,5), (10,0).
void Graphic::AddQuad(std::vector<UIVertex>& out, const Rect& r, Color c, glm::vec2 uvMin, glm::vec2 uvMax) {
    out.push_back({{r.xMin(), r.yMin(), 0.f}, c, {uvMin.x, uvMin.y}});
    out.push_back({{r.xMin(), r.yMax(), 0.f}, c, {uvMin.x, uvMax.y}});
    out.push_back({{r.xMax(), r.yMax(), 0.f}, c, {uvMax.x, uvMax.y}});
    out.push_back({{r.xMax(), r.yMin(), 0.f}, c, {uvMax.x, uvMin.y}});
}

void Graphic::OnPopulateMesh(std::vector<UIVertex>& out) {
    if (auto* rt = rectTransform()) AddQuad(out, rt->rect(), VertexColor());
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
    auto* rt = rectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera))
        return false;
    // Once set, groups higher up are skipped, but filters there can still reject the point.
    bool groupsDone = false;
    for (auto* o = gameObject(); o; o = o->parent()) {
        bool ignoreParents = false;
        for (auto* c : o->components()) {
            if (!c->enabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                if (groupsDone) continue;
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) ignoreParents = true;
            } else if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c)) {
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
            }
        }
        // Applied after the whole object is checked, so the flag affects only its parents.
        if (ignoreParents) groupsDone = true;
    }
    return true;
}

}  // namespace engine
