#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "client/redblack/RedBlackTypes.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

struct AnimationCurve;
class AnimationCurveRepositor;

// The red/black table's one screen. It holds no game logic: at creation it
// finds every node of its template, builds its index tables, becomes the
// table data's view and posts eGameViewCreate; the systems reach heads,
// chips, areas, coin areas, cards and star points through its accessors. A
// template that lacks a node is not made: each missing path is logged and
// the table quits on the next frame. Main thread only.
class red_black_view : public UIBase {
public:
    static constexpr const char* kViewName = "red_black_view";
    static constexpr float kRateBarWidth = 759.f;
    static constexpr int32_t kCardCount = 6;
    static constexpr int32_t kStarCount = 3;
    static constexpr int32_t kCurveCount = 3;

    // The view class under its template name.
    static void Register();
    // The current table's view while it is present and made; none otherwise.
    static red_black_view* Current();

    ~red_black_view() override;

    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void SetChildSortingOrder(int rootOrder) override;
    bool IsAutoDisable() override;
    // The back key leaves the table as the close button does; a pop-up over
    // the table is closed by the manager before this is asked.
    void BackBefore() override;

    // False when the template lacked a node and the view was not made.
    bool IsMade() const {
        ENGINE_SLOT(red_black_view, IsMade);
        return mMade;
    }

    // Indices of nodes of the tables; -1 (logged) for any other node.
    int32_t GetAreaId(const engine::GameObject* node) const;
    int32_t GetChipId(const engine::GameObject* node) const;
    // The slot of a head node; -1 when the node is none of the eight.
    int32_t GetHead(const engine::GameObject* node) const;
    // The tables by index; none (logged) outside them.
    engine::RectTransform* GetChipById(int32_t i) const;
    engine::RectTransform* GetChipSel(int32_t i) const;
    engine::Text* GetChipText(int32_t i) const;
    engine::RectTransform* GetHeadPos(int32_t slot) const;
    engine::RectTransform* GetAreaRectById(int32_t i) const;
    engine::RectTransform* GetStarPos(int32_t i) const;
    const std::array<engine::Image*, kCardCount>& GetCards() const;
    const AnimationCurve* GetCurve(int32_t i) const;

    // Label i shows chip value i, millions and billions abbreviated.
    void SetChipText(const RBChipValues& values);
    // Every label whose chip is worth more than `gold` turns red; none turns back.
    void SetChipTextValid(int64_t gold, const RBChipValues& values);

    // The round-begin bet-start flash (true) or the settlement's will-begin
    // wipe (false); either way its length, 1.8 s.
    float TransitAniBegin(bool chipBegin);
    // Both transitions stopped and hidden.
    void TransitAniEnd();
    static constexpr float kTransitTime = 1.8f;
    static constexpr int32_t kBetStartSound = 210;
    static constexpr int32_t kWipeSound = 211;
    static constexpr const char* kBetStartClip = "default";
    static constexpr const char* kWipeText = "SHOW_BET_REDANDBLUE_6";

