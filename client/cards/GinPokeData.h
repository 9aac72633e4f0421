#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/patch/PatchSlot.h"

namespace poke {

// One card as the client handles it: a card value plus the joker rank in force.
// A plain value type; copies are cheap. Two records are equal when their card
// values are equal (the joker rank is not compared).
class GinPokeData {
public:
    enum eSuitType : int32_t { Joker = 0, Club = 1, Diamond = 2, Spade = 3, Heart = 4 };

    // joker < 0 takes the default joker rank of this moment.
    GinPokeData(int32_t value, int32_t joker);
    GinPokeData() : GinPokeData(0, -1) { ENGINE_SLOT_CTOR_OVERLOAD(GinPokeData, "()"); }

    // Only mJoker may change after construction; the rest derive from mValue.
    int32_t mJoker = 0;
    int32_t mValue = 0;
    int32_t mSuit = 0;
    int32_t mRank = 0;
    int32_t mStack = 0;
    int32_t mValueNoStack = 0;

    bool mIsPureJoker() const {
        ENGINE_SLOT(GinPokeData, mIsPureJoker);
        return mSuit == Joker;
    }
    bool mIsJoker() const {
        ENGINE_SLOT(GinPokeData, mIsJoker);
        return mSuit == Joker || mRank == mJoker;
    }

    // 0 for any joker, 10 for an ace, otherwise the rank capped at 10.
    int32_t GetPoint() const;

    // The shared record of a card value. The copy handed out always carries the
    // default joker rank in force now, so a record cached in an earlier deal
    // never reports that deal's wild rank.
    static GinPokeData GetUniqueGinPokeData(int32_t value);

    bool Equals(const GinPokeData& other) const {
        ENGINE_SLOT(GinPokeData, Equals, other);
        return mValue == other.mValue;
    }
    bool operator==(const GinPokeData& other) const { return Equals(other); }

    // "♠:Q", "Jokers:2"; parts outside the text tables read "?".
    std::string ToString() const;

    // Path of the card picture, or none (logged) when the pair has no picture.
    static std::optional<std::string> GetPokerPath(int32_t suit, int32_t rank);

    // Loads the card picture through the installed sprite loader: the loaded
    // sprite's key when the asset is a sprite, otherwise none.
    using SpriteLoader = std::function<std::optional<std::string>(const std::string& path)>;
    static void SetSpriteLoader(SpriteLoader loader);
    static std::optional<std::string> GetPokerSprite(int32_t suit, int32_t rank);

    static int32_t GetDefalutJokerV();
    static void SetDefalutJokerV(int32_t joker);

    static const std::array<const char*, 5> mSuitStrs;
    static const std::array<const char*, 5> mSymbolStrs;
    static const std::array<const char*, 14> mRankStrs;

private:
    static int32_t mDefalutJokerV;
    static std::unordered_map<int32_t, GinPokeData>& mGinPokeDatas_();
    static SpriteLoader& spriteLoader();
};

// Asset paths of the card pictures: key suit * 16 + rank for the suit cards
// (ranks 1 to 14), key 0 for every printed joker.
class pokeSpritePath {
public:
    static const std::unordered_map<int32_t, std::string>& mSpritePaths();
};

// Type flags of a group found by the grouping search; 0 is ungrouped cards.
struct eNGroupType {
    static constexpr int32_t ePureRun = 2;
    static constexpr int32_t ePureJoker = 4;
    static constexpr int32_t ePureSame = 8;
    static constexpr int32_t eRun = 16;
    static constexpr int32_t eSet = 32;
    static constexpr int32_t ePureStay = 64;
    static constexpr int32_t pureCheck = 15;

    static constexpr bool isSth(int32_t type, int32_t flag) { return (type & flag) > 0; }
    static constexpr bool isPure(int32_t type) { return (type & pureCheck) != 0; }
    // A pure group always counts as a run.
    static constexpr bool isRun(int32_t type) { return isPure(type) || isSth(type, eRun); }
    static constexpr bool isSet(int32_t type) { return isSth(type, eSet); }
    // Setting a pure flag marks the group as a run too.
    static constexpr int32_t setSth(int32_t type, int32_t flag) { return flag < 16 ? (type | flag | eRun) : (type | flag); }
    static constexpr int32_t rmSth(int32_t type, int32_t flag) { return type & ~flag; }
};

}  // namespace poke
