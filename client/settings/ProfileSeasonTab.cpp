/*
 * Runs the season tab of a player's profile: badge and score, reward boxes, top list and rules
 * page. Select sends one request, and the tab fills when both the top list and the season data
 * have arrived, in either order; each handler stores its half and calls InitData_Season if the
 * other half is there. Boxes are decoded from a packed number into _finishState, which also
 * decides what an answer to a box click may change. Clicks and network replies test a weak
 * reference to mAlive_ before they use the tab. Release unregisters the handlers and ends the
 * endless box animations.
 */
#include "client/settings/ProfileSeasonTab.h"

#include <cstdint>
#include <utility>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/seasonRankHead.h"
#include "client/lobby/views/seasonRankItem.h"
#include "client/lobby/views/seasonRulesItem.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "client/ui/SystemConstData.h"
#include "client/ui/UIManager.h"
#include "client/settings/roleinfo_view_v2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Together with the tab's pointer this name forms the key of the network handlers. Registering and
// unregistering must use the same pair, or the handlers stay behind.
constexpr const char* kHandler = "ProfileSeasonTab";
// The replies to unregister. RegistMsg_Season registers the same three one by one, so a reply
// added there must be added here too.
constexpr eMsgId kReplies[] = {eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA,
                               eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD};
const engine::Color kWhite{1.f, 1.f, 1.f, 1.f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

void Put(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Null when the box, its icon child or the icon's Image is missing, so callers test just the
// result.
engine::Image* IconOf(engine::GameObject* box) {
    engine::GameObject* icon = box ? box->Find("icon") : nullptr;
    return icon ? icon->GetComponent<engine::Image>() : nullptr;
}

// A made row sits at the container's origin, unscaled and unturned.
void AtOrigin(engine::GameObject* row) {
    row->SetActive(true);
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->SetLocalPosition({0.f, 0.f, 0.f});
        rt->localScale = {1.f, 1.f, 1.f};
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

}  // namespace

// The order matters: Init finds the nodes that BindCom_Season and RegistEvent_Season work on. The
// last call sets the red dot at once, since the message that refreshes it may not come for a
// while.
ProfileSeasonTab::ProfileSeasonTab(engine::GameObject* root, std::string roleId, bool isSelf)
    : mRoot(root), mRoleId(std::move(roleId)), mIsSelf(isSelf) {
    ENGINE_SLOT_CTOR(ProfileSeasonTab, root, mRoleId, isSelf);
    Init();
    BindCom_Season();
    RegistEvent_Season();
    RegistMsg_Season(true);
    RedPointFresh();
}

// Release may have run before; a second run finds mRegistered false and unregisters nothing.
ProfileSeasonTab::~ProfileSeasonTab() {
    Release();
}

// Each box takes three bits, box 0 the lowest. For 74, binary 001 001 010, box 0 reads 2 (gained),
// boxes 1 and 2 read 1 (earned, not yet collected) and box 3 reads 0 (not reached). Values from 3
// to 7 also count as not reached. The shift is done unsigned so that a set top bit does not spread
// into the upper boxes.
eSeasonRewardState ProfileSeasonTab::GetRewardState(int32_t boxReward, int box) {
    ENGINE_SLOT_STATIC(ProfileSeasonTab, GetRewardState, boxReward, box);
    const uint32_t v = (static_cast<uint32_t>(boxReward) >> (3 * box)) & 7u;
    if (v == 1) return eSeasonRewardState::eNoGain;
    if (v == 2) return eSeasonRewardState::eGained;
    return eSeasonRewardState::eNoReach;
}

// Looks up every node the tab uses, once, by its path below the profile's root. The paths are tied
// to the layout, so a renamed node must be renamed here; the later steps test their nodes for null
// before use.
void ProfileSeasonTab::Init() {
    ENGINE_SLOT(ProfileSeasonTab, Init);
    using ViewParts::Find;
    using ViewParts::Node;
    engine::GameObject* root = mRoot;
    const std::string info = kInfo;
    ViewNode_tr = Node(root, "ViewNode_tr");
    tabSeasonRedPoint_tr = Node(root, "ViewNode_tr/tabsNode/tabSeason_tr/tabSeasonRedPoint_tr");
    seasonInfoBg_img = Find<engine::Image>(root, info + "seasonInfoBg_img");
    seasonTime_txt = Find<engine::Text>(root, info + "seasonInfoBg_img/seasonTimeNode/bg/seasonTime_txt");
    seasonPos_txt = Find<engine::Text>(root, info + "seasonInfoBg_img/seasonTimeNode/seasonTime/seasonPos_txt");
    rank_txt = Find<engine::Text>(root, info + "rank_txt");
    seasonRankHead_tr = Node(root, info + "seasonRankHead_tr");
    rewardsNode_tr = Node(root, info + "rewardsNode_tr");
    expSlider_tr = Node(root, info + "expSlider_tr");
    expLabel_txt = Find<engine::Text>(root, info + "expSlider_tr/expLabel_txt");
    myRankInfo_tr = Node(root, info + "rankNode/myRankInfo_tr");
    myRank_txt = Find<engine::Text>(root, info + "rankNode/myRankInfo_tr/bg/myRank_txt");
    seasonRankItem_tr = Node(root, info + "rankNode/rankListNode/seasonRankItem_tr");
    rankListContent_tr = Node(root, info + "rankNode/rankListNode/Viewport/rankListContent_tr");
    rewardRulesNode_tr = Node(root, "rewardRulesNode_tr");
    rewardRulesMask_tr = Node(root, "rewardRulesNode_tr/rewardRulesMask_tr");
    ruleItemRes_tr = Node(root, "rewardRulesNode_tr/rewardRulesNode/rulesNode/ruleItemRes_tr");
    ruleContent_tr = Node(root, "rewardRulesNode_tr/rewardRulesNode/rulesNode/Scroll View/Viewport/ruleContent_tr");
    btnCloseRules_tr = Node(root, "rewardRulesNode_tr/rewardRulesNode/btnCloseRules_tr");
    rulesTipsLabel_txt = Find<engine::Text>(root, "rewardRulesNode_tr/rewardRulesNode/rulesTipsLabel_txt");
}

void ProfileSeasonTab::BindCom_Season() {
    ENGINE_SLOT(ProfileSeasonTab, BindCom_Season);
    _awardsItemList.clear();
    _slider = expSlider_tr ? expSlider_tr->GetComponent<engine::Slider>() : nullptr;
    if (expSlider_tr && !_slider) CustomDebug::LogError("failed to find the season score bar's slider");
    // Null entries are kept, so the index of a box is the same here, in _finishState and in
    // mPulses.
    for (int i = 0; i < kBoxes; ++i)
        _awardsItemList.push_back(ViewParts::Node(rewardsNode_tr, "awardItem_" + std::to_string(i)));
}

void ProfileSeasonTab::RegistEvent_Season() {
    ENGINE_SLOT(ProfileSeasonTab, RegistEvent_Season);
    // The nodes belong to the profile and can outlive this tab, so each click tests the weak
    // reference before it goes through the captured pointer.
    std::weak_ptr<bool> alive = mAlive_;
    auto guarded = [this, alive](void (ProfileSeasonTab::*step)()) {
        return [this, alive, step] {
            if (!alive.expired()) (this->*step)();
        };
    };
    if (seasonRankHead_tr)
        ButtonWarp::Get(seasonRankHead_tr, kButtonSound)
            ->SetClickFunc([run = guarded(&ProfileSeasonTab::OnClickRankRule)](engine::PointerEventData&,
                                                                                engine::GameObject*) { run(); });
    if (btnCloseRules_tr)
        ButtonWarp::Get(btnCloseRules_tr, kButtonSound)
            ->SetClickFunc([run = guarded(&ProfileSeasonTab::OnClickBackToSeasonInfo)](engine::PointerEventData&,
                                                                                        engine::GameObject*) { run(); });
    // A tap on the mask leaves the rules page just as the close button does.
    if (rewardRulesMask_tr) EventListener::OnClick(rewardRulesMask_tr, guarded(&ProfileSeasonTab::OnClickBackToSeasonInfo));
}

void ProfileSeasonTab::RegistMsg_Season(bool on) {
    ENGINE_SLOT(ProfileSeasonTab, RegistMsg_Season, on);
    // Makes repeated calls harmless: handlers are not registered twice, and Release can be called
    // again.
    if (on == mRegistered) return;
    mRegistered = on;
    if (on) {
        // Replies arrive whenever the server sends them, so the route to a handler tests the weak
        // reference first, as the clicks do.
        std::weak_ptr<bool> alive = mAlive_;
        auto route = [this, alive](void (ProfileSeasonTab::*handle)(const S2CMsgData&)) {
            return [this, alive, handle](S2CMsgData d) {
                if (!alive.expired()) (this->*handle)(d);
            };
        };
        NetMgr& net = NetMgr::Instance();
        net.RegistHandle(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK,
                         NetHandler(this, kHandler, route(&ProfileSeasonTab::RankListInfoResponse)), true);
        net.RegistHandle(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA,
                         NetHandler(this, kHandler, route(&ProfileSeasonTab::ResponseSeasonInfo)), true);
        net.RegistHandle(eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD,
                         NetHandler(this, kHandler, route(&ProfileSeasonTab::ResponseGainReward)), true);
        MsgMgr::Instance().Regist(eMsg::eFreshRedPoint, this);
        return;
    }
    // Comes before the network check, because the return below would otherwise skip it and leave
    // the tab registered for red dot messages. The instance is tested first, so that closing down
    // does not call on a message manager that is not there.
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshRedPoint, this);
    if (NetMgr::isRelaseIns()) return;
    for (eMsgId id : kReplies) NetMgr::Instance().UnRegistHandle(id, NetHandleKey{this, kHandler});
}

void ProfileSeasonTab::Release() {
    ENGINE_SLOT(ProfileSeasonTab, Release);
    RegistMsg_Season(false);
    // The pulses loop without end, so nothing but an explicit stop or the end of their icon
    // finishes them.
    for (size_t i = 0; i < mPulses.size(); ++i) mPulses[i].Kill();
}

void ProfileSeasonTab::SetIsSelf(bool isSelf) {
    ENGINE_SLOT(ProfileSeasonTab, SetIsSelf, isSelf);
    mIsSelf = isSelf;
}

// Asks for the season data of the shown role. _seasonInfoInit is set by the first fill, not by the
// request, so a lost reply can be made up for by selecting the tab again.
void ProfileSeasonTab::Select() {
    ENGINE_SLOT(ProfileSeasonTab, Select);
    // Every selection before the tab was filled asks again.
    if (_seasonInfoInit) return;
    role::SeasonRankDataC2S ask;
    ask.set_role(mRoleId);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_PULL_SEASON_TOP_RANK, &ask);
}

