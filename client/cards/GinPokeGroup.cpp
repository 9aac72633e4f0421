/*
 * Holds one group of cards with its run, set, pure and joker flags and the value of its removable
 * card. The flags arrive by one of two routes: the live game's rule engine judges the cards in
 * Calc, or the two-argument Reset decodes a type code and GetInvalid picks the card. AddCard and
 * RemoveCard always take the first route, so flags decoded from a type code are replaced once the
 * group is edited.
 */
#include "client/cards/GinPokeGroup.h"

#include "client/cards/GinPokeGroups.h"
#include "client/cards/IGin13Game.h"
#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

GinPokeGroup::GinPokeGroup(std::span<const GinPokeData> pokes) {
    ENGINE_SLOT_CTOR_OVERLOAD(GinPokeGroup, "(span<GinPokeData>)", pokes);
    Reset(pokes);
}

GinPokeGroup::GinPokeGroup(std::span<const GinPokeData> pokes, int32_t seqType) {
    ENGINE_SLOT_CTOR_OVERLOAD(GinPokeGroup, "(span<GinPokeData>,int32_t)", pokes, seqType);
    Reset(pokes, seqType);
}

void GinPokeGroup::Reset(std::span<const GinPokeData> pokes) {
    ENGINE_SLOT_OVERLOAD(GinPokeGroup, Reset, "(span<GinPokeData>)", pokes);
    // The span must not view this group's own mPokes_, since vector::assign cannot copy from its
    // own elements.
    mPokes_.assign(pokes.begin(), pokes.end());
    mInvalidCard_ = -1;
    Calc();
}

void GinPokeGroup::Reset(std::span<const GinPokeData> pokes, int32_t seqType) {
    ENGINE_SLOT_OVERLOAD(GinPokeGroup, Reset, "(span<GinPokeData>,int32_t)", pokes, seqType);
    mPokes_.assign(pokes.begin(), pokes.end());
    mIsRun_ = eNGroupType::isRun(seqType);
    mIsSet_ = eNGroupType::isSet(seqType);
    mIsPure_ = eNGroupType::isPure(seqType);
    mIsJoker_ = eNGroupType::isSth(seqType, eNGroupType::ePureJoker);
    mInvalidCard_ = -1;
    // Has to follow the flags, because GetInvalid branches on them.
    GetInvalid();
}

void GinPokeGroup::Calc() {
    ENGINE_SLOT(GinPokeGroup, Calc);
    IGin13Game* game = IGin13Game::Current();
    GinPokeRuleBase* rules = game ? game->Rules() : nullptr;
    if (!rules) {
        CustomDebug::LogError("failed to classify a card group: no 13-card game is running");
        // Without this a reused group would keep the verdict on its earlier cards.
        mIsSet_ = mIsJoker_ = mIsRun_ = mIsPure_ = false;
        mInvalidCard_ = -1;
        return;
    }
    rules->Calc(mPokes_, mIsSet_, mIsJoker_, mIsRun_, mIsPure_, mInvalidCard_);
}

// Only the two ends of a run are tested for a joker: 5, 6, 7, joker gives the joker, while 5,
// joker, 7, 8 gives the 5.
void GinPokeGroup::GetInvalid() {
    ENGINE_SLOT(GinPokeGroup, GetInvalid);
    mInvalidCard_ = -1;
    if (mPokes_.empty()) return;
    if (mIsRun_) {
        if (mPokes_.front().mIsJoker())
            mInvalidCard_ = mPokes_.front().mValue;
        else if (mPokes_.back().mIsJoker())
            mInvalidCard_ = mPokes_.back().mValue;
        else
            mInvalidCard_ = mPokes_.front().mValue;
    } else if (mIsSet_) {
        mInvalidCard_ = mPokes_.front().mValue;
    }
}

void GinPokeGroup::AddCard(const GinPokeData& card) {
    ENGINE_SLOT(GinPokeGroup, AddCard, card);
    mPokes_.push_back(card);
    Calc();
}

void GinPokeGroup::RemoveCard(const GinPokeData& card) {
    ENGINE_SLOT(GinPokeGroup, RemoveCard, card);
    // Removes the first equal card only, so a duplicate stays. With no match the list is unchanged
    // but still judged again.
    for (auto it = mPokes_.begin(); it != mPokes_.end(); ++it)
        if (*it == card) {
            mPokes_.erase(it);
            break;
        }
    Calc();
}

int32_t GinPokeGroup::GetRankNumber() const {
    ENGINE_SLOT(GinPokeGroup, GetRankNumber);
    int32_t sum = 0;
    for (const auto& c : mPokes_) sum += c.GetPoint();
    return sum;
}

std::string GinPokeGroup::ToString() const {
    ENGINE_SLOT(GinPokeGroup, ToString);
    auto b = [](bool v) { return v ? "True" : "False"; };
    return std::string("isRun:") + b(mIsRun_) + "====isPure:" + b(mIsPure_) + "====isSet:" + b(mIsSet_) +
           "====isJoker:" + b(mIsJoker_);
}

GinPokeColor GinPokeGroup::GetCircleColor() const {
    ENGINE_SLOT(GinPokeGroup, GetCircleColor);
    // Tested before the run flag, because a pure run carries both flags and would otherwise get
    // the plain run colour.
    if (mIsPure_) return GinPokeGroups::mCircleColors[2];
    if (mIsRun_) return GinPokeGroups::mCircleColors[0];
    if (mIsSet_) return GinPokeGroups::mCircleColors[1];
    return GinPokeGroups::mCanNotCalcCol;
}

}  // namespace poke
