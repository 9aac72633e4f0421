#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "client/core/Result.h"
#include "client/core/Singleton.h"
#include "client/table/Gin3DPosModel.h"
#include "engine/scene/Handle.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class Camera;
class GameObject;
class Image;
}  // namespace engine

namespace poke {

// The camera data of the table scene ("scene_data.json"): where the rig
// stands and looks at a table and in the lobby, and the reference values the
// camera fit works from. World coordinates.
struct SceneInfo {
    glm::vec3 mCamGameForward{0.f, 0.f, 1.f};
    float mCameraTheta = 30.f;  // vertical field of view, degrees
    glm::vec3 mCamGamePos{0.f};
    float mRefPointCamSpaceX = 0.f;
    float mRefPointScrSpaceX = 1.f;
    float mRefPoint2XZDistance = 0.f;
    glm::vec3 mXZPoint{0.f};
    glm::vec3 mCamLobbyPos{0.f};
    glm::vec3 mCamLobbyForward{0.f, 0.f, 1.f};
    float mUIDis2XZ = 0.f;
    std::array<float, 4> mShadowRect{};  // x, y, width, height; read, not used

    // Every member is required; a missing or mistyped one is an error.
    static Result<SceneInfo> Parse(const std::string& text);
};

// Reads the pose file ("scene3dPos.txt": {"mPoses": [{"pos": {x, y, z},
// "rot": {x, y, z, w}}, ...]}). Fewer poses than e3DPos::max is refused:
// every reader indexes up to the last one.
Result<std::shared_ptr<const Scene3dPosWarp>> ParseScene3dPos(const std::string& text);

// The camera fit of a table to the screen.
class CalcCameraPos {
public:
    // Backs the rig off along its forward direction until the reference
    // point shows where it must; never nearer than the authored position.
    static glm::vec3 GetCameraPos(const SceneInfo& info);
};

// The table scene of "mainScene": the rig, its UI camera, the foreground
// plate, the chairs, both scene records and what the camera fit derives from
// them for this screen. Read once, on first use; survives logout. Main thread.
class SceneUIInfoMgr : public Singleton<SceneUIInfoMgr> {
    friend class Singleton<SceneUIInfoMgr>;

public:
    static constexpr const char* kSceneDataPath = "Assets/client_res/config/scene_data.json";
    static constexpr const char* m3dPosSavePath = "Assets/client_res/config/scene3dPos.txt";
    static constexpr const char* kChipPath = "Assets/client_res/prefab/3d/chip_model.prefab";
    static constexpr const char* kGoldPath = "Assets/client_res/prefab/3d/gold_model.prefab";
    static constexpr float kCanvasFieldOfView = 30.f;

    void Init() override;
    void ReleaseIns() override;

    // World size of one reference-canvas unit (1280 x 720) on a plane at
    // canvasDis in front of a camera of that field of view, for this screen.
    static float GetCanvasScale(float fieldView, float canvasDis);

    // None: nothing changes; otherwise only the listed chairs (0 to 5) show.
    void EnableChair(const std::optional<std::vector<int32_t>>& chairs);

    engine::GameObject* mRoot() const;
    engine::GameObject* mFirstPlan() const;
    engine::Image* mFirstPlanImg();
    engine::GameObject* mCanvasRoot() const;
    engine::Camera* mUiCamera() const;
    glm::vec3 mCameraPos() const;
    SceneInfo mSceneInfo() const;
    std::vector<engine::GameObject*> mChaires() const;
    float mUIDis_() const;
    float mDefaultScale_() const;
    // None when the pose file was missing or refused.
    std::shared_ptr<const Scene3dPosWarp> mScenePos() const;
    engine::GameObject* mChipOb() const;
    engine::GameObject* mGoldOb() const;

    // A table scene without its content files: the camera, UI plane and poses.
    void SetSceneForTests(engine::Camera* uiCamera, float uiDis, float defaultScale,
                          std::shared_ptr<const Scene3dPosWarp> poses);

private:
    SceneUIInfoMgr() = default;

    engine::Handle<engine::GameObject> mRoot_;
    engine::Handle<engine::GameObject> mFirstPlan_;
    engine::Handle<engine::Image> mFirstPlanImg_;
    engine::Handle<engine::GameObject> mCanvasRoot_;
    engine::Handle<engine::Camera> mUiCamera_;
    SceneInfo mSceneInfo_;
    glm::vec3 mCameraPos_{0.f};
    float mUIDis = 0.f;
    float mDefaultScale = 0.f;
    std::vector<engine::Handle<engine::GameObject>> mChaires_;
    std::shared_ptr<const Scene3dPosWarp> mScenePos_;
    engine::Handle<engine::GameObject> mChipOb_;
    engine::Handle<engine::GameObject> mGoldOb_;
};

}  // namespace poke
