#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

// The special offer and the activity list put up with sample data, to be
// looked at or screenshot. Each expects a role login already taken.
class OfferSceneSamples {
public:
    // The offer of row 1 with 01:02:05 left, at the configured price.
    static void ShowOffer();
    // The activity list of a player with today's sign-in open, one of three
    // bankruptcy subsidies taken, one of three adverts watched and two
    // of the five online steps claimed.
    static void ShowActivities();
};

}  // namespace poke
