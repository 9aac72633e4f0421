#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"

namespace poke::test {

// Cards written as text, the one notation of the card tests: rank then suit,
// "4D" is the four of diamonds (ranks A 2..9 T J Q K, suits C D S H); "X1" and
// "X2" are the printed jokers of rank 1 and 2; each trailing ' is one more deck
// copy ("7S'" is the second deck's seven). A joker laid for a card is written
// with it, "X1=4D": the card it stands for sits above the joker's 9 bits, as
// the Malay table carries it. Hands are cards separated by spaces. Text that
// names no card is -1.
inline int32_t PlainCard(std::string_view text) {
    int32_t stack = 0;
    while (!text.empty() && text.back() == '\'') {
        ++stack;
        text.remove_suffix(1);
    }
    if (text.size() != 2) return -1;
    if (text[0] == 'X') return GinPokeUtil::StackSuitRank2Value(stack, 0, text[1] - '0');
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "CDSH";
    const auto rank = ranks.find(text[0]);
    const auto suit = suits.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return -1;
    return GinPokeUtil::StackSuitRank2Value(stack, static_cast<int32_t>(suit) + 1,
                                            static_cast<int32_t>(rank) + 1);
}

inline int32_t Card(std::string_view text) {
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) return PlainCard(text);
    const int32_t joker = PlainCard(text.substr(0, eq));
    const int32_t card = PlainCard(text.substr(eq + 1));
    // Only a joker stands for a card, and only for a card that is no joker.
    if (joker < 0 || card < 0 || ((joker >> 4) & 7) != 0 || ((card >> 4) & 7) == 0) return -1;
    return joker | (card << 9);
}

inline std::vector<int32_t> Cards(std::string_view hand) {
    std::vector<int32_t> out;
    while (!hand.empty()) {
        const auto space = hand.find(' ');
        if (space != 0) out.push_back(Card(hand.substr(0, space)));
        if (space == std::string_view::npos) break;
        hand.remove_prefix(space + 1);
    }
    return out;
}

// The hand as card records; they take the default joker rank of the moment
// unless `joker` names one.
inline std::vector<GinPokeData> GinCards(std::string_view hand, int joker = -1) {
    std::vector<GinPokeData> out;
    for (int32_t v : Cards(hand)) out.emplace_back(v, joker);
    return out;
}

inline std::string Text(const GinPokeData& card) {
    // Ranks past the king only show up in records a test built by hand.
    static const char* ranks[] = {"0", "A", "2", "3", "4", "5", "6",  "7",
                                  "8", "9", "T", "J", "Q", "K", "14", "15"};
    static constexpr std::string_view suits = "?CDSH???";
    std::string s;
    if (card.mSuit == 0) {
        s = card.mRank == 2 ? "X2" : "X1";
    } else {
        s += ranks[card.mRank & 15];
        s += suits[static_cast<size_t>(card.mSuit & 7)];
    }
    s.append(static_cast<size_t>(card.mStack), '\'');
    return s;
}

inline std::string Text(const std::vector<GinPokeData>& cards) {
    std::string s;
    for (const auto& c : cards) {
        if (!s.empty()) s += ' ';
        s += Text(c);
    }
    return s;
}

}  // namespace poke::test
