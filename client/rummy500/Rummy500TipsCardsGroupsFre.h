#pragma once

#include <vector>

#include "client/ui/IUIFre.h"
#include "engine/scene/Handle.h"

namespace poke {

// Blinks the table melds queued as tips, after stopping the earlier blinks.
class Rummy500TipsCardsGroupsFre : public IUIFre {
public:
    void Fresh() override;
    // Drops the queued blinks.
    void ForceFresh() override;
    void Dispose() override;

private:
    // Meld nodes now blinking.
    std::vector<engine::ObjectRef> _monos;
};

}  // namespace poke
