#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace poke {

// Malay table cards written as text, for tables set up by hand (the developer
// screens): rank then suit, "7H" the seven of hearts (ranks A 2..9 T J Q K,
// suits C D S H); "X1" and "X2" the printed jokers; a trailing ' the second
// deck's card; "X1=4H" a laid joker standing for the four of hearts. Cards are
// separated by spaces.
struct MalayRyCardText {
    // The card's value (a `MalayRyCardValue`), -1 for text that names no card.
    static int32_t Card(std::string_view text);
    // Each card of the text in order, -1 for one that names no card.
    static std::vector<int32_t> Cards(std::string_view text);
};

}  // namespace poke
