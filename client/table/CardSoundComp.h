#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "client/core/IMsg.h"

namespace poke {

class game_view;

// How the card-sound model plays: tests and games with their own source
// hand one in; otherwise the model wraps its own audio source.
struct CardSoundVoice {
    std::function<bool()> isPlaying;
    std::function<void(int32_t id)> playOnce;
};

// A sound component of the table's card-sound model: it sees the hand
// analyses and discards the model passes on (with the model's own voice as
// the extra argument), may play on it and consume the message, and says
// whether it has a remark to play after a discard.
class ICardSoundComp : public IMsg {
public:
    virtual bool CanPlaySound() = 0;
    virtual int GetSoundsKey() = 0;
    // The table view's function-model steps.
    virtual void Init(game_view* view) = 0;
    virtual void Close() = 0;

    // Plays `id` once on the extra of a card-sound message (the model's
    // `CardSoundVoice*` or a bare `engine::AudioSource*`) unless that is
    // already playing; false when nothing was played.
    static bool PlayOnceUnlessPlaying(const std::any& extra, int32_t id);
};

}  // namespace poke
