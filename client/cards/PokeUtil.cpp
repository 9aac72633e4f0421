/*
 * Packs suit, rank and a small tag into one integer and looks up display names. The rank is stored
 * from zero in the low four bits, unlike in PokeData, so values of the two classes must not be
 * mixed.
 */
#include "client/cards/PokeUtil.h"

#include <algorithm>

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
// The suit order also differs from PokeData: here 1 is spades and 3 is diamonds.
const std::array<std::string, 4> kSuitStrs = {"Clubs", "Spades", "Hearts", "Diamonds"};
const std::array<std::string, 14> kRankStrs = {"",  "1", "2", "3",  "4",  "5",  "6",
                                               "7", "8", "9", "10", "11", "12", "13"};
const std::string kEmpty;
}  // namespace

int32_t PokeUtil::suitRank2Value(int32_t suit, int32_t rank) {
    ENGINE_SLOT_STATIC(PokeUtil, suitRank2Value, suit, rank);
    // Suit 2 with rank 12 gives 32 | 11 = 43.
    return (std::clamp(rank, 1, 13) - 1) | (suit << 4);
}

// Out-of-table lookups answer with the empty text rather than reading past the tables.
const std::string& PokeUtil::GetSuitStr(int32_t suit) {
    ENGINE_SLOT_STATIC(PokeUtil, GetSuitStr, suit);
    return (suit >= 0 && suit < 4) ? kSuitStrs[static_cast<size_t>(suit)] : kEmpty;
}

const std::string& PokeUtil::GetRankStr(int32_t rank) {
    ENGINE_SLOT_STATIC(PokeUtil, GetRankStr, rank);
    return (rank >= 0 && rank < 14) ? kRankStrs[static_cast<size_t>(rank)] : kEmpty;
}

void PokeUtil::EncodeTag(int32_t& value, int32_t tag) {
    ENGINE_SLOT_STATIC(PokeUtil, EncodeTag, value, tag);
    // DecodeTag reads back two bits, so only tags 0 to 3 survive the round trip.
    value = (value & REMOVETAG) | (tag << 6);
}

int32_t PokeUtil::DecodeTag(int32_t& value, bool removeTag) {
    ENGINE_SLOT_STATIC(PokeUtil, DecodeTag, value, removeTag);
    // For 171 this gives 171 >> 6 = 2.
    int32_t tag = (value >> 6) & 3;
    if (removeTag) {
        value &= REMOVETAG;
    }
    return tag;
}

}  // namespace poke
