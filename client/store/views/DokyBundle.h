#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/core/SingleActionCalls.h"

namespace engine {
class Text;
}  // namespace engine

namespace poke {

// What the wallet's screens share: the money symbol, an amount's money text and the warning that pops under an
// input.
class DokyBundle {
public:
    // Looked up once a run: a language change later keeps the first symbol.
    static const std::string& moneySymbol();
    // `count` thousandths as the symbol and the amount with two decimals, cut, not rounded.
    static std::string GetText(int64_t count);
    // Pops `warning` (or the text's own words when it is empty or unset) on `tx`: doubled in size, it settles
    // back over 0.4 s and turns transparent at 2 s. The ending action sits at (`sesssion`, `id`) of `action`;
    // a second warning in that slot ends the first before it starts.
    static void DoWarning(engine::Text* tx, const std::optional<std::string>& warning, SingleActionCalls& action,
                          int id, int sesssion);

    static constexpr double kSettleSeconds = 0.4;
    static constexpr double kShowSeconds = 2.0;

    // Forgets the looked-up symbol (between tests).
    static void ResetForTests();
};

}  // namespace poke
