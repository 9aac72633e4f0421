/*
 * Wires a table's button bar to its popups, views and settings. The constructor finds the shared
 * WarpTransePress first, because the popup and view buttons register with it; a click calls its
 * SetShow, and the callback registered for that part does the showing and hiding. Outside services
 * come through one process-wide set of hooks. The switch accessors and the reward panel are taken
 * while the bar is built, so SetHooks has to come before that; the other hooks are read when they
 * are used. Static helpers build rate-limited click handlers and open further views.
 */
#include "client/table/GameCommonBtn.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/table/chat_warm_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/BtnShowCountDown.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "client/ui/widgets/WarpTransePress.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Text.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

GameCommonBtn::Hooks& Installed() {
    static GameCommonBtn::Hooks hooks;
    return hooks;
}

// An installed hook replaces the built-in message; the two are never shown together.
void Toast(const std::string& text, float seconds) {
    if (Installed().toast)
        Installed().toast(text, seconds);
    else
        TipsMessage::Open(text, seconds);
}

// A failed open is logged and not reported back, so callers cannot tell whether the view came up.
void Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// A missing part, or a null root, is logged and gives null. Callers test for that and skip only
// their own button, which leaves the rest of the bar working.
engine::GameObject* Part(engine::GameObject* root, const std::string& path) {
    engine::GameObject* part = root ? root->Find(path) : nullptr;
    if (!part) CustomDebug::LogError("failed to find " + path + ": missing in the table's button bar");
    return part;
}

}  // namespace

void GameCommonBtn::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(GameCommonBtn, SetHooks, hooks);
    // The whole set is replaced: a hook left empty in the new set is gone, even if it was
    // installed before.
    Installed() = std::move(hooks);
}

const GameCommonBtn::Hooks& GameCommonBtn::GetHooks() {
    ENGINE_SLOT_STATIC(GameCommonBtn, GetHooks);
    return Installed();
}

GameCommonBtn::GameCommonBtn(engine::GameObject* root, TranseGet transeGet, Action helpAc)
    : mRoot_(root), mHelpAc_(std::move(helpAc)) {
    ENGINE_SLOT_CTOR(GameCommonBtn, root, transeGet, mHelpAc_);
    // An overlay getter from the caller takes precedence over the bar's own node, which is then
    // not looked up.
    engine::GameObject* overlay = transeGet ? transeGet() : Part(root, "btnsParent/TopEv_tr");
    // Has to be set before the Bind calls: those that need the overlay return early without it and
    // leave their buttons unbound.
    mWarp_ = engine::Handle<WarpTransePress>(WarpTransePress::GetTranse(overlay));
    BindMenu();
    BindOnlineReward();
    BindHelp();
    BindStore();
    BindEmojiChat();
    BindGlobalChat();
    BindSwitches();
}

WarpTransePress* GameCommonBtn::GetTranseClick() const {
    ENGINE_SLOT(GameCommonBtn, GetTranseClick);
    return mWarp_.Get();
}

void GameCommonBtn::BindMenu() {
    ENGINE_SLOT(GameCommonBtn, BindMenu);
    engine::GameObject* menuBtn = Part(mRoot_.Get(), "btnsParent/rightTopNode/btnMenu_tr");
    engine::GameObject* down = Part(mRoot_.Get(), "Down_tr");
    if (!menuBtn || !mWarp_) return;
    // The callbacks below capture these references and the shared flag instead of this, so they do
    // not depend on the bar object still being there.
    engine::ObjectRef btnRef(menuBtn), downRef(down);
    std::shared_ptr<bool> flag = mMenuShow_;
    // The flag is written here and not in the click, so it stays right when something other than
    // this button opens or closes the menu.
    mWarp_->RegistHideShow(menuBtn, [flag, downRef](bool show) {
        *flag = show;
        if (auto* d = downRef.Get()) d->SetActive(show);
    });
    engine::Handle<WarpTransePress> warp = mWarp_;
    ButtonWarp::Get(menuBtn, kClickSound)->SetClickFunc([flag, warp, btnRef](engine::PointerEventData&, engine::GameObject*) {
        // Asks for the opposite of the present state: while the flag is false a click passes true,
        // and once the callback has stored that, the next click passes false.
        if (auto* w = warp.Get()) w->SetShow(btnRef.Get(), !*flag);
    });
}

void GameCommonBtn::FreshOnlineReward() {
    ENGINE_SLOT(GameCommonBtn, FreshOnlineReward);
    // Plain Find instead of Part, so that repeated refreshes of a bar without this button do not
    // log an error each time.
    engine::GameObject* btn = mRoot_ ? mRoot_->Find("btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr") : nullptr;
    if (!btn) return;
    if (engine::GameObject* txt = btn->Find("Ol_rewards_schedule_txt"))
        if (auto* text = txt->GetComponent<engine::Text>())
            text->SetText(Installed().rewardsSchedule ? Installed().rewardsSchedule() : std::string());
    // Without the hook the count is 0 and the button stays visible.
    const int taken = Installed().rewardsNum ? Installed().rewardsNum() : 0;
    // With 4 rewards taken the button still shows; from 5 on it is hidden.
    btn->SetActive(taken < 5);
}

