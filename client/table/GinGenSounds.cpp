/*
 * Plays the gin sound from inside HandleMsg, whatever the message, when the callback given at
 * construction reports a gin hand. CanPlaySound answers false, so the sound does not depend on it.
 */
#include "client/table/GinGenSounds.h"

#include <utility>


namespace poke {

GinGenSounds::GinGenSounds(std::function<bool()> getIsGen) : mGetIsGen(std::move(getIsGen)) {
    ENGINE_SLOT_CTOR(GinGenSounds, getIsGen);
}

bool GinGenSounds::CanPlaySound() {
    ENGINE_SLOT(GinGenSounds, CanPlaySound);
    return false;
}

int GinGenSounds::GetSoundsKey() {
    ENGINE_SLOT(GinGenSounds, GetSoundsKey);
    return kGinSound;
}

bool GinGenSounds::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GinGenSounds, HandleMsg, sender, ms, extra);
    // An empty callback counts as not gin, and the message passes on unclaimed.
    if (!mGetIsGen || !mGetIsGen()) return false;
    // Never cuts into a sound already playing on the table's source.
    ICardSoundComp::PlayOnceUnlessPlaying(extra, kGinSound);
    // Claims the message even when a sound was already playing.
    return true;
}

void GinGenSounds::Init(game_view* view) {
    ENGINE_SLOT(GinGenSounds, Init, view);
}

void GinGenSounds::Close() {
    ENGINE_SLOT(GinGenSounds, Close);
}

}  // namespace poke
