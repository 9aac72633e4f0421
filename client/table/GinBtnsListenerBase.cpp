/*
 * Wires the shared table buttons to their handlers, tracks which top window is open and turns pile
 * clicks into pick messages. Init stores the view, binds everything and then runs the virtual
 * steps that a game's listener fills in. Handlers made with Bound test a liveness token before
 * they touch the listener. The three window flags work together with a press-catching overlay:
 * opening a window arms it, and the next press closes the windows through it. Whatever lies above
 * the table is reached through the installed hooks.
 */
#include "client/table/GinBtnsListenerBase.h"

#include <utility>

#include "client/cards/NGroupUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/eMsg.h"
#include "client/net/IWebConfig.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinHeadBase.h"
#include "client/table/chat_warm_view.h"
#include "client/table/game_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "client/ui/widgets/TransePress.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "client/ui/SingleAnimation.h"

namespace poke {

namespace {

constexpr float kToastSeconds = 5.f;

// A function-local static exists from its first use, whatever the order in which other statics are
// built. One set of hooks serves every listener.
GinBtnsListenerBase::Hooks& Installed() {
    static GinBtnsListenerBase::Hooks hooks;
    return hooks;
}

engine::GameObject* ObOf(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

// A view that fails to open is only logged; callers get no sign of it.
void Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// The pointer relay a pressed object belongs to: its own or its nearest
// ancestor's.
EventListener* RelayOf(engine::GameObject* ob) {
    // The climb starts at the object itself, so a press on a label inside a button finds the
    // button's relay. A null object skips the loop and gives null.
    for (engine::GameObject* at = ob; at; at = at->parent())
        if (auto* relay = at->GetComponent<EventListener>()) return relay;
    return nullptr;
}

}  // namespace

void GinBtnsListenerBase::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(GinBtnsListenerBase, SetHooks, hooks);
    // The whole set is replaced: a hook left unset in the new one is gone, not kept from the old.
    // The sound and vibration switches copied their hooks when they were bound, so those keep the
    // earlier ones until they are bound again.
    Installed() = std::move(hooks);
}

void GinBtnsListenerBase::Report(int32_t point) {
    ENGINE_SLOT_STATIC(GinBtnsListenerBase, Report, point);
    if (Installed().report) Installed().report(point);
}

void GinBtnsListenerBase::Init(game_view* view) {
    ENGINE_SLOT(GinBtnsListenerBase, Init, view);
    // The view has to be stored first, as RegistBtnEvent returns at once without it. The rewards
    // state and the texts come after the binding, so overrides of those steps find the buttons in
    // place.
    mGameView = view;
    RegistBtnEvent();
    RefOlRewardsState();
    SetBtnText();
}

// Nothing is unbound here. The handlers stay on their widgets and fall silent when the listener is
// destroyed, because the token they watch dies with it.
void GinBtnsListenerBase::Close() {
    ENGINE_SLOT(GinBtnsListenerBase, Close);
}

void GinBtnsListenerBase::RefOlRewardsState() {
    ENGINE_SLOT(GinBtnsListenerBase, RefOlRewardsState);
}

// CloseAll calls this with false even when the window is already shut, so an override has to bear
// repeated closing.
void GinBtnsListenerBase::SetOlRewardsWin(bool open) {
    ENGINE_SLOT(GinBtnsListenerBase, SetOlRewardsWin, open);
}

void GinBtnsListenerBase::AddBtn(const std::shared_ptr<ButtonWarp>& btn) {
    ENGINE_SLOT(GinBtnsListenerBase, AddBtn, btn);
    if (!btn || !btn->mOb()) return;
    mButtons.try_emplace(btn->mOb(), btn);
}

ButtonWarp* GinBtnsListenerBase::FindBtn(engine::GameObject* ob) const {
    ENGINE_SLOT(GinBtnsListenerBase, FindBtn, ob);
    auto it = mButtons.find(ob);
    return it == mButtons.end() ? nullptr : it->second.get();
}

void GinBtnsListenerBase::RegistBtnEvent() {
    ENGINE_SLOT(GinBtnsListenerBase, RegistBtnEvent);
    if (!mGameView) return;
    mButtons.reserve(20);
    BindSwitches();
    BindButtons();
    BindTopWindows();
    BindPiles();
    HideOffered();
}

void GinBtnsListenerBase::BindSwitches() {
    ENGINE_SLOT(GinBtnsListenerBase, BindSwitches);
    auto bind = [](engine::RectTransform* rt, std::function<bool()> get, std::function<void(bool)> set, int32_t point,
                   int sound) {
        engine::GameObject* ob = ObOf(rt);
        if (!ob) return;
        auto* sw = ob->AddComponent<SwitchBtn>();
        // An unset hook becomes a function that reads false or does nothing, since calling an
        // empty std::function would throw std::bad_function_call.
        sw->Init(get ? std::move(get) : [] { return false; }, set ? std::move(set) : [](bool) {}, point, sound);
    };
    bind(mGameView->switchSound_tr, Installed().getSound, Installed().setSound, kPointSounds, -1);
    bind(mGameView->switchVib_tr, Installed().getVibration, Installed().setVibration, kPointVibration, kClickSound);
}

void GinBtnsListenerBase::BindButtons() {
    ENGINE_SLOT(GinBtnsListenerBase, BindButtons);
    auto wrap = [this](engine::RectTransform* rt, PointerHandler click) { BindBtn(rt, std::move(click)); };
    wrap(mGameView->emojiBtn_tr, Bound([](GinBtnsListenerBase* me, auto&, auto*) { me->EmojiClick(); }));
    wrap(mGameView->chatBtn_tr, Bound([](GinBtnsListenerBase* me, auto&, auto*) { me->ChatClick(); }));
    // Through the virtual call, so a game may replace what back does.
    wrap(mGameView->btnBack_tr, Bound([](GinBtnsListenerBase* me, engine::PointerEventData& ev,
                                         engine::GameObject* ob) { me->Exit2LobbyClick(ev, ob); }));
    wrap(mGameView->dial_tr, Bound([](GinBtnsListenerBase* me, auto&, auto*) { me->DialClick(); }));
}

void GinBtnsListenerBase::BindTopWindows() {
    ENGINE_SLOT(GinBtnsListenerBase, BindTopWindows);
    // Kept as handles because TopOf compares against these objects at later presses, long after
    // the binding is done.
    mBtnDown_ = engine::Handle<engine::RectTransform>(mGameView->BtnDown_tr);
    mTableBtn_ = engine::Handle<engine::RectTransform>(mGameView->TableBtn_tr);
    mRewardsBtn_ = engine::Handle<engine::RectTransform>(mGameView->Ol_rewards_tr);
    if (engine::GameObject* overlay = ObOf(mGameView->TopEv_tr)) {
        TransePress* press = TransePress::Get(overlay);
        std::weak_ptr<int> alive = mAlive_;
        // Once the listener is gone the answer is true, so an overlay left behind does not hold
        // presses back. The token is tested first, and the short circuit keeps `this` untouched
        // after that.
        press->mNeedTranse = [this, alive](engine::GameObject* target, engine::PointerEventData& data) {
            return alive.expired() || OverlayPasses(target, data);
        };
        press->mFunc = [this, alive](engine::PointerEventData&, engine::GameObject*) {
            if (!alive.expired()) CloseAll(Top::None);
        };
    }
    if (engine::GameObject* ob = ObOf(mGameView->BtnDown_tr))
        ButtonWarp::Get(ob, kClickSound)->SetClickFunc(Bound([](GinBtnsListenerBase* me, auto&, auto*) {
            // CloseAll leaves this button's own flag as it was, so the toggle starts from the real
            // state. Open: true is kept, flips to false, and the menu stays hidden. Closed: false
            // flips to true, and the menu shows while the other two windows are shut.
            me->CloseAll(Top::Down);
            me->mDownOpen_ = !me->mDownOpen_;
            me->SetOverlay(me->mDownOpen_);
            me->SetDownMenu(me->mDownOpen_);
        }));
    if (engine::GameObject* ob = ObOf(mGameView->Ol_rewards_tr))
        ButtonWarp::Get(ob, kClickSound)->SetClickFunc(Bound([](GinBtnsListenerBase* me, auto&, auto*) {
            me->CloseAll(Top::Rewards);
            me->mRewardsOpen_ = !me->mRewardsOpen_;
            me->SetOverlay(me->mRewardsOpen_);
            me->SetOlRewardsWin(me->mRewardsOpen_);
        }));
    if (engine::GameObject* ob = ObOf(mGameView->BtnStore_tr))
        ButtonWarp::Get(ob, kClickSound)->SetClickFunc(Bound([](GinBtnsListenerBase* me, auto&, auto*) {
            me->CloseAll(Top::None);
            me->BuyGoldClick();
        }));
    if (engine::GameObject* ob = ObOf(mGameView->TableBtn_tr)) {
        std::shared_ptr<ButtonWarp> btn = ButtonWarp::Get(ob, kClickSound);
        btn->SetClickFunc(Bound([](GinBtnsListenerBase* me, auto&, auto*) {
            me->mTableInfoOpen_ = !me->mTableInfoOpen_;
            // The dropped cards are asked for on opening only; closing the list needs no fresh
            // data.
            if (me->mTableInfoOpen_ && Installed().requestAllDropCards) Installed().requestAllDropCards();
            me->SetOverlay(me->mTableInfoOpen_);
            me->SetTableInfo(me->mTableInfoOpen_);
        }));
        // Of the buttons bound in this method only this one is entered in mButtons, so FindBtn
        // gives null for the other three unless a game's listener adds them.
        AddBtn(btn);
    }
}

void GinBtnsListenerBase::BindPiles() {
    ENGINE_SLOT(GinBtnsListenerBase, BindPiles);
    // The piles are bound on the bare EventListener instead of a ButtonWarp, so they are given no
    // kClickSound and no entry in mButtons.
    if (engine::GameObject* ob = ObOf(mGameView->throwTouch_tr))
        EventListener::get(ob)->onClick = Bound([](GinBtnsListenerBase* me, auto&, auto*) { me->DiscardPileClick(); });
    if (engine::GameObject* ob = ObOf(mGameView->pileCard_tr))
        EventListener::get(ob)->onClick = Bound([](GinBtnsListenerBase* me, auto&, auto*) { me->ClosedPileClick(); });
}

void GinBtnsListenerBase::HideOffered() {
    ENGINE_SLOT(GinBtnsListenerBase, HideOffered);
    // These buttons have their clicks bound by now, so making the object active again is enough to
    // offer one.
    for (engine::RectTransform* rt : {mGameView->Ol_rewards_tr, mGameView->BtnStore_tr, mGameView->chatBtn_tr})
        if (engine::GameObject* ob = ObOf(rt)) ob->SetActive(false);
}

GinBtnsListenerBase::Top GinBtnsListenerBase::TopOf(engine::GameObject* ob) const {
    ENGINE_SLOT(GinBtnsListenerBase, TopOf, ob);
    // The null test has to come first: ObOf also gives null for a button the view lacks, and a
    // null object would then match that button.
    if (!ob) return Top::None;
    if (ob == ObOf(mBtnDown_.Get())) return Top::Down;
    if (ob == ObOf(mRewardsBtn_.Get())) return Top::Rewards;
    if (ob == ObOf(mTableBtn_.Get())) return Top::TableInfo;
    return Top::None;
}

// Hands out the flag's address, so CloseAll can write through it and OverlayPasses can read it.
// Top::None has no flag and gives null, which both callers test for.
bool* GinBtnsListenerBase::FlagOf(Top top) {
    ENGINE_SLOT(GinBtnsListenerBase, FlagOf, top);
    switch (top) {
        case Top::Down: return &mDownOpen_;
        case Top::Rewards: return &mRewardsOpen_;
        case Top::TableInfo: return &mTableInfoOpen_;
        case Top::None: break;
    }
    return nullptr;
}

void GinBtnsListenerBase::CloseAll(Top spare) {
    ENGINE_SLOT(GinBtnsListenerBase, CloseAll, spare);
    bool* spared = FlagOf(spare);
    // The spared flag is read before the reset and put back after it. With Down and TableInfo open
    // and Down spared, keep is true, all three flags drop, then mDownOpen_ returns to true. Only
    // the flag is spared: all three windows are told to close, so the caller has to set the spared
    // one to match afterwards.
    const bool keep = spared && *spared;
    mDownOpen_ = mRewardsOpen_ = mTableInfoOpen_ = false;
    if (spared) *spared = keep;
    SetDownMenu(false);
    SetTableInfo(false);
    SetOlRewardsWin(false);
}

bool GinBtnsListenerBase::OverlayPasses(engine::GameObject* target, engine::PointerEventData& data) {
    ENGINE_SLOT(GinBtnsListenerBase, OverlayPasses, target, data);
    EventListener* relay = RelayOf(target);
    if (!relay) return true;
    // A relay that is none of the three buttons gives a null flag, and its press passes. With the
    // down menu open, a press on the rewards button passes too, as mRewardsOpen_ is false. The
    // flag must be read before CloseAll resets it; otherwise the press would pass and the button's
    // toggle would open its window anew.
    bool* open = FlagOf(TopOf(relay->gameObject()));
    if (!open || !*open) return true;
    // The press closes this button's own window: it shows its press and goes
    // no further, so the window does not open again.
    relay->OnPointerDown(data);
    return false;
}

void GinBtnsListenerBase::SetOverlay(bool on) {
    ENGINE_SLOT(GinBtnsListenerBase, SetOverlay, on);
    // Off needs nothing: the overlay stops catching by itself at each press.
    if (!on || !mGameView) return;
    if (engine::GameObject* ob = ObOf(mGameView->TopEv_tr))
        if (auto* g = ob->GetComponent<engine::Graphic>()) g->raycastTarget = true;
}

void GinBtnsListenerBase::SetDownMenu(bool open) {
    ENGINE_SLOT(GinBtnsListenerBase, SetDownMenu, open);
    if (engine::GameObject* ob = mGameView ? ObOf(mGameView->Down_tr) : nullptr) ob->SetActive(open);
}

void GinBtnsListenerBase::SetTableInfo(bool open) {
    ENGINE_SLOT(GinBtnsListenerBase, SetTableInfo, open);
    engine::RectTransform* rt = mGameView ? mGameView->TableInfo_tr : nullptr;
    if (!rt) return;
    // The tween's callbacks hold a handle instead of the raw pointer, since the transform may be
    // destroyed while the slide still runs; each callback tests it before use.
    engine::Handle<engine::RectTransform> h(rt);
    const float to = open ? kTableInfoOpenX : kTableInfoClosedX;
    // Closed, the list lies beside the table with nothing to clip it: it shows only while open or sliding
    // (by scale, so its rows keep filling while it is closed).
    if (open) rt->localScale = glm::vec3(1.f);
    // The slide starts from where the list is now, not from a fixed end: a close asked for at x =
    // 200 runs from 200 to 424.
    SingleAnimation::Get(rt->gameObject())
        .ShowAni(engine::Tweens::To([h] { return h ? h->anchoredPosition.x : 0.f; },
                                    [h](float x) {
                                        if (h) h->anchoredPosition.x = x;
                                    },
                                    to, kTableInfoSlide)
                     .SetEase(engine::Ease::OutCubic)
                     .SetLink(rt->gameObject())
                     .OnComplete([h, open] {
                         // The scale drops only when the slide has ended, so the list is seen
                         // leaving. A finished opening leaves the scale at 1.
                         if (h && !open) h->localScale = glm::vec3(0.f);
                     }),
                 false);
}

// This only reports and posts; leaving the table is up to whoever handles the message. The two
// arguments are unused here but give an override the pressed object.
void GinBtnsListenerBase::Exit2LobbyClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(GinBtnsListenerBase, Exit2LobbyClick, ev, ob);
    Report(kPointExit);
    MsgMgr::Instance().SendMsg(0, eMsg::eClickExitGame);
}

