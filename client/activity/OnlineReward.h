#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/core/Result.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;
class UIBase;
class game_view;
class rummy500_view;
class malayRy_view;
class teenPatti_view;

// The day's online-reward ladder: five steps, each claimable once the day's
// board count reaches its threshold. The state lives in the lobby's player
// record only (claimed bits in `onlineReward`, the count in `todayBoard`);
// the widget reads it and never writes it. The variants fit the window's rows
// and the button's progress text to the table view that hosts them.
class OnlineReward : public engine::Component {
public:
    static constexpr int kSteps = 5;
    static constexpr int kClickSound = 2;
    static constexpr int kStateNotReached = 0;
    static constexpr int kStateClaimable = 1;
    static constexpr int kStateClaimed = 2;
    static constexpr const char* kGreen = "<color=#4ffd3c>";
    static constexpr const char* kColorEnd = "</color>";
    static constexpr const char* kCapacityError = "设置的结果数组容量不足。";

    // Claimed steps among bits 0 to 4 of `onlineReward` (0 to 5).
    static int32_t GetRewardsNum();
    static bool GetAwardIsGet(int32_t id);
    // The first unclaimed step whose threshold the day's count reached.
    static bool GetIsRewardsCanGet();
    // "n/5" of the steps reached, green while one can be claimed; empty
    // without a login reply, "0/5" without annexes.
    static std::string GetRewardsSchedule();
    static int32_t GetRewardsScheduleByInt();
    // Binary digits, most significant first, right-aligned in resultSize
    // entries (two's complement for negatives).
    static Result<std::vector<uint8_t>> ToBinaryBits(int32_t integer, int32_t resultSize);
    // The threshold and the gold of a step; absent rows are logged and read
    // as out of reach and nothing.
    static int32_t StepTimes(int32_t step);
    static int32_t StepReward(int32_t step);

    void Init(UIBase* mGameView_);
    virtual void InitBtns(UIBase* mGameView_) = 0;
    virtual void ShowBagAmin() = 0;
    virtual void Show();
    virtual void Hide();

    void RefOlRewards();
    void SetRewardsState(engine::GameObject* parent, int32_t stateId);
    void ResponseGetRewards(const S2CMsgData& obj);
    void AddBtn(std::shared_ptr<ButtonWarp> btn, engine::GameObject* obj);
    void OnDestroy() override;

    // The step rows in step order; the common variant answers its shared list.
    virtual std::vector<engine::GameObject*>& RewardRows() {
        ENGINE_SLOT(OnlineReward, RewardRows);
        return mRewardsBtn;
    }

    std::unordered_map<engine::GameObject*, std::shared_ptr<ButtonWarp>> mButtons_;
    std::vector<engine::GameObject*> mRewardsBtn;
    engine::Handle<UIBase> mGameView;

protected:
    // The object whose activation is the window's.
    virtual engine::GameObject* WindowObject();
    void Listen(bool on);
    void SendClaim(int32_t step);

    bool mListening = false;
};

// On the hold'em and red/black tables: sits on the table view's root and
// finds the window and the button by path there. One exists at a time; its
// rows and button are class-wide.
class OnlineRewardCommon : public OnlineReward {
public:
    void InitBtns(UIBase* mGameView_) override;
    void ShowBagAmin() override;
    void Show() override;
    void Hide() override;
    std::vector<engine::GameObject*>& RewardRows() override;
    static void RefGiftBagAmin();

    engine::GameObject* _mContent = nullptr;
    static inline std::vector<engine::GameObject*> TranseTmp;
    static inline engine::GameObject* BtnTr = nullptr;
    static inline engine::Text* ShowTxt = nullptr;
    static inline engine::Tween BtnPunch;

protected:
    engine::GameObject* WindowObject() override;
};

// The gin-family table view's window.
class OnlineRewardCurrent : public OnlineReward {
public:
    void InitBtns(UIBase* mGameView_) override;
    void ShowBagAmin() override;
};

class OnlineRewardRummy500 : public OnlineReward {
public:
    void InitBtns(UIBase* mGameView_) override;
    void ShowBagAmin() override;
};

class OnlineRewardMalayRy : public OnlineReward {
public:
    void InitBtns(UIBase* mGameView_) override;
    void ShowBagAmin() override;
};

class OnlineRewardTeenPatti : public OnlineReward {
public:
    void InitBtns(UIBase* mGameView_) override;
    void ShowBagAmin() override;
};

// Fills the tables' online-reward hooks (the gin-family view's gift box, the
// common bar, the Rummy 500 and Malay windows and buttons) by get, change,
// set, so that hooks others installed stay.
void InstallOnlineRewardHooks();

}  // namespace poke