// Keeps the list and fills the tab only if the other half is there: _seasonReward for the own
// profile, _seasonInfo for another player's. If this reply comes first, ResponseSeasonInfo does
// the fill. A reply that can't be decoded is logged and leaves the stored data as it was.
void ProfileSeasonTab::RankListInfoResponse(const S2CMsgData& data) {
    ENGINE_SLOT(ProfileSeasonTab, RankListInfoResponse, data);
    auto reply = MsgCodec::Decode<role::SeasonRankDataS2C>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("failed to read the season top list: " + reply.error().message);
        return;
    }
    _rankListInfo = std::move(reply).value();
    if (mIsSelf) {
        if (_seasonReward) InitData_Season(true, *_rankListInfo, _seasonReward, std::nullopt);
    } else if (_seasonInfo) {
        InitData_Season(false, *_rankListInfo, std::nullopt, _seasonInfo);
    }
}

void ProfileSeasonTab::ResponseSeasonInfo(const S2CMsgData& data) {
    ENGINE_SLOT(ProfileSeasonTab, ResponseSeasonInfo, data);
    auto reply = MsgCodec::Decode<role::GetSeasonData>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("failed to read the season data: " + reply.error().message);
        return;
    }
    // Another player's data would fill this profile with the wrong season.
    if (reply->role() != mRoleId) {
        CustomDebug::LogWarning("season data for " + reply->role() + " while " + mRoleId + "'s profile is shown: dropped");
        return;
    }
    // The two profiles use different parts of the reply: the own one takes the box rewards,
    // another player's takes the season record. InitData_Season gets the unused half as nullopt.
    if (mIsSelf) {
        _seasonReward = reply->seasonreward();
        if (_rankListInfo) InitData_Season(true, *_rankListInfo, _seasonReward, std::nullopt);
        return;
    }
    _seasonInfo = reply->seanson();
    if (_rankListInfo) InitData_Season(false, *_rankListInfo, std::nullopt, _seasonInfo);
}

