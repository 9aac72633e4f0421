/*
 * Passes a sound id to the player set by SetPlayer, or to AudioMgr when there is none; setting an
 * empty player brings that default back.
 */
#include "client/ui/UiSound.h"

#include "client/content/AudioMgr.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
UiSound::Player& Current() {
    static UiSound::Player player;
    return player;
}
}  // namespace

void UiSound::SetPlayer(Player player) {
    ENGINE_SLOT_STATIC(UiSound, SetPlayer, player);
    Current() = std::move(player);
}

void UiSound::Play(int id) {
    ENGINE_SLOT_STATIC(UiSound, Play, id);
    if (Current()) {
        Current()(id);
        return;
    }
    AudioMgr::Instance().PlayOneShot(id);
}

}  // namespace poke
