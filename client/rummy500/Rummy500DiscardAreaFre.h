#pragma once

#include "client/ui/IUIFre.h"

namespace poke {

// The discard area's slot: the discard flights redraw it, so it does nothing.
class Rummy500DiscardAreaFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;
};

}  // namespace poke
