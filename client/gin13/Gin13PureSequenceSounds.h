#pragma once

#include "client/table/CardSoundComp.h"

namespace poke {

// Cheers the hand's first pure sequence and its second sequence, once each
// for the life of the table view (one component per view). Never takes a
// message, so the components after it still hear every analysis.
class Gin13PureSequenceSounds : public ICardSoundComp {
public:
    static constexpr int kBothSound = 50;
    static constexpr int kSequenceSound = 47;

    bool CanPlaySound() override;
    int GetSoundsKey() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void Init(game_view* view) override;
    void Close() override;

    bool mPlayedPureSound = false;
    bool mPlayedHas2Seq = false;
};

}  // namespace poke
