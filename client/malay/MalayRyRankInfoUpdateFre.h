#pragma once

#include <cstdint>

#include "client/ui/IUIFre.h"

namespace poke {

// After a round, opens the season rank view 3 s after the board shows when
// the player's rank changed; never during a replay.
class MalayRyRankInfoUpdateFre : public IUIFre {
public:
    static constexpr double kDelay = 3.0;
    static constexpr const char* kView = "rankUpdate_view";

    ~MalayRyRankInfoUpdateFre() override;
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    uint64_t _tween = 0;
};

}  // namespace poke
