#pragma once

#include <array>
#include <functional>
#include <optional>

#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The screen of a Malay table: a holder of the template's parts, bound by
// path when the view is created, into which the systems and refreshers draw.
// Of its own it plays the start banner, hides the table for the score board
// and pulses the reward box. Main thread.
class malayRy_view : public UIBase {
public:
    static constexpr const char* kViewName = "malayRy_view";
    static constexpr int kHeadCount = 4;

    // The view class by its template name.
    static void Register();
    // Whether an online reward can be claimed now; none: never.
    static void SetRewardCheck(std::function<bool()> canClaim);

    void OnCreate() override;
    void OnRelease() override;
    // The table stays shown under full-screen views.
    bool IsAutoDisable() override;

    // The start banner: "TIPS_PJ_017" before a round, "TIPS_PJ_015" after one
    // without a winner.
    void AniBegin(bool isBegin);
    // The score board covers the table.
    void ResetUI();
    // The head node of seat slot `pos`, or none outside the four.
    engine::RectTransform* GetHead(int pos) const;
    void RefGiftBagAmin();
    void SetBottomIconActive(bool isShow);

    engine::RectTransform* popNode_tr = nullptr;
    engine::Text* boom_txt = nullptr;
    engine::RectTransform* headNode_tr = nullptr;
    engine::RectTransform* tableNode_tr = nullptr;
    engine::RectTransform* tableContent_tr = nullptr;
    engine::RectTransform* fingerLayer_tr = nullptr;
    engine::RectTransform* boomLayer_tr = nullptr;
    engine::RectTransform* midderLayer_tr = nullptr;
    engine::RectTransform* flyBoom_tr = nullptr;
    engine::RectTransform* vsBtns_tr = nullptr;
    engine::RectTransform* btnSort_tr = nullptr;
    engine::RectTransform* btnHint_tr = nullptr;
    engine::RectTransform* handCardsArea_tr = nullptr;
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
    engine::RectTransform* BtnStore_tr = nullptr;
    engine::RectTransform* btnBack_tr = nullptr;
    engine::RectTransform* selPage_tr = nullptr;
    engine::RectTransform* selCont_tr = nullptr;
    engine::RectTransform* willBegin_tr = nullptr;
    engine::Image* willBeginTop_img = nullptr;
    engine::Image* willBeginDown_img = nullptr;
    engine::Text* willBeginLabel_txt = nullptr;
    engine::RectTransform* PopEmojiShow_tr = nullptr;
    engine::RectTransform* popShow_tr = nullptr;
    engine::RectTransform* trusteeship_tr = nullptr;
    engine::RectTransform* trusteCancel_tr = nullptr;

    // The running start banner, or none.
    std::optional<engine::Sequence> mBeginTween;

private:
    void BindWidgets();

    // "malayRy_head_0" to "_3" under headNode_tr; a missing one stays none.
    std::array<engine::RectTransform*, kHeadCount> _heads{};

    static inline std::function<bool()> sCanClaim;
};

}  // namespace poke
