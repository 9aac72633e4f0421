#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// The reward screens put up with sample data, to be looked at or screenshot.
// Each expects a role login already taken (the sample player).
class AwardSceneSamples {
public:
    // The bankruptcy subsidy granted.
    static void ShowBrokeHelp();
    // Level 5 reached: gold, a private table and a coloured chat faded in.
    static void ShowLevelUp();
    // The invitation to the Facebook group.
    static void ShowGroupReward();
};

}  // namespace poke
