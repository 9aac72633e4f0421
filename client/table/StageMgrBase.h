#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace poke {

// One stage of a game's table flow: it works when it begins and when it ends; nothing ticks.
class IGameStage {
public:
    virtual ~IGameStage() = default;
    // The stage's id; the stage with id i stands at position i of its manager's list.
    virtual int32_t stageName() = 0;
    virtual void begin() = 0;
    virtual void end() = 0;
};

// Rebuilds one's state after a reconnect.
class IGameRecovery {
public:
    virtual ~IGameRecovery() = default;
    virtual void Recovery() = 0;
};

class IGameStageMgr : public IGameRecovery {
public:
    virtual void PlayStage(int32_t stagePro) = 0;
    virtual void EndStage() = 0;
    virtual IGameStage* GetCurrentStage() = 0;
};

// The ordered stage list and the running stage. A subclass fills the list in
// InitStage, which its constructor calls (a virtual call from this base's own
// constructor would not reach the subclass); managers that keep their stages
// elsewhere leave InitStage empty and answer GetStage from their own list.
class StageMgrBase : public IGameStageMgr {
public:
    ~StageMgrBase() override = default;

    void PlayStage(int32_t stagePro) override;
    void EndStage() override;
    IGameStage* GetCurrentStage() override;
    void Recovery() override;

    const std::vector<std::unique_ptr<IGameStage>>& Stages() const {
        ENGINE_SLOT(StageMgrBase, Stages);
        return mStages;
    }

protected:
    StageMgrBase() = default;
    virtual void InitStage() = 0;
    // The stage whose id is `stage`, or none.
    virtual IGameStage* GetStage(int32_t stage) = 0;
    // The id up to which Recovery replays.
    virtual int32_t GetRecoverStage();
    // Plays stage 0, 1, ... until the stage with id `stagePro` has begun.
    void RecoverStage(int32_t stagePro);
    // The stage at the list position whose stageName() is `stage`, or none.
    IGameStage* FindListedStage(int32_t stage);

    std::vector<std::unique_ptr<IGameStage>> mStages;
    IGameStage* mCurrentStage = nullptr;
};

// The view checks that stages run before touching a view. The table and the
// settlement views sit above this layer's tests and below nothing it may
// include, so whoever owns them installs the checks' sources.
class GameStageUtil {
public:
    // Whether the gin-family table view is open: its instance exists and its
    // object is alive (a destroyed object's name reads "null").
    using ViewAlive = std::function<bool()>;

    static void SetGameViewSource(ViewAlive exists, ViewAlive alive);
    static void SetJieSuanViewSource(ViewAlive exists);

    static bool CheckGameView();
    static bool CheckJieSuanView();
    // The table view instance exists (no liveness test).
    static bool GameViewExists();
};

// The wait-for-rivals stage that the 13-card and gin lists share (id 1).
class Gin13WaitRivalStage : public IGameStage {
public:
    struct Hooks {
        std::function<bool()> isInTutorial;
        std::function<void()> showWaitRivalText;
        std::function<void()> endShowWaitRivalText;
    };
    // The table view's wait text and the tutorial's state, installed by their owners.
    static void SetHooks(Hooks hooks);

    int32_t stageName() override;
    void begin() override;
    void end() override;
};

}  // namespace poke
