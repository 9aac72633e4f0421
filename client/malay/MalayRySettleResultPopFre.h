#pragma once

#include <cstdint>
#include <vector>

#include "client/ui/IUIFre.h"

namespace poke {

// Decides what opens when at the round's end (key eSettleResultPop): with a
// winner the result pop-up after 1.5 s and the score board 5 s later; without
// one the board after 3 s; after the own Out the pop-up alone. The end of the
// settlement stage opens the board at once unless a timer already did.
class MalayRySettleResultPopFre : public IUIFre {
public:
    static constexpr double kPopDelay = 1.5;
    static constexpr double kBoardAfterPop = 5.0;
    static constexpr double kBoardWithoutWinner = 3.0;

    // No timer outlives its refresher.
    ~MalayRySettleResultPopFre() override;

    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;
    // A timer of 3 s (immediately) or 5 s that opens the board and hides the table.
    void OpenJieSuanView(bool immediately);
    void ReleaseTween();

    std::vector<uint64_t> _tweens;
    bool _isFinish = false;

private:
    static void OpenView(const char* name);
};

}  // namespace poke
