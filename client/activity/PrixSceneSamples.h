#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// The tournament window and the online-reward ladder put up with sample
// data, to be looked at or screenshot. The tournament expects a role login
// already taken; the ladder expects the 13-card table shown over one.
class PrixSceneSamples {
public:
    // The sign-up stage on its prize page: a pool of 1,250,000 among 86
    // players, not yet signed up, two hours left.
    static void ShowPrize();
    // The play stage on its ranking page, signed up: twelve players ranked
    // with the own line, 25 minutes left.
    static void ShowRanking();
    // The table's ladder window: step 1 claimed, step 2 claimable, three out
    // of reach, the gift box pulsing.
    static void ShowOnlineReward();
};

}  // namespace poke