// Fills the tab from both replies. The season record is taken by value because the own profile
// replaces it.
void ProfileSeasonTab::InitData_Season(bool isSelf, const role::SeasonRankDataS2C& rankInfo,
                                       const std::optional<common::SeasonRewardInfo>& rewardsInfo,
                                       std::optional<common::SeasonInfo> seasonInfo) {
    ENGINE_SLOT(ProfileSeasonTab, InitData_Season, isSelf, rankInfo, rewardsInfo, seasonInfo);
    _seasonInfoInit = true;
    // The own record comes from SeasonManager and not from the reply, which is why the callers
    // pass nullopt for it.
    if (isSelf) seasonInfo = SeasonManager::GetMySeasonInfo();
    const SeasonManager& season = SeasonManager::Instance();
    // The level is looked up in the season table before rank, stars and next bound are derived
    // from it. A missing record or an unknown level leaves the badge and the score alone.
    if (!seasonInfo) {
        CustomDebug::LogWarning("no season record in the role login: the season badge and score stay unset");
    } else if (!season.HasLevel(seasonInfo->seasonlev())) {
        CustomDebug::LogWarning("season level " + std::to_string(seasonInfo->seasonlev()) +
                                " is not in the season table: the season badge and score stay unset");
    } else {
        const int32_t level = seasonInfo->seasonlev();
        const eSeasonRank rank = season.GetRank(level);
        const int stars = season.GetStarsNum(level);
        CustomDebug::LogWarning("season stars " + std::to_string(stars) + ", level " + std::to_string(level) +
                                ", season " + std::to_string(seasonInfo->seasonid()));
        if (seasonRankHead* head = seasonRankHead::Get(seasonRankHead_tr)) head->InitData(rank, stars, false);
        InitDetailInfo(rank, stars, seasonInfo->score(), season.GetNextRankIntegral(level), seasonInfo->timedescript(),
                       seasonInfo->seasonid());
    }
    // Outside the branches above, so the boxes and the top list are filled even when the badge
    // could not be.
    InitSeasonRewards(isSelf, rewardsInfo, true);
    InitSeasonRank(rankInfo);
}

