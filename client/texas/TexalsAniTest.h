#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/prototype/DevScreens.h"
#include "engine/scene/Handle.h"

namespace engine {
class DevOverlay;
class GameObject;
}  // namespace engine

namespace poke {

class GinPokeData;

// Developer helpers around the hand code and the odds table, and a
// re-parenting try-out on the first of its three uncaptioned buttons.
// Placed only by hand (or a test); nothing in the client makes it.
class TexalsAniTest : public DevOverlayUser {
public:
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::GameObject> child;
    engine::Handle<engine::GameObject> nextParent;
    std::vector<int32_t> ginTypeCards;
    // Card indices 0..51 drawn, as a set.
    std::map<int32_t, int32_t> randomCards;

    void OnDevGui(engine::DevOverlay& overlay) override;
    // Destroys `parent` and moves `child` under `nextParent`.
    void Reparent();
    // Logs the cards' text as a warning.
    void ShowCards(const std::vector<GinPokeData>& records);
    // The text of card values, each followed by two blanks.
    static std::string ShowCards(const std::vector<int32_t>& values);
    // Every type's share of the odds calculator's last calculation, logged.
    void ShowProperty();
    // The cards of `cards` that form the hand of `code`, kept in ginTypeCards; their text.
    std::string GetTypeCards(const std::vector<int32_t>& cards, uint64_t code);
    // Card indices 0..51 into card values, in place.
    static std::vector<int32_t>& ConvertGinData(std::vector<int32_t>& list);
    // The name of the type of a hand code.
    static std::string GetInfo(uint64_t code);
    // Seven distinct random cards (indices 0 to 51) as card values, in the order drawn.
    std::vector<int32_t> GetRandomCards();
};

}  // namespace poke
