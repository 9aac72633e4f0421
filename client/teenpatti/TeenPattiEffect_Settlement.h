#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "client/teenpatti/ITeenPattiEffect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace poke {

// The payout: the desk's pot flies to the winner's seat and fades, then the
// callback runs. A winner without a seat sees the pot fade where it stands.
class TeenPattiEffect_Settlement : public ITeenPattiEffect {
public:
    TeenPattiEffect_Settlement();
    ~TeenPattiEffect_Settlement() override;

    void Begin(std::function<void()> callback) override;
    void End() override;
    bool IsFinish() override;

    engine::Handle<engine::CanvasGroup> mCnvsGrp;
    engine::Sequence mTween;
    glm::vec3 mTargetPos{0.f};

private:
    engine::Handle<engine::RectTransform> mDesk;
    std::function<void()> mCallback;
    bool mIsFinish = false;
};

}  // namespace poke
