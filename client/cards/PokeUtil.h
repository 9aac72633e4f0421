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
    static constexpr int32_t REMOVETAG = -193;

    explicit PokeUtil(int32_t value) : mRank_(value2Rank(value)), mSuit_(value2Suit(value)) {
        ENGINE_PATCH_CTOR("PokeUtil.ctor", *this, value);
    }

    int32_t mRank() const {
        ENGINE_PATCH("PokeUtil.mRank",
                     ([](const poke::PokeUtil& s_) -> decltype(auto) { return s_.poke::PokeUtil::mRank(); }),
                     *this);
        return mRank_;
    }
    int32_t mSuit() const {
        ENGINE_PATCH("PokeUtil.mSuit",
                     ([](const poke::PokeUtil& s_) -> decltype(auto) { return s_.poke::PokeUtil::mSuit(); }),
                     *this);
        return mSuit_;
    }

    static int32_t value2Rank(int32_t value) {
        ENGINE_PATCH("PokeUtil.value2Rank",
                     ([](int32_t a0_) -> decltype(auto) { return poke::PokeUtil::value2Rank(a0_); }), value);
        return (value & 15) + 1;
    }
    static int32_t value2Suit(int32_t value) {
        ENGINE_PATCH("PokeUtil.value2Suit",
                     ([](int32_t a0_) -> decltype(auto) { return poke::PokeUtil::value2Suit(a0_); }), value);
        return (value >> 4) & 3;
    }
    static int32_t suitRank2Value(int32_t suit, int32_t rank);

    static const std::string& GetSuitStr(int32_t suit);
    static const std::string& GetRankStr(int32_t rank);
    static const std::string& value2SuitStr(int32_t value) {
        ENGINE_PATCH("PokeUtil.value2SuitStr",
                     ([](int32_t a0_) -> decltype(auto) { return poke::PokeUtil::value2SuitStr(a0_); }),
                     value);
        return GetSuitStr(value2Suit(value));
    }
    static const std::string& value2RankStr(int32_t value) {
        ENGINE_PATCH("PokeUtil.value2RankStr",
                     ([](int32_t a0_) -> decltype(auto) { return poke::PokeUtil::value2RankStr(a0_); }),
                     value);
        return GetRankStr(value2Rank(value));
    }

    static void EncodeTag(int32_t& value, int32_t tag);
    static int32_t DecodeTag(int32_t& value, bool removeTag);

private:
    int32_t mRank_;
    int32_t mSuit_;
};

}  // namespace poke
