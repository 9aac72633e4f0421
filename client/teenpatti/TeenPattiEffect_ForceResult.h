#pragma once

#include <functional>

#include "client/teenpatti/ITeenPattiEffect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace poke {

// The forced-result banner: both halves fill in 0.2 s, the label shows, and
// 1.7 s from the start all three hide. Its callback is not used.
class TeenPattiEffect_ForceResult : public ITeenPattiEffect {
public:
    TeenPattiEffect_ForceResult(engine::Image* topBg, engine::Image* downBg, engine::Text* label);
    ~TeenPattiEffect_ForceResult() override;

    void Begin(std::function<void()> callback) override;
    void End() override;
    bool IsFinish() override;

    engine::Handle<engine::Image> mTopBg;
    engine::Handle<engine::Image> mDownBg;
    engine::Handle<engine::Text> mLabel;
    engine::Sequence mTween;

private:
    void HideAll();

    bool mIsFinish = false;
};

}  // namespace poke