void ProfileSeasonTab::InitDetailInfo(eSeasonRank rank, int stars, int32_t current, int32_t next,
                                      const std::string& timeText, int32_t seasonNumber) {
    ENGINE_SLOT(ProfileSeasonTab, InitDetailInfo, rank, stars, current, next, timeText, seasonNumber);
    // Ranks count from 0, while the pictures and texts count from 1: rank 0 uses season_bg1 and
    // SEASON_LEVEL_1.
    const int number = static_cast<int>(rank) + 1;
    if (seasonInfoBg_img)
        seasonInfoBg_img->SetSprite(LobbyViewHosts::LoadSprite("Assets/client_res/ui_atlas/roleinfo/season_bg" +
                                                                std::to_string(number) + ".asset"));
    // The star texts start at an offset of 41, so three stars read GV_44. The offset must move
    // along with the text table.
    Put(rank_txt, Localization::GetStr("SEASON_LEVEL_" + std::to_string(number)) + " " +
                      Localization::GetStr("GV_" + std::to_string(stars + 41)));
    if (_slider) {
        // The slider only displays the score here, so the player must not be able to drag it. With
        // a score of 1020 and a bound of 1500 it stands at 0.68.
        _slider->SetInteractable(false);
        // A table without a bound for the level would divide by nothing.
        _slider->SetValue(next > 0 ? static_cast<float>(static_cast<double>(current) / static_cast<double>(next)) : 0.f);
    }
    // The colour tag covers the slash and the bound, so the current score keeps the label's own
    // colour.
    Put(expLabel_txt, std::to_string(current) + "<color=#000000>/" + std::to_string(next) + "</color>");
    Put(seasonTime_txt, timeText);
    Put(seasonPos_txt, "S" + std::to_string(seasonNumber));
}

