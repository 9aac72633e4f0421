#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;
struct S2CMsgData;

// The advert rewards: five slots of the lobby's advert chain, the current
// entry with its watch button (or its wait), and the chain's reset
// countdown. The lobby keeps the chain and counts its times down; the view
// reads them, asks for a watched advert's reward, shows the award, moves the
// chain on and closes after the last entry.
class rewardsFromAds_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "rewardsFromAds_view";
    static constexpr int kSlots = 5;
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr double kFaceSeconds = 3.0;

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(rewardsFromAds_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // "hh:mm:ss", hours of two digits at least; below 0 reads as 0.
    static std::string TranslateTimeStr(int32_t time);

    void UpdateDisplayState();
    void OnClickWatch();
    void UpdateRewardState(const S2CMsgData& data);
    void OnClickClose();

    int mCurItemIndex = -1;
    std::vector<engine::GameObject*> rewardItemList;
    uint64_t totalSurplusTimeTween = 0, mCurItemSurplusTimeTween = 0, canGainRewardBtnTransTween = 0;
    std::shared_ptr<ButtonWarp> btnWatch;

    engine::GameObject *mask_tr = nullptr, *ViewNode_tr = nullptr, *btnClose1_tr = nullptr,
                       *normalStateNode_tr = nullptr, *btnWathchAds_tr = nullptr, *DetailInfoBtn_tr = nullptr,
                       *watchVideoBtn_tr = nullptr, *gainedStateNode_tr = nullptr, *btnNextRewardSurplus_tr = nullptr,
                       *RewardNode = nullptr;
    engine::Text *surplusTime_txt = nullptr, *curRewardLabel_txt = nullptr, *curRewardNumLabel_txt = nullptr,
                 *nextSurplus_txt = nullptr;

private:
    void FindChildren();
    void Subscribe(bool on);
    void StopTimers();
    void DrawSlot(int i);
    void StartWaitingTimer(int index);

    int mWaitingFor = -1;
    bool mSubscribed = false;
    bool mClosing = false;
};

}  // namespace poke
