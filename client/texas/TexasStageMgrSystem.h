#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/table/StageMgrBase.h"
#include "client/table/SystemBase.h"
#include "engine/tween/Sequence.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class DealOtherCards;

// The older hold'em stage machine, on the shared stage base. The client never
// builds it: scripts do, and then it follows the same stage messages as the
// live stage system, stage ids used as list positions (0 enter, 1 deal, 2 the
// settlement stage). It stops listening at the first eGameOver. Main thread.

// Closes every view and opens the table.
class TexasEnterGame : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// Deals every seat but the own one, observers included.
class TexasDealingCard : public IGameStage {
public:
    static constexpr float kFlyAt = 0.8f;

    ~TexasDealingCard() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    // The dealt-card indices: first cards of every dealt seat, then second cards.
    static std::vector<int32_t> DealtIndices();

private:
    std::shared_ptr<DealOtherCards> mDealOther;
    engine::Sequence mTween;
};

class TexasSettlement : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// The stage list: enter, deal, settlement, in that order.
class TexasStage {
public:
    TexasStage();
    // None for a position outside the list.
    IGameStage* GetStage(int32_t stage);

    std::array<std::unique_ptr<IGameStage>, 3> mStages;
};

class TexasStageMgrSystem : public StageMgrBase, public ISystem {
public:
    TexasStageMgrSystem();
    ~TexasStageMgrSystem() override;
    TexasStageMgrSystem(const TexasStageMgrSystem&) = delete;
    TexasStageMgrSystem& operator=(const TexasStageMgrSystem&) = delete;

    void RegistMsg();
    void UnRegistMsg();
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    IGameStage* GetStage(int32_t stage) override;
    bool IsListening() const {
        ENGINE_SLOT(TexasStageMgrSystem, IsListening);
         return mMs.has_value(); }

protected:
    void InitStage() override;

private:
    std::unique_ptr<TexasStage> mStage;
    std::optional<std::vector<eMsg>> mMs;
};

}  // namespace poke
