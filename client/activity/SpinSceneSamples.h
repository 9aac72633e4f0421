#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// The lucky spins' screens put up with sample data, to be looked at or
// screenshot. Each expects a role login already taken (the sample player);
// the task page expects a table shown under it.
class SpinSceneSamples {
public:
    // The lobby's wheel opened for a player with every task done, the
    // choreography ended and the swipe hint on its way down.
    static void ShowDial();
    // The wheel after a spin of 1,500 and a private table: both cards circling
    // beside it and the collect button under it.
    static void ShowDialResult();
    // The server-given wheel on the gold disk, the hand inviting the swipe.
    static void ShowLuckSpin();
    // The in-game task page slid in on its inner-ring tab, two tasks done.
    static void ShowTaskDial();
};

}  // namespace poke
