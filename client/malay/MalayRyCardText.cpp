/*
 * Turns typed card text into table card values, with -1 marking a piece that cannot be read. Cards
 * cuts the text at spaces and passes each piece to Card, which splits a laid joker from the card
 * it stands for at the equals sign and reads both halves with PlainCard.
 */
#include "client/malay/MalayRyCardText.h"

#include "client/cards/GinPokeUtil.h"
#include "client/malay/MalayRyCardValue.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

int32_t PlainCard(std::string_view text) {
    int32_t copy = 0;
    if (!text.empty() && text.back() == '\'') {
        copy = 1;
        text.remove_suffix(1);
    }
    if (text.size() != 2) return -1;
    // Suit 0 is what IsJoker tests for, so a printed joker gets it here, with the digit as its
    // rank.
    if (text[0] == 'X') return text[1] == '1' || text[1] == '2' ? GinPokeUtil::StackSuitRank2Value(copy, 0, text[1] - '0') : -1;
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "CDSH";
    const auto rank = ranks.find(text[0]);
    const auto suit = suits.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return -1;
    // Positions count from 0 but suits and ranks from 1, which leaves suit 0 to the jokers: "7H'"
    // gives copy 1, suit 4, rank 7.
    return GinPokeUtil::StackSuitRank2Value(copy, static_cast<int32_t>(suit) + 1, static_cast<int32_t>(rank) + 1);
}

}  // namespace

int32_t MalayRyCardText::Card(std::string_view text) {
    ENGINE_SLOT_STATIC(MalayRyCardText, Card, text);
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) return PlainCard(text);
    const int32_t joker = PlainCard(text.substr(0, eq));
    const int32_t card = PlainCard(text.substr(eq + 1));
    // Only a joker stands for a card, and only for one that is no joker.
    if (joker < 0 || card < 0 || !MalayRyCardValue::IsJoker(joker) || MalayRyCardValue::IsJoker(card)) return -1;
    return MalayRyCardValue::WithRepresent(joker, card);
}

std::vector<int32_t> MalayRyCardText::Cards(std::string_view text) {
    ENGINE_SLOT_STATIC(MalayRyCardText, Cards, text);
    std::vector<int32_t> out;
    while (!text.empty()) {
        const auto space = text.find(' ');
        // A leading or doubled space puts the next space at 0; skipping that empty piece keeps it
        // from being listed as a -1 card.
        if (space != 0) out.push_back(Card(text.substr(0, space)));
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    return out;
}

}  // namespace poke
