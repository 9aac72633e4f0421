#pragma once

#include <functional>
#include <vector>

#include "client/teenpatti/ITeenPattiEffect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace poke {

class GinPokeMono;

// One seat's cards turned face up one after another (sound 40 each), and
// with `isBack` held a second and turned face down again. The back shows
// from the half-way point of each turn, never on a card without a face.
class TeenPattiEffect_CardsFlip : public ITeenPattiEffect {
public:
    TeenPattiEffect_CardsFlip(std::vector<GinPokeMono*> cards, bool isBack);
    ~TeenPattiEffect_CardsFlip() override;

    void Begin(std::function<void()> callback) override;
    void End() override;
    bool IsFinish() override;

    std::vector<engine::Handle<GinPokeMono>> mCardsList;
    bool mIsBack = false;
    std::vector<engine::TweenBase> mEffects;
    float downScale = 0.65f;
    float upScale = 0.75f;
    float singleTime = 0.15f;

private:
    // Card `index` turns to `angle` from `at` seconds into its own timeline.
    void AddTurn(engine::Sequence& seq, size_t index, double at, float angle);
    void Complete();

    std::function<void()> mCallback;
    bool mIsFinish = false;
};

}  // namespace poke
