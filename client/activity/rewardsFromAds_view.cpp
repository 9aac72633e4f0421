/*
 * Draws the lobby's advert reward chain into the slots and moves it on when the server grants a
 * reward. UpdateDisplayState finds the first entry not yet gained and has DrawSlot draw each slot;
 * showing the view, the lobby's message, a granted reward and a wait running out all lead there.
 * The chain belongs to GameLobby and is changed in place, so it outlasts the view. Three repeating
 * tweens drive the texts and the button, each kept as an id where 0 means not running. OnShow
 * subscribes before it draws, and OnHide and OnRelease both undo that.
 */
#include "client/activity/rewardsFromAds_view.h"

#include <functional>
#include <string>

#include "client/activity/dial_view.h"
#include "client/bridge/AdMobMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "common.pb.h"
#include "role.pb.h"

namespace poke {

namespace {

// Part of the key for the network handler: registering and unregistering must use this same string
// together with the same view.
constexpr const char* kRewardHandler = "UpdateRewardState";
constexpr const char* kCoinIcon = "Assets/client_res/ui_atlas/common/icon_coin.asset";
constexpr const char* kGemIcon = "Assets/client_res/ui_atlas/common/icon_diamond.asset";

// Null when there is no lobby, so timer steps and late callbacks that run after it has gone can
// back out.
GameLobby* Lobby() { return GameLobby::HasInstance() ? &GameLobby::Instance() : nullptr; }

void Show(engine::GameObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Looks the child up by name on each call. A missing root, child or Text component ends in the
// null check above, and nothing is written.
void SetText(engine::GameObject* root, const char* name, const std::string& value) {
    engine::GameObject* node = root ? root->Find(name) : nullptr;
    SetText(node ? node->GetComponent<engine::Text>() : nullptr, value);
}

std::string Amount(int64_t num) { return NumberShow::GetShowNumber(num, true, false); }

// `step` at once, then every `seconds` while `owner` lives; the timer's id.
uint64_t Every(double seconds, engine::GameObject* owner, const std::function<void()>& step) {
    const uint64_t id = engine::Tweens::Empty(seconds).SetLoops(-1).OnStepComplete(step).SetLink(owner).id();
    // Runs before the id is returned, so during this first step the caller's id member still holds
    // its old value, normally 0. A step that redraws the view from here could therefore start a
    // second timer.
    step();
    return id;
}

// Resetting the id to 0 matters as much as the kill: the places that start a timer do so only when
// its id is 0. A second call does nothing.
void Stop(uint64_t& id) {
    if (id != 0) engine::Tweens::Kill(id);
    id = 0;
}

}  // namespace

// The format is that of dial_view, so a change there also changes the countdowns shown here.
std::string rewardsFromAds_view::TranslateTimeStr(int32_t time) {
    ENGINE_SLOT_STATIC(rewardsFromAds_view, TranslateTimeStr, time);
    return dial_view::TranslateTimeStr(time);
}

// The paths must match the prefab's object tree, spelling included. OnCreate runs this before it
// hooks up clicks, and the code here tests the resulting pointers before it uses them.
void rewardsFromAds_view::FindChildren() {
    ENGINE_SLOT(rewardsFromAds_view, FindChildren);
    engine::GameObject* root = gameObject();
    const std::string normal = "ViewNode_tr/btnNode/normalStateNode_tr";
    const std::string gained = "ViewNode_tr/btnNode/gainedStateNode_tr";
    mask_tr = ViewParts::Node(root, "mask_tr");
    ViewNode_tr = ViewParts::Node(root, "ViewNode_tr");
    surplusTime_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/constNode/bar_blue2/surplusTime_txt");
    btnClose1_tr = ViewParts::Node(root, "ViewNode_tr/constNode/bar_blue2/btnClose1_tr");
    curRewardLabel_txt = ViewParts::Find<engine::Text>(root, "ViewNode_tr/constNode/curRewardLabel_txt");
    normalStateNode_tr = ViewParts::Node(root, normal);
    btnWathchAds_tr = ViewParts::Node(root, normal + "/btnWathchAds_tr");
    DetailInfoBtn_tr = ViewParts::Node(root, normal + "/btnWathchAds_tr/DetailInfoBtn_tr");
    curRewardNumLabel_txt =
        ViewParts::Find<engine::Text>(root, normal + "/btnWathchAds_tr/DetailInfoBtn_tr/curRewardNumLabel_txt");
    watchVideoBtn_tr = ViewParts::Node(root, normal + "/btnWathchAds_tr/watchVideoBtn_tr");
    gainedStateNode_tr = ViewParts::Node(root, gained);
    btnNextRewardSurplus_tr = ViewParts::Node(root, gained + "/btnNextRewardSurplus_tr");
    nextSurplus_txt = ViewParts::Find<engine::Text>(root, gained + "/btnNextRewardSurplus_tr/nextSurplus_txt");
    RewardNode = ViewParts::Node(root, "ViewNode_tr/RewardNode");
}

void rewardsFromAds_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(rewardsFromAds_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    FindChildren();
    if (btnWathchAds_tr) {
        // The callback holds a handle instead of `this`, so a click delivered after the view has
        // gone finds null and does nothing.
        engine::Handle<rewardsFromAds_view> self(this);
        btnWatch = ButtonWarp::Get(btnWathchAds_tr, kClickSound);
        btnWatch->onClick([self](engine::PointerEventData&, engine::GameObject*) {
            if (rewardsFromAds_view* view = self.Get()) view->OnClickWatch();
        });
    }
    // The button shown while an entry is still waiting closes the view too, just like the close
    // button and the mask; it asks for no reward.
    for (engine::GameObject* node : {btnClose1_tr, btnNextRewardSurplus_tr, mask_tr}) {
        if (!node) continue;
        engine::Handle<rewardsFromAds_view> self(this);
        EventListener::OnClick(node, [self] {
            if (rewardsFromAds_view* view = self.Get()) view->OnClickClose();
        });
    }
}

void rewardsFromAds_view::Subscribe(bool on) {
    ENGINE_SLOT(rewardsFromAds_view, Subscribe, on);
    // Makes repeated calls harmless: a hide followed by a release asks to unsubscribe twice, and
    // only the first does the work.
    if (on == mSubscribed) return;
    mSubscribed = on;
    if (on) {
        engine::Handle<rewardsFromAds_view> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_RET_REWARD_ADS_TYPE,
                                        NetHandler(this, kRewardHandler,
                                                   [self](S2CMsgData data) {
                                                       if (rewardsFromAds_view* view = self.Get())
                                                           view->UpdateRewardState(data);
                                                   }),
                                        true);
        MsgMgr::Instance().Regist(eMsg::eUpdateRewardsFromAds, this);
        return;
    }
    // The view may go after the managers have, so each one is checked before it is asked to drop
    // the registration.
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_RET_REWARD_ADS_TYPE, NetHandleKey{this, kRewardHandler});
    if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eUpdateRewardsFromAds, this);
}

