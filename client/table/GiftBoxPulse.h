#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace poke {

// The online-reward box's endless punch on a table view: it plays while a
// reward can be claimed and rests at scale 1 otherwise. Main thread.
class GiftBoxPulse {
public:
    // The box's punch, linked to the box and paused; an empty tween without a box.
    static engine::Tween Make(engine::RectTransform* box);
    // Plays `punch` while `canClaim`, else pauses it and sets the box back to scale 1.
    static void Refresh(engine::Tween& punch, engine::RectTransform* box, bool canClaim);
};

}  // namespace poke