void GinBtnsListenerBase::EmojiClick() {
    ENGINE_SLOT(GinBtnsListenerBase, EmojiClick);
    Report(kPointEmoji);
    Open(gamechat_view_v1::kName);
}

void GinBtnsListenerBase::ChatClick() {
    ENGINE_SLOT(GinBtnsListenerBase, ChatClick);
    Report(kPointChat);
    // The chat opens from this callback, not at the click, so the notice decides whether it opens
    // at all. It captures nothing and therefore stays usable if the listener is destroyed while
    // the notice is up.
    std::function<void()> agree = [] {
        Open("globalChat_view", {std::any(false)});
        CustomDebug::Log("world chat");
    };
    if (Installed().showChatWarm)
        Installed().showChatWarm(std::move(agree));
    else
        chat_warm_view::ShowChatWarm(std::move(agree));
}

void GinBtnsListenerBase::DialClick() {
    ENGINE_SLOT(GinBtnsListenerBase, DialClick);
    if (Installed().toggleTaskDial) Installed().toggleTaskDial();
}

void GinBtnsListenerBase::BuyGoldClick() {
    ENGINE_SLOT(GinBtnsListenerBase, BuyGoldClick);
    Report(kPointStoreInner);
    if (Installed().openGoldStore) Installed().openGoldStore();
}

