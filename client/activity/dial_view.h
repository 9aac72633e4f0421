#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/activity/DialWheel.h"
#include "client/activity/diaRewardItem.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
struct PointerEventData;
}  // namespace engine

namespace poke {

struct S2CMsgData;

// The lobby's lucky wheel: a full-screen view with the two-ring wheel between
// the outer and the inner tasks, the unlock level or the time left, and a
// rules panel. With the tasks done a downward swipe asks the server for the
// day's result, the wheel turns to it, the prizes show as cards, and the
// collect asks the server to pay, after which the gold rolls up and the view
// closes itself. The client decides and pays nothing.
class dial_view : public UIBase {
public:
    static constexpr const char* kName = "dial_view";
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr int32_t kLuckSpin = 1;
    static constexpr double kMove = 0.5;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;

    // "hh:mm:ss", hours of two digits at least.
    static std::string TranslateTimeStr(int32_t seconds);

    void InitData();
    void BeginAnimation();
    void EndAnimation();
    void PlayHeadTutorial(glm::vec3 from);
    void DialDragBegin(float screenY);
    void DialDragEnd(float screenY);
    void ResponseRewardIndex(const S2CMsgData& data);
    void ResponseGainReward(const S2CMsgData& data);
    void SetDialWorkData();
    void InitDialResult(bool again);
    void CheckResultItemState();
    // Rebuilds the cards of a spin not yet collected; false when the kept
    // result lacks the rows it needs (the view then opens as fresh).
    bool InitLastSpinResultData();
    void InitSettlementNode();
    void OnClickClosePage();
    void OnClickCollectReward();
    void OnClickPlayNow();
    void OnClickRules();
    void OnClickRulesClose();
    void OnClickRulesItem(engine::GameObject* button);
    void OnClickRulesBg();

    DialWheel wheel;
    bool isUnlock = false;
    bool isAllTaskFinish = true;
    bool isAllProgressFinsih = false;
    bool isRotateAgain = false;
    bool isCanBeRotate = true;
    bool isAskInfoFromServer = true;
    bool isAskRewardFromServer = true;
    std::vector<int32_t> _lastRewardList;
    uint64_t surplusTimeTween = 0;
    int mCurRulesIndex = -1;
    std::vector<engine::GameObject*> outCircleTaskList, inCircleTaskList, outCircleItemList, inCircleItemList;
    std::map<std::string, engine::Handle<diaRewardItem>> dialResultDic;

    float curtainOrgPos = 300.f, curtainTargetPos = 0.f;
    float titlePanelOrgPos = -500.f, titlePanelTargetPos = -227.f;
    float pedestalOrgPos_0 = -165.f, pedestalTargetPos_0 = 0.f;
    float dialOrgPos = 700.f, dialTargetPos = 0.f;
    float leftTaskOrgPos = 388.f, leftTaskTargetPos = 30.f;
    float rightTaskOrgPos = -25.f, rightTaskTargetPos = 392.f;
    glm::vec3 itemTargetPos_0{-430.f, 0.f, 0.f}, itemTargetPos_1{430.f, 0.f, 0.f}, itemTargetPos_2{430.f, -160.f, 0.f},
        itemTargetPos_3{430.f, 160.f, 0.f};

    engine::GameObject *titlePanel_tr = nullptr, *curtainLeft_tr = nullptr, *curtainRight_tr = nullptr;
    engine::GameObject *spinNode_tr = nullptr, *btnListNode_tr = nullptr, *btnBack_tr = nullptr,
                       *btnPlayNow_tr = nullptr, *btnRules_tr = nullptr;
    engine::GameObject *outCircleTaskParentNode_tr = nullptr, *outCircleTaskNode_tr = nullptr, *outCircleDes_tr = nullptr;
    engine::GameObject *inCircleTaskParentNode_tr = nullptr, *inCircleTaskNode_tr = nullptr, *inCircleDes_tr = nullptr;
    engine::GameObject *dialWorkMask_tr = nullptr, *bottomBg1_tr = nullptr, *dialNode_tr = nullptr,
                       *lightListNode_tr = nullptr;
    engine::GameObject *dialOutCircle_tr = nullptr, *dialOutCircleNode_tr = nullptr, *dialInCircle_tr = nullptr,
                       *dialInCircleNode_tr = nullptr;
    engine::GameObject *dialBottomNode0_tr = nullptr, *bottomBg0_tr = nullptr, *bottomBg2_tr = nullptr;
    engine::Text* unlockLabel_txt = nullptr;
    engine::GameObject* surplusTimeNode_tr = nullptr;
    engine::Text* surplusTimeLabel_txt = nullptr;
    engine::GameObject *unlock_img = nullptr, *OpenRewardNode_tr = nullptr, *tutorialHandle_tr = nullptr,
                       *btnCollect_tr = nullptr;
    engine::GameObject *SettlementNode_tr = nullptr, *starsEffect_tr = nullptr, *lightEffect_tr = nullptr;
    engine::Text* coinsLabel_txt = nullptr;
    engine::GameObject *rulesNode_tr = nullptr, *rulesEvent_tr = nullptr, *btnRulesClose_tr = nullptr;
    std::vector<engine::GameObject*> rulesItems;

private:
    void FindChildren();
    void BindControls();
    void Subscribe(bool on);
    void StartCountdown();
    void StopCountdown();
    void FillTasks(const std::vector<engine::GameObject*>& rows, int firstRow, const char* prefix);
    void FillSectors();
    void InstallSwipe();
    bool SpinToHave() const;
    void Finished();
    diaRewardItem* CreateDialResultItem(const diaRewardItemData& data, int place, const std::string& key);
    glm::vec3 Place(int place) const;
    diaRewardItem* Item(const std::string& key) const;
    void Drop(const std::string& key);
    void CollectItems();
    void AfterFades(std::function<void()> next);
    void CloseNow();
    // Runs `tween` on `node`'s holder, then `next`.
    void Chain(engine::GameObject* node, engine::Tween tween, std::function<void()> next);

    bool mSubscribed = false;
    bool mClosing = false;
};

}  // namespace poke
