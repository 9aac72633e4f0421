#pragma once

#include "client/ui/IUIFre.h"

namespace poke {

// The stock counter.
class Rummy500TableRemainCardsFre : public IUIFre {
public:
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;
};

}  // namespace poke
