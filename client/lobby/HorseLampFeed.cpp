/*
 * Moves the texts waiting in the lobby session over to the marquee and builds the items that
 * scroll them.
 */
#include "client/lobby/HorseLampFeed.h"

#include <utility>

#include "client/lobby/GameLobby.h"
#include "client/lobby/horseLampItem.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::vector<std::string> HorseLampFeed::TakeHorseLampCons() {
    ENGINE_SLOT(HorseLampFeed, TakeHorseLampCons);
    // The marquee may outlive the session (logout): then nothing is waiting.
    if (!GameLobby::HasInstance()) return {};
    // Swapping with an empty vector hands over the whole queue and empties it in one step, so a
    // second take does not return the same entries.
    std::vector<std::string> taken;
    taken.swap(GameLobby::Instance().mHorseLampCons);
    return taken;
}

std::unique_ptr<IHorseLampItem> HorseLampFeed::MakeItem(const std::string& content, engine::Text* text,
                                                        float bgWidth) {
    ENGINE_SLOT(HorseLampFeed, MakeItem, content, text, bgWidth);
    return std::make_unique<horseLampItem>(content, text, bgWidth);
}

}  // namespace poke
