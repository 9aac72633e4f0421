// Activities, advert rewards, offers, the daily tournament and reward boxes.
#include <algorithm>

#include "client/bridge/AndroidUtil.h"
#include "client/content/AudioMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/NumberShow.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {

constexpr float kToastSeconds = 5.0f;
constexpr int32_t kLuckSpin = 1;

// A countdown: `step` once a second, from a second after the start, until stopped.
uint64_t Countdown(std::function<void()> step) {
    // The wait comes before the callback, so the first step runs a full second after the start,
    // and -1 loops repeat it without end. The returned id is the only handle the caller gets, so
    // it has to be kept for the tween to be killed later.
    return engine::Tweens::NewSequence().AppendInterval(1.0).AppendCallback(std::move(step)).SetLoops(-1).id();
}

// An id of 0 means that no countdown is running. The id is taken by reference and set to 0 after
// the kill, so calling this twice, or on a countdown that was never started, does nothing the
// second time.
void Stop(uint64_t& id) {
    if (id != 0) engine::Tweens::Kill(id);
    id = 0;
}

std::string Amount(int64_t num) { return NumberShow::GetShowNumber(num, true, false); }

}  // namespace

// ---- activities ----

void GameLobby::ReceiveActivityData(const S2CMsgData& data) {
    // Each message carries the whole list of open activities, so the old countdowns and records
    // are dropped and rebuilt rather than merged. An activity absent from the new list is thereby
    // closed too.
    ENGINE_SLOT(GameLobby, ReceiveActivityData, data);
    // A message that does not decode returns here, before anything is cleared, so the previous
    // list and its countdowns stay as they were.
    auto decoded = MsgCodec::Decode<role::ActiveIsOpen>(data.ms, data.ob.Span());
    if (!decoded) return;
    // The old countdowns have to go before new ones start. They look records up by type, so a
    // survivor would tick on the new record as well and take off two units a second instead of
    // one.
    for (uint64_t id : activityTweens) engine::Tweens::Kill(id);
    activityTweens.clear();
    openActivityItemDic.clear();
    // Keyed by type: if the message names a type twice, the later entry wins. The countdowns are
    // started in a second loop over the map, so such a type still gets just one.
    for (const role::ActiveType& a : decoded->activeinfo()) openActivityItemDic[a.type()] = a;
    for (const auto& [type, record] : openActivityItemDic) {
        // The tick keeps the type and looks the record up each time instead of holding a
        // reference, because CloseActivity can erase the record while the countdown runs. It then
        // finds nothing and does nothing. The capture is written as type = type because C++17 does
        // not allow a structured binding to be captured directly.
        activityTweens.push_back(Countdown([type = type] {
            // The countdown is owned by the tween engine, not by the lobby, so a tick can still
            // come when there is no lobby instance.
            if (!HasInstance()) return;
            auto& dic = Instance().openActivityItemDic;
            if (auto it = dic.find(type); it != dic.end()) it->second.set_time(it->second.time() - 1);
        }));
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyActivity);
}

// Removes a single activity. Its countdown is left in activityTweens, where it ticks without
// effect until the next full list kills it. Erasing a type that is not open is harmless, and the
// refresh is sent either way.
void GameLobby::CloseActivity(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, CloseActivity, data);
    auto decoded = MsgCodec::Decode<role::ActiveClose>(data.ms, data.ob.Span());
    if (!decoded) return;
    if (decoded->type() == kLuckSpin) UIManager::Instance().CloseView("dial_view");
    openActivityItemDic.erase(decoded->type());
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyActivity);
}

// An activity counts as open exactly while its record is in the map, so this turns false as soon
// as CloseActivity erases it. The remaining time plays no part.
bool GameLobby::IsOpenSpinActivity() const {
    ENGINE_SLOT(GameLobby, IsOpenSpinActivity);
    return openActivityItemDic.count(kLuckSpin) != 0;
}

// ---- advert rewards ----

