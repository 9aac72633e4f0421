#include "client/cards/GinPokeData.h"

#include <utility>

#include "client/cards/GinPokeUtil.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

int32_t GinPokeData::mDefalutJokerV = 0;

const std::array<const char*, 5> GinPokeData::mSuitStrs = {"Jokers", "Clubs", "Diamonds", "Spades", "Hearts"};
const std::array<const char*, 5> GinPokeData::mSymbolStrs = {"Jokers", "♣", "♦", "♠", "♥"};
const std::array<const char*, 14> GinPokeData::mRankStrs = {"0", "A", "2", "3", "4", "5", "6",
                                                            "7", "8", "9", "10", "J", "Q", "K"};

GinPokeData::GinPokeData(int32_t value, int32_t joker)
    : mJoker(joker >= 0 ? joker : mDefalutJokerV),
      mValue(value),
      mSuit(GinPokeUtil::GetSuit(value)),
      mRank(GinPokeUtil::GetRank(value)),
      mStack(GinPokeUtil::GetStack(value)),
      mValueNoStack(GinPokeUtil::RemoveStack(value)) {
    ENGINE_PATCH_CTOR("GinPokeData.ctor(int32_t,int32_t)", *this, value, joker);
}

int32_t GinPokeData::GetPoint() const {
    ENGINE_PATCH("GinPokeData.GetPoint", ([](const poke::GinPokeData& s_) -> decltype(auto) {
                     return s_.poke::GinPokeData::GetPoint();
                 }),
                 *this);
    if (mIsJoker()) return 0;
    if (mRank == 1) return 10;
    return mRank > 10 ? 10 : mRank;
}

std::unordered_map<int32_t, GinPokeData>& GinPokeData::mGinPokeDatas_() {
    ENGINE_PATCH("GinPokeData.mGinPokeDatas_",
                 ([]() -> decltype(auto) { return poke::GinPokeData::mGinPokeDatas_(); }));
    static std::unordered_map<int32_t, GinPokeData> cache;
    return cache;
}

GinPokeData GinPokeData::GetUniqueGinPokeData(int32_t value) {
    ENGINE_PATCH("GinPokeData.GetUniqueGinPokeData",
                 ([](int32_t a0_) -> decltype(auto) { return poke::GinPokeData::GetUniqueGinPokeData(a0_); }),
                 value);
    auto& cache = mGinPokeDatas_();
    auto it = cache.find(value);
    if (it == cache.end()) it = cache.emplace(value, GinPokeData(value, -1)).first;
    GinPokeData copy = it->second;
    copy.mJoker = mDefalutJokerV;
    return copy;
}

std::string GinPokeData::ToString() const {
    ENGINE_PATCH("GinPokeData.ToString", ([](const poke::GinPokeData& s_) -> decltype(auto) {
                     return s_.poke::GinPokeData::ToString();
                 }),
                 *this);
    std::string s = (mSuit >= 0 && mSuit < static_cast<int32_t>(mSymbolStrs.size())) ? mSymbolStrs[mSuit] : "?";
    s += ':';
    s += (mRank >= 0 && mRank < static_cast<int32_t>(mRankStrs.size())) ? mRankStrs[mRank] : "?";
    return s;
}

std::optional<std::string> GinPokeData::GetPokerPath(int32_t suit, int32_t rank) {
    ENGINE_PATCH("GinPokeData.GetPokerPath", ([](int32_t a0_, int32_t a1_) -> decltype(auto) {
                     return poke::GinPokeData::GetPokerPath(a0_, a1_);
                 }),
                 suit, rank);
    const auto& paths = pokeSpritePath::mSpritePaths();
    auto it = paths.find(GinPokeUtil::SuitRank2Value(suit, suit == 0 ? 0 : rank));
    // Out-of-range parts can overlap another card's key; check the parts too.
    if (it == paths.end() || suit < 0 || suit > 4 || (suit != 0 && (rank < 1 || rank > 14))) {
        CustomDebug::LogError(std::to_string(suit) + ":" + std::to_string(rank) + "没有对应的图片");
        return std::nullopt;
    }
    return it->second;
}

GinPokeData::SpriteLoader& GinPokeData::spriteLoader() {
    ENGINE_PATCH("GinPokeData.spriteLoader",
                 ([]() -> decltype(auto) { return poke::GinPokeData::spriteLoader(); }));
    static SpriteLoader loader;
    return loader;
}

void GinPokeData::SetSpriteLoader(SpriteLoader loader) {
    ENGINE_PATCH("GinPokeData.SetSpriteLoader", ([](poke::GinPokeData::SpriteLoader a0_) -> decltype(auto) {
                     return poke::GinPokeData::SetSpriteLoader(std::move(a0_));
                 }),
                 loader);
    spriteLoader() = std::move(loader);
}

std::optional<std::string> GinPokeData::GetPokerSprite(int32_t suit, int32_t rank) {
    ENGINE_PATCH("GinPokeData.GetPokerSprite", ([](int32_t a0_, int32_t a1_) -> decltype(auto) {
                     return poke::GinPokeData::GetPokerSprite(a0_, a1_);
                 }),
                 suit, rank);
    auto path = GetPokerPath(suit, rank);
    if (!path || !spriteLoader()) return std::nullopt;
    return spriteLoader()(*path);
}

int32_t GinPokeData::GetDefalutJokerV() {
    ENGINE_PATCH("GinPokeData.GetDefalutJokerV",
                 ([]() -> decltype(auto) { return poke::GinPokeData::GetDefalutJokerV(); }));
    return mDefalutJokerV;
}
void GinPokeData::SetDefalutJokerV(int32_t joker) {
    ENGINE_PATCH("GinPokeData.SetDefalutJokerV",
                 ([](int32_t a0_) -> decltype(auto) { return poke::GinPokeData::SetDefalutJokerV(a0_); }),
                 joker);
    mDefalutJokerV = joker;
}

const std::unordered_map<int32_t, std::string>& pokeSpritePath::mSpritePaths() {
    ENGINE_PATCH("pokeSpritePath.mSpritePaths",
                 ([]() -> decltype(auto) { return poke::pokeSpritePath::mSpritePaths(); }));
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
