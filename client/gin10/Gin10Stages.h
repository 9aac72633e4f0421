#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "client/core/IMsg.h"
#include "client/gin10/GinJiesuanData.h"
#include "client/table/StageMgrBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace poke {

class DealingCardAni;
class ThrowCardAni;

// What the gin stages reach above themselves or beside them, installed by
// their owners: the tutorial and the round settlement board.
struct Gin10StageHooks {
    // The running tutorial is the gin tutorial. Unset: the controller's tutorial state.
    std::function<bool()> isGinTutorial;
    // Lets the tutorial read the table it now runs on.
    std::function<void()> initTutorial;
    // Starts the round settlement board on `board` with the round's record.
    std::function<void(engine::GameObject* board, const std::shared_ptr<ginJiesuanData>& record)> startSettlement;

    static void Set(Gin10StageHooks hooks);
    static const Gin10StageHooks& Get();
};

class Gin10EnterGameStage : public IGameStage, public IMsg {
public:
    static constexpr double kCameraTime = 1.0;

    ~Gin10EnterGameStage() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void ResponseEnterGame();
    engine::Sequence mTween_;
    bool mHasTween_ = false;
    bool mRegistered_ = false;
};

class Gin10DealingCardStage : public IGameStage, public IMsg {
public:
    ~Gin10DealingCardStage() override;
    int32_t stageName() override;
    void begin() override;
    void end() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

private:
    void Unregister();
    engine::Handle<DealingCardAni> mAni_;
    engine::Handle<engine::GameObject> mOb_;
    bool mRegistered_ = false;
};

class Gin10PlayCard : public IGameStage {
public:
    // The fan's card spacing is the hand range's width over this.
    static constexpr float kSpacingDivisor = 14.f;

    int32_t stageName() override;
    void begin() override;
    void end() override;
};

class Gin10ThrowCardStage : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;

private:
    engine::Handle<engine::GameObject> mOb_;
};

// Turns the table into the settlement layout and starts the round board.
class Gin10EndEffectStage : public IGameStage {
public:
    static constexpr const char* kBoardTemplate = "Assets/client_res/prefab/ui/ginJiesuanView.prefab";
    static constexpr double kLayoutAt = 0.1;
    static constexpr double kTiltAt = 0.6;
    static constexpr double kBoardAt = 1.6;
    static constexpr float kHeadsY = -172.f;
    static constexpr float kHandY = -113.f;

    int32_t stageName() override;
    void begin() override;
    void end() override;

    engine::GameObject* Board() const;

private:
    void LoadBoard();
    void RearrangeHand();
    void StartBoard();
    engine::Handle<engine::GameObject> mOb_;
    double mBeginTime = 0.0;
    engine::Handle<engine::GameObject> mJiesuan_;
    engine::Handle<engine::CanvasGroup> mJiesuanCanvasGroup_;
};

// The six stages of a 10-card gin table, stage i at position i.
class Gin10GameStageMgr : public StageMgrBase {
public:
    Gin10GameStageMgr();

protected:
    void InitStage() override;
    IGameStage* GetStage(int32_t id) override;
};

// The gin entry makes a fresh manager for every table; its view creator is kept.
void InstallGin10Stages();

}  // namespace poke