void GameLobby::ReceiveRewardsFromAdsData(const S2CMsgData& data) {
    // Replaces the advert reward list and, while rewards are still to be had, keeps two countdowns
    // going: one for the reset of the whole set and one for the first item not yet gained. Both
    // views are told at the end, finished or not.
    ENGINE_SLOT(GameLobby, ReceiveRewardsFromAdsData, data);
    auto decoded = MsgCodec::Decode<role::RewardFromAds>(data.ms, data.ob.Span());
    if (!decoded) return;
    mCurRewardFromAdsItemList.assign(decoded->itemlist().begin(), decoded->itemlist().end());
    mCurRewardFromAdsGainedFinish = decoded->gainfinsh();
    CustomDebug::Log(std::string("mCurRewardFromAdsGainedFinish :") + (mCurRewardFromAdsGainedFinish ? "True" : "False"));
    if (!mCurRewardFromAdsGainedFinish) {
        // The server's figure overwrites the local one, so any drift of the countdown is corrected
        // with each message. With 3600 received, the member reads 3599 after the next tick.
        mRewardFromAdsTotalSurplusTime = decoded->resetsurplustime();
        if (mRewardFromAdsTotalSurplusTime < 0)
            CustomDebug::LogError("advert reward reset time below zero: " + std::to_string(mRewardFromAdsTotalSurplusTime));
        // A running reset countdown is reused: it decrements the member, not a copy, so it carries
        // on from the new value. Starting another beside it would count two seconds for each one
        // that passes.
        if (totalSurplusTime_RewardFromAds == 0 || !engine::Tweens::IsActive(totalSurplusTime_RewardFromAds)) {
            totalSurplusTime_RewardFromAds = Countdown([] {
                if (HasInstance()) --Instance().mRewardFromAdsTotalSurplusTime;
            });
        }
        // Items are taken in the server's order and only the first ungained one counts down. With
        // the gained flags true, true, false, false, that is index 2.
        auto first = std::find_if(mCurRewardFromAdsItemList.begin(), mCurRewardFromAdsItemList.end(),
                                  [](const role::RewardItem& i) { return !i.isgained(); });
        if (first != mCurRewardFromAdsItemList.end()) {
            // Unlike the reset countdown, this one is bound to an index, which may differ after
            // the new list. The old one is therefore stopped before another starts on the right
            // item.
            Stop(mCurItemSurplusTime_RewardFromAds);
            const size_t index = static_cast<size_t>(first - mCurRewardFromAdsItemList.begin());
            mCurItemSurplusTime_RewardFromAds = Countdown([index] {
                if (!HasInstance()) return;
                auto& items = Instance().mCurRewardFromAdsItemList;
                // The list can be replaced between two ticks by a shorter one, so the index is
                // checked each time before use.
                if (index < items.size()) items[index].set_surplustime(items[index].surplustime() - 1);
            });
        }
    }
    MsgMgr& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eUpdateLobbyRewardsFromAds);
    bus.SendMsg(0, eMsg::eUpdateRewardsFromAds);
}

// Hands the item countdown over to a tween made by the caller. The stored one is killed first, so
// pass a tween other than the one already held here. From then on the lobby stops it like its own.
void GameLobby::UpdateCurrentTween_RewardFromAds(uint64_t tween) {
    ENGINE_SLOT(GameLobby, UpdateCurrentTween_RewardFromAds, tween);
    Stop(mCurItemSurplusTime_RewardFromAds);
    mCurItemSurplusTime_RewardFromAds = tween;
}

// Stops both countdowns and resets their ids to 0, which lets the next advert message start them
// afresh. The item list and the remaining time are kept.
void GameLobby::ReleaseDataWhenRewardsFromAdsFinsihed() {
    ENGINE_SLOT(GameLobby, ReleaseDataWhenRewardsFromAdsFinsihed);
    Stop(totalSurplusTime_RewardFromAds);
    Stop(mCurItemSurplusTime_RewardFromAds);
}

// ---- offers, the daily tournament, red points ----

