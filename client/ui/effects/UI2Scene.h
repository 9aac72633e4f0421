#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace poke {

// Keeps a UI element on a 3D scene object, once a frame.
class UI2Scene : public engine::Component {
public:
    enum eUpdateType { eToWorld = 0, eToScreen = 1 };

    int mType = eToWorld;
    engine::Handle<engine::RectTransform> m3DGame;
    engine::Handle<engine::Camera> mUICamera;
    engine::Handle<engine::Canvas> mCanvas;

    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::RectTransform> mUI;
};

}  // namespace poke
