#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "client/gin13/IGuidNode.h"
#include "client/table/TableInterfaces.h"

namespace poke {

// Plugs the one-off hints for new players into a 13-card table view: pick a
// card, arrange the cards, throw a card, declare. The hints themselves belong
// to the tutorials, which install their maker; none is built in a tutorial.
class Gin13GuidModel : public IGameViewFunctionModel {
public:
    using Nodes = std::array<std::shared_ptr<IGuidNode>, 4>;
    // The four hints, in order: pick, move, throw, declare.
    static void SetNodeMaker(std::function<Nodes()> maker);

    void Init(game_view* view) override;
    void Close() override;
    // The round has ended: every running hint ends and closes as it does at
    // a declare, so no "your turn" and no pick arrows stay over the round's end.
    void EndHints();

    // None until Init builds them.
    std::optional<Nodes> mNodes;
    std::unique_ptr<GuidHelper> mHelper;
};

}  // namespace poke
