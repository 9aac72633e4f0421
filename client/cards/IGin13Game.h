#pragma once

#include <cstdint>
#include <span>

#include "client/cards/GinPokeData.h"

namespace poke {

class GinPokeRuleBase;

// What the card engines read of the live 13-card game: its rule engine, the
// player's hand in hand order and the deal's joker rank. The game installs
// itself while it lives; the engines ask for it on each use and never keep it.
class IGin13Game {
public:
    virtual ~IGin13Game() = default;
    virtual GinPokeRuleBase* Rules() = 0;
    virtual std::span<const GinPokeData> Cards() const = 0;
    virtual int32_t CurrentJoker() const = 0;

    static void Install(IGin13Game* game);
    // Only the installed game can take itself out.
    static void Uninstall(const IGin13Game* game);
    // None when no 13-card game lives.
    static IGin13Game* Current();
};

}  // namespace poke
