#pragma once

#include <functional>

#include "client/table/CardSoundComp.h"

namespace poke {

// Plays the gin sound when the hand is gin, and then takes the message so
// no later component remarks on it. Main thread only.
class GinGenSounds : public ICardSoundComp {
public:
    static constexpr int kGinSound = 231;

    explicit GinGenSounds(std::function<bool()> getIsGen);

    bool CanPlaySound() override;
    int GetSoundsKey() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void Init(game_view* view) override;
    void Close() override;

    std::function<bool()> mGetIsGen;
};

}  // namespace poke