void GinBtnsListenerBase::InBoxBtnClick() {
    ENGINE_SLOT(GinBtnsListenerBase, InBoxBtnClick);
    Open("mail_view");
}

void GinBtnsListenerBase::ClosedPileClick() {
    ENGINE_SLOT(GinBtnsListenerBase, ClosedPileClick);
    IGameData* data = mGameView ? mGameView->mGameData.get() : nullptr;
    const game::Turn* turn = data ? data->GetTurnData() : nullptr;
    // Before the first turn a click is no click: it starts no wait either.
    if (!turn) return;
    const double now = engine::Time::realtimeSinceStartup();
    const bool passed = now - mLastPileClick_ > kPickClickWindow;
    // The time moves on even when the click is dropped, so a burst counts as one. Clicks at 10.0,
    // 10.3 and 10.6 pick once: the last is measured from 10.3 and is only 0.3 away. Another pick
    // needs more than 0.4 s of quiet.
    mLastPileClick_ = now;
    if (!passed) return;
    // The game refuses a pick outside its turn itself; the post goes out anyway.
    data->SetCachePickCard(0, turn->pilecard());
    // The pick is cached before the message goes out, so a handler finds it there even if it runs
    // at once.
    MsgMgr::Instance().SendMsg(0, eMsg::ePickCardClick, 0);
}