void GameLobby::OpenSpecial(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, OpenSpecial, data);
    // An offer that arrives during a game is dropped, not queued: neither the mask nor the stored
    // offer changes.
    if (IsInGame(false)) return;
    auto decoded = MsgCodec::Decode<role::NotifySpecialOffer>(data.ms, data.ob.Span());
    if (!decoded) return;
    // mMaskSkipDetails lists the entries to be held back. SpecialSale is in it at most once, since
    // it is added only when absent, and so removing one entry is enough to lift the mask.
    auto masked = std::find(mMaskSkipDetails.begin(), mMaskSkipDetails.end(), eSkipDetail::SpecialSale);
    if (decoded->opened() != 0) {
        if (masked != mMaskSkipDetails.end()) mMaskSkipDetails.erase(masked);
        // The offer is stored only when it is open. A closing message just sets the mask and
        // leaves the last offer's data in place.
        SpecialOffer = decoded.value();
    } else if (masked == mMaskSkipDetails.end()) {
        mMaskSkipDetails.push_back(eSkipDetail::SpecialSale);
    }
}

void GameLobby::RefDailyPrix(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, RefDailyPrix, data);
    auto decoded = MsgCodec::Decode<role::PrixState>(data.ms, data.ob.Span());
    if (!decoded) return;
    PSinfo = decoded.value();
    // A listener of the message may destroy the lobby. The weak pointer outlives the object, so it
    // can tell afterwards whether members may still be touched.
    std::weak_ptr<bool> alive = mAlive_;
    MsgMgr::Instance().SendMsg(0, eMsg::eRefDailyPrixInfo);
    if (alive.expired()) return;
    // Looked up after the message has been sent, not before: a listener that changes the mask list
    // would leave an earlier iterator dangling.
    auto masked = std::find(mMaskSkipDetails.begin(), mMaskSkipDetails.end(), eSkipDetail::Prix);
    if (masked != mMaskSkipDetails.end()) mMaskSkipDetails.erase(masked);
}

void GameLobby::ResponseSeasonRewards(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseSeasonRewards, data);
    auto decoded = MsgCodec::Decode<role::BigRewardStatus>(data.ms, data.ob.Span());
    if (!decoded) return;
    // The flag is written before the message goes out, so a listener that asks GetRedPointShow
    // gets the new state.
    mRedPointFreshs[eRedPointEnum::eSeasonRewards] = decoded->updatestatus();
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshRedPoint);
}

void GameLobby::ResponseNewSeasonTip(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseNewSeasonTip, data);
    (void)data;  // the announcement carries nothing the greeting shows
    auto open = [] {
        auto opened = UIManager::Instance().OpenView("newseasontip_view");
        if (!opened) CustomDebug::LogWarning("failed to open newseasontip_view: " + opened.error().message);
    };
    // The view is not opened over a running game. It is queued under the view's name as an action
    // for entering the lobby, and the lambda captures nothing, so it can run at any later time.
    if (IsInGame(false)) AddEnterLobbyAction("newseasontip_view", open);
    else open();
}

bool GameLobby::GetRedPointShow(eRedPointEnum e) const {
    ENGINE_SLOT(GameLobby, GetRedPointShow, e);
    // A red point the server has not reported yet counts as off. The lookup uses find because
    // operator[] would insert an entry, which a const method cannot do.
    auto it = mRedPointFreshs.find(e);
    return it != mRedPointFreshs.end() && it->second;
}

// ---- reward boxes ----

AwardBox& GameLobby::AwardData() {
    ENGINE_SLOT_STATIC(GameLobby, AwardData);
    // There is one box for the whole program, created on first use and independent of any lobby
    // instance. Callers get a reference, so what they read changes when the next award is shown.
    static AwardBox box;
    return box;
}

void GameLobby::ShowAward(AwardBox box) {
    ENGINE_SLOT_STATIC(GameLobby, ShowAward, box);
    // The box has to be filled before the view opens, so that the view can find the new award from
    // its first moment. If a second award comes, it replaces the first; nothing is queued here.
    AwardData() = std::move(box);
    auto opened = UIManager::Instance().OpenView("award_view");
    if (!opened) CustomDebug::LogWarning("failed to open award_view: " + opened.error().message);
}