void GameCommonBtn::BindOnlineReward() {
    ENGINE_SLOT(GameCommonBtn, BindOnlineReward);
    engine::GameObject* btn = Part(mRoot_.Get(), "btnsParent/rightTopNode/btnOnlineReward/btnOnlineReward_tr");
    engine::GameObject* win = Part(mRoot_.Get(), "Ol_rewards_win_tr");
    if (Installed().addOnlineReward) mReward_ = Installed().addOnlineReward(mRoot_.Get());
    // Done ahead of the check below, so the text and visibility are right even when no overlay was
    // found.
    FreshOnlineReward();
    if (!btn || !mWarp_) return;
    engine::ObjectRef btnRef(btn), winRef(win), rootRef(mRoot_.Get());
    std::shared_ptr<bool> flag = mRewardShow_;
    // The callback gets its own copy, so a panel put into mReward_ later would not reach it.
    OnlineRewardPanel panel = mReward_;
    mWarp_->RegistHideShow(btn, [flag, winRef, rootRef, btnRef, panel](bool show) {
        *flag = show;
        if (auto* w = winRef.Get()) w->SetActive(show);
        // The refresh, as FreshOnlineReward does it, without the bar.
        if (auto* b = btnRef.Get()) {
            if (engine::GameObject* txt = b->Find("Ol_rewards_schedule_txt"))
                if (auto* text = txt->GetComponent<engine::Text>())
                    text->SetText(Installed().rewardsSchedule ? Installed().rewardsSchedule() : std::string());
            // The limit of 5 is the one in FreshOnlineReward; the two have to change together.
            b->SetActive((Installed().rewardsNum ? Installed().rewardsNum() : 0) < 5);
        }
        // The window's visibility is already switched when the panel's own show or hide runs, and
        // either of these may be empty.
        if (show && panel.show) panel.show();
        if (!show && panel.hide) panel.hide();
    });
    engine::Handle<WarpTransePress> warp = mWarp_;
    ButtonWarp::Get(btn, kClickSound)->SetClickFunc([flag, warp, btnRef](engine::PointerEventData&, engine::GameObject*) {
        if (auto* w = warp.Get()) w->SetShow(btnRef.Get(), !*flag);
    });
}

void GameCommonBtn::BindShowing(engine::GameObject* part, Action click) {
    ENGINE_SLOT(GameCommonBtn, BindShowing, part, click);
    // Both are needed: without the overlay the click action is left unbound too.
    if (!part || !mWarp_) return;
    // Its own registered action does nothing: showing it only closes the rest.
    mWarp_->RegistHideShow(part, [](bool) {});
    engine::Handle<WarpTransePress> warp = mWarp_;
    engine::ObjectRef ref(part);
    ButtonWarp::Get(part, kClickSound)->SetClickFunc([click = std::move(click), warp, ref](engine::PointerEventData&,
                                                                                           engine::GameObject*) {
        // The action runs before the other popups close. The overlay is looked up only afterwards,
        // as the action may have taken it down.
        if (click) click();
        if (auto* w = warp.Get()) w->SetShow(ref.Get(), true);
    });
}

void GameCommonBtn::BindHelp() {
    ENGINE_SLOT(GameCommonBtn, BindHelp);
    BindShowing(Part(mRoot_.Get(), "btnsParent/btnHelp_tr"), mHelpAc_);
}

void GameCommonBtn::BindStore() {
    ENGINE_SLOT(GameCommonBtn, BindStore);
    // The hook is looked up at the click, so one installed after the bar was built still works;
    // without it the click only closes the other popups.
    BindShowing(Part(mRoot_.Get(), "Down_tr/BtnStore_tr"), [] {
        if (Installed().openGoldStore) Installed().openGoldStore();
    });
}

void GameCommonBtn::BindEmojiChat() {
    ENGINE_SLOT(GameCommonBtn, BindEmojiChat);
    BindShowing(Part(mRoot_.Get(), "btnsParent/btnEmoji_tr"), [] { Open(gamechat_view_v1::kName); });
}

void GameCommonBtn::BindGlobalChat() {
    ENGINE_SLOT(GameCommonBtn, BindGlobalChat);
    BindShowing(Part(mRoot_.Get(), "btnsParent/btnChat_tr"), [] {
        // Opening the global chat is handed on as a callback; this click does not open it by
        // itself.
        Action agree = [] { Open("globalChat_view", {std::any(false)}); };
        if (Installed().showChatWarm)
            Installed().showChatWarm(std::move(agree));
        else
            chat_warm_view::ShowChatWarm(std::move(agree));
    });
}

