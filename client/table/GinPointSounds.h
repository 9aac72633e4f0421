#pragma once

#include <functional>

#include "client/table/CardSoundComp.h"

namespace poke {

// Remarks on a discard that lowers the deadwood by ten points or more: 43
// for a drop of 10 to 19, the constructor's sound for 20 or more. Main
// thread only.
class GinPointSounds : public ICardSoundComp {
public:
    static constexpr int kDropTenSound = 43;

    GinPointSounds(std::function<int()> getInvalidNumber, int exced20Sound);

    bool CanPlaySound() override;
    int GetSoundsKey() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void Init(game_view* view) override;
    void Close() override;

    std::function<int()> mGetInvalideNumber;
    // The deadwood last recorded; -1 before the first analysis.
    int32_t point = -1;
    // How far the deadwood dropped at the last discard.
    int32_t sub = 0;

private:
    int mExced20Sound_;
};

}  // namespace poke
