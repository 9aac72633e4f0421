/*
 * Derives the shared shadow settings from three poses, passes them to ShadowImage and then enables
 * shadows.
 */
#include "client/ui/effects/ShadowMeshUtil.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void ShadowMeshUtil::FindDirAndRect(const Pose& leftBottom, const Pose& rightTop, const Pose& lightAndPos) {
    ENGINE_SLOT(ShadowMeshUtil, FindDirAndRect, leftBottom, rightTop, lightAndPos);
    // The first corner must be smaller in both x and z, or no point counts as inside.
    mShadowShowRect_ = {{leftBottom.position.x, leftBottom.position.z},
                        {rightTop.position.x, rightTop.position.z}};
    mY = lightAndPos.position.y;
    // The light shines along the pose's local +z axis.
    mLight = lightAndPos.rotation * glm::vec3(0.f, 0.f, 1.f);
    ShadowImage::SetShadowInfo(mY, mLight, mShadowShowRect_);
    ShadowImage::EnableShadow(true);
}

}  // namespace poke