void GameCommonBtn::BindSwitches() {
    ENGINE_SLOT(GameCommonBtn, BindSwitches);
    auto bind = [this](const char* path, std::function<bool()> get, std::function<void(bool)> set, int point,
                       int sound) {
        engine::GameObject* node = Part(mRoot_.Get(), path);
        if (!node) return;
        auto* sw = node->GetComponent<SwitchBtn>();
        // A node without the component gets one, so the bar's template need not carry it.
        if (!sw) sw = node->AddComponent<SwitchBtn>();
        // Init gets callable functions in any case: a missing getter reads as off and a missing
        // setter ignores the change.
        sw->Init(get ? std::move(get) : [] { return false; }, set ? std::move(set) : [](bool) {}, point, sound);
    };
    // The accessors are copied here, so a later SetHooks does not change switches already bound.
    bind("Down_tr/switch/switchSound_tr", Installed().getSound, Installed().setSound, kSoundsPoint, -1);
    bind("Down_tr/switch/switchVib_tr", Installed().getVibration, Installed().setVibration, kVibrationPoint,
         kClickSound);
}

PointerHandler GameCommonBtn::WarpClickFrequency(Action action, float timeFrequen, const std::string& warn) {
    ENGINE_SLOT_STATIC_OVERLOAD(GameCommonBtn, WarpClickFrequency, "(Action,float,string)", action, timeFrequen, warn);
    // Shared by the two lambdas and by copies of the returned handler, while each call of this
    // function starts its own. The time begins at 0, so the first interval is measured from
    // startup.
    auto last = std::make_shared<float>(0.f);
    return WarpClickFrequency(
        std::move(action), [last] { return *last; }, [last](float t) { *last = t; }, timeFrequen, warn);
}

PointerHandler GameCommonBtn::WarpClickFrequency(Action action, TimeGet getNow, TimeSet setNow, float timeFrequen,
                                                 const std::string& warn) {
    ENGINE_SLOT_STATIC_OVERLOAD(GameCommonBtn, WarpClickFrequency, "(Action,TimeGet,TimeSet,float,string)", action, getNow, setNow, timeFrequen, warn);
    // The time of the last accepted click lives behind getNow and setNow, so handlers given the
    // same pair share one interval.
    return [action = std::move(action), getNow = std::move(getNow), setNow = std::move(setNow), timeFrequen,
            warn](engine::PointerEventData&, engine::GameObject*) {
        const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
        // With an interval of 3 s and the last accepted click at 10 s, a click at 13 s is refused
        // and one at 13.5 s runs. A refused click does not move the time, so repeated clicking
        // does not prolong the wait.
        const float last = getNow ? getNow() : 0.f;
        // Exactly the interval later is still too soon.
        if (now - last > timeFrequen) {
            // Stored before the action runs, so an action that leads back to this handler already
            // falls within the interval.
            if (setNow) setNow(now);
            if (action) action();
        } else if (!warn.empty()) {
            Toast(warn, kWarnSeconds);
        }
    };
}

PointerHandler GameCommonBtn::SwitchBtnClick(engine::GameObject* showText, Action action, TimeGet getNow,
                                             TimeSet setNow) {
    ENGINE_SLOT_STATIC(GameCommonBtn, SwitchBtnClick, showText, action, getNow, setNow);
    if (showText) {
        auto* countDown = showText->GetComponent<BtnShowCountDown>();
        // An existing countdown is reused, so calling this again for the same text does not add a
        // second one.
        if (!countDown) countDown = showText->AddComponent<BtnShowCountDown>();
        // The countdown has to be given getNow before it is moved into the handler below; both
        // then work from the same stored time and the same interval.
        countDown->Init(getNow, showText->parent(), kSwitchTableSeconds, Localization::GetStr("GV_47"),
                        Localization::GetStr("GV_12"));
    }
    return WarpClickFrequency(std::move(action), std::move(getNow), std::move(setNow), kSwitchTableSeconds,
                              Localization::GetStr("TIPS_PJ_020"));
}

void GameCommonBtn::InviteFriends() {
    ENGINE_SLOT_STATIC(GameCommonBtn, InviteFriends);
    // Without the hook no time counts as left, which leads to the purchase branch.
    const int left = Installed().privateRoomTime ? Installed().privateRoomTime() : 0;
    if (left < 1) {
        if (Installed().openPrivatePurchase) Installed().openPrivatePurchase();
        return;
    }
    Open("privat_friends_view");
}

void GameCommonBtn::ShowRoleInfo(const std::any& info) {
    ENGINE_SLOT_STATIC(GameCommonBtn, ShowRoleInfo, info);
    // The any has to hold a RoleDisplayInfo by value; a pointer to one, or an empty any, gives
    // null here.
    const auto* record = std::any_cast<RoleDisplayInfo>(&info);
    if (!record) {
        CustomDebug::LogError("failed to show a profile: the table sent no profile record");
        return;
    }
    // The record travels through this static and not through the view's arguments, so it has to be
    // set before the view opens.
    RoleProfile::selectPlayerData = *record;
    Open("roleinfo_view_v2");
}

}  // namespace poke
