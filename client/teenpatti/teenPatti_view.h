#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/core/IMsg.h"
#include "client/core/eMsg.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// A part of the table with its own start and close; nothing adds one yet.
class ITeenPattiModel {
public:
    virtual ~ITeenPattiModel() = default;
    virtual void Init() = 0;
    virtual void Close() = 0;
};

// The screen of a Teen Patti table: a holder of the template's parts, bound
// once when the view is created, which the systems and refreshers find
// through its fields. On its own it plays the will-begin banner, pulses the
// gift box while a reward waits, keeps the chat button's unread count and
// asks before the back key leaves. Main thread.
class teenPatti_view : public UIBase, public IMsg {
public:
    static constexpr const char* kViewName = "teenPatti_view";
    static constexpr int kSeats = 5;
    // The unread mark shows at most this.
    static constexpr int kMaxUnread = 50;

    // The view class by its template name.
    static void Register();
    // Whether an online reward can be collected now (the activities bind it);
    // none: never, so the box rests.
    static void SetRewardCheck(std::function<bool()> canCollect);
    // The open table view; none once it is released.
    static teenPatti_view* mIns();

    ~teenPatti_view() override;
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void SetChildSortingOrder(int rootOrder) override;
    void BackBefore() override;
    // The table stays shown under full-screen views.
    bool IsAutoDisable() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void AniBegin();
    void RefGiftBagAmin();
    void FreshChatRedPoint();
    void ClearGameChat();
    // Hides the five see buttons.
    void ResetSeeBtn();
    // A card waiting to be dealt: under the deal root at its centre, scale 0, upright.
    void SetCardsInitState(engine::GameObject* card);
    engine::RectTransform* GetCardsDealingRoot() const;
    engine::RectTransform* GetChipOrgRoot() const;
    engine::RectTransform* GetChipDesRoot() const;

    engine::RectTransform* willBegin_tr = nullptr;
    engine::Image* willBeginTop_img = nullptr;
    engine::Image* willBeginDown_img = nullptr;
    engine::Text* willBeginLabel_txt = nullptr;
    engine::Text* bootAmout_value_txt = nullptr;
    engine::Text* Max_Turn_value_txt = nullptr;
    engine::RectTransform* dealCardRoot_tr = nullptr;
    engine::RectTransform* operatorNode_tr = nullptr;
    engine::RectTransform* BtnPack_tr = nullptr;
    engine::Text* BtnPack_label_txt = nullptr;
    engine::RectTransform* btnShow_tr = nullptr;
    engine::Text* btnShow_txt = nullptr;
    engine::RectTransform* BtnBlind_tr = nullptr;
    engine::Text* BtnBlind_label_txt = nullptr;
    engine::RectTransform* btnReduce_tr = nullptr;
    engine::RectTransform* btnAdd_tr = nullptr;
    engine::Text* chipContent_txt = nullptr;
    engine::RectTransform* chip_coin_tr = nullptr;
    engine::RectTransform* chip_gem_tr = nullptr;
    engine::RectTransform* infoShowAreaNode_tr = nullptr;
    engine::Text* blinds_txt = nullptr;
    engine::Text* bootValue_txt = nullptr;
    engine::Text* maxChaal_txt = nullptr;
    engine::Text* maxPot_txt = nullptr;
    engine::RectTransform* ThanCardEffectExt_tr = nullptr;
    engine::RectTransform* cardsGroupParent_tr = nullptr;
    engine::RectTransform* thanCard_tr = nullptr;
    engine::RectTransform* headParent_tr = nullptr;
    engine::RectTransform* head0_tr = nullptr;
    engine::RectTransform* head4_tr = nullptr;
    engine::RectTransform* head1_tr = nullptr;
    engine::RectTransform* head3_tr = nullptr;
    engine::RectTransform* head2_tr = nullptr;
    engine::RectTransform* chipsNodeParent_tr = nullptr;
    engine::RectTransform* deskChips_tr = nullptr;
    engine::RectTransform* deskNode_tr = nullptr;
    engine::Text* totalChips_txt = nullptr;
    engine::RectTransform* forceResultTopBg_tr = nullptr;
    engine::RectTransform* forceResultDownBg_tr = nullptr;
    engine::Text* forceResult_txt = nullptr;
    engine::RectTransform* btnOnlineReward_tr = nullptr;
    engine::RectTransform* btn_inBox_tr = nullptr;
    engine::Text* Ol_rewards_schedule_txt = nullptr;
    engine::RectTransform* btnMenu_tr = nullptr;
    engine::RectTransform* btnEmoji_tr = nullptr;
    engine::RectTransform* btnChat_tr = nullptr;
    engine::RectTransform* chatRedPoint_tr = nullptr;
    engine::Text* chatRedPointTips_txt = nullptr;
    engine::RectTransform* btnHelp_tr = nullptr;
    engine::RectTransform* TopEv_tr = nullptr;
    engine::RectTransform* affirmThanCard_tr = nullptr;
    engine::RectTransform* btn_no_tr = nullptr;
    engine::RectTransform* btn_yes_tr = nullptr;
    engine::RectTransform* Ol_rewards_win_tr = nullptr;
    engine::RectTransform* rewards_schedule1_tr = nullptr;
    engine::RectTransform* rewards_schedule2_tr = nullptr;
    engine::RectTransform* rewards_schedule3_tr = nullptr;
    engine::RectTransform* rewards_schedule4_tr = nullptr;
    engine::RectTransform* rewards_schedule5_tr = nullptr;
    engine::RectTransform* Down_tr = nullptr;
    engine::RectTransform* switchSound_tr = nullptr;
    engine::RectTransform* switchVib_tr = nullptr;
    engine::RectTransform* switchAssist_tr = nullptr;
    engine::RectTransform* BtnStore_tr = nullptr;
    engine::RectTransform* BtnFeedBack_tr = nullptr;
    engine::RectTransform* btnBack_tr = nullptr;
    engine::RectTransform* BtnSwitchTable_tr = nullptr;
    engine::RectTransform* firstView_tr = nullptr;
    engine::RectTransform* popShow_tr = nullptr;
    engine::RectTransform* trusteeship_tr = nullptr;
    engine::RectTransform* trusteCancel_tr = nullptr;

    // Nothing fills it yet.
    std::vector<std::shared_ptr<ITeenPattiModel>> mModelFunctions_;
    // The running will-begin banner, or none.
    std::optional<engine::Sequence> mBeginTween;
    // The five see buttons, seat 0 first; a missing one stays none.
    std::array<engine::GameObject*, kSeats> mBtnList{};
    // The gift box's endless punch, paused while nothing can be collected.
    engine::Tween mGiftPunch_;

private:
    void BindWidgets();
    void Subscribe(bool on);
    // Every card view still under the view goes back to the card cache
    // before the view's objects are destroyed.
    void ReturnCards();

    std::array<eMsg, 3> mMs_{eMsg::eGameChatInput, eMsg::eRefreshLobbyMailFunctionRedPoint, eMsg::eClearGameChat};
    bool mSubscribed_ = false;

    static inline std::function<bool()> sCanCollect;
    static inline engine::Handle<teenPatti_view> sIns;
};

}  // namespace poke
