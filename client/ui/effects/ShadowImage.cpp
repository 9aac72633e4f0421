/*
 * Draws an image flattened onto a plane by projecting the vertices of its normal mesh. The plane,
 * light, frame and on/off switch are static, and changing them does not itself mark an image for
 * rebuilding. Movement does: LateUpdate posts a step through LocalProxy, and the proxy's LateStep
 * marks the vertices dirty once the image has moved far enough.
 */
#include "client/ui/effects/ShadowImage.h"

#include <cmath>

#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void ShadowImage::SetShadowInfo(float plan, glm::vec3 lightDir, ShadowRect rect) {
    ENGINE_SLOT_STATIC(ShadowImage, SetShadowInfo, plan, lightDir, rect);
    mPlan = plan;
    mLightDir = lightDir;
    mRect = rect;
}

void ShadowImage::ResetShadowSettings() {
    ENGINE_SLOT_STATIC(ShadowImage, ResetShadowSettings);
    needShadow = false;
    mPlan = 1.672f;
    mLightDir = {-0.5f, -0.9f, 0.1f};
    mRect = {};
}

glm::vec3 ShadowImage::Project(glm::vec3 p) {
    ENGINE_SLOT_STATIC(ShadowImage, Project, p);
    // A light parallel to the plane casts no shadow onto it: keep the vertex.
    if (std::abs(mLightDir.y) < 1e-6f) return p;
    // With the default settings, p = (1, 2.572, 0) gives t = (1.672 - 2.572) / -0.9 = 1 and lands
    // on (0.5, 1.672, 0.1).
    float t = (mPlan - p.y) / mLightDir.y;
    return {p.x + t * mLightDir.x, mPlan, p.z + t * mLightDir.z};
}

bool ShadowImage::ShadowApplies(glm::vec3 pos) {
    ENGINE_SLOT_STATIC(ShadowImage, ShadowApplies, pos);
    return needShadow && mRect.ContainsStrict({pos.x, pos.y});
}

bool ShadowImage::CheckImgNeedSetDirty(glm::vec3 worldPos) {
    ENGINE_SLOT(ShadowImage, CheckImgNeedSetDirty, worldPos);
    // Outside the frame a plain image would be rebuilt just as plain, so it is skipped. One last
    // built as a shadow goes on, so that it can return to its normal shape.
    if (!mRect.ContainsStrict({worldPos.x, worldPos.y}) && isDefaultQuad) return false;
    glm::vec3 d = worldPos - prePos;
    // This is a squared distance, so the threshold is about 0.0032 units. The old position is kept
    // until it is passed, so slow drift adds up: two steps of 0.002 trigger a rebuild.
    if (d.x * d.x + d.y * d.y + d.z * d.z > 0.00001f) {
        prePos = worldPos;
        return true;
    }
    return false;
}

glm::vec3 ShadowImage::WorldPosition() const {
    ENGINE_SLOT(ShadowImage, WorldPosition);
    auto* rt = rectTransform();
    return rt ? rt->position() : glm::vec3(0.f);
}

void ShadowImage::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    ENGINE_SLOT_OVERRIDE(ShadowImage, engine::Image, OnPopulateMesh, out);
    // Set before the early return, so that an image left unprojected counts as plain.
    isDefaultQuad = true;
    engine::Image::OnPopulateMesh(out);
    auto* rt = rectTransform();
    if (!rt || !ShadowApplies(rt->position())) return;
    isDefaultQuad = false;
    // Projection works in world space while the mesh is local, hence the round trip for each
    // vertex.
    for (auto& v : out) v.position = rt->InverseTransformPoint(Project(rt->TransformPoint(v.position)));
}

void ShadowImage::LateUpdate() {
    ENGINE_SLOT_OVERRIDE(ShadowImage, engine::Component, LateUpdate);
    LocalProxy::Instance().Post(this, kLateStep, kTypeName);
}

void ShadowImageProxy::HandleProxy(ShadowImage* img, const std::string& func) {
    ENGINE_SLOT_STATIC(ShadowImageProxy, HandleProxy, img, func);
    if (img && func == ShadowImage::kLateStep) LateStep(*img);
}

void ShadowImageProxy::LateStep(ShadowImage& img) {
    ENGINE_SLOT_STATIC(ShadowImageProxy, LateStep, img);
    if (img.gameObject() && img.gameObject()->activeInHierarchy() && CheckImgNeedSetDirty(img))
        img.SetVerticalDirty();
}

}  // namespace poke