void rewardsFromAds_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(rewardsFromAds_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // The same view can be shown again after a close, so the guard set by OnClickClose has to be
    // lifted here.
    mClosing = false;
    Subscribe(true);
    // Rebuilt on each showing from the children of RewardNode, in their order, up to kSlots. Child
    // 0 shows chain entry 0 and so on, so the order of the children in the prefab is the order of
    // the rewards.
    rewardItemList.clear();
    if (RewardNode)
        for (engine::GameObject* slot : RewardNode->children()) {
            if (static_cast<int>(rewardItemList.size()) == kSlots) break;
            rewardItemList.push_back(slot);
        }
    // Has to follow the filling of rewardItemList, since it draws just the slots in that list.
    UpdateDisplayState();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    // A failed opening animation is only logged; the contents are already drawn by then.
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void rewardsFromAds_view::StopTimers() {
    ENGINE_SLOT(rewardsFromAds_view, StopTimers);
    Stop(totalSurplusTimeTween);
    Stop(mCurItemSurplusTimeTween);
    Stop(canGainRewardBtnTransTween);
}

void rewardsFromAds_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(rewardsFromAds_view, poke::UIBase, OnHide);
    UIBase::OnHide();
    Subscribe(false);
    StopTimers();
    rewardItemList.clear();
}

