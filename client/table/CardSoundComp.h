#pragma once

#include "client/core/IMsg.h"

namespace poke {

class game_view;

// A sound component of the table's card-sound model: it sees the hand
// analyses and discards the model passes on (with the model's own audio
// source as the extra argument), may play on that source and consume the
// message, and says whether it has a remark to play after a discard.
class ICardSoundComp : public IMsg {
public:
    virtual bool CanPlaySound() = 0;
    virtual int GetSoundsKey() = 0;
    // The table view's function-model steps.
    virtual void Init(game_view* view) = 0;
    virtual void Close() = 0;
};

}  // namespace poke
