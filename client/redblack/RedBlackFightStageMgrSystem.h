#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "client/core/eMsg.h"
#include "client/table/StageMgrBase.h"
#include "client/table/SystemBase.h"
#include "client/ui/ICustomAni.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// The hand types of a side, as the settle carries them.
struct RBCardsGroup {
    static constexpr int32_t HighCard = 0;
    static constexpr int32_t Pair = 1;
    static constexpr int32_t Set = 5;
    static constexpr int32_t Null = 6;
};

// One side's result for the card opening.
struct RedBlackReslutData {
    std::array<engine::Handle<engine::GameObject>, 3> cardLst;
    engine::Handle<engine::GameObject> resultCom;
    int32_t result = RBCardsGroup::Null;
};

// The coins step's argument: the winning side (0 blue, 1 red) and the heads the coins fly to.
struct RBWinGoldsData {
    int32_t winner = 0;
    std::vector<glm::vec3> positions;
};

// A step that only takes its time: stands where no presentation is installed,
// so the chain keeps its pinned timing.
class RBTimedStep : public ICustomAni {
public:
    explicit RBTimedStep(float time);
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    void EndAni() override;

private:
    float mTime;
};

// What the stages chain and ask of the view, installed by the view's and the
// animations' owners. A missing maker gives a step of the pinned duration
// that shows nothing; a missing view call does nothing.
struct RedBlackStageSteps {
    using Step = std::unique_ptr<ICustomAni>;
    static constexpr float kBeginAni = 1.85f;
    static constexpr float kDispatchCards = 1.2f;
    static constexpr float kBeginAniDownGap = 0.f;
    static constexpr float kSelChipGap = 0.6f;
    static constexpr float kTransit = 1.8f;
    static constexpr float kOpenResult = 4.6f;
    static constexpr float kFrameLight = 3.f;
    static constexpr float kWinGolds = 2.4f;

    std::function<Step()> beginAni;
    std::function<Step()> dispatchCards;
    std::function<Step(int32_t betTime, int64_t betEndTime)> timeShow;
    std::function<Step(const RedBlackReslutData& blue, const RedBlackReslutData& red)> openResult;
    std::function<Step(const std::vector<engine::Handle<engine::GameObject>>& frames, bool redWon)> frameLight;
    std::function<Step()> winGolds;  // begun with an RBWinGoldsData
    std::function<Step()> showWin;
    // The view's transition: its length; and its end.
    std::function<float(bool roundBegin)> transitBegin;
    std::function<void()> transitEnd;
    // A head slot's anchor in world space; none when the view has none.
    std::function<std::optional<glm::vec3>(int32_t slot)> headPos;
    // Six card values, blue's three then red's; -1 where the settle has none.
    std::function<void(const std::vector<int32_t>& cards)> setCardFaces;

    static void Set(RedBlackStageSteps steps);
    static const RedBlackStageSteps& Get();
};

// Stage 0: the table view opens over nothing else.
class RedBlackFightEnterGame : public IGameStage {
public:
    static constexpr const char* kViewName = "red_black_view";
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// A timeline of steps, each begun at the sum of the durations before it.
class RBStepChain {
public:
    ~RBStepChain();
    // Takes the steps and their arguments and starts after `lead` seconds; the whole length.
    float Start(std::vector<std::unique_ptr<ICustomAni>>& steps, std::vector<std::any>& obs, float lead = 0.f);
    bool Running() const;
    void Kill();
    // Every step ended, in order, and dropped.
    void EndSteps();
    const std::vector<std::unique_ptr<ICustomAni>>& Steps() const;

private:
    std::vector<std::unique_ptr<ICustomAni>> mSteps;
    std::vector<std::any> mObs;
    std::optional<engine::Sequence> mTween;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// Stage 1: the vs opening, the deal, then betting opens and the countdown runs.
class RedBlackFightRoundBegin : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
    bool Running() const;

private:
    RBStepChain _anis;
};

// Stage 2: the wipe, both hands open, the frames light, the coins fly to the
// winners and the win texts show.
class RedBlackFightSettlement : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
    bool Running() const;

    // The rank of the side's first repeated card, an ace 14; -1 without one.
    int32_t GetPairVale(const std::vector<int32_t>& cards);
    // The head anchors the winners' coins fly to.
    static RBWinGoldsData CreateAni2Data();
    // Whether the luck frame lights for these hands.
    static bool LightsLuck(int32_t blueType, int32_t redType, int32_t bluePair, int32_t redPair);

private:
    void HideChips();
    void FreshSelectChipNumber();
    RBStepChain _mAnis;
    std::map<int32_t, int32_t> _mDicTmp;
};

// Stage 3: only reached by an explicit request.
class RedBlackFightReadyNextRound : public IGameStage {
public:
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// Stage 4: the table view closes and the lobby opens.
class RedBlackFightBack2Lobby : public IGameStage {
public:
    static constexpr const char* kLobbyView = "lobby_view_v2";
    static constexpr int32_t kPlayMethod = 7;
    int32_t stageName() override;
    void begin() override;
    void end() override;
};

// The five stages in id order.
class RedBlackFightStage {
public:
    RedBlackFightStage();
    IGameStage* GetStage(int32_t i);

    std::vector<std::unique_ptr<IGameStage>> mStages_;
};

// The table's stage machine, one of its systems: ePlayStage plays the stage it
// names; eGameOver unsubscribes it and plays eBack2Lobby. Nothing ticks.
class RedBlackFightStageMgrSystem : public StageMgrBase, public SystemBase {
    friend class SystemBase;

public:
    ~RedBlackFightStageMgrSystem() override;
    IGameStage* GetStage(int32_t id) override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

protected:
    RedBlackFightStageMgrSystem();
    void InitStage() override;

private:
    std::unique_ptr<RedBlackFightStage> mStage_;
    std::array<eMsg, 1> mMs_{eMsg::ePlayStage};
    bool mSubscribed_ = false;
};

// Turns the stored settle into the settlement stage: the card faces, then stage 2.
class RedBlackFightSettlementSystem : public SystemBase {
    friend class SystemBase;

public:
    ~RedBlackFightSettlementSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void CalcSettleInfo();
    void SetCardInfo();

protected:
    RedBlackFightSettlementSystem();

private:
    std::array<eMsg, 1> _mMs{eMsg::eRBSettlement};
    bool mSubscribed_ = false;
};

}  // namespace poke
