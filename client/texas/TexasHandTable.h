#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/core/SingleActionCalls.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class WarpTransePress;

// What the odds and own-type displays read of the current hold'em table, and
// where they keep their reactions. The table's install binds each hook to the
// table data, its view and its helpers; an unbound hook reads as an empty
// table (no cards, no own seat, no view) and stores nothing.
struct TexasHandTable {
    // The own seat's game state, as the table data numbers it.
    static constexpr int32_t kPlay = 0;
    static constexpr int32_t kFold = 1;
    static constexpr int32_t kObserver = 2;
    static constexpr int32_t kAllIn = 3;
    static constexpr int32_t kNoSeat = -1;

    // The one-shot table (clean-ups and fast-forwards) and the standing table
    // (the systems' reactions) of the table data.
    std::function<SingleActionCalls*()> singleActions;
    std::function<SingleActionCalls*()> staticActions;
    // The desk cards in the order received, and the own hole cards (empty
    // while unknown).
    std::function<std::vector<int32_t>()> deskCards;
    std::function<std::vector<int32_t>()> selfCards;
    // kNoSeat without an own seat record.
    std::function<int32_t()> selfState;
    // The turn is the own player's.
    std::function<bool()> selfTurn;
    // The root of the open table view "poker_view", and the press catcher of
    // its common buttons.
    std::function<engine::GameObject*()> viewRoot;
    std::function<WarpTransePress*()> pressCatcher;
    // Lights exactly the given card values on the table (their card objects'
    // "highLight"); null switches the previous highlight off.
    std::function<void(const std::unordered_map<int32_t, int32_t>*)> lightCards;
    // A number of the Lua table view_effect; unbound, the loaded table is read.
    std::function<float(const std::string&)> effectFloat;

    static void Install(TexasHandTable table);
    static const TexasHandTable& Get();

    // The hooks' answers, with the empty table's when unbound.
    static SingleActionCalls* Single();
    static SingleActionCalls* Static();
    static std::vector<int32_t> Desk();
    static std::vector<int32_t> SelfCards();
    static int32_t SelfState();
    static bool SelfTurn();
    static engine::GameObject* ViewNode(const std::string& path);
    static WarpTransePress* PressCatcher();
    static void LightCards(const std::unordered_map<int32_t, int32_t>* cards);
    static float EffectFloat(const std::string& key);
};

}  // namespace poke
