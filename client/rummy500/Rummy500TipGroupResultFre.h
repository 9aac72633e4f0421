#pragma once

#include "client/ui/IUIFre.h"
#include "engine/scene/Handle.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace poke {

// The run or set effect over the table after a meld was laid.
class Rummy500TipGroupResultFre : public IUIFre {
public:
    static constexpr const char* kClip = "newanimation";

    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

private:
    void FindEffects();

    engine::Handle<engine::SkeletonAnimation> _sequenceAni;
    engine::Handle<engine::SkeletonAnimation> _setAni;
    engine::Handle<engine::SkeletonAnimation> _curEff;
};

}  // namespace poke
