#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "client/cards/GinPokeRuleBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Colour as red, green, blue, alpha in 0..1.
struct GinPokeColor {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const GinPokeColor&) const = default;
};

// One group of a 13-card hand with its classification and removable card.
// The group holds its own copy of its cards; GinPokeGroups reuses group
// objects so a warm regrouping allocates nothing.
class GinPokeGroup {
public:
    GinPokeGroup() = default;
    // Classified by the live 13-card game's rule engine.
    explicit GinPokeGroup(std::span<const GinPokeData> pokes);
    // Classified from the grouping search's type flags.
    GinPokeGroup(std::span<const GinPokeData> pokes, int32_t seqType);

    // Reuse this object for other cards (keeps the list's storage).
    void Reset(std::span<const GinPokeData> pokes);
    void Reset(std::span<const GinPokeData> pokes, int32_t seqType);

    void Calc();
    void GetInvalid();
    void AddCard(const GinPokeData& card);
    void RemoveCard(const GinPokeData& card);

    bool isSet() const {
        ENGINE_PATCH("GinPokeGroup.isSet", ([](const poke::GinPokeGroup& s_) -> decltype(auto) {
                         return s_.poke::GinPokeGroup::isSet();
                     }),
                     *this);
        return mIsSet_;
    }
    bool isPure() const {
        ENGINE_PATCH("GinPokeGroup.isPure", ([](const poke::GinPokeGroup& s_) -> decltype(auto) {
                         return s_.poke::GinPokeGroup::isPure();
                     }),
                     *this);
        return mIsPure_;
    }
    bool isJoker() const {
        ENGINE_PATCH("GinPokeGroup.isJoker", ([](const poke::GinPokeGroup& s_) -> decltype(auto) {
                         return s_.poke::GinPokeGroup::isJoker();
                     }),
                     *this);
        return mIsJoker_;
    }
    bool isRun() const {
        ENGINE_PATCH("GinPokeGroup.isRun", ([](const poke::GinPokeGroup& s_) -> decltype(auto) {
                         return s_.poke::GinPokeGroup::isRun();
                     }),
                     *this);
        return mIsRun_;
    }
    bool isValid() const {
        ENGINE_PATCH("GinPokeGroup.isValid", ([](const poke::GinPokeGroup& s_) -> decltype(auto) {
                         return s_.poke::GinPokeGroup::isValid();
                     }),
                     *this);
        return mIsJoker_ || mIsSet_ || mIsRun_;
    }
    int32_t InvalidCard() const {
        ENGINE_PATCH("GinPokeGroup.InvalidCard", ([](const poke::GinPokeGroup& s_) -> decltype(auto) {
                         return s_.poke::GinPokeGroup::InvalidCard();
                     }),
                     *this);
        return mInvalidCard_;
    }
    int32_t mPokeNum() const {
        ENGINE_PATCH("GinPokeGroup.mPokeNum", ([](const poke::GinPokeGroup& s_) -> decltype(auto) {
                         return s_.poke::GinPokeGroup::mPokeNum();
                     }),
                     *this);
        return static_cast<int32_t>(mPokes_.size());
    }
    const GinPokeData& operator[](size_t i) const { return mPokes_[i]; }
    const GinPokeList& Pokes() const {
        ENGINE_PATCH("GinPokeGroup.Pokes", ([](const poke::GinPokeGroup& s_) -> decltype(auto) {
                         return s_.poke::GinPokeGroup::Pokes();
                     }),
                     *this);
        return mPokes_;
    }

    int32_t GetRankNumber() const;
    std::string ToString() const;
    GinPokeColor GetCircleColor() const;

private:
    GinPokeList mPokes_;
    bool mIsRun_ = false;
    bool mIsSet_ = false;
    bool mIsPure_ = false;
    bool mIsJoker_ = false;
    int32_t mInvalidCard_ = -1;
};

}  // namespace poke
