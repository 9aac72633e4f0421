#include "client/lobby/HorseLampFeed.h"

#include <utility>

#include "client/lobby/GameLobby.h"
#include "client/lobby/horseLampItem.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::vector<std::string> HorseLampFeed::TakeHorseLampCons() {
    ENGINE_PATCH("HorseLampFeed.TakeHorseLampCons", ([](poke::HorseLampFeed& s_) -> decltype(auto) {
                     return s_.poke::HorseLampFeed::TakeHorseLampCons();
                 }),
                 *this);
    // The marquee may outlive the session (logout): then nothing is waiting.
    if (!GameLobby::HasInstance()) return {};
    std::vector<std::string> taken;
    taken.swap(GameLobby::Instance().mHorseLampCons);
    return taken;
}

std::unique_ptr<IHorseLampItem> HorseLampFeed::MakeItem(const std::string& content, engine::Text* text,
                                                        float bgWidth) {
    ENGINE_PATCH(
        "HorseLampFeed.MakeItem",
        ([](poke::HorseLampFeed& s_, const std::string& a0_, engine::Text* a1_, float a2_) -> decltype(auto) {
            return s_.poke::HorseLampFeed::MakeItem(a0_, a1_, a2_);
        }),
        *this, content, text, bgWidth);
    return std::make_unique<horseLampItem>(content, text, bgWidth);
}

}  // namespace poke