// The boxes are shown for the own profile only. When they are hidden AnalysisData is skipped and
// _finishState is not filled, which ResponseGainReward uses to drop answers.
void ProfileSeasonTab::InitSeasonRewards(bool isSelf, const std::optional<common::SeasonRewardInfo>& info, bool open) {
    ENGINE_SLOT(ProfileSeasonTab, InitSeasonRewards, isSelf, info, open);
    const bool shown = isSelf && open;
    Show(rewardsNode_tr, shown);
    if (shown) AnalysisData(info);
}

// The tween is killed before the scale is reset, or its next step would write a punched size
// again. The empty Tween put in its place drops the reference to the old one. The index must be
// below kBoxes.
void ProfileSeasonTab::StopPulse(size_t box) {
    ENGINE_SLOT(ProfileSeasonTab, StopPulse, box);
    mPulses[box].Kill();
    mPulses[box] = engine::Tween();
    if (engine::GameObject* icon = _awardsItemList[box] ? _awardsItemList[box]->Find("icon") : nullptr)
        if (auto* rt = engine::RectTransform::Of(icon)) rt->localScale = {1.f, 1.f, 1.f};
}

void ProfileSeasonTab::AnalysisData(const std::optional<common::SeasonRewardInfo>& info) {
    ENGINE_SLOT(ProfileSeasonTab, AnalysisData, info);
    // Without reward data the number is 0, which decodes to not reached for every box.
    const int32_t boxes = info ? info->boxreward() : 0;
    // Rebuilt in full on each call, so after it the list holds exactly kBoxes states;
    // ResponseGainReward relies on that size.
    _finishState.clear();
    for (int i = 0; i < kBoxes; ++i) _finishState.push_back(GetRewardState(boxes, i));
    std::weak_ptr<bool> alive = mAlive_;
    for (size_t i = 0; i < _awardsItemList.size() && i < _finishState.size(); ++i) {
        engine::GameObject* box = _awardsItemList[i];
        if (!box) continue;
        engine::GameObject* icon = box->Find("icon");
        engine::GameObject* gained = box->Find("gainedSign");
        engine::Image* image = IconOf(box);
        StopPulse(i);  // a fill again starts from a box at rest
        const eSeasonRewardState state = _finishState[i];
        Show(gained, state == eSeasonRewardState::eGained);
        // A gained box is tinted grey and keeps its sign, while an unreached one is greyed through
        // UIRenderUtil. Both are set on every pass, in either direction, so a box that changed its
        // state loses the old look.
        if (image) image->SetColor(state == eSeasonRewardState::eGained ? kGrey : kWhite);
        if (icon) UIRenderUtil::Instance().GrayAll(icon, state == eSeasonRewardState::eNoReach);
        // Only an earned and uncollected box gets the pulse and the click. The others are finished
        // at this point.
        if (state != eSeasonRewardState::eNoGain || !icon) continue;
        // The pulse reads and writes the icon's scale on later frames, so it holds a handle; with
        // the icon gone it reads 1 and writes nothing.
        engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(icon));
        mPulses[i] = engine::Tweens::Punch([rt] { return rt ? rt->localScale : glm::vec3(1.f); },
                                           [rt](glm::vec3 s) {
                                               if (rt) rt->localScale = s;
                                           },
                                           glm::vec3(0.3f), 3.5, 3, 0.5)
                         .SetEase(engine::Ease::InQuad)
                         .SetLoops(-1, engine::LoopType::Restart)
                         .SetLink(icon);
        EventListener::OnClick(icon, [this, alive, icon] {
            if (!alive.expired()) OnClickGainReward(icon);
        });
    }
}

