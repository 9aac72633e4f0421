#pragma once

#include "client/table/TableInterfaces.h"

namespace poke {

// The 13-card table's hand-group model: the view reports picks and discards
// here; it keeps the group bars (when the controller uses them) and tells the
// hand to refresh.
class Gin13CardGroupFunctionModel : public IGroupCardFunc, public IGameViewFunctionModel {
public:
    void ForceDiscardCard(const GinPokeData& card) override;
    void PickCard(const GinPokeData& card) override;
    void DiscardCard(const GinPokeData& card) override;
    void DestoryAll() override;
    void Init(game_view* view) override;
    void Close() override;
};

}  // namespace poke
