#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace poke {

// A pick marker: a pulsing warning effect hung under a UI parent and laid
// over a pile as the camera sees it. The effect is made on first use and
// then only shown and hidden; it is placed three times after each change.
class NotifyPickCard {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/warn_effect.prefab";
    static constexpr double kTick = 0.1;
    static constexpr float kPulseTime = 2.f;

    NotifyPickCard(engine::RectTransform* parent, engine::Camera* cam);
    // The effect's loops call back into the marker: they end with it.
    ~NotifyPickCard();
    NotifyPickCard(const NotifyPickCard&) = delete;
    NotifyPickCard& operator=(const NotifyPickCard&) = delete;

    void ShowEffect(bool show);
    void ShowPos();
    // Where the marked element shows, at the hook parent's depth.
    glm::vec3 worldPos() const;
    void AlphaChange();
    engine::GameObject* LoadEffect(engine::RectTransform* parent);

    engine::Handle<engine::RectTransform> mRefTr;
    engine::GameObject* mEffect() const;
    int32_t SetPosTimesForTests() const { return _mSetPosTimes; }

private:
    engine::Handle<engine::RectTransform> mHookParent;
    engine::Handle<engine::Camera> mSeeCam;
    engine::Handle<engine::GameObject> mEffect_;
    engine::Handle<engine::Image> mImg_;
    int32_t _mSetPosTimes = -1;
};

}  // namespace poke
