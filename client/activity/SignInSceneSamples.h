#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// The sign-in's, the advert rewards' and the winning goals' screens put up
// with sample data, to be looked at or screenshot. The first two expect a
// role login already taken (the sample player).
class SignInSceneSamples {
public:
    // The sign-in on day 3 with today open, or on day 7 with today taken.
    static void ShowSignIn(int day, bool todayOpen);
    // The advert chain: two rewards paid, the third to be watched for, the
    // chain's reset counting down.
    static void ShowAdRewards();
    // The winning-goals screen with its bottom panel folded out.
    static void ShowWinningGoals();
};

}  // namespace poke
