#pragma once

#include <cstdint>

#include "client/ui/IUIFre.h"

namespace poke {

// Opens the season rank-update view 3 s after a rank change; a second
// change within that time starts the wait again.
class Rummy500RankInfoUpdateFre : public IUIFre {
public:
    static constexpr double kDelay = 3.0;
    static constexpr const char* kView = "rankUpdate_view";

    void Fresh() override;
    // Drops a pending opening.
    void ForceFresh() override;
    // A pending opening outlives the deal.
    void Dispose() override;

private:
    uint64_t _tween = 0;
};

}  // namespace poke