// Repeats the clean-up of OnHide so that a release without a hide leaves no timer or registration
// behind. The base class goes last.
void rewardsFromAds_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(rewardsFromAds_view, poke::UIBase, OnRelease);
    Subscribe(false);
    StopTimers();
    rewardItemList.clear();
    UIBase::OnRelease();
}

bool rewardsFromAds_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(rewardsFromAds_view, HandleMsg, sender, ms, extra);
    // The message is only a signal: its payload is not read, and the redraw takes everything from
    // the lobby's list.
    if (ms == eMsg::eUpdateRewardsFromAds) UpdateDisplayState();
    return false;
}

void rewardsFromAds_view::UpdateDisplayState() {
    ENGINE_SLOT(rewardsFromAds_view, UpdateDisplayState);
    GameLobby* lobby = Lobby();
    if (!lobby) return;
    const auto& list = lobby->mCurRewardFromAdsItemList;
    // Redraws come often, so the countdown is started just once per showing. Its step reads the
    // lobby's remaining time afresh each second, and the first step fills the text at once.
    if (totalSurplusTimeTween == 0) {
        engine::Handle<rewardsFromAds_view> self(this);
        totalSurplusTimeTween = Every(1.0, gameObject(), [self] {
            rewardsFromAds_view* view = self.Get();
            GameLobby* session = Lobby();
            if (view && session)
                SetText(view->surplusTime_txt, CompositeFormat(Localization::GetStr("LUCKY_SPIN_01"),
                                                               {TranslateTimeStr(session->mRewardFromAdsTotalSurplusTime)}));
        });
    }
    // Picks the first entry not gained. With gained, gained, open the index becomes 2, so slots 0
    // and 1 are drawn as paid and slot 2 as current. It stays -1 when all are gained or the chain
    // is empty.
    mCurItemIndex = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].isgained()) {
            mCurItemIndex = static_cast<int>(i);
            break;
        }
    for (int i = 0; i < static_cast<int>(rewardItemList.size()); ++i) DrawSlot(i);
}

