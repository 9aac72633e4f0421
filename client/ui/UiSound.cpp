#include "client/ui/UiSound.h"

#include "client/content/AudioMgr.h"

namespace poke {

namespace {
UiSound::Player& Current() {
    static UiSound::Player player;
    return player;
}
}  // namespace

void UiSound::SetPlayer(Player player) {
    Current() = std::move(player);
}

void UiSound::Play(int id) {
    if (Current()) {
        Current()(id);
        return;
    }
    AudioMgr::Instance().PlayOneShot(id);
}

}  // namespace poke
