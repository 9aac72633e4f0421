#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The screen of a Rummy 500 table. Every system and refresher of the table
// reaches the screen through these fields, bound from the template's paths
// when the view is created. Main thread.
class rummy500_view : public UIBase {
public:
    static constexpr const char* kViewName = "rummy500_view";

    // The last table view created.
    static rummy500_view* mIns() {
        ENGINE_SLOT_STATIC(rummy500_view, mIns);
        return sIns;
    }
    // The view class by its template name.
    static void Register();

    ~rummy500_view() override;
    void OnCreate() override;
    void OnRelease() override;
    void SetChildSortingOrder(int rootOrder) override;
    // The table stays shown under full-screen views.
    bool IsAutoDisable() override;

    // Whether an online reward can be claimed now; until the activities are
    // built nothing can be, so the gift box stands still.
    static void SetRewardCheck(std::function<bool()> canClaim);
    // The online reward's figures and its window's widget, from above the
    // table; unset: none of five taken, "0/5", and the window shown as is.
    struct RewardWidget {
        std::function<std::string()> schedule;
        std::function<int32_t()> taken;
        std::function<void(rummy500_view* view, bool show)> window;
    };
    static void SetRewardWidget(RewardWidget widget);
    static const RewardWidget& GetRewardWidget();

    void UiAdapt();
    // No adaptation of its own: the template expands from 1280x720.
    void SetScreenAdapt();
    // The closed pile waits at the middle of the table.
    void SavePos();
    // The closed pile shows no count.
    void ResetNumber();
    void ResetDisCardData();
    // The start banner before a round (true) or after its settlement (false).
    void AniBegin(bool start);
    void AniBigSettle(std::function<void()> action);
    void SetBottomIconActive(bool show);
    void ShowGiftBagAmin();
    void RefGiftBagAmin();

    engine::RectTransform* melds_tr = nullptr;
    engine::Image* disArea_img = nullptr;
    engine::Image* pickCardAreaTip_img = nullptr;
    engine::RectTransform* disArea_tag_tr = nullptr;
    engine::Image* discardHigh_img = nullptr;
    engine::RectTransform* pilecardPos_tr = nullptr;
    engine::RectTransform* pilecard_tr = nullptr;
    engine::Text* remaincard_txt = nullptr;
    engine::RectTransform* point_tr = nullptr;
    engine::RectTransform* middle_tr = nullptr;
    engine::Text* discardarea_txt = nullptr;
    engine::RectTransform* discard_tr = nullptr;
    engine::RectTransform* tableGroupNode_tr = nullptr;
    engine::RectTransform* outer_tr = nullptr;
    engine::RectTransform* head1_tr = nullptr;
    engine::RectTransform* head2_tr = nullptr;
    engine::RectTransform* head3_tr = nullptr;
    engine::Text* meldPoint_txt = nullptr;
    engine::Text* gold_txt = nullptr;
    engine::RectTransform* head0_tr = nullptr;
    engine::RectTransform* hintBtn_tr = nullptr;
    engine::RectTransform* sortBtn_tr = nullptr;
    engine::RectTransform* start_tr = nullptr;
    engine::RectTransform* invite_tr = nullptr;
    engine::RectTransform* btnPointDetail_tr = nullptr;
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
    engine::RectTransform* BtnFeedBack_tr = nullptr;
    engine::RectTransform* BtnStore_tr = nullptr;
    engine::RectTransform* btnBack_tr = nullptr;
    engine::RectTransform* BtnSwitchTable_tr = nullptr;
    engine::RectTransform* showPop_tr = nullptr;
    engine::RectTransform* card_tips_tr = nullptr;
    engine::Text* card_tips_txt = nullptr;
    engine::RectTransform* pick_tip_tag_tr = nullptr;
    engine::RectTransform* dis_tip_tag_tr = nullptr;
    engine::RectTransform* cards_tr = nullptr;
    engine::RectTransform* dealingCardMiddle_tr = nullptr;
    engine::RectTransform* HandCards_tr = nullptr;
    engine::RectTransform* discardPile_tr = nullptr;
    engine::RectTransform* discardPile_closeclick_tr = nullptr;
    engine::RectTransform* discardUp_tr = nullptr;
    engine::RectTransform* discardbg_tr = nullptr;
    engine::RectTransform* topCanvas_tr = nullptr;
    engine::RectTransform* jokerChose_tr = nullptr;
    engine::RectTransform* jokerChooseBg_tr = nullptr;
    engine::RectTransform* unknowCard_tr = nullptr;
    engine::RectTransform* willBegin_tr = nullptr;
    engine::Image* willBeginTop_img = nullptr;
    engine::Image* willBeginDown_img = nullptr;
    engine::Text* willBeginLabel_txt = nullptr;
    engine::RectTransform* flyNode_tr = nullptr;
    engine::RectTransform* groupAni_tr = nullptr;
    engine::RectTransform* trusteeship_tr = nullptr;
    engine::RectTransform* trusteCancel_tr = nullptr;

    // The running banner sequence, or none.
    std::optional<engine::Sequence> mBeginTween;

private:
    void BindWidgets();
    // Waits, fills both strips, then shows the label and runs `action`.
    void playWillBeginAil(std::function<void()> action);

    // The gift box's endless punch, paused while nothing can be claimed.
    engine::Tween mGiftPunch_;
    static inline std::function<bool()> sCanClaim;
    static inline RewardWidget sRewardWidget;

    static inline rummy500_view* sIns = nullptr;
};

}  // namespace poke
