#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "client/table/SystemBase.h"

namespace poke {

// Names the best hand the own hole cards make with the desk cards and lights
// the cards that form it, while the own player is in the hand (all-in
// included). A high card is never named.
class TexasSelfTypeSystem : public SystemBase {
    friend class SystemBase;

public:
    static constexpr const char* kTypeShow = "RatioTexasTypeShow_tr";

    // The type to name for the own two hole cards and the desk cards (at most
    // five), 0 for none (a high card, missing hole cards, or cards that are
    // not distinct valid cards), with the cards that form it in typeCards.
    static int32_t DecideType(std::span<const int32_t> hole, std::span<const int32_t> desk,
                              std::vector<int32_t>& cards, std::vector<int32_t>& typeCards);
    // Playing or all-in.
    static bool ValidGameState(int32_t state);

    ~TexasSelfTypeSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;

    // The table events: after the deal, new desk cards (and the settlement's
    // street end), a booked bet, the settlement.
    void GameBegin();
    void BigTurnEnd();
    void BetDown();
    void Settle();

    // Names the type after `time` seconds; a display still waiting is dropped.
    void ShowSelfCardsType(float time);
    void HideShowSelfCardsType();

    std::vector<int32_t> mCards_;
    std::vector<int32_t> mHightLightCard_;
    bool mIsShow = false;
    // The type named last.
    int32_t mShownType = 0;

private:
    TexasSelfTypeSystem();
    void ShowType();

    std::shared_ptr<TexasSelfTypeSystem*> mSelf_;
};

}  // namespace poke
