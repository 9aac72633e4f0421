/*
 * Measures how far the deadwood falls at each discard and keeps the result in `sub`, from which
 * CanPlaySound and GetSoundsKey answer. The discard message therefore has to reach HandleMsg
 * before those two are asked.
 */
#include "client/table/GinPointSounds.h"

#include <utility>

namespace poke {

GinPointSounds::GinPointSounds(std::function<int()> getInvalidNumber, int exced20Sound)
    : mGetInvalideNumber(std::move(getInvalidNumber)), mExced20Sound_(exced20Sound) {
    ENGINE_SLOT_CTOR(GinPointSounds, getInvalidNumber, exced20Sound);
}

bool GinPointSounds::CanPlaySound() {
    ENGINE_SLOT(GinPointSounds, CanPlaySound);
    return sub > 9;
}

int GinPointSounds::GetSoundsKey() {
    ENGINE_SLOT(GinPointSounds, GetSoundsKey);
    if (sub > 19) return mExced20Sound_;
    if (sub < 10) return 0;
    return kDropTenSound;
}

bool GinPointSounds::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GinPointSounds, HandleMsg, sender, ms, extra);
    if (!mGetInvalideNumber) return false;
    if (ms == eMsg::eCalcedGin13Groups || ms == eMsg::eCalcedGin10Groups) {
        // Only the first analysis sets the starting value; later changes are taken over at
        // discards, until Close resets it.
        if (point == -1) point = mGetInvalideNumber();
    } else if (ms == eMsg::eDiscardCardFreshEnd) {
        // Before any analysis was recorded the drop is negative: no remark.
        const int32_t now = mGetInvalideNumber();
        // From 35 to 22 gives 13 and the ten-point sound; from 35 to 12 gives 23 and the
        // constructor's sound.
        sub = point - now;
        point = now;
    }
    return false;
}

void GinPointSounds::Init(game_view* view) {
    ENGINE_SLOT(GinPointSounds, Init, view);
}

void GinPointSounds::Close() {
    ENGINE_SLOT(GinPointSounds, Close);
    point = -1;
    sub = 0;
}

}  // namespace poke