void GameLobby::ResponseLuckSpinReward(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseLuckSpinReward, data);
    auto decoded = MsgCodec::Decode<role::S2CRewardLuckySpin>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Any result other than 0 is a failed spin: the player gets a toast and no award box, so the
    // reward fields are not read.
    if (decoded->ret() != 0) {
        TipsMessage::Open(Localization::GetStr("TIPS_LOBBY_8"), kToastSeconds);
        return;
    }
    const std::string amount = Amount(decoded->rewardnum());
    // Type 0 is gold and every other value is treated as gems. The same flag picks both the box
    // type and the text, so the two cannot disagree.
    const bool gem = decoded->rewardtype() != 0;
    ShowAward({gem ? AwardBox::eRewardType::Gem : AwardBox::eRewardType::Gold,
               CompositeFormat(Localization::GetStr(gem ? "WATCH_tips_2" : "WATCH_tips_1"), {amount}), amount});
}

void GameLobby::LuckSpinInfoCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, LuckSpinInfoCallBack, data);
    auto decoded = MsgCodec::Decode<role::S2CLuckySpinData>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Stored at once, even if the view has to wait for the end of a game. A later reply may
    // overwrite it before the queued view opens, which then finds the newer data.
    _curLuckSpinData = decoded.value();
    auto open = [] {
        auto opened = UIManager::Instance().OpenView("luckSpin_view");
        if (!opened) CustomDebug::LogWarning("failed to open luckSpin_view: " + opened.error().message);
    };
    if (IsInGame(false)) AddEnterLobbyAction("luckSpin_view", open);
    else open();
}

void GameLobby::LvUpInform(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, LvUpInform, data);
    auto decoded = MsgCodec::Decode<role::LevelUp>(data.ms, data.ob.Span());
    if (!decoded) return;
    const int32_t level = decoded->level();
    // The level is captured by value because the lambda may run long after the decoded message is
    // gone.
    auto open = [level] {
        // The level is passed on before the view opens, so it is in place when the view needs it.
        // Without installed neighbours the view is still opened.
        if (ILobbyNeighbours* n = LobbyHosts::Neighbours()) n->SetLevelUpLevel(level);
        auto opened = UIManager::Instance().OpenView("lvup_view");
        if (!opened) CustomDebug::LogWarning("failed to open lvup_view: " + opened.error().message);
    };
    if (IsInGame(false)) AddEnterLobbyAction("lvup_view", open);
    else open();
}

void GameLobby::ResponseTutorialRewards(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseTutorialRewards, data);
    auto decoded = MsgCodec::Decode<role::BeginnerReward>(data.ms, data.ob.Span());
    if (!decoded) return;
    const std::string amount = Amount(decoded->rewardnum());
    AwardBox box{AwardBox::eRewardType::Gold, CompositeFormat(Localization::GetStr("LOBBY_REWARD_4"), {amount}),
                 amount};
    // The queued action takes its own copy of the box, as the local one ends with this call.
    // ShowAward is static, so the action needs no lobby pointer.
    if (IsInGame(false)) AddEnterLobbyAction("tutorialReward", [box] { ShowAward(box); });
    else ShowAward(std::move(box));
}

void GameLobby::FeedBackAwardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, FeedBackAwardCallBack, data);
    // The amount comes from the client's own configuration value. The message is not decoded; its
    // arrival alone triggers the award.
    const std::string amount = Amount(singleValue::GetInt("RATE_REWARD"));
    ShowAward({AwardBox::eRewardType::Gold, CompositeFormat(Localization::GetStr("LOBBY_REWARD_3"), {amount}),
               amount});
    // Marks the local player record as having commented. Without a player record there is nothing
    // to mark, and the award has been shown all the same.
    if (common::PlayerInfo* player = Player()) player->mutable_annexs()->set_comment(true);
}