void GinBtnsListenerBase::DiscardPileClick() {
    ENGINE_SLOT(GinBtnsListenerBase, DiscardPileClick);
    IGameData* data = mGameView ? mGameView->mGameData.get() : nullptr;
    const game::Turn* turn = data ? data->GetTurnData() : nullptr;
    if (!turn) return;
    const double now = engine::Time::realtimeSinceStartup();
    // Each pile has a time of its own: a click on the closed pile 0.1 s earlier does not hold this
    // one back.
    const bool passed = now - mLastDiscardClick_ > kPickClickWindow;
    mLastDiscardClick_ = now;
    if (!passed) return;
    // A joker on top is not taken from the open pile: the pick goes to the closed one.
    if (NGroupUtil::IsJokerValue(turn->upcard()))
        data->SetCachePickCard(0, turn->pilecard());
    else
        data->SetCachePickCard(1, turn->upcard());
    // The argument is 1 in both branches. With a joker on top it differs from the cached pick,
    // which then holds 0 and the closed pile's card.
    MsgMgr::Instance().SendMsg(0, eMsg::ePickCardClick, 1);
}

// ---- what the games' own buttons share ----

void GinBtnsListenerBase::BindBtn(engine::RectTransform* rt, PointerHandler click) {
    ENGINE_SLOT(GinBtnsListenerBase, BindBtn, rt, click);
    engine::GameObject* ob = ObOf(rt);
    // A view without this button is accepted quietly, so a game can bind its whole list without
    // testing each transform.
    if (!ob) return;
    std::shared_ptr<ButtonWarp> btn = ButtonWarp::Get(ob, kClickSound);
    btn->SetClickFunc(std::move(click));
    AddBtn(btn);
}

