#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

class ButtonWarp;

// The daily 13-card tournament: the stage the lobby last announced with its
// countdown, the prize table over the pool, the rules, the live top 20 with
// the player's own line, and one action button that signs up, enters a
// tournament game or collects the prize. Opened only while the lobby holds a
// tournament state; without one it logs and closes.
class dailyPrix_view1 : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "dailyPrix_view1";
    static constexpr int32_t kGameType = 100;
    static constexpr int kClickSound = 2;
    static constexpr int kCloseSound = 40;
    static constexpr int kRows = 20;
    static constexpr int kNameUnits = 12;
    static constexpr int32_t kRedFrom = 180;
    static constexpr float kToastSeconds = 5.f;
    static constexpr float targetOneTime = 1.f;
    static constexpr float time60 = 60.f;
    static constexpr const char* kGreenTime = "<color=#199212FF>";
    static constexpr const char* kRedTime = "<color=#F2201BFF>";

    bool IsFullScreenView() override {
        ENGINE_SLOT_OVERRIDE(dailyPrix_view1, poke::UIBase, IsFullScreenView);
        return false;
    }
    ViewType GetViewType() override {
        ENGINE_SLOT_OVERRIDE(dailyPrix_view1, poke::UIBase, GetViewType);
        return ViewType::Pop;
    }
    void OnCreate() override;
    void OnShow(const ViewArgs& objs) override;
    void OnRelease() override;
    void Update() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // "hh:mm:ss", hours of ten and more as they are; green above three
    // minutes, red from three minutes down.
    static std::string TranslateTimeStr(int64_t t);
    static std::string TranslateTimeStr_B(int64_t t);
    // "7", or "4-10" for a band of places.
    static std::string GetRankValue(int32_t rank, int32_t previous);
    // Names of 12 UTF-16 units and more are cut to 12 and "...".
    static std::string SetDetailToSimplify(const std::string& name);
    // The band's share of the pool, in single precision and cut towards zero.
    static int64_t PrizeOf(int32_t reward1, int32_t poolGold);
    // The top list, highest scores first, then wins, then games; stable.
    static std::vector<role::PrixRankRecord> SortedTop(const role::PrixRankS2C& rank);

    void InitHelp();
    void ShowDailyPrixTime();
    void RefGameTimeout(int64_t t);
    void RefPageInfo();
    void InitApplicationStage();
    void InitGameStage();
    void InitAcceptAwStage();
    void RefPolicy_txt();
    void SetTabTag(int tag);
    void InitData();
    void RefRankInfo();
    void ReSignUpInfo(const S2CMsgData& data);
    void PrixSignUp(const S2CMsgData& data);
    void ReGetReward(const S2CMsgData& data);
    void ReRankData(const S2CMsgData& data);
    void SendSignUpInfo();
    void SendRank();
    void OnClickClose();

    std::optional<role::PrixSignUpInfoS2C> mSignUpInfo;
    std::optional<role::PrixRankS2C> mRankInfo;
    std::shared_ptr<ButtonWarp> mBitButton;
    float mulOneTime = 0.f;
    float mul60 = 0.f;

    engine::GameObject *maskBg_tr = nullptr, *ViewNode_tr = nullptr, *btnClose_tr = nullptr,
                       *tabInformation_tr = nullptr, *tabPerformance_tr = nullptr, *tabSeason_tr = nullptr,
                       *award_page_tr = nullptr, *award_c_tr = nullptr, *help_page_tr = nullptr,
                       *ranking_page_tr = nullptr, *ranking_v_tr = nullptr, *c_rank_tr = nullptr,
                       *rank_item_tr = nullptr, *btn_policy_tr = nullptr;
    engine::Text *jackpot_txt = nullptr, *number_txt = nullptr, *help_tip4_txt = nullptr, *help_tip6_txt = nullptr,
                 *help_tip8_txt = nullptr, *myRanking_txt = nullptr, *myChip_txt = nullptr, *winOrLost_txt = nullptr,
                 *mylevel_txt = nullptr, *myname_txt = nullptr, *ranking_tip_txt = nullptr,
                 *btn_policy_txt = nullptr, *btn_policy_num_txt = nullptr, *tips_txt = nullptr,
                 *endTime_end_txt = nullptr, *endTime_txt = nullptr;

private:
    void Subscribe(bool on);
    int32_t MinChips() const;
    bool Signed() const;

    bool mSubscribed = false;
    bool mClosing = false;
    bool mCloseAtOnce = false;
};

}  // namespace poke