void ProfileSeasonTab::InitSeasonRank(const role::SeasonRankDataS2C& rankInfo) {
    ENGINE_SLOT(ProfileSeasonTab, InitSeasonRank, rankInfo);
    // Ranks start at 1; anything below means the player is not placed and shows as two dashes.
    Put(myRank_txt, rankInfo.myrank() < 1 ? std::string("--") : std::to_string(rankInfo.myrank()));
    // Rows are appended: a later fill adds its rows under the earlier ones.
    for (const common::SeasonRankItemData& entry : rankInfo.allranklist()) {
        // A row that could not be made is logged by CreateSingleRankItem, and the loop goes on
        // with the next entry.
        engine::GameObject* row = CreateSingleRankItem();
        seasonRankItem* item = seasonRankItem::Get(row);
        if (!item) continue;
        // A row whose level the table lacks stops at its badge; the others still fill.
        GuardedCall(CaughtAs::Error, "fill a season top-list row", [&] { item->InitData(&entry); });
    }
}

// Makes one row below the list's content node. Null when that node is missing or the template
// can't be found; only the second case is logged.
engine::GameObject* ProfileSeasonTab::CreateSingleRankItem() {
    ENGINE_SLOT(ProfileSeasonTab, CreateSingleRankItem);
    if (!rankListContent_tr) return nullptr;
    // The list's row is built from its own template, the layout of seasonRankItem_tr.
    engine::GameObject* row = engine::Template::Instantiate(seasonRankItem::kTemplate, rankListContent_tr);
    if (!row) {
        CustomDebug::LogError(std::string("failed to make a season top-list row: no template ") + seasonRankItem::kTemplate);
        return nullptr;
    }
    AtOrigin(row);
    return row;
}

// The same steps as for a top-list row, with the rules template and the rules page's content node.
engine::GameObject* ProfileSeasonTab::CreateRuleItem() {
    ENGINE_SLOT(ProfileSeasonTab, CreateRuleItem);
    if (!ruleContent_tr) return nullptr;
    engine::GameObject* row = engine::Template::Instantiate(seasonRulesItem::kTemplate, ruleContent_tr);
    if (!row) {
        CustomDebug::LogError(std::string("failed to make a season rules row: no template ") + seasonRulesItem::kTemplate);
        return nullptr;
    }
    AtOrigin(row);
    return row;
}

// Finds the box number in the name of the icon's parent and asks the server to open that box.
// Nothing changes on the screen here; ResponseGainReward does that when the server agrees.
void ProfileSeasonTab::OnClickGainReward(engine::GameObject* icon) {
    ENGINE_SLOT(ProfileSeasonTab, OnClickGainReward, icon);
    UiSound::Play(kBoxSound);
    engine::GameObject* box = icon ? icon->parent() : nullptr;
    const std::string name = box ? box->name() : std::string();
    // The digits after the last underscore are the index: awardItem_2 gives 2. A missing box has
    // an empty name, finds no underscore and ends in the error below.
    const size_t cut = name.rfind('_');
    int index = -1;
    if (cut != std::string::npos) {
        const std::string digits = name.substr(cut + 1);
        // Accepts one to three digits and nothing else, so std::stoi can neither throw on text nor
        // overflow. A name like awardItem_ or awardItem_2b keeps the index at -1.
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4)
            index = std::stoi(digits);
    }
    if (index < 0) {
        CustomDebug::LogError("failed to open a season box: no box index in " + name);
        return;
    }
    common::SeasonNeedIndex ask;
    ask.set_rewardindex(index);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_SEASON_BOX_REWARD, &ask);
}