// Draws one slot and, for the current entry, the shared labels, buttons and timers as well. It
// needs a lobby and an `i` inside rewardItemList; UpdateDisplayState ensures both.
void rewardsFromAds_view::DrawSlot(int i) {
    ENGINE_SLOT(rewardsFromAds_view, DrawSlot, i);
    engine::GameObject* slot = rewardItemList[static_cast<size_t>(i)];
    const auto& list = Lobby()->mCurRewardFromAdsItemList;
    // A chain shorter than the slots leaves the rest empty.
    if (i >= static_cast<int>(list.size())) {
        Show(slot, false);
        return;
    }
    Show(slot, true);
    const role::RewardItem& entry = list[static_cast<size_t>(i)];
    // Type 0 is gold and every other value is treated as a gem, the same test that
    // UpdateRewardState uses for the award.
    const bool gem = entry.rewardtype() != 0;
    auto* icon = slot->Find("icon") ? slot->Find("icon")->GetComponent<engine::Image>() : nullptr;
    if (icon) icon->SetSprite(TableSprites::Load(gem ? kGemIcon : kCoinIcon));
    // Every entry before the current one is paid; with none current, all are.
    const bool paid = i < mCurItemIndex || mCurItemIndex < 0;
    Show(slot->Find("signed"), paid);
    if (paid) {
        if (icon) icon->SetColor({0.5f, 0.5f, 0.5f, 1.f});
        if (auto* num = slot->Find("numlabel") ? slot->Find("numlabel")->GetComponent<engine::Text>() : nullptr)
            num->SetColor({0.f, 1.f, 0.f, 1.f});
    }
    SetText(slot, "numlabel", Amount(entry.rewardnum()));
    engine::GameObject* waiting = slot->Find("itemSurplusTimeNode");
    // Only the current entry may go on from here, because the labels, buttons and timers below are
    // shared by the whole view.
    if (i != mCurItemIndex) {
        Show(waiting, false);
        return;
    }
    const std::string amount = Amount(entry.rewardnum());
    // The remaining time can fall below 0 because the countdown does not stop there, so anything
    // under 1 counts as due.
    if (entry.surplustime() < 1) {
        Show(waiting, false);
        Show(normalStateNode_tr, true);
        Show(gainedStateNode_tr, false);
        SetText(curRewardNumLabel_txt, amount);
        SetText(curRewardLabel_txt,
                CompositeFormat(Localization::GetStr(gem ? "WATCH_content_3" : "WATCH_content_2"), {amount}));
        SetText(DetailInfoBtn_tr, "label", Localization::GetStr(gem ? "WATCH_button_7" : "WATCH_button_6"));
        Show(DetailInfoBtn_tr ? DetailInfoBtn_tr->Find("icon_coin") : nullptr, !gem);
        Show(DetailInfoBtn_tr ? DetailInfoBtn_tr->Find("icon_diamond") : nullptr, gem);
        Stop(mCurItemSurplusTimeTween);
        // Started only when not running: a restart on each redraw would flip the faces at once and
        // break their rhythm.
        if (canGainRewardBtnTransTween == 0) {
            engine::Handle<rewardsFromAds_view> self(this);
            canGainRewardBtnTransTween = Every(kFaceSeconds, gameObject(), [self] {
                rewardsFromAds_view* view = self.Get();
                if (!view) return;
                // Each face flips its own state, so the reward amount and the watch label take
                // turns only as long as they start out opposite.
                for (engine::GameObject* face : {view->DetailInfoBtn_tr, view->watchVideoBtn_tr})
                    if (face) face->SetActive(!face->activeSelf());
            });
        }
        return;
    }
    SetText(curRewardLabel_txt,
            CompositeFormat(Localization::GetStr(gem ? "WATCH_content_5" : "WATCH_content_4"), {amount}));
    // The normal state is about to be hidden, so its faces need no more flipping. The id returns
    // to 0, which lets the timer start again once the entry is due.
    Stop(canGainRewardBtnTransTween);
    Show(normalStateNode_tr, false);
    Show(gainedStateNode_tr, true);
    Show(waiting, true);
    // A new chain may have moved the current entry: its wait gets a timer of its own.
    if (mCurItemSurplusTimeTween != 0 && mWaitingFor != i) Stop(mCurItemSurplusTimeTween);
    // A timer already running for this same entry is kept. The time left is at least 1 here, so
    // the first step only writes texts and does not call back into UpdateDisplayState.
    if (mCurItemSurplusTimeTween == 0) StartWaitingTimer(i);
}

void rewardsFromAds_view::StartWaitingTimer(int index) {
    ENGINE_SLOT(rewardsFromAds_view, StartWaitingTimer, index);
    engine::Handle<rewardsFromAds_view> self(this);
    mWaitingFor = index;
    mCurItemSurplusTimeTween = Every(1.0, gameObject(), [self, index] {
        rewardsFromAds_view* view = self.Get();
        GameLobby* session = Lobby();
        if (!view || !session) return;
        const auto& list = session->mCurRewardFromAdsItemList;
        // The index was fixed when the timer started. If the current entry has moved or the list
        // has shrunk since, this tick writes nothing.
        if (index != view->mCurItemIndex || index >= static_cast<int>(list.size())) return;
        const int32_t left = list[static_cast<size_t>(index)].surplustime();
        // The lobby counts it down; once it is due the slot turns available without a message.
        if (left < 1) {
            view->UpdateDisplayState();
            return;
        }
        const std::string text = TranslateTimeStr(left);
        // The chain can be longer than the row of slots; an entry beyond them has no slot label,
        // but its time still goes to the button text below.
        if (index < static_cast<int>(view->rewardItemList.size()))
            if (engine::GameObject* node = view->rewardItemList[static_cast<size_t>(index)]->Find("itemSurplusTimeNode"))
                SetText(node, "timeLabel", text);
        SetText(view->nextSurplus_txt, text);
    });
}

