#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "client/core/IMsg.h"
#include "client/tutorial/ITutorialOverlay.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace poke {

struct GuideLocalData;

// The overlay above the live table for the whole of a tutorial game: the
// current step's tip (the guide with a speech bubble, or the plain box that
// slides down), the finger and arrows that point where to act, and the leave
// button with its dialog, whose choices are reported to the lobby. It
// decides nothing about the steps: its confirm buttons hand back to the
// manager, the dialog's end button ends the tutorial. Its own images and
// texts stay bright while a step darkens the rest of the UI.
class noviceGuide_view : public UIBase, public IMsg, public ITutorialOverlay {
public:
    static constexpr const char* kViewName = "noviceGuide_view";
    static constexpr const char* kFingerRest = "Assets/client_res/ui_atlas/tutorial/hand1.asset";
    static constexpr const char* kFingerPress = "Assets/client_res/ui_atlas/tutorial/hand2.asset";
    static constexpr const char* kTableArea = "secondView_tr/Table_tr";
    static constexpr int kClickSound = 2;
    static constexpr int kLeaveSound = 40;
    static constexpr int kReleaseSound = 202;
    static constexpr int kMusic = 207;
    // The leave dialog's reports.
    static constexpr int32_t kDialogOpened = 0;
    static constexpr int32_t kDialogEnded = 1;
    static constexpr int32_t kDialogContinued = 2;

    void OnCreate() override;
    void OnShow(const ViewArgs& args) override;
    void OnHide() override;
    void OnRelease() override;
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(noviceGuide_view, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(noviceGuide_view, poke::UIBase, IsFullScreenView);
        return false;
    }
    void OnDestroy() override;

    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // ---- what the manager and the steps call ----
    void ShowTips(const GuideLocalData& record, float seconds) override;
    void HideTips(const GuideLocalData& record, float seconds) override;
    engine::GameObject* GetLeaveBtn() override;
    engine::GameObject* GetTipsSureBtn() override;
    engine::GameObject* GetLeaveViewContinueBtn() override;
    engine::GameObject* GetLeaveViewEndBtn() override;
    engine::GameObject* GetNextStepBtn() override;
    void PickCardAnimationBegin(engine::RectTransform* target) override;
    void PickCardAnimationEnd() override;
    void NormalClickAnimationBegin(engine::RectTransform* target, bool isFinger, glm::vec2 offset) override;
    void NormalClickAnimationEnd() override;
    void PokeCardAnimationBegin(engine::RectTransform* target) override;
    void PokeCardAnimationEnd() override;
    void MoveCardAnimationBegin(engine::RectTransform* target, engine::RectTransform* endTarget) override;
    void MoveCardAnimationEnd() override;
    void GroupCardAnimationBegin(const std::vector<engine::RectTransform*>& targets) override;
    void GroupCardAnimationEnd() override;
    void RefreshTutorialArrowWhenGroupCard(engine::GameObject* card);
    void CheckAndCloseAllTween();

    // ---- pointer handlers ----
    void OnClickLeave();
    void OnClickBtnSure();
    void OnClickGuideBtnSure();
    void OnClickContinueGuide();
    void OnClickClosePopView();

    // The tip text of a record: its localised text, with the player's name
    // in place of {0} when the record asks for it.
    static std::string TipText(const GuideLocalData& record);
    // A rectangle's corners on the overlay canvas: top centre, top-left, centre.
    struct CanvasSpots {
        glm::vec2 topCentre{0.f}, topLeft{0.f}, centre{0.f};
    };
    CanvasSpots SpotsOf(engine::RectTransform* rect) const;
    // The leave dialog's game type for the running tutorial type.
    static int32_t DialogGameType();

    engine::RectTransform* guideEvent_tr = nullptr;
    engine::RectTransform* TipsNode_tr = nullptr;
    engine::RectTransform* tipsSureBtn_tr = nullptr;
    engine::Text* tipsBtnLabel_txt = nullptr;
    engine::Text* content_txt = nullptr;
    engine::RectTransform* GuideTipsNode_tr = nullptr;
    engine::RectTransform* guideTips_tr = nullptr;
    engine::RectTransform* guider_tr = nullptr;
    engine::Text* guideTips_txt = nullptr;
    engine::RectTransform* finger_tr = nullptr;
    engine::RectTransform* arrow_tr = nullptr;
    engine::RectTransform* btnLeave_tr = nullptr;
    engine::RectTransform* noviceGuideLeaveView_tr = nullptr;
    engine::RectTransform* ViewNode_tr = nullptr;
    engine::Text* popTitle_txt = nullptr;
    engine::Text* popContent_txt = nullptr;
    engine::RectTransform* btnPopContinue_tr = nullptr;
    engine::RectTransform* btnPopClose_tr = nullptr;

    float tipsOrgPosY = 175.f;
    float tipsTargetY = 0.f;
    // The plain tip's box and text as the template lays them out for a tip
    // with its button; a tip without one is as tall as its text needs.
    float tipsHeightWithBtn = 156.f;
    float contentYWithBtn = 22.f;
    static constexpr float kTipsHeightNoBtn = 104.f;
    engine::Handle<engine::Canvas> mCanvas;
    glm::vec2 guideRightPos_x{214.f, 8.f};
    glm::vec2 dialogLabelLeftPos_x{-84.5f, -1.6f};
    glm::vec2 guideLeftPos_x{-249.f, 8.f};
    glm::vec2 dialogLabelRightPos_x{88.f, -1.6f};
    engine::TweenBase pickCardTween;
    engine::TweenBase normalClickTween;
    engine::TweenBase pokeCardTween;
    engine::TweenBase moveCardTween;
    std::map<uint64_t, engine::Handle<engine::RectTransform>> _groupCardArrowDic;
    std::vector<engine::TweenBase> _groupCardTweens;

private:
    void Init();
    void InitData();
    void SetTipsData(const GuideLocalData& record);
    void LoadFingerSprites();
    void SetFinger(bool pressed);
    void ShowFinger();
    // Stops a slide the finger is still making (it is the finger's own
    // animation, apart from the loop that starts it) and makes it opaque.
    void StopFingerSlide();
    void PutAt(engine::RectTransform* node, glm::vec2 canvasPoint);
    engine::TweenBase FingerSlideLoop(engine::Handle<engine::RectTransform> card,
                                      std::function<glm::vec2(noviceGuide_view&)> end, double slide, double cycle);
    engine::TweenBase FingerBlink();
    void SendDialogReport(int32_t buttonClick);
    // The bubble's picture follows its text to the side away from the guide.
    void PlaceBubble(bool guideLeft);

    std::shared_ptr<engine::Sprite> mRest_, mPress_;
    bool mSubscribed_ = false;
    bool mAnnounced_ = false;
};

void RegisterNoviceGuideView();

}  // namespace poke
