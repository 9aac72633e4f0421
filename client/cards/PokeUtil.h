/*
 * Packs and unpacks a gin card held in one integer. The constructor decodes rank and suit once and
 * does not keep the value itself. The string helpers decode first and then look the text up, so
 * they take whole card values, tag bits included.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace poke {

// Tagged card value of the offline gin prototype: 0-based rank in bits 0-3,
// suit in bits 4-5, a 2-bit tag in bits 6-7. Its own codec, not the card value's.
class PokeUtil {
public:
    static constexpr int32_t GETTAG = 192;
    // Equals ~192, so an AND with it clears bits 6-7 and leaves the others as they are.
    static constexpr int32_t REMOVETAG = -193;

    explicit PokeUtil(int32_t value) : mRank_(value2Rank(value)), mSuit_(value2Suit(value)) {
        ENGINE_SLOT_CTOR(PokeUtil, value);
    }

    int32_t mRank() const {
        ENGINE_SLOT(PokeUtil, mRank);
        return mRank_;
    }
    int32_t mSuit() const {
        ENGINE_SLOT(PokeUtil, mSuit);
        return mSuit_;
    }

    static int32_t value2Rank(int32_t value) {
        ENGINE_SLOT_STATIC(PokeUtil, value2Rank, value);
        // Ranks come out 1-based: 37 (0x25) holds 5 and gives 6.
        return (value & 15) + 1;
    }
    static int32_t value2Suit(int32_t value) {
        ENGINE_SLOT_STATIC(PokeUtil, value2Suit, value);
        // The mask drops the tag: 101 (0x65) shifts to 6 and gives suit 2.
        return (value >> 4) & 3;
    }
    static int32_t suitRank2Value(int32_t suit, int32_t rank);

    static const std::string& GetSuitStr(int32_t suit);
    static const std::string& GetRankStr(int32_t rank);
    static const std::string& value2SuitStr(int32_t value) {
        ENGINE_SLOT_STATIC(PokeUtil, value2SuitStr, value);
        return GetSuitStr(value2Suit(value));
    }
    static const std::string& value2RankStr(int32_t value) {
        ENGINE_SLOT_STATIC(PokeUtil, value2RankStr, value);
        return GetRankStr(value2Rank(value));
    }

    static void EncodeTag(int32_t& value, int32_t tag);
    static int32_t DecodeTag(int32_t& value, bool removeTag);

private:
    int32_t mRank_;
    int32_t mSuit_;
};

}  // namespace poke