// Applies the server's answer to a box click: marks the box as gained, shows the award and clears
// the red dot once nothing is left to collect. An answer with a false status ends quietly and
// leaves the box as it is.
void ProfileSeasonTab::ResponseGainReward(const S2CMsgData& data) {
    ENGINE_SLOT(ProfileSeasonTab, ResponseGainReward, data);
    auto reply = MsgCodec::Decode<common::SeasonGotStatus>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("failed to read the season box answer: " + reply.error().message);
        return;
    }
    if (!reply->getstatus()) return;
    // Only boxes this tab shows can be opened here.
    if (_finishState.size() != static_cast<size_t>(kBoxes)) {
        CustomDebug::LogWarning("a season box answer while no boxes are shown: dropped");
        return;
    }
    const int32_t index = reply->rewardindex();
    // Checked while the number is still signed; -1 turned into size_t would become a huge index.
    if (index < 0 || index >= kBoxes) {
        CustomDebug::LogWarning("a season box answer for box " + std::to_string(index) + ": dropped");
        return;
    }
    const size_t box = static_cast<size_t>(index);
    // Stored first, because the loop at the end reads this list to see whether an earned box is
    // left.
    _finishState[box] = eSeasonRewardState::eGained;
    if (engine::GameObject* item = _awardsItemList[box]) {
        Show(item->Find("gainedSign"), true);
        if (engine::Image* image = IconOf(item)) image->SetColor(kGrey);
        // The pulse rests and the icon is back at its own size.
        mPulses[box].Pause();
        // The paused pulse may have stopped at any size, so the scale has to be put back by hand.
        if (engine::GameObject* icon = item->Find("icon"))
            if (auto* rt = engine::RectTransform::Of(icon)) rt->localScale = {1.f, 1.f, 1.f};
    }
    // Formatted once and used twice, in the sentence and as the award's own figure, so the two
    // agree. Any reward type other than 0 is shown as gems.
    const std::string amount = NumberShow::GetShowNumber(reply->goldnum(), true, false);
    GameLobby::ShowAward({reply->rewardtype() != 0 ? AwardBox::eRewardType::Gem : AwardBox::eRewardType::Gold,
                          CompositeFormat(Localization::GetStr("LOBBY_REWARD_4"), {amount}), amount});
    // One earned box is enough to keep the red dot. With boxes 1 and 2 both earned, opening box 1
    // returns here at box 2, and opening box 2 later gets through.
    for (eSeasonRewardState state : _finishState)
        if (state == eSeasonRewardState::eNoGain) return;
    // The flag must change before the message goes out, because RedPointFresh asks the lobby for
    // the dot's state when it receives it.
    GameLobby::Instance().mRedPointFreshs[eRedPointEnum::eSeasonRewards] = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshRedPoint);
}

// Swaps the season page for the rules page. The rows are built on the first visit, after the page
// has been switched on.
void ProfileSeasonTab::OnClickRankRule() {
    ENGINE_SLOT(ProfileSeasonTab, OnClickRankRule);
    Show(rewardRulesNode_tr, true);
    InitRankRule();
    Show(ViewNode_tr, false);
}

void ProfileSeasonTab::InitRankRule() {
    ENGINE_SLOT(ProfileSeasonTab, InitRankRule);
    // The flag is set before the rows are made, so they are built once; a later visit shows the
    // same rows and adds none.
    if (_ruleInit) return;
    _ruleInit = true;
    // Null when the Lua manager is not there; the rows are still made and get the null table
    // handed on.
    std::shared_ptr<lua_table_interface> table = XLuaMgr::HasInstance() ? XLuaMgr::Instance().season() : nullptr;
    // Runs up to and including eGreatMaster, the bound of the loop, so a rank placed after it in
    // the enum would get no row.
    for (int rank = 0; rank <= static_cast<int>(eSeasonRank::eGreatMaster); ++rank) {
        seasonRulesItem* row = seasonRulesItem::Get(CreateRuleItem());
        if (row) row->InitData(table, static_cast<eSeasonRank>(rank));
    }
}

// Undoes OnClickRankRule by switching the two pages back; the rules rows stay in place for the
// next visit.
void ProfileSeasonTab::OnClickBackToSeasonInfo() {
    ENGINE_SLOT(ProfileSeasonTab, OnClickBackToSeasonInfo);
    Show(ViewNode_tr, true);
    Show(rewardRulesNode_tr, false);
}