// Reports the click first, then plays the advert with a callback that asks for the reward. The
// chain is not touched here: the entry counts as gained only when UpdateRewardState receives a
// successful answer.
void rewardsFromAds_view::OnClickWatch() {
    ENGINE_SLOT(rewardsFromAds_view, OnClickWatch);
    GameLobby* lobby = Lobby();
    if (!lobby) return;
    common::EmptyMessage click;
    lobby->SendNetMsg(eMsgId::CMD_C2S_ROLE_WATCH_ADDS_CLICK, &click);
    // The reward was earned by watching, so it is asked for even if the view went meanwhile.
    AdMobMgr::Instance().PlayAdmob([] {
        if (GameLobby* session = Lobby()) {
            common::EmptyMessage ask;
            session->SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_REWARD_ADS_ITEM, &ask);
        }
    });
}

void rewardsFromAds_view::UpdateRewardState(const S2CMsgData& data) {
    ENGINE_SLOT(rewardsFromAds_view, UpdateRewardState, data);
    auto decoded = MsgCodec::Decode<role::RewardAdsType>(data.ms, data.ob.Span());
    if (!decoded || !decoded->success()) return;
    GameLobby* lobby = Lobby();
    if (!lobby) return;
    auto& list = lobby->mCurRewardFromAdsItemList;
    // The index dates from the last redraw and the lobby's list may have changed since. The check
    // also keeps -1 from being cast to a huge unsigned index.
    if (mCurItemIndex < 0 || mCurItemIndex >= static_cast<int>(list.size())) {
        CustomDebug::LogWarning("advert reward answer ignored: the chain has no current entry");
        return;
    }
    // A reference into the lobby's own list, so marking it gained below changes the chain itself
    // and the next redraw moves past it.
    role::RewardItem& entry = list[static_cast<size_t>(mCurItemIndex)];
    const bool gem = entry.rewardtype() != 0;
    const std::string amount = Amount(entry.rewardnum());
    GameLobby::ShowAward({gem ? AwardBox::eRewardType::Gem : AwardBox::eRewardType::Gold,
                          CompositeFormat(Localization::GetStr(gem ? "WATCH_tips_2" : "WATCH_tips_1"), {amount}),
                          amount});
    entry.set_isgained(true);
    const bool last = mCurItemIndex + 1 == static_cast<int>(list.size());
    if (last) {
        lobby->mCurRewardFromAdsGainedFinish = true;
    } else {
        const size_t next = static_cast<size_t>(mCurItemIndex) + 1;
        // Runs long after this call, so it holds the index by value and looks up the lobby and the
        // bounds each time. The direct call below counts the first second at once: a wait of 60 is
        // drawn as 59, and a wait of 1 becomes 0 and is drawn as due.
        auto lower = [next] {
            if (!GameLobby::HasInstance()) return;
            auto& items = GameLobby::Instance().mCurRewardFromAdsItemList;
            if (next < items.size()) items[next].set_surplustime(items[next].surplustime() - 1);
        };
        // The lobby's timer: it outlives this view.
        lower();
        // Unlike the view's own timers this one is not linked to the view's object, so its id is
        // handed to the lobby.
        lobby->UpdateCurrentTween_RewardFromAds(engine::Tweens::Empty(1.0).SetLoops(-1).OnStepComplete(lower).id());
        // With the old wait timer gone, the redraw starts a new one for the next entry if that
        // still has to wait.
        Stop(mCurItemSurplusTimeTween);
        UpdateDisplayState();
    }
    // Sent after the entry and the finish flag are written, so a listener that reads the chain
    // finds its new state.
    MsgMgr::Instance().SendMsg(0, eMsg::eUpdateLobbyRewardsFromAds);
    if (!lobby->mCurRewardFromAdsGainedFinish) return;
    lobby->ReleaseDataWhenRewardsFromAdsFinsihed();
    // Closed at once, without the closing animation; nothing of the view is read after this.
    UIManager::Instance().CloseView(kName, this);
}

// Shared by three click targets; mClosing lets only the first click play the sound and start the
// animation. The view is really closed in the callback, which may come later and so goes through a
// handle.
void rewardsFromAds_view::OnClickClose() {
    ENGINE_SLOT(rewardsFromAds_view, OnClickClose);
    if (mClosing) return;
    mClosing = true;
    UiSound::Play(kCloseSound);
    engine::Handle<rewardsFromAds_view> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        if (rewardsFromAds_view* view = self.Get()) UIManager::Instance().CloseView(kName, view);
    });
}

}  // namespace poke
