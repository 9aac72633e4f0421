#pragma once

#include "client/ui/IAni.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace poke {

// Holds the one running animation of an object: a new one replaces the old,
// and it stops when the object is destroyed. Main thread only.
class SingleAnimation : public engine::Component, public IAni {
public:
    // The object's holder (a multi holder on it is ended first). For no
    // object: logged, and an inert holder that stops whatever it is given.
    static SingleAnimation& Get(engine::GameObject* ob);

    void ShowAni(engine::Tween t, bool needComplate) override;
    void ShowAni(engine::Routine ani, bool needComplate);
    void ClearAni(bool needComplate) override;
    void OnDestroy() override;

    const engine::Tween& RunningTween() const {
        ENGINE_SLOT(SingleAnimation, RunningTween);
        return mTween_;
    }
    bool IsInert() const {
        ENGINE_SLOT(SingleAnimation, IsInert);
        return mInert;
    }

private:
    engine::Tween mTween_;
    engine::RoutineId mAni_ = 0;
    bool mInert = false;
};

}  // namespace poke