// ---- invitation code ----

void GameLobby::InvitationCode() {
    // Reads an invitation from the clipboard and asks the server for its reward. The text
    // "<DUVEK:123,ABC:x" splits at the colons into three parts, passes the prefix test, and yields
    // the inviter 123 and the code ABC.
    ENGINE_SLOT(GameLobby, InvitationCode);
    const std::string text = SDKUtil::Instance().GetTextFromClipboard();
    // Empty pieces are kept, so "a,,b" gives three parts, and the result holds at least one part
    // even for an empty text. That is why second[0] can be read below without a size check.
    auto split = [](const std::string& s, char sep) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (true) {
            size_t end = s.find(sep, start);
            parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return parts;
    };
    const std::vector<std::string> colon = split(text, ':');
    if (colon.size() != 3 || colon[0] != "<DUVEK") {
        // The clipboard may hold anything, a password among it: its length only.
        CustomDebug::LogWarning("the clipboard's text is not an invitation (" + std::to_string(text.size()) +
                                " bytes)");
        return;
    }
    const std::vector<std::string> comma = split(text, ',');
    if (comma.size() < 2) return;
    const std::vector<std::string> first = split(comma[0], ':');
    const std::vector<std::string> second = split(comma[1], ':');
    if (first.size() < 2) return;
    const std::string& inviter = first[1];
    // Players cannot redeem their own invitation: the request is dropped without a message when
    // the inviter is the logged-in role.
    if (inviter == RoleInfo::Instance().mSelfId()) return;
    role::InvitationCodeReward ask;
    ask.set_code(second[0]);
    SendNetMsg(eMsgId::CMD_C2S_ROLE_INVITATION_CODE_REWARD, &ask);
}

void GameLobby::GetCodeAward(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, GetCodeAward, data);
    auto decoded = MsgCodec::Decode<role::InvitationCodeRewardRet>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Code 1 is success and shows the configured amount, as the reply is read only for its code.
    // Codes 2 and 3 each have their own toast, and an unknown code shows nothing.
    switch (decoded->success()) {
        case 1:
            TipsMessage::Open(CompositeFormat(Localization::GetStr("SETTINGS_INVITE_CODE_6"),
                                              {Amount(singleValue::GetInt("GOLDS_INVITE_FRIEND"))}),
                              kToastSeconds);
            break;
        case 2:
            TipsMessage::Open(Localization::GetStr("SETTINGS_INVITE_CODE_4"), kToastSeconds);
            break;
        case 3:
            TipsMessage::Open(Localization::GetStr("SETTINGS_INVITE_CODE_5"), kToastSeconds);
            break;
        default:
            break;
    }
    // Stands after the switch, so it runs for each reply that decodes, whatever its code. A reply
    // that does not decode returns earlier and leaves the clipboard alone.
    SDKUtil::Instance().CopyStrShearPlate("");
}

void GameLobby::RestoreInvitationCodeHandler() {
    ENGINE_SLOT(GameLobby, RestoreInvitationCodeHandler);
    // Checked first because NetMgr::Instance() is used right below, and there is no point in
    // registering on a manager that has been released.
    if (NetMgr::isRelaseIns()) return;
    // The same owner and name as the table's row, so release removes it.
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_INVITATION_CODE_RETURN,
                                    NetHandler(this, "GetCodeAward",
                                               [](S2CMsgData d) {
                                                   // The handler goes through the instance check
                                                   // instead of calling on a captured this, so a reply
                                                   // that arrives when there is no lobby is ignored.
                                                   if (HasInstance()) Instance().GetCodeAward(d);
                                               }),
                                    true);
}

void GameLobby::EnterTutorialGame() {
    ENGINE_SLOT(GameLobby, EnterTutorialGame);
    // The request has no fields of its own; the message id says it all, and the empty message only
    // fills the body.
    common::EmptyMessage empty;
    SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_BEGINNER_IP, &empty);
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(2, 62);
}

}  // namespace poke
