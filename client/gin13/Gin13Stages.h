#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/core/IMsg.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/table/StageMgrBase.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class DealingCardAni;
class ThrowCardAni;

// What the 13-card stages reach beside themselves and their owners install:
// the end-of-round effect, the head badges' refresh, the table buttons and the
// season's rank update.
struct Gin13StageHooks {
    // Plays the end-of-round effect on `host` (the stage's own object) and
    // calls `done` when the board may follow. Unset: `done` runs after kEffectTime.
    std::function<void(engine::GameObject* host, std::function<void()> done)> playEndEffect;
    // Refreshes the heads' state badges (drop, winner, declaring, declared).
    std::function<void()> freshHeadState;
    // Lets only the buttons of a running round answer.
    std::function<void(bool)> enableOnlyRunningBtns;
    // Whether a season rank change waits to be shown.
    std::function<bool()> rankUpdatePending;

    static void Set(Gin13StageHooks hooks);
    static const Gin13StageHooks& Get();
    static constexpr double kEffectTime = 6.3;
};

class Gin13EnterGameStage : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;

private:
    engine::Sequence mTween;
};

class Gin13DealingCardStage : public IGameStage, public IMsg {
public:
    ~Gin13DealingCardStage() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void Done();
    engine::Handle<DealingCardAni> mAni;
    bool mRegistered_ = false;
};

class Gin13PlayCardStage : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class Gin13ThrowCardStage : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;

private:
    engine::Handle<ThrowCardAni> mAni;
};

class Gin13DeclareStage : public IGameStage, public IMsg {
public:
    static constexpr const char* kWaitTemplate = "Assets/client_res/prefab/ui/waitrivaltxt.prefab";
    static constexpr float kLabelY = 198.f;

    ~Gin13DeclareStage() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // The waiting label, or none before the first showing.
    engine::Text* WaitLabel() const;

    float mDeclareTime = 10.f;

private:
    void ShowWaitLabel();
    void HideWaitLabel();
    void FreshHeadState();
    void Unregister();

    engine::Handle<engine::Text> mTxt;
    std::vector<eMsg> mMs;
};

class Gin13EndEffectStage : public IGameStage, public IMsg {
public:
    static constexpr double kRankUpdateDelay = 3.0;

    ~Gin13EndEffectStage() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void Done();
    void Unregister();
    engine::Handle<engine::GameObject> mEffect;
    bool mRegistered_ = false;
};

class Gin13PRIXEndEffectStage : public Gin13EndEffectStage {};

class Gin13PoolEndEffectStage : public IGameStage, public IMsg {
public:
    static constexpr double kWait = 2.0;

    ~Gin13PoolEndEffectStage() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void Unregister();
    engine::Sequence mEffect;
    bool mHasEffect_ = false;
    bool mRegistered_ = false;
};

class Gin13JieSuanStage : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class Gin13PRIXJieSuanStage : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// Counts the seconds to a game's start on the begin notice; in no list.
class Gin13CountDownStage : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// The points tables' stage machine; the pool and tournament machines change
// only the end of the round.
class Gin13GameStageMgr : public StageMgrBase {
public:
    Gin13GameStageMgr();

protected:
    void InitStage() override;
    IGameStage* GetStage(int32_t stage) override;
    int32_t GetRecoverStage() override;
    // The eight stages up to the throw and declare, then the two given.
    void FillStages(std::unique_ptr<IGameStage> endEffect, std::unique_ptr<IGameStage> settle);
};

class Gin13PoolGameStageMgr : public Gin13GameStageMgr {
public:
    Gin13PoolGameStageMgr();

protected:
    void InitStage() override;
};

class Gin13PRIXGameStageMgr : public Gin13GameStageMgr {
public:
    Gin13PRIXGameStageMgr();

protected:
    void InitStage() override;
};

// Each table kind's entry makes a fresh machine of its kind; the view
// creators already installed are kept.
void InstallGin13Stages();

}  // namespace poke
