#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/teenpatti/ITeenPattiEffect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace poke {

// The side-show tip: it flies from the asking head to the asked head, blinks,
// and at its third blink step the asked head starts thinking and the voice
// plays. Its tweens are linked to the tip, so they die with the view.
class TeenPattiThanCardBrandEffect : public ITeenPattiEffect {
public:
    static constexpr const char* kTipTemplate = "Assets/client_res/prefab/ui/ThanCardTipsItem.prefab";
    static constexpr const char* kTipName = "ThanCardTipsItem";
    static constexpr int32_t kThinkSound = 116;
    static constexpr int32_t kThinkSoundOther = 227;

    TeenPattiThanCardBrandEffect(engine::GameObject* orgParent, engine::GameObject* desParent, bool isSideShow,
                                 std::string passivityRoleid);
    ~TeenPattiThanCardBrandEffect() override;

    void Begin(std::function<void()> callback) override;
    // Cuts the flight or the blink short: no thinking line and no voice then.
    void End() override;
    bool IsFinish() override;

    engine::Handle<engine::GameObject> mOrgParent;
    engine::Handle<engine::GameObject> mDesParent;
    bool IsSideShow = false;
    std::string mPassivityRoleid;
    engine::Handle<engine::GameObject> mTip;
    engine::Handle<engine::CanvasGroup> mComAlpha;
    float _firstTime = 0.8f;
    float _secondTime = 0.14f;
    engine::Sequence mTween;
    int32_t idxNum = 0;
    bool isFinish = false;
    std::function<void()> mCallBack;

private:
    // The tip under the view's first layer, made from its template when there is none.
    engine::GameObject* TakeTip();
    void Blink();
    void Step();
    void Finish();
    void PlayVoice() const;

    engine::Sequence mBlink;
};

}  // namespace poke
