#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "client/teenpatti/ITeenPattiEffect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace poke {

// A bet: one chip showing the amount flies from the seat to the desk; on
// landing it goes back to the pool and the callback runs.
class TeenPattiEffect_DownChip : public ITeenPattiEffect {
public:
    TeenPattiEffect_DownChip(int32_t seat, engine::GameObject* orgParent, engine::GameObject* desParent, int64_t amount);
    ~TeenPattiEffect_DownChip() override;

    void Begin(std::function<void()> callback) override;
    void End() override;
    bool IsFinish() override;

    engine::Handle<engine::GameObject> mCom;
    engine::Handle<engine::GameObject> mDesParent;
    engine::Handle<engine::CanvasGroup> mComAlpha;
    engine::Handle<engine::GameObject> mOrgParent;
    float _firstTime = 0.4f;
    float _secondTime = 0.5f;
    engine::Sequence mTween;
    int32_t posIndex = -1;
    int64_t coinsNum = -1;
    glm::vec3 mInitPos{0.f};

private:
    void Finish();

    std::function<void()> mCallback;
    bool mIsFinish = false;
};

}  // namespace poke
