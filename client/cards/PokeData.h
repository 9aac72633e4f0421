#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// One card of a 10-card hand under analysis: the card value without deck copy,
// the record it came from and the tag of the meld the analysis put it in
// (0 = deadwood). Pooled: the hand is rebuilt on every re-analysis.
class PokeData {
public:
    GinPokeData mGinPokeData;
    int32_t mValue = 0;
    int32_t mTag = 0;
    int32_t mTag1 = 0;

    int32_t mRank() const {
        ENGINE_PATCH("PokeData.mRank",
                     ([](const poke::PokeData& s_) -> decltype(auto) { return s_.poke::PokeData::mRank(); }),
                     *this);
        return mValue & 15;
    }
    int32_t mSuit() const {
        ENGINE_PATCH("PokeData.mSuit",
                     ([](const poke::PokeData& s_) -> decltype(auto) { return s_.poke::PokeData::mSuit(); }),
                     *this);
        return (mValue >> 4) & 7;
    }

    // From the pool (last released first) or new; tags and value cleared.
    static std::unique_ptr<PokeData> Create();
    // Back to the pool; the pool owns it from here, so nothing is pooled twice.
    static void Release(std::unique_ptr<PokeData> data);
    static std::unique_ptr<PokeData> GetPokeDataFromGinPokeData(const GinPokeData& data);
    // Returns every object of the list to the pool and empties the list.
    static void ReleaseAll(std::vector<std::unique_ptr<PokeData>>& list);
    static size_t PoolSize();

    static int32_t value2Rank(int32_t value) {
        ENGINE_PATCH("PokeData.value2Rank",
                     ([](int32_t a0_) -> decltype(auto) { return poke::PokeData::value2Rank(a0_); }), value);
        return value & 15;
    }
    static int32_t value2Suit(int32_t value) {
        ENGINE_PATCH("PokeData.value2Suit",
                     ([](int32_t a0_) -> decltype(auto) { return poke::PokeData::value2Suit(a0_); }), value);
        return (value >> 4) & 7;
    }
    static int32_t suitRank2Value(int32_t suit, int32_t rank);

    static const std::string& GetSuitStr(int32_t suit);
    static const std::string& GetRankStr(int32_t rank);
    static const std::string& value2SuitStr(int32_t value) {
        ENGINE_PATCH("PokeData.value2SuitStr",
                     ([](int32_t a0_) -> decltype(auto) { return poke::PokeData::value2SuitStr(a0_); }),
                     value);
        return GetSuitStr(value2Suit(value));
    }
    static const std::string& value2RankStr(int32_t value) {
        ENGINE_PATCH("PokeData.value2RankStr",
                     ([](int32_t a0_) -> decltype(auto) { return poke::PokeData::value2RankStr(a0_); }),
                     value);
        return GetRankStr(value2Rank(value));
    }
    const std::string& GetSuitStr() const {
        ENGINE_PATCH("PokeData.GetSuitStr() const", ([](const poke::PokeData& s_) -> decltype(auto) {
                         return s_.poke::PokeData::GetSuitStr();
                     }),
                     *this);
        return GetSuitStr(mSuit());
    }
    const std::string& GetRankStr() const {
        ENGINE_PATCH("PokeData.GetRankStr() const", ([](const poke::PokeData& s_) -> decltype(auto) {
                         return s_.poke::PokeData::GetRankStr();
                     }),
                     *this);
        return GetRankStr(mRank());
    }

    bool operator==(int32_t value) const { return mValue == value; }
    bool Equals(const PokeData& other) const {
        ENGINE_PATCH("PokeData.Equals",
                     ([](const poke::PokeData& s_, const poke::PokeData& a0_) -> decltype(auto) {
                         return s_.poke::PokeData::Equals(a0_);
                     }),
                     *this, other);
        return mValue == other.mValue;
    }

private:
    static std::vector<std::unique_ptr<PokeData>>& mPools_();
};

using PokeList = std::vector<std::unique_ptr<PokeData>>;

}  // namespace poke
