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
    ENGINE_PATCH("UiSound.SetPlayer", ([](poke::UiSound::Player a0_) -> decltype(auto) {
                     return poke::UiSound::SetPlayer(std::move(a0_));
                 }),
                 player);
    Current() = std::move(player);
}

void UiSound::Play(int id) {
    ENGINE_PATCH("UiSound.Play", ([](int a0_) -> decltype(auto) { return poke::UiSound::Play(a0_); }), id);
    if (Current()) {
        Current()(id);
        return;
    }
    AudioMgr::Instance().PlayOneShot(id);
}

}  // namespace poke
