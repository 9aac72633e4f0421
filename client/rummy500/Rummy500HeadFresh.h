#pragma once

#include "engine/patch/PatchSlot.h"

namespace poke {

class Rummy500HeadUi;

// Recomputes which role sits in which slot.
class IRY500HeadCal {
public:
    virtual ~IRY500HeadCal() = default;
    virtual void Calc() = 0;
};

// Refreshes one aspect of one head.
class IRY500HeadFresh {
public:
    virtual ~IRY500HeadFresh() = default;
    virtual void fresh(Rummy500HeadUi& head) = 0;
};

// The slot-to-role map from the seat registry; left as it was while the own
// record is missing.
class Rummy500HeadCal : public IRY500HeadCal {
public:
    void Calc() override;
};

// Who sits there: the avatar, counts, score and the dealer mark.
class Rummy500HeadFresh : public IRY500HeadFresh {
public:
    void fresh(Rummy500HeadUi& head) override;
};

// The turn ring of the seat on turn.
class Rummy500HeadTimeFresh : public IRY500HeadFresh {
public:
    void fresh(Rummy500HeadUi& head) override;
};

// The round winner's mark.
class Rummy500HeadResultFresh : public IRY500HeadFresh {
public:
    void fresh(Rummy500HeadUi& head) override;
};

}  // namespace poke
