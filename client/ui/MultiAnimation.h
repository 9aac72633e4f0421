#pragma once

#include <vector>

#include "client/ui/IAni.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace poke {

// Holds every animation of an object so they can be stopped together; they
// stop when the object is destroyed. Main thread only.
class MultiAnimation : public engine::Component, public IAni {
public:
    // The object's holder (a single holder on it is ended first); nullptr for no object.
    static MultiAnimation* Get(engine::GameObject* ob);

    void ShowAni(engine::Tween t, bool needComplate) override;
    void ShowAni(engine::Routine ani);
    void ClearAni(bool needComplate) override;
    void OnDestroy() override;

    size_t HeldCount() const {
        ENGINE_SLOT(MultiAnimation, HeldCount);
        return mAnis_.size();
    }

private:
    std::vector<engine::Tween> mAnis_;
};

}  // namespace poke