    engine::Image* redPro_img = nullptr;
    engine::Text* redRate_txt = nullptr;
    engine::Image* bluePro_img = nullptr;
    engine::Text* blueRate_txt = nullptr;
    engine::Image* JokerBlue_img = nullptr;
    engine::Image* JokerRed_img = nullptr;
    engine::RectTransform* CardPos0_tr = nullptr;
    engine::RectTransform* CardPos1_tr = nullptr;
    engine::RectTransform* CardPos2_tr = nullptr;
    engine::RectTransform* CardPos3_tr = nullptr;
    engine::RectTransform* CardPos4_tr = nullptr;
    engine::RectTransform* CardPos5_tr = nullptr;
    engine::RectTransform* Card0_tr = nullptr;
    engine::RectTransform* Card1_tr = nullptr;
    engine::RectTransform* Card2_tr = nullptr;
    engine::RectTransform* Card3_tr = nullptr;
    engine::RectTransform* Card4_tr = nullptr;
    engine::RectTransform* Card5_tr = nullptr;
    engine::RectTransform* blueResult_tr = nullptr;
    engine::RectTransform* redResult_tr = nullptr;
    engine::RectTransform* blueArea_tr = nullptr;
    engine::RectTransform* blackHighTip_tr = nullptr;
    engine::RectTransform* redArea_tr = nullptr;
    engine::RectTransform* redHighTip_tr = nullptr;
    engine::RectTransform* specalArea_tr = nullptr;
    engine::RectTransform* resultHighTip_tr = nullptr;
    engine::RectTransform* head0_tr = nullptr;
    engine::RectTransform* head1_tr = nullptr;
    engine::RectTransform* head2_tr = nullptr;
    engine::RectTransform* head3_tr = nullptr;
    engine::RectTransform* head4_tr = nullptr;
    engine::RectTransform* head5_tr = nullptr;
    engine::RectTransform* head6_tr = nullptr;
    engine::RectTransform* head7_tr = nullptr;
    engine::RectTransform* chips_tr = nullptr;
    engine::RectTransform* choose_tr = nullptr;
    engine::RectTransform* goldLevelSel0_tr = nullptr;
    engine::RectTransform* goldLevelSel1_tr = nullptr;
    engine::RectTransform* goldLevelSel2_tr = nullptr;
    engine::RectTransform* goldLevelSel3_tr = nullptr;
    engine::RectTransform* goldLevelSel4_tr = nullptr;
    engine::RectTransform* goldLevel0_tr = nullptr;
    engine::RectTransform* goldLevel1_tr = nullptr;
    engine::RectTransform* goldLevel2_tr = nullptr;
    engine::RectTransform* goldLevel3_tr = nullptr;
    engine::RectTransform* goldLevel4_tr = nullptr;
    engine::Text* chip0_txt = nullptr;
    engine::Text* chip1_txt = nullptr;
    engine::Text* chip2_txt = nullptr;
    engine::Text* chip3_txt = nullptr;
    engine::Text* chip4_txt = nullptr;
    engine::RectTransform* waitNextTip_tr = nullptr;
    engine::RectTransform* Coins_tr = nullptr;
    engine::RectTransform* Blue_tr = nullptr;
    engine::RectTransform* Red_tr = nullptr;
    engine::RectTransform* Specal_tr = nullptr;
    engine::RectTransform* Number_tr = nullptr;
    engine::RectTransform* SelfBlue_tr = nullptr;
    engine::Text* selfBlueCoin_txt = nullptr;
    engine::RectTransform* SelfSpecal_tr = nullptr;
    engine::Text* selfSpecalCoin_txt = nullptr;
    engine::RectTransform* SelfRed_tr = nullptr;
    engine::Text* selfRedCoin_txt = nullptr;
    engine::Text* totalBlueCoin_txt = nullptr;
    engine::Text* totalRedCoin_txt = nullptr;
    engine::Text* totalSpecalCoin_txt = nullptr;
    engine::RectTransform* Time_tr = nullptr;
    engine::Image* Time_img = nullptr;
    engine::Text* Time_txt = nullptr;
    engine::Image* star_img = nullptr;
    engine::RectTransform* starpos0_tr = nullptr;
    engine::RectTransform* starpos1_tr = nullptr;
    engine::RectTransform* starpos2_tr = nullptr;
    engine::RectTransform* emojiChat_tr = nullptr;
    engine::RectTransform* gameBeginAniNode_tr = nullptr;
    engine::RectTransform* willBegin_tr = nullptr;
    engine::Image* willBeginTop_img = nullptr;
    engine::Image* willBeginDown_img = nullptr;
    engine::Text* willBeginLabel_txt = nullptr;
    engine::RectTransform* BetStart_tr = nullptr;
    engine::RectTransform* commonBtn_tr = nullptr;
    engine::RectTransform* TopEv_tr = nullptr;
    engine::RectTransform* btnOnlineReward_tr = nullptr;
    engine::RectTransform* btn_inBox_tr = nullptr;
    engine::Text* Ol_rewards_schedule_txt = nullptr;
    engine::RectTransform* btnMenu_tr = nullptr;
    engine::RectTransform* btnEmoji_tr = nullptr;
    engine::RectTransform* btnChat_tr = nullptr;
    engine::RectTransform* chatRedPoint_tr = nullptr;
    engine::Text* chatRedPointTips_txt = nullptr;
    engine::RectTransform* btnBack_tr = nullptr;
    engine::RectTransform* btnHelp_tr = nullptr;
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
    engine::RectTransform* BtnSwitchTable_tr = nullptr;
    engine::RectTransform* BtnClose_tr = nullptr;

private:
    // Every node of the template; false when any is missing (each logged).
    bool Init();
    void InitOtherInfo();
    void InitGoldInfo();
    // The view is not made after all: it is never seen, and the table quits
    // on the next frame (after the entry's connect).
    void Refuse();

    bool mMade = false;
    std::array<engine::RectTransform*, kRBChipCount> mChips{};
    std::array<engine::RectTransform*, kRBChipCount> mChipSels{};
    std::array<engine::Text*, kRBChipCount> mChipText{};
    std::array<engine::RectTransform*, kRBAreaCount> mAreas{};
    std::array<engine::RectTransform*, kRBAreaCount> mAreaRects{};
    std::array<engine::RectTransform*, kRBHeadCount> mHeades{};
    std::array<engine::RectTransform*, kStarCount> mStarPoses{};
    std::array<engine::Image*, kCardCount> mCards{};
    std::map<const engine::GameObject*, int32_t> mChip2Id;
    std::map<const engine::GameObject*, int32_t> mArea2Id;
    AnimationCurveRepositor* _mCurves = nullptr;
    std::optional<engine::Sequence> mBeginTween;
    std::optional<engine::Sequence> mBetStarTween_;
};

}  // namespace poke
