#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/core/eMsg.h"
#include "client/table/StageMgrBase.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace poke {

enum class eRY500Stage : int32_t {
    eEnterGame = 0,
    eDealingCard = 1,
    ePlay = 2,
    eSettlement = 3,
    eNextRoundReady = 4,
    eBack2Lobby = 5,
};

// What the stages reach that is built beside them or above this layer: the
// hand fan, the deal animation, the settlement board and the tutorial. Their
// owners install them; an unset hook does nothing (a tutorial never runs, a
// deal takes no time).
struct Rummy500StageHooks {
    // The running tutorial's type, none outside a tutorial.
    std::function<std::optional<int32_t>()> tutorialType;
    // Starts the tutorial's step walk.
    std::function<void()> tutorialInitData;
    // Starts this deal's animation and answers its length in seconds.
    std::function<float()> startDealing;
    // Ends the running deal animation at once.
    std::function<void()> endDealing;
    // The hand fan takes the dealt hand: subscribes, sorts and lays itself out.
    std::function<void()> fanInitialize;
    // The hand fan leaves the bus.
    std::function<void()> fanDispose;
    // Closes an open settlement board as its close button does.
    std::function<void()> closeSettleView;

    static void Set(Rummy500StageHooks hooks);
    static const Rummy500StageHooks& Get();
};

// The six stages, built once, in id order.
class Rummy500Stage {
public:
    Rummy500Stage();
    IGameStage* GetStage(int32_t i);

private:
    std::vector<std::unique_ptr<IGameStage>> mStages_;
};

class Rummy500EnterGame : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class Rummy500DealingCardStage : public IGameStage {
public:
    ~Rummy500DealingCardStage() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    // Hands the dealt cards to the fan; runs once per deal.
    void InitTableData();

private:
    bool mDealingAni_ = false;
    std::optional<engine::Sequence> mTween;
};

class Rummy500Play : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class Rummy500eSettlement : public IGameStage {
public:
    static constexpr double kBannerAt = 1.0;
    static constexpr double kBoardAfterBanner = 2.0;

    ~Rummy500eSettlement() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;

private:
    void OpenBoard();
    std::optional<engine::Sequence> _tween;
};

class Rummy500NextRoundReady : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;

private:
    void ResetData();
};

class Rummy500Back2Lobby : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// The table's stage machine and one of its systems: the server handlers post
// ePlayStage with the next stage, eQuitGame ends the running stage and
// eGameOver sends the table back to the lobby. Main thread.
class Rummy500StageMgrSystem : public StageMgrBase, public SystemBase {
    friend class SystemBase;

public:
    ~Rummy500StageMgrSystem() override;
    IGameStage* GetStage(int32_t id) override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

protected:
    Rummy500StageMgrSystem();
    void InitStage() override;

private:
    std::unique_ptr<Rummy500Stage> mStage_;
    std::array<eMsg, 2> mMs_{eMsg::ePlayStage, eMsg::eQuitGame};
    bool mSubscribed_ = false;
};

}  // namespace poke