void GinBtnsListenerBase::BindHeads(const PointerHandler& profile, const PointerHandler& remove,
                                    const std::function<bool(size_t head)>& hasProfile) {
    ENGINE_SLOT(GinBtnsListenerBase, BindHeads, profile, remove, hasProfile);
    if (!mGameView) return;
    const auto& heads = mGameView->mHeadInfo;
    for (size_t i = 0; i < heads.size(); ++i) {
        const auto& head = heads[i];
        if (!head) continue;
        // The index counts empty slots as well, so hasProfile sees the head's position in
        // mHeadInfo. It governs the profile click alone; the remove mark is bound either way.
        const bool withProfile = !hasProfile || hasProfile(i);
        if (engine::RectTransform* bar = withProfile ? head->mBar() : nullptr)
            if (engine::GameObject* root = bar->gameObject()->parent())
                ButtonWarp::Get(root, kClickSound)->SetClickFunc(profile);
        if (engine::GameObject* dec = ObOf(head->mDec())) ButtonWarp::Get(dec, kClickSound)->SetClickFunc(remove);
    }
}

PointerHandler GinBtnsListenerBase::HeadClick(double window,
                                              std::function<void(GinBtnsListenerBase& me, const std::string& id)> open) {
    ENGINE_SLOT(GinBtnsListenerBase, HeadClick, window, open);
    // The time sits behind a shared_ptr because a handler is copied for each head it is set on; a
    // plain captured double would give each copy its own debounce. It starts at the present, so
    // clicks within `window` seconds of this call are dropped, unlike the first click on a pile.
    auto last = std::make_shared<double>(engine::Time::realtimeSinceStartup());
    return Bound([last, window, open = std::move(open)](GinBtnsListenerBase* me, engine::PointerEventData&,
                                                        engine::GameObject* ob) {
        const double now = engine::Time::realtimeSinceStartup();
        // A dropped click does not extend the wait, other than at the piles. With a window of 1.0
        // and a click accepted at 5.0, one at 5.6 is dropped and one at 6.2 passes.
        if (now - *last <= window) return;
        *last = now;
        if (!me->mGameView || !me->mGameView->mGameHead || !open) return;
        open(*me, me->mGameView->mGameHead->GetRoleId(ob));
    });
}

