#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/lobby/SeasonManager.h"
#include "client/net/protocol/S2CMsgData.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tween.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace poke {

// The profile's season tab over the profile view's object: the badge with
// its stars, the season number and time, the score bar, the season's top
// list with the shown player's place and, on the own profile, the four
// season boxes; a tap on the badge opens the rules panel. Made with the
// view, it takes the season replies (12561, 12577, 12565, single
// registration) until Release. Main thread.
class ProfileSeasonTab : public IMsg {
public:
    static constexpr int kButtonSound = 2;
    static constexpr int kBoxSound = 53;
    static constexpr int kBoxes = 4;
    static constexpr const char* kInfo = "ViewNode_tr/seasonNode_tr/seasonInfo/";

    // `root` the profile view's object; `roleId` the shown player's, `isSelf`
    // whether that is the player.
    ProfileSeasonTab(engine::GameObject* root, std::string roleId, bool isSelf);
    ~ProfileSeasonTab() override;
    ProfileSeasonTab(const ProfileSeasonTab&) = delete;
    ProfileSeasonTab& operator=(const ProfileSeasonTab&) = delete;

    // Box i's state in `boxReward`: three bits a box, box i in bits 3i to 3i + 2.
    static eSeasonRewardState GetRewardState(int32_t boxReward, int box);

    // Each time the tab is selected: asks for the top list until the tab is filled.
    void Select();
    // The profile was shown again as the player's own or not.
    void SetIsSelf(bool isSelf);
    // Takes the replies and the bus away; the objects stay as they are.
    void Release();

    void RankListInfoResponse(const S2CMsgData& data);
    void ResponseSeasonInfo(const S2CMsgData& data);
    void ResponseGainReward(const S2CMsgData& data);
    void OnClickRankRule();
    void OnClickBackToSeasonInfo();
    void OnClickGainReward(engine::GameObject* icon);
    // The tab's red point: on for the own role while the lobby marks a season box.
    void RedPointFresh();
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    std::optional<role::SeasonRankDataS2C> _rankListInfo;
    std::optional<common::SeasonInfo> _seasonInfo;
    std::optional<common::SeasonRewardInfo> _seasonReward;
    bool _seasonInfoInit = false;
    engine::Slider* _slider = nullptr;
    bool _ruleInit = false;
    std::vector<engine::GameObject*> _awardsItemList;
    std::vector<eSeasonRewardState> _finishState;

    engine::GameObject* ViewNode_tr = nullptr;
    engine::GameObject* tabSeasonRedPoint_tr = nullptr;
    engine::Image* seasonInfoBg_img = nullptr;
    engine::Text* seasonTime_txt = nullptr;
    engine::Text* seasonPos_txt = nullptr;
    engine::Text* rank_txt = nullptr;
    engine::GameObject* seasonRankHead_tr = nullptr;
    engine::GameObject* rewardsNode_tr = nullptr;
    engine::GameObject* expSlider_tr = nullptr;
    engine::Text* expLabel_txt = nullptr;
    engine::GameObject* myRankInfo_tr = nullptr;
    engine::Text* myRank_txt = nullptr;
    engine::GameObject* seasonRankItem_tr = nullptr;
    engine::GameObject* rankListContent_tr = nullptr;
    engine::GameObject* rewardRulesNode_tr = nullptr;
    engine::GameObject* rewardRulesMask_tr = nullptr;
    engine::GameObject* ruleItemRes_tr = nullptr;
    engine::GameObject* ruleContent_tr = nullptr;
    engine::GameObject* btnCloseRules_tr = nullptr;
    engine::Text* rulesTipsLabel_txt = nullptr;

private:
    void Init();
    void BindCom_Season();
    void RegistEvent_Season();
    void RegistMsg_Season(bool on);
    void InitData_Season(bool isSelf, const role::SeasonRankDataS2C& rankInfo,
                         const std::optional<common::SeasonRewardInfo>& rewardsInfo,
                         std::optional<common::SeasonInfo> seasonInfo);
    void InitDetailInfo(eSeasonRank rank, int stars, int32_t current, int32_t next, const std::string& timeText,
                        int32_t seasonNumber);
    void InitSeasonRewards(bool isSelf, const std::optional<common::SeasonRewardInfo>& info, bool open);
    void AnalysisData(const std::optional<common::SeasonRewardInfo>& info);
    void InitSeasonRank(const role::SeasonRankDataS2C& rankInfo);
    void InitRankRule();
    engine::GameObject* CreateSingleRankItem();
    engine::GameObject* CreateRuleItem();
    void StopPulse(size_t box);

    engine::GameObject* mRoot = nullptr;
    std::string mRoleId;
    bool mIsSelf = false;
    bool mRegistered = false;
    std::array<engine::Tween, kBoxes> mPulses{};
    // Clicks and replies that come after the tab is gone find it dead.
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// The own profile on its season tab for the screenshot scene: the sample
// player's badge, stars and bar, boxes in all three states and a top list
// (after a sample role login); a failure is logged.
void ShowProfileSeasonSample();

}  // namespace poke
