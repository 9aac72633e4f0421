#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The own coin text of a gin table: it opens on the coins remembered at
// table entry and aims at the wallet's gold, so the deal rolls the round's
// stake off it. A purchase rolls at once; a head refresh only re-aims.
// Main thread.
class Gin10CoinModel : public IGameViewFunctionModel, public IMsg {
public:
    Gin10CoinModel() { ENGINE_SLOT_CTOR(Gin10CoinModel); }
    ~Gin10CoinModel() override;
    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    static int32_t WalletGold();

private:
    game_view* mGameView_ = nullptr;
    std::vector<eMsg> mMs_;
};

}  // namespace poke
