#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// What the table data and its helpers ask of the hold'em table view; the
// view answers none for a part it does not have.
class ITexasTableView {
public:
    virtual ~ITexasTableView() = default;
    // A bet label for a screen seat (a cached one first).
    virtual engine::GameObject* GetTurnState(int32_t uiPos) = 0;
    // The dealer mark of a screen seat's head.
    virtual engine::GameObject* GetHeadBar(int32_t uiPos) = 0;
    // One of the ten face-down dealt cards, two per screen seat.
    virtual engine::GameObject* GetDealCard(int32_t index) = 0;
    // The pot display.
    virtual engine::GameObject* GetPotNode() = 0;
};

}  // namespace poke
