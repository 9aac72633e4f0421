#include "client/ui/effects/ShadowImage.h"

#include <cmath>

#include "client/ui/widgets/LocalProxy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void ShadowImage::SetShadowInfo(float plan, glm::vec3 lightDir, ShadowRect rect) {
    ENGINE_PATCH("ShadowImage.SetShadowInfo",
                 ([](float a0_, glm::vec3 a1_, poke::ShadowRect a2_) -> decltype(auto) {
                     return poke::ShadowImage::SetShadowInfo(a0_, std::move(a1_), std::move(a2_));
                 }),
                 plan, lightDir, rect);
    mPlan = plan;
    mLightDir = lightDir;
    mRect = rect;
}

void ShadowImage::ResetShadowSettings() {
    ENGINE_PATCH("ShadowImage.ResetShadowSettings",
                 ([]() -> decltype(auto) { return poke::ShadowImage::ResetShadowSettings(); }));
    needShadow = false;
    mPlan = 1.672f;
    mLightDir = {-0.5f, -0.9f, 0.1f};
    mRect = {};
}

glm::vec3 ShadowImage::Project(glm::vec3 p) {
    ENGINE_PATCH("ShadowImage.Project",
                 ([](glm::vec3 a0_) -> decltype(auto) { return poke::ShadowImage::Project(std::move(a0_)); }),
                 p);
    // A light parallel to the plane casts no shadow onto it: keep the vertex.
    if (std::abs(mLightDir.y) < 1e-6f) return p;
    float t = (mPlan - p.y) / mLightDir.y;
    return {p.x + t * mLightDir.x, mPlan, p.z + t * mLightDir.z};
}

bool ShadowImage::ShadowApplies(glm::vec3 pos) {
    ENGINE_PATCH("ShadowImage.ShadowApplies", ([](glm::vec3 a0_) -> decltype(auto) {
                     return poke::ShadowImage::ShadowApplies(std::move(a0_));
                 }),
                 pos);
    return needShadow && mRect.ContainsStrict({pos.x, pos.y});
}

bool ShadowImage::CheckImgNeedSetDirty(glm::vec3 worldPos) {
    ENGINE_PATCH("ShadowImage.CheckImgNeedSetDirty",
                 ([](poke::ShadowImage& s_, glm::vec3 a0_) -> decltype(auto) {
                     return s_.poke::ShadowImage::CheckImgNeedSetDirty(std::move(a0_));
                 }),
                 *this, worldPos);
    if (!mRect.ContainsStrict({worldPos.x, worldPos.y}) && isDefaultQuad) return false;
    glm::vec3 d = worldPos - prePos;
    if (d.x * d.x + d.y * d.y + d.z * d.z > 0.00001f) {
        prePos = worldPos;
        return true;
    }
    return false;
}

glm::vec3 ShadowImage::WorldPosition() const {
    ENGINE_PATCH("ShadowImage.WorldPosition", ([](const poke::ShadowImage& s_) -> decltype(auto) {
                     return s_.poke::ShadowImage::WorldPosition();
                 }),
                 *this);
    auto* rt = rectTransform();
    return rt ? rt->position() : glm::vec3(0.f);
}

void ShadowImage::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    ENGINE_PATCH_OVERRIDE("ShadowImage.OnPopulateMesh",
                          ([](poke::ShadowImage& s_, std::vector<engine::UIVertex>& a0_) -> decltype(auto) {
                              return s_.poke::ShadowImage::OnPopulateMesh(a0_);
                          }),
                          ([](poke::ShadowImage& s_, std::vector<engine::UIVertex>& a0_) -> decltype(auto) {
                              return s_.engine::Image::OnPopulateMesh(a0_);
                          }),
                          *this, out);
    isDefaultQuad = true;
    engine::Image::OnPopulateMesh(out);
    auto* rt = rectTransform();
    if (!rt || !ShadowApplies(rt->position())) return;
    isDefaultQuad = false;
    for (auto& v : out) v.position = rt->InverseTransformPoint(Project(rt->TransformPoint(v.position)));
}

void ShadowImage::LateUpdate() {
    ENGINE_PATCH_OVERRIDE(
        "ShadowImage.LateUpdate",
        ([](poke::ShadowImage& s_) -> decltype(auto) { return s_.poke::ShadowImage::LateUpdate(); }),
        ([](poke::ShadowImage& s_) -> decltype(auto) { return s_.engine::Component::LateUpdate(); }), *this);
    LocalProxy::Instance().Post(this, kLateStep, kTypeName);
}

void ShadowImageProxy::HandleProxy(ShadowImage* img, const std::string& func) {
    ENGINE_PATCH("ShadowImageProxy.HandleProxy",
                 ([](poke::ShadowImage* a0_, const std::string& a1_) -> decltype(auto) {
                     return poke::ShadowImageProxy::HandleProxy(a0_, a1_);
                 }),
                 img, func);
    if (img && func == ShadowImage::kLateStep) LateStep(*img);
}

void ShadowImageProxy::LateStep(ShadowImage& img) {
    ENGINE_PATCH("ShadowImageProxy.LateStep", ([](poke::ShadowImage& a0_) -> decltype(auto) {
                     return poke::ShadowImageProxy::LateStep(a0_);
                 }),
                 img);
    if (img.gameObject() && img.gameObject()->activeInHierarchy() && CheckImgNeedSetDirty(img))
        img.SetVerticalDirty();
}

}  // namespace poke
