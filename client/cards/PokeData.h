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
        ENGINE_SLOT(PokeData, mRank);
        return mValue & 15;
    }
    int32_t mSuit() const {
        ENGINE_SLOT(PokeData, mSuit);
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
        ENGINE_SLOT_STATIC(PokeData, value2Rank, value);
        return value & 15;
    }
    static int32_t value2Suit(int32_t value) {
        ENGINE_SLOT_STATIC(PokeData, value2Suit, value);
        return (value >> 4) & 7;
    }
    static int32_t suitRank2Value(int32_t suit, int32_t rank);

    static const std::string& GetSuitStr(int32_t suit);
    static const std::string& GetRankStr(int32_t rank);
    static const std::string& value2SuitStr(int32_t value) {
        ENGINE_SLOT_STATIC(PokeData, value2SuitStr, value);
        return GetSuitStr(value2Suit(value));
    }
    static const std::string& value2RankStr(int32_t value) {
        ENGINE_SLOT_STATIC(PokeData, value2RankStr, value);
        return GetRankStr(value2Rank(value));
    }
    const std::string& GetSuitStr() const {
        ENGINE_SLOT_OVERLOAD(PokeData, GetSuitStr, "() const");
        return GetSuitStr(mSuit());
    }
    const std::string& GetRankStr() const {
        ENGINE_SLOT_OVERLOAD(PokeData, GetRankStr, "() const");
        return GetRankStr(mRank());
    }

    bool operator==(int32_t value) const { return mValue == value; }
    bool Equals(const PokeData& other) const {
        ENGINE_SLOT(PokeData, Equals, other);
        return mValue == other.mValue;
    }

private:
    static std::vector<std::unique_ptr<PokeData>>& mPools_();
};

using PokeList = std::vector<std::unique_ptr<PokeData>>;

}  // namespace poke
