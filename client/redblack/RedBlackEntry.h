#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "client/lobby/GameEntryBase.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class RedBlackFightData;

// The makers of the table's systems that live in their own modules, in the
// order the entry builds them after the protocol system. A slot without a
// maker makes nothing and the table runs without that system.
struct RedBlackSystemMakers {
    using Maker = std::function<std::unique_ptr<ISystem>()>;

    Maker buttons;        // chips, areas and the table buttons
    Maker player;         // the head slots
    Maker stageMgr;       // the stage machine
    Maker uiFresh;        // the view's refreshers
    Maker freshCoins;     // the per-second chip flights
    Maker showCoin;       // the chips on the desk
    Maker settlement;     // the settlement
    Maker popShow;        // chat bubbles
    Maker emoji;          // emoji
    Maker wifi;           // the network-quality icon
    Maker mostWinBet;     // the star
    Maker chipTextState;  // the unaffordable chip labels
    // The quit's first step; without one it logs that nothing is released.
    std::function<void()> unloadUnused;

    static void Set(RedBlackSystemMakers makers);
    static const RedBlackSystemMakers& Get();
};

// The entry of one red/black round: the table data under key 12, then the
// round's systems in the order their bus handlers must run, then stage 0.
// Built for every round and every reconnect. Main thread.
class RedBlackEntry : public enter::GameEntryBase {
public:
    static constexpr int32_t kTableMusic = 62;
    static constexpr float kMusicFade = 2.f;

    RedBlackEntry() { ENGINE_SLOT_CTOR_AFTER(RedBlackEntry); }

    // Builds the table; none (the table has its own view).
    std::shared_ptr<IGameViewCreator> GetCreator() override;
    // None: the stage machine is one of the table's systems.
    std::shared_ptr<IGameStageMgr> GetState() override;
    // The table's music over a fade; always 0.
    int32_t Enter() override;

    // The table's quit action: leave the table, close its connection.
    static void QuitTable(const std::shared_ptr<RedBlackFightData>& table);
};

}  // namespace poke
