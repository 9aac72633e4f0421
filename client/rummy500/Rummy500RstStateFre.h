#pragma once

#include "client/ui/IUIFre.h"

namespace poke {

// Empties the melds, the hand fan and the discard area for the next deal.
class Rummy500RstStateFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;
};

}  // namespace poke
