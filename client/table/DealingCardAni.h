#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/table/TableViewParts.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace poke {

class GinPokeMono;

// The inputs of one deal's animation.
struct DealingInfo {
    int32_t BankerPosId = 0;  // the dealer's server seat
    int32_t FirstCardId = 0;  // the first open card's value
    // The wild-joker rank; none outside 1..13 (the gin game's -1).
    int32_t Joker = -1;
    std::vector<GinPokeData> mCards;  // the own hand in dealing order

    bool HasWildRank() const {
        ENGINE_SLOT(DealingInfo, HasWildRank);
        return Joker >= 1 && Joker <= 13;
    }
    // A first open card is named: a card value, whose rank is never 0.
    bool HasFirstCard() const {
        ENGINE_SLOT(DealingInfo, HasFirstCard);
        return FirstCardId > 0 && GinPokeUtil::GetRank(FirstCardId) != 0;
    }
};

// The face-up wild-joker card a deal leaves beside the closed pile. The
// table keeps one across deals: the next deal's card, or the table's
// release, hands the old one back to the card cache.
class DealtJokerCard {
public:
    // Keeps `card`; the card kept before goes back to the cache.
    void Keep(GinPokeMono* card);
    GinPokeMono* Get() const;
    void Release();

private:
    engine::Handle<GinPokeMono> mCard_;
};

// Plays a deal on the table: the dealer pointer spins and stops on the
// dealer's seat, the dealer's bar pops in, the hand leaves the pile card by
// card and fans out, the wild-joker card turns up, the first open card flies
// onto the open pile and the pile slides to its place. DownDealingAni jumps
// to that end state. One component per deal.
class DealingCardAni : public engine::Component {
public:
    static constexpr int kDealSound = 10;
    static constexpr int kCardSound = 11;

    // `dealtJoker` keeps the joker card beyond this component.
    void Init(DealingInfo info, TableViewParts parts, std::shared_ptr<DealtJokerCard> dealtJoker);
    // Without hand cards no animation: `ac` runs at once.
    void Play(std::function<void()> ac);
    void DownDealingAni();
    // Made on the first read (a deal with a wild rank only).
    GinPokeMono* mJokerCard();

    struct CardInfo {
        glm::quat beginRot{1.f, 0.f, 0.f, 0.f};
        glm::quat endRot{1.f, 0.f, 0.f, 0.f};
        glm::vec3 beginPos{0.f};
        glm::vec3 endPos{0.f};
    };

    // The dealer pointer's turn: -359 or -361 degrees.
    float SpinAngleForTests() const { return mSpinAngle_; }

private:
    engine::Routine DealRoutine();
    bool ViewOpen() const;
    float Effect(const char* name, float fallback) const;
    std::shared_ptr<Scene3dPosWarpItem> SeatPose(int32_t pos) const;
    std::shared_ptr<Scene3dPosWarpItem> ScenePos(e3DPos pos) const;
    GinPokeMono* FirstCard() const;

    TableViewParts mView_;
    engine::Handle<GinPokeMono> mJokerCard_;
    DealingInfo mInfo_;
    std::shared_ptr<DealtJokerCard> mDealtJoker_;
    float mSpinAngle_ = 0.f;
};

}  // namespace poke