// Compares the role ids and not mIsSelf, so the dot appears only on the profile of the player who
// is logged in. Without a lobby or a player record it is switched off.
void ProfileSeasonTab::RedPointFresh() {
    ENGINE_SLOT(ProfileSeasonTab, RedPointFresh);
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    const bool on = player && player->roleid() == mRoleId &&
                    GameLobby::Instance().GetRedPointShow(eRedPointEnum::eSeasonRewards);
    Show(tabSeasonRedPoint_tr, on);
}

// Reacts to the red dot message alone and returns false for every message, that one included.
bool ProfileSeasonTab::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(ProfileSeasonTab, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eFreshRedPoint) RedPointFresh();
    return false;
}

namespace {

// Hands a made-up reply to NetMgr as if the server had sent it, so it is decoded and handled by
// the tab's registered handlers.
template <class Msg>
void Reply(eMsgId id, const Msg& msg) {
    auto bytes = std::make_shared<std::string>(msg.SerializePartialAsString());
    S2CMsgData data;
    data.ms = id;
    // The pointer shares ownership with the string and points at its bytes, so the body stays
    // valid for as long as a copy of the message data exists.
    data.ob = BodyBytes(std::shared_ptr<const uint8_t>(bytes, reinterpret_cast<const uint8_t*>(bytes->data())),
                        bytes->size());
    NetMgr::Instance().HandleMsg(data);
}

}  // namespace

void ShowProfileSeasonSample() {
    ENGINE_SLOT_STATIC(poke, ShowProfileSeasonSample);
    common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    if (!player) {
        CustomDebug::LogError("failed to show the season tab: no role login");
        return;
    }
    // Written into the login's own player record, since InitData_Season takes the own season from
    // there and not from the reply.
    common::SeasonInfo* own = player->mutable_annexs()->mutable_seanson();
    own->set_seasonlev(7);
    own->set_score(1020);
    own->set_seasonid(3);
    own->set_timedescript("01.03 - 31.03");
    GameLobby::Instance().mRedPointFreshs[eRedPointEnum::eSeasonRewards] = true;

    // The own profile, turned to its season tab (which asks for its data), then the server's two answers.
    RoleProfile::selectPlayerData = RoleProfile::FromPlayerInfo(*player);
    auto opened = UIManager::Instance().OpenView(roleinfo_view_v2::kName);
    auto* view = opened ? dynamic_cast<roleinfo_view_v2*>(opened.value()) : nullptr;
    if (!view) {
        CustomDebug::LogError(opened ? "failed to show the season tab: the profile is no profile view"
                                     : opened.error().message);
        return;
    }
    // Must come before the replies below: their handlers are registered by the tab, and without
    // one nobody would receive them.
    view->OnClickTabSeason();

    role::SeasonRankDataS2C top;
    top.set_myrank(4);
    const struct {
        const char* name;
        int icon, level;
    } rows[] = {{"Vikram", 1, 19}, {"Meera", 3, 17}, {"Arjun", 2, 16}, {"Priya", 4, 14}, {"Rahul", 2, 12}, {"Kavya", 1, 9}};
    int place = 0;
    for (const auto& r : rows) {
        common::SeasonRankItemData* entry = top.add_allranklist();
        // Counted up before use, so the places run from 1 to 6 in the order of the table.
        entry->set_rankindex(++place);
        entry->set_seasonlev(r.level);
        entry->mutable_headinfo()->set_name(r.name);
        entry->mutable_headinfo()->set_icon(r.icon);
        entry->mutable_headinfo()->set_avator("");
    }
    // Only stored by the tab at this point; the season data sent next completes the pair and fills
    // it.
    Reply(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, top);
    role::GetSeasonData data;
    // Has to be the id of the shown profile, or ResponseSeasonInfo drops the reply.
    data.set_role(player->roleid());
    // Boxes: opened, earned, earned, out of reach.
    data.mutable_seasonreward()->set_boxreward(2 | (1 << 3) | (1 << 6));
    Reply(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, data);
}

}  // namespace poke

