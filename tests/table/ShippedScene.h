#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "client/table/SceneUIInfoMgr.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

namespace poke::test {

// The shipped table scene on the tests' rig ("UGUI" with its "UICamera"):
// the camera data and pose records from the content, the rig at the pose the
// camera fit gives for a w x h screen (the cameras at its origin, where the
// throw returns them) and the table layer at the fit's distance and scale.
// False when the content cannot be read.
inline bool UseShippedScene(int w, int h) {
    auto read = [](const std::string& key) -> std::string {
        const std::string prefix = "Assets/";
        std::ifstream in(key.rfind(prefix, 0) == 0 ? "assets/" + key.substr(prefix.size()) : key);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    engine::UIScreen::SetSize(w, h);
    auto info = SceneInfo::Parse(read(SceneUIInfoMgr::kSceneDataPath));
    auto poses = ParseScene3dPos(read(SceneUIInfoMgr::m3dPosSavePath));
    engine::GameObject* rigOb = engine::World::Instance().FindObject("UGUI");
    engine::GameObject* camOb = engine::World::Instance().FindObject("UGUI/UICamera");
    engine::Camera* cam = camOb ? camOb->GetComponent<engine::Camera>() : nullptr;
    if (!info || !poses || !rigOb || !cam) return false;
    auto* rig = engine::RectTransform::Of(rigOb);
    if (!rig) rig = rigOb->AddComponent<engine::RectTransform>();
    cam->fieldOfView = SceneUIInfoMgr::kCanvasFieldOfView;
    engine::RectTransform::Of(camOb)->SetLocalPosition(glm::vec3(0.f));
    const glm::vec3 at = CalcCameraPos::GetCameraPos(info.value());
    rig->SetPosition(at);
    rig->SetRotation(glm::quatLookAtLH(glm::normalize(info.value().mCamGameForward), glm::vec3(0.f, 1.f, 0.f)));
    const float uiDis = glm::length(at - info.value().mXZPoint) - info.value().mUIDis2XZ;
    SceneUIInfoMgr::Instance().SetSceneForTests(
        cam, uiDis, SceneUIInfoMgr::GetCanvasScale(SceneUIInfoMgr::kCanvasFieldOfView, uiDis), poses.value());
    return true;
}

}  // namespace poke::test
