#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "client/table/Gin3DPosModel.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

class GameViewHeadInfo;

// Static placement helpers of the table views.
class GameViewUtil {
public:
    // The design scale at which a UI element looks as authored on the table.
    static constexpr float kWorldScaleRatio = 0.003227764f;

    using HeadCreator = std::function<std::shared_ptr<GameViewHeadInfo>(engine::GameObject*)>;
    using HeadGetter = std::function<engine::GameObject*()>;

    // `ui` takes the record's world position and rotation.
    static void SetWorldPos(const Scene3dPosWarpItem& refOb, engine::RectTransform* ui);
    // Places `ui` over the world point as `cam` sees it, at the depth of
    // `ui`'s parent; a point the camera cannot map leaves `ui` where it is.
    static void SetScrPos(glm::vec3 refPos, engine::RectTransform* ui, const engine::Camera* cam);
    // `scale` is the table scene's default UI scale, `s` a design-time scale.
    static float GetWorldScale(float scale, float s);
    // One head record per head parent: the object from `getOb` when given
    // (moved under the parent, identity rotation), else a copy of the
    // template at `oriPath`; anchored at (0, 0). An element may be none.
    static std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHeadTool(
        const std::vector<engine::RectTransform*>& rts, const std::string& oriPath, const HeadCreator& creator,
        const HeadGetter& getOb = nullptr);
};

}  // namespace poke
