#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// The season pop-ups put up with sample data, to be looked at or
// screenshot; each stands still at one moment of its showing.
class RankSceneSamples {
public:
    // A rank gained, Elite 5 stars to Past Master: the new badge in, its
    // first star landing, the new name shown and the reward line fading in.
    static void ShowRankUp();
    // A rank lost, Elite 5 stars to Rookie 3 stars: the red change, the
    // Rookie badge and stars 3 and 4 shrinking away.
    static void ShowRankDown();
    // The new season's greeting opened.
    static void ShowNewSeason();
};

}  // namespace poke
