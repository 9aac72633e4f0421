/*
 * Holds the settings and the lifecycle of a looping slide. Enabling the component builds the
 * sequence, and disabling or destroying it removes the sequence and returns the object to its
 * start.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenValue.h"

namespace poke {

// Slides its object from posBegin to posEnd and back to the start, in a
// loop, for glints and attention marks.
class UIFlash : public engine::Component {
public:
    glm::vec3 posBegin{0.f};
    glm::vec3 posEnd{0.f};
    // CreateTween reads the timing fields when it builds the sequence, so call ReBegin after
    // changing them. With the defaults one loop lasts 0 + 0.8 + 2 = 2.8.
    float mTime = 0.8f;
    engine::Ease mEasy = engine::Ease::Linear;
    int loopTime = -1;
    engine::LoopType mLoopType = engine::LoopType::Restart;
    float beginWaitTime = 0.f;
    float endWaitTime = 2.f;

    void ReBegin();
    void CreateTween();
    void RemoveTween();
    bool running() const {
        ENGINE_SLOT(UIFlash, running);
        // The flag alone is not enough: it stays set when the sequence ends by itself.
        return mHasTween && mTween_.IsActive();
    }

    void OnEnable() override {
        ENGINE_SLOT_OVERRIDE(UIFlash, engine::Component, OnEnable);
        CreateTween();
    }
    void OnDisable() override {
        ENGINE_SLOT_OVERRIDE(UIFlash, engine::Component, OnDisable);
        RemoveTween();
    }
    void OnDestroy() override {
        ENGINE_SLOT_OVERRIDE(UIFlash, engine::Component, OnDestroy);
        RemoveTween();
    }

private:
    void PlaceAt(glm::vec3 p);
    engine::Sequence mTween_;
    bool mHasTween = false;
};

}  // namespace poke
