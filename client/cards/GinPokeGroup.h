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
        ENGINE_SLOT(GinPokeGroup, isSet);
        return mIsSet_;
    }
    bool isPure() const {
        ENGINE_SLOT(GinPokeGroup, isPure);
        return mIsPure_;
    }
    bool isJoker() const {
        ENGINE_SLOT(GinPokeGroup, isJoker);
        return mIsJoker_;
    }
    bool isRun() const {
        ENGINE_SLOT(GinPokeGroup, isRun);
        return mIsRun_;
    }
    bool isValid() const {
        ENGINE_SLOT(GinPokeGroup, isValid);
        return mIsJoker_ || mIsSet_ || mIsRun_;
    }
    int32_t InvalidCard() const {
        ENGINE_SLOT(GinPokeGroup, InvalidCard);
        return mInvalidCard_;
    }
    int32_t mPokeNum() const {
        ENGINE_SLOT(GinPokeGroup, mPokeNum);
        return static_cast<int32_t>(mPokes_.size());
    }
    const GinPokeData& operator[](size_t i) const { return mPokes_[i]; }
    const GinPokeList& Pokes() const {
        ENGINE_SLOT(GinPokeGroup, Pokes);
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
