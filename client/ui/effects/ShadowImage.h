#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/patch/PatchSlot.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

// The frame in which shadows are drawn, on the table's (x, z) plane.
struct ShadowRect {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
    // Strictly inside: a point on an edge is outside.
    bool ContainsStrict(glm::vec2 p) const {
        ENGINE_SLOT(ShadowRect, ContainsStrict, p);
        return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y;
    }
};

// An image drawn as its shadow on a horizontal plane along a light
// direction, inside the table's frame. Settings are shared by all.
class ShadowImage : public engine::Image {
public:
    static constexpr const char* kTypeName = "ShadowImage";
    static constexpr const char* kLateStep = "LateStep";

    static void SetShadowInfo(float plan, glm::vec3 lightDir, ShadowRect rect);
    static void EnableShadow(bool shadow) {
        ENGINE_SLOT_STATIC(ShadowImage, EnableShadow, shadow);
        needShadow = shadow;
    }
    static void ResetShadowSettings();

    // World vertex p moved along the light onto the plane.
    static glm::vec3 Project(glm::vec3 p);
    // Whether an image at world position `pos` is drawn as a shadow.
    static bool ShadowApplies(glm::vec3 pos);

    // Per image: decides whether the mesh must be rebuilt; records the
    // position when it does.
    bool CheckImgNeedSetDirty(glm::vec3 worldPos);
    // Mesh built: whether it was drawn plain.
    void MarkBuilt(glm::vec3 worldPos) {
        ENGINE_SLOT(ShadowImage, MarkBuilt, worldPos);
        isDefaultQuad = !ShadowApplies(worldPos);
    }

    void SetVerticalDirty() {
        ENGINE_SLOT(ShadowImage, SetVerticalDirty);
        SetVerticesDirty();
    }
    // The image's pivot in world space.
    glm::vec3 WorldPosition() const;
    // Once a frame after all updates: hands the check to the relay.
    void LateUpdate() override;

    glm::vec3 prePos{0.f};
    bool isDefaultQuad = true;

    static inline bool needShadow = false;
    static inline float mPlan = 1.672f;
    static inline glm::vec3 mLightDir{-0.5f, -0.9f, 0.1f};
    static inline ShadowRect mRect{};

protected:
    void OnPopulateMesh(std::vector<engine::UIVertex>& out) override;
};

// Rebuilds shadow images that moved; reached through the relay.
class ShadowImageProxy {
public:
    static void HandleProxy(ShadowImage* img, const std::string& func);
    static void LateStep(ShadowImage& img);
    static bool CheckImgNeedSetDirty(ShadowImage& img) {
        ENGINE_SLOT_STATIC(ShadowImageProxy, CheckImgNeedSetDirty, img);
        return img.CheckImgNeedSetDirty(img.WorldPosition());
    }
};

}  // namespace poke
