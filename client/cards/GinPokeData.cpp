/*
 * Splits a card value into its parts once, at construction, and derives points, text and picture
 * paths from them. The default joker rank is shared state: the constructor reads it for a negative
 * joker, and GetUniqueGinPokeData stamps it on the copy it returns. It therefore has to be set
 * before cards that rely on it are made. Pictures are found by turning suit and rank into a key,
 * the key into a path, and the path into a sprite through the installed loader.
 */
#include "client/cards/GinPokeData.h"

#include <utility>

#include "client/cards/GinPokeUtil.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// While this is zero, no card of rank 1 to 13 counts as a joker by rank.
int32_t GinPokeData::mDefalutJokerV = 0;

const std::array<const char*, 5> GinPokeData::mSuitStrs = {"Jokers", "Clubs", "Diamonds", "Spades", "Hearts"};
const std::array<const char*, 5> GinPokeData::mSymbolStrs = {"Jokers", "♣", "♦", "♠", "♥"};
// Indexed by rank, with slot 0 as filler so that 1 reads "A". Rank 14 has a picture but no text
// here, so ToString gives "?".
const std::array<const char*, 14> GinPokeData::mRankStrs = {"0", "A", "2", "3", "4", "5", "6",
                                                            "7", "8", "9", "10", "J", "Q", "K"};

GinPokeData::GinPokeData(int32_t value, int32_t joker)
    : mJoker(joker >= 0 ? joker : mDefalutJokerV),
      mValue(value),
      mSuit(GinPokeUtil::GetSuit(value)),
      mRank(GinPokeUtil::GetRank(value)),
      mStack(GinPokeUtil::GetStack(value)),
      mValueNoStack(GinPokeUtil::RemoveStack(value)) {
    ENGINE_SLOT_CTOR_OVERLOAD(GinPokeData, "(int32_t,int32_t)", value, joker);
}

// The joker test comes first, so a wild ace scores 0 instead of 10.
int32_t GinPokeData::GetPoint() const {
    ENGINE_SLOT(GinPokeData, GetPoint);
    if (mIsJoker()) return 0;
    if (mRank == 1) return 10;
    return mRank > 10 ? 10 : mRank;
}

std::unordered_map<int32_t, GinPokeData>& GinPokeData::mGinPokeDatas_() {
    ENGINE_SLOT_STATIC(GinPokeData, mGinPokeDatas_);
    static std::unordered_map<int32_t, GinPokeData> cache;
    return cache;
}

GinPokeData GinPokeData::GetUniqueGinPokeData(int32_t value) {
    ENGINE_SLOT_STATIC(GinPokeData, GetUniqueGinPokeData, value);
    auto& cache = mGinPokeDatas_();
    auto it = cache.find(value);
    if (it == cache.end()) it = cache.emplace(value, GinPokeData(value, -1)).first;
    GinPokeData copy = it->second;
    // The cached record keeps the joker rank of its first lookup, so the copy is refreshed here.
    copy.mJoker = mDefalutJokerV;
    return copy;
}

std::string GinPokeData::ToString() const {
    ENGINE_SLOT(GinPokeData, ToString);
    std::string s = (mSuit >= 0 && mSuit < static_cast<int32_t>(mSymbolStrs.size())) ? mSymbolStrs[mSuit] : "?";
    s += ':';
    s += (mRank >= 0 && mRank < static_cast<int32_t>(mRankStrs.size())) ? mRankStrs[mRank] : "?";
    return s;
}

std::optional<std::string> GinPokeData::GetPokerPath(int32_t suit, int32_t rank) {
    ENGINE_SLOT_STATIC(GinPokeData, GetPokerPath, suit, rank);
    const auto& paths = pokeSpritePath::mSpritePaths();
    // Suit 0 ignores the rank, so all printed jokers share one picture.
    auto it = paths.find(GinPokeUtil::SuitRank2Value(suit, suit == 0 ? 0 : rank));
    // Out-of-range parts can overlap another card's key; check the parts too.
    if (it == paths.end() || suit < 0 || suit > 4 || (suit != 0 && (rank < 1 || rank > 14))) {
        CustomDebug::LogError(std::to_string(suit) + ":" + std::to_string(rank) + "没有对应的图片");
        return std::nullopt;
    }
    return it->second;
}

GinPokeData::SpriteLoader& GinPokeData::spriteLoader() {
    ENGINE_SLOT_STATIC(GinPokeData, spriteLoader);
    static SpriteLoader loader;
    return loader;
}

void GinPokeData::SetSpriteLoader(SpriteLoader loader) {
    ENGINE_SLOT_STATIC(GinPokeData, SetSpriteLoader, loader);
    spriteLoader() = std::move(loader);
}

// The path is looked up first, so a bad pair is logged even without a loader; a missing loader
// gives none silently.
std::optional<std::string> GinPokeData::GetPokerSprite(int32_t suit, int32_t rank) {
    ENGINE_SLOT_STATIC(GinPokeData, GetPokerSprite, suit, rank);
    auto path = GetPokerPath(suit, rank);
    if (!path || !spriteLoader()) return std::nullopt;
    return spriteLoader()(*path);
}

int32_t GinPokeData::GetDefalutJokerV() {
    ENGINE_SLOT_STATIC(GinPokeData, GetDefalutJokerV);
    return mDefalutJokerV;
}
// Cards already built keep their old joker rank.
void GinPokeData::SetDefalutJokerV(int32_t joker) {
    ENGINE_SLOT_STATIC(GinPokeData, SetDefalutJokerV, joker);
    mDefalutJokerV = joker;
}

// Built once, on the first call. Suit 3 with rank 12 gets key 3 * 16 + 12 = 60 and the picture
// Spades12.
const std::unordered_map<int32_t, std::string>& pokeSpritePath::mSpritePaths() {
    ENGINE_SLOT_STATIC(pokeSpritePath, mSpritePaths);
    static const std::unordered_map<int32_t, std::string> paths = [] {
        std::unordered_map<int32_t, std::string> m;
        const char* names[] = {"Clubs", "Diamonds", "Spades", "Hearts"};
        for (int32_t s = 1; s <= 4; ++s)
            for (int32_t r = 1; r <= 14; ++r)
                m.emplace(s * 16 + r,
                          std::string("Assets/client_res/ui_atlas/cards/") + names[s - 1] + std::to_string(r) + ".asset");
        m.emplace(0, "Assets/client_res/ui_atlas/cards/Jokers0.asset");
        return m;
    }();
    return paths;
}

}  // namespace poke
