#pragma once

#include "client/cards/GinPokeData.h"
#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Turns the table view's hand-group calls into fan refreshes: gin keeps no
// group bars, so a card that joins or leaves the hand only redraws the fan.
class Gin10CardGroupFunctionModel : public IGroupCardFunc, public IGameViewFunctionModel {
public:
    Gin10CardGroupFunctionModel() { ENGINE_SLOT_CTOR(Gin10CardGroupFunctionModel); }
    void ForceDiscardCard(const GinPokeData& card) override;
    // The refresh carries the picked card, so the fan marks it.
    void PickCard(const GinPokeData& card) override;
    void DiscardCard(const GinPokeData& card) override;
    void DestoryAll() override;
    void Init(game_view* view) override;
    void Close() override;
};

}  // namespace poke
