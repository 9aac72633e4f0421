/*
 * Starts one sound on the voice carried by a card-sound message and reports whether it did.
 */
#include "client/table/CardSoundComp.h"

#include "client/content/AudioMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

bool ICardSoundComp::PlayOnceUnlessPlaying(const std::any& extra, int32_t id) {
    ENGINE_SLOT_STATIC(ICardSoundComp, PlayOnceUnlessPlaying, extra, id);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an extra
    // of another type ends in false.
    if (auto* const* voice = std::any_cast<CardSoundVoice*>(&extra)) {
        CardSoundVoice* v = *voice;
        // A voice without isPlaying counts as idle.
        if (!v || !v->playOnce || (v->isPlaying && v->isPlaying())) return false;
        v->playOnce(id);
        return true;
    }
    if (auto* const* source = std::any_cast<engine::AudioSource*>(&extra)) {
        if (!*source || (*source)->isPlaying()) return false;
        AudioMgr::Instance().PlayOneShot(*source, id);
        return true;
    }
    return false;
}

}  // namespace poke
