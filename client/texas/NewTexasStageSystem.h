#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/table/SystemBase.h"
#include "game.pb.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class TexasData;
class DealOtherCards;

// The hold'em stage presenter: stage 0 opens the table and shows the
// waiting display, 1 deals, 2 shows the next slice of desk cards, 3 shows the
// settlement pot by pot, last pot first; anything else is ignored. Each
// presentation is a timeline whose fast-forward waits in the hand's one-shot
// table, so the next step of the game finishes it. One instance per hand,
// made through SystemBase::Create, ended by eGameOver. Main thread.
class NewTexasStageSystem : public SystemBase {
public:
    // Where the table view's nodes are found; unset, under the open "poker_view".
    using RootSource = std::function<engine::GameObject*()>;
    static void SetRootSource(RootSource source);
    static engine::GameObject* ViewRoot();
    static engine::GameObject* ViewNode(const std::string& path);

    static constexpr std::array<int32_t, 4> kDeskCardEnd = {0, 3, 4, 5};
    static constexpr std::array<int32_t, 11> mTypeAudio = {0, 214, 215, 226, 233, 225, 224, 223, 222, 221, 220};
    static constexpr int32_t kDeskSound = 13;
    static constexpr int32_t kCoinSound = 53;
    static constexpr int32_t kCheerSound = 18;
    static constexpr float kWaitShow = 0.2f;
    static constexpr float kWaitScale = 0.3f;
    static constexpr float kWaitDot = 0.5f;
    static constexpr float kDealBets = 0.8f;
    static constexpr float kDealFly = 1.8f;
    static constexpr float kCoinFly = 0.9f;
    static constexpr int32_t kMaskCoin = 2;
    static constexpr int32_t kMaskCard = 4;
    static constexpr int32_t kMaskBlinds = 34;
    static constexpr int32_t kMaskAll = 63;

    ~NewTexasStageSystem() override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;

    void PlayStage(int32_t stage);
    void ShowWaitingPlayer();
    void DealingCard();
    void ShowDeskCard();
    void ShowSettlement();

    // The dealt-card indices: first cards of every dealt seat, then second cards.
    std::vector<int32_t> GetDealOtherCards() const;
    // The desk cards of [beginIdx, endIdx) face up in their slots, clipped to the cards received.
    static void SetCard(int32_t beginIdx, int32_t endIdx);
    static bool NeedShowSettlementCards(const game::Over& pot);
    static const game::PlayerSettle* GetWinSettlePlayer(const game::Over& pot);
    static std::vector<uint64_t> GetLostVals(const game::Over& pot);
    static float getShowCardCheerAudioTime();
    int32_t NowShow() const {
        ENGINE_SLOT(NewTexasStageSystem, NowShow);
         return nowShow; }

protected:
    NewTexasStageSystem();
    friend class SystemBase;

private:
    static bool ShowCards(const game::Over& pot);
    static void SetPlayerCards(const game::Over& pot);
    static void ShowCardsInfo(uint64_t texasKind, const std::vector<int32_t>& subCards, float beginTime,
                       const game::Over& pot);
    static void GetEffectObs(const game::Over& pot, std::map<int32_t, int32_t>& highLightCards,
                      std::vector<engine::GameObject*>& darkObs);
    static std::vector<engine::GameObject*> GetDarkHeads(const game::Over& pot);
    static void ShowCoins(const game::Over& pot, float time, float winCherrySoundTime);

    int32_t nowShow = 0;
    std::shared_ptr<DealOtherCards> mDeal;
};

}  // namespace poke