void GinBtnsListenerBase::KickHeadPlayer(engine::GameObject* ob, IWebUserInterface* game) {
    ENGINE_SLOT(GinBtnsListenerBase, KickHeadPlayer, ob, game);
    if (!ob || !mGameView || !mGameView->mGameHead || !game) return;
    // The role id is looked up with the mark's parent, not with the mark itself. An empty id means
    // there is no player to remove, so neither the request nor the toast follows.
    const std::string id = mGameView->mGameHead->GetRoleId(ob->parent());
    if (id.empty()) return;
    game::PrivateGameKick kick;
    kick.set_role_id(id);
    game->SendNetMsg(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_KICK, &kick);
    // Shown right after the request is sent, without waiting for the game's answer.
    TipsMessage::Open(Localization::GetStr("TIPS_PRIVATE_TABLE_7"), kToastSeconds);
}

void GinBtnsListenerBase::CancelTrusteeship(IWebUserInterface* game) {
    ENGINE_SLOT_STATIC(GinBtnsListenerBase, CancelTrusteeship, game);
    if (!game) return;
    game::C2SChangeTrusteeShip change;
    change.set_state(false);
    game->SendNetMsg(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, &change);
}

void GinBtnsListenerBase::ShowTrusteeship(const game::S2CChangeTrusteeShip& change) {
    ENGINE_SLOT(GinBtnsListenerBase, ShowTrusteeship, change);
    // The cast gives null both for missing heads and for heads of another kind. In either case
    // nothing is shown, not even the own mark.
    auto* heads = mGameView ? dynamic_cast<GinHeadBase*>(mGameView->mGameHead) : nullptr;
    if (!heads) return;
    if (change.roleid() == RoleInfo::Instance().mSelfId()) {
        if (engine::GameObject* ob = ObOf(mGameView->trusteeship_tr)) ob->SetActive(change.state());
    } else {
        heads->SetRobotState(change.roleid(), change.state());
    }
}

}  // namespace poke
