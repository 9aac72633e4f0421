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

enum class eMalayRyStage : int32_t {
    eEnterGame = 0,
    eGameBegin = 1,
    eGamePlay = 2,
    eSettlement = 3,
    eGameReBegin = 4,
    eBack2Lobby = 5,
};

// The six stages of a Malay round, built on first use, in stage-number order.
class MalayRyStage {
public:
    MalayRyStage();
    // None outside 0..5.
    IGameStage* GetStage(int32_t n);

private:
    std::vector<std::unique_ptr<IGameStage>> mStages_;
};

class MalayRyEnterGame : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class MalayRyGameBegin : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class MalayRyGamePlay : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class MalayRySettlement : public IGameStage {
public:
    // The banner of a round without a winner waits this long.
    static constexpr float kNoWinnerBannerDelay = 0.8f;

    ~MalayRySettlement() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;

    bool HasDelayedBanner() const;

private:
    void KillBanner();
    std::optional<engine::Sequence> _delayTween;
};

class MalayRyGameReBegin : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class MalayRyBack2Lobby : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// The stage machine of one round: plays the stage each ePlayStage names and
// leaves the bus on eGameOver. Stages 4 and 5 stay current in the old
// machine, which hears nothing more. Main thread.
class MalayRyStageMgrSystem : public StageMgrBase, public SystemBase {
    friend class SystemBase;

public:
    ~MalayRyStageMgrSystem() override;
    IGameStage* GetStage(int32_t n) override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

protected:
    MalayRyStageMgrSystem();
    void InitStage() override;

private:
    std::unique_ptr<MalayRyStage> mStage_;
    std::array<eMsg, 2> mMs_{eMsg::ePlayStage, eMsg::eGameOver};
    bool mSubscribed_ = false;
};

}  // namespace poke
