#pragma once

#include "client/ui/IUIFre.h"

namespace poke {

// Places the player flag of the cards that have just landed: the queued
// flag record matching the current one goes onto its slot.
class MalayRyGroupFlagFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;
};

}  // namespace poke
