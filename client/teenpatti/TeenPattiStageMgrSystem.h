#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/core/eMsg.h"
#include "client/table/StageMgrBase.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace poke {

// Stage 0: the table view opens and the table counts as entered.
class TeenPattiEnterGame : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// Stage 1: the boot chips of every seated player fly, the cards are dealt,
// and when the last chip lands the pot is shown.
class TeenPattiRoundBegin : public IGameStage {
public:
    static constexpr float kDeskChipsX = 35.5f;
    static constexpr float kDeskChipsY = 95.5f;

    int32_t stageName() override;
    void begin() override;
    void end() override;
    // Run when the last boot chip has landed.
    void Next();

private:
    // The boot of every seated non-watcher, the last one calling Next.
    void InitAddBetsInfos();
    // Read by the queued callback, so a freed stage is never called.
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// Stage 2: the players act.
class TeenPattiStagePlay : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// Stage 3: the hands are turned; a second later the winner's mark, the hand
// types and the payout. A forced end shows its banner first.
class TeenPattiSettlement : public IGameStage {
public:
    static constexpr float kResultDelay = 1.f;

    ~TeenPattiSettlement() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    void next();
    bool HasPendingStep() const {
        ENGINE_SLOT(TeenPattiSettlement, HasPendingStep);
        return tween.has_value();
    }

private:
    void Result();
    void StopTween();
    std::optional<engine::Sequence> tween;
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// Stage 4: this round ends and a fresh one of the same kind starts on the
// same connection.
class TeenPattiReadyNextRound : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// Stage 5: the quit request, the end of the round, the connection closed
// and the lobby.
class TeenPattiBack2Lobby : public IGameStage {
public:
    static constexpr int32_t kLobbyMusic = 1;

    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// The six stages, in id order.
class TeenPattiStage {
public:
    TeenPattiStage();
    IGameStage* GetStage(int32_t id);

    std::vector<std::unique_ptr<IGameStage>> mStages;
};

// The table's stage machine, one of its systems: ePlayStage plays the stage
// its extra names (the enumeration or an int); it ends on eGameOver. It
// starts with no stage and never consumes a message. Main thread.
class TeenPattiStageMgrSystem : public StageMgrBase, public SystemBase {
    friend class SystemBase;

public:
    ~TeenPattiStageMgrSystem() override;
    IGameStage* GetStage(int32_t id) override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

protected:
    TeenPattiStageMgrSystem();
    void InitStage() override;

private:
    std::unique_ptr<TeenPattiStage> mStage;
    std::array<eMsg, 1> mMs{eMsg::ePlayStage};
    bool mSubscribed_ = false;
};

}  // namespace poke
