// The Malay table's buttons and the tips a hand selection puts on the table.
#include "client/malay/MalayRyBtnListenerSystem.h"

#include <string>
#include <utility>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/malay/MalayRummyCalcator.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyHintHelper.h"
#include "client/malay/MalayRyOutside.h"
#include "client/malay/MalayRyPointTiper.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/malay/MalayRyUi.h"
#include "client/malay/MalayRyViewNodes.h"
#include "client/malay/malayRy_view.h"
#include "client/net/protocol/NetMsg.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/chat_warm_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/HelpPageEntry.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "client/ui/widgets/TransePress.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr int32_t kBack2Lobby = 5;

// Can be null between rounds of setup, so callers test it. The pointer is looked up on each call
// because a message handler may replace the round's data, which makes a kept copy stale.
MalayRyData* Data() { return MalayRyDataUtil::mData(); }

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// A view that fails to open leaves a warning in the log and nothing else; the caller is not told.
void Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

// Passes null through, so a node that the view lacks turns SetShown, Button and the switch binding
// into no-ops.
engine::GameObject* ObOf(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

void SetShown(engine::RectTransform* rt, bool shown) {
    if (engine::GameObject* ob = ObOf(rt)) ob->SetActive(shown);
}

// The type of the current operator carries the state: there is no flag to read. Null data and an
// empty mOperator both answer false.
bool AskedToFold(const MalayRyData* data) {
    return data && dynamic_cast<const MalayRyAskFlodOperatorMidder*>(data->mOperator.get()) != nullptr;
}

}  // namespace

MalayRyBtnListenerSystem::MalayRyBtnListenerSystem() { ENGINE_SLOT_CTOR(MalayRyBtnListenerSystem); }

// Covers a system destroyed while still subscribed. HasInstance is asked first so that teardown
// does not reach for a message manager that is already gone.
MalayRyBtnListenerSystem::~MalayRyBtnListenerSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void MalayRyBtnListenerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyBtnListenerSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void MalayRyBtnListenerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyBtnListenerSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // The base call above runs each time, but the messages are dropped once: a second call, or one
    // without a RegistMsg before it, stops here.
    if (!mSubscribed_) return;
    for (auto it = mMs_.rbegin(); it != mMs_.rend(); ++it) MsgMgr::Instance().UnRegist(*it, this);
    mSubscribed_ = false;
}

// Returns false for each message, whether a case handled it or not.
bool MalayRyBtnListenerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(MalayRyBtnListenerSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameViewCreate: InitView(); break;
        case eMsg::eDealingEnd: InitViewWhenDealingEnd(); break;
        case eMsg::eFreshTipWhenHasSelCard: CalcTipsWhenHasSelectedCards(); break;
        case eMsg::eMalayRyHandCardsAndBtnsDisable: DisableHandCardsAndBtns(); break;
        default: break;
    }
    return false;
}

// RegistEvent has to come first: it fills mView_, and RefOlRewardsState returns without doing
// anything while that handle is empty.
void MalayRyBtnListenerSystem::InitView() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, InitView);
    RegistEvent();
    RefOlRewardsState();
}

void MalayRyBtnListenerSystem::RegistHeadClick() { ENGINE_SLOT(MalayRyBtnListenerSystem, RegistHeadClick); }

// ---- binding ----

std::shared_ptr<ButtonWarp> MalayRyBtnListenerSystem::Button(engine::RectTransform* rt, std::function<void()> click) {
    ENGINE_SLOT(MalayRyBtnListenerSystem, Button, rt, click);
    engine::GameObject* ob = ObOf(rt);
    // A missing node gives a null wrapper, which is why DisableHandCardsAndBtns tests _sortBtn and
    // _hintBtn before using them.
    if (!ob) return nullptr;
    std::shared_ptr<ButtonWarp> btn = ButtonWarp::Get(ob, kClickSound);
    // The handler holds a weak copy; a shared one would keep the token alive as long as the button
    // and the test would never fail. The click functions capture a raw `this`, so the token must
    // be tested before the call. mAlive_ is the last member declared and therefore the first
    // destroyed.
    std::weak_ptr<int> alive = mAlive_;
    btn->SetClickFunc([alive, click = std::move(click)](engine::PointerEventData&, engine::GameObject*) {
        if (!alive.expired() && click) click();
    });
    return btn;
}

void MalayRyBtnListenerSystem::RegistEvent() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, RegistEvent);
    MalayRyData* data = Data();
    // The round's data names the view first; without it the view component is taken from the
    // table's root node.
    malayRy_view* view = data ? data->mView : nullptr;
    if (!view)
        if (engine::GameObject* root = MalayRyViewNodes::Root()) view = root->GetComponent<malayRy_view>();
    // Stored even when null, so a failed bind also clears the handle to an earlier view and the
    // other methods then return early.
    mView_ = engine::Handle<malayRy_view>(view);
    if (!view) {
        CustomDebug::LogError("failed to bind the table buttons: the table view is missing");
        return;
    }
    // These two wrappers are kept because DisableHandCardsAndBtns greys them later. The results
    // for the remaining buttons are dropped, as nothing here changes their state.
    _sortBtn = Button(view->btnSort_tr, [this] { OnClickSort(); });
    _hintBtn = Button(view->btnHint_tr, [this] { OnClickHint(); });
    Button(view->btnBack_tr, [this] { OnClickLeave(); });
    Button(view->btnEmoji_tr, [this] { OnClickEmoji(); });
    Button(view->btnChat_tr, [this] { OnClickChat(); });
    Button(view->btnHelp_tr, [this] { OnClickHelp(); });
    Button(view->trusteCancel_tr, [this] { CancelTrusteCancel(); });
    // Both calls read the view back from mView_, so they must stay below the line that sets it.
    TopWindowLogic();
    registSoundAndVib();
}

// ---- the round ----

void MalayRyBtnListenerSystem::InitViewWhenDealingEnd() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, InitViewWhenDealingEnd);
    malayRy_view* view = mView_.Get();
    if (!view) return;
    SetShown(view->vsBtns_tr, true);
    if (view->boom_txt) view->boom_txt->SetText("X " + std::to_string(1));
}

// Turns the selected cards into tips. The calculator works out the placements, the hand's tip
// points are set or reset depending on whether there are some, and the table group index of each
// result is stored in mUiData before the final post makes the UI redraw. Outside the player's own
// turn it returns at once, with no post.
void MalayRyBtnListenerSystem::CalcTipsWhenHasSelectedCards() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, CalcTipsWhenHasSelectedCards);
    MalayRyData* data = Data();
    if (!data || !data->mTurn.mIsMyTurn) return;
    // Marks the calculation as started by a selection; OnClickHint installs MalayRyHintCalcMidder
    // in the same place. It is set before the calculation and the redraw so that both run under
    // the right kind.
    data->mCalc = std::make_shared<MalayRyClickCalcMidder>();
    MalayRyHandCardsManager& hand = MalayRyHandCardsManager::Instance();
    std::vector<int32_t> selected = hand.GetSelectedCardsOrgDataList();
    MalayRummyCalcator& calc = MalayRummyCalcator::Instance();
    calc.PossibleCalc(selected, data->isMyFirstTurn);
    // A reference to the singleton's own results, not a copy: another PossibleCalc before the loop
    // below would change what it iterates.
    const MalayRyResults& results = calc.mCalcResults();
    if (results.empty())
        MalayRyPointTiper::Instance().DoTip();
    else
        hand.ResetHandCardsTipPointWithoutGroup(selected);
    for (const auto& [index, list] : results.Entries()) data->mUiData.AddSupposeTableGroupTipsIndex(index);
    // Also with no result: the tips of the selection before go off.
    Post(eMsg::eFreshUI, eMalayRyUI::eTableGroupTip);
}

void MalayRyBtnListenerSystem::DisableHandCardsAndBtns() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, DisableHandCardsAndBtns);
    if (_sortBtn) _sortBtn->SetBtnState(ButtonWarp::eDisable);
    if (_hintBtn) _hintBtn->SetBtnState(ButtonWarp::eDisable);
    MalayRyHandCardsManager& hand = MalayRyHandCardsManager::Instance();
    hand.ResetCardsState();
    hand.SetHandCardsDisable();
}

// ---- buttons ----

void MalayRyBtnListenerSystem::OnClickSort() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OnClickSort);
    MalayRyData* data = Data();
    // Null data passes this test, since AskedToFold answers false for it, so the hand is still
    // sorted.
    if (AskedToFold(data)) return;
    Post(eMsg::eFreshUI, eMalayRyUI::eTableGroupTip);
    MalayRyHandCardsManager& hand = MalayRyHandCardsManager::Instance();
    hand.Sort();
    hand.RefreshCardList();
    // A handler of the post above may replace the round's data: read it again.
    data = Data();
    // Comes back through HandleMsgSub to CalcTipsWhenHasSelectedCards, so cards that are still
    // selected get their tips again after the sort.
    if (data && data->mHelper) Post(eMsg::eFreshTipWhenHasSelCard);
}

void MalayRyBtnListenerSystem::OnClickHint() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OnClickHint);
    MalayRyData* data = Data();
    if (!data || !data->mHelper) return;
    if (AskedToFold(data)) return;
    const MalayRyTutorialSeam& tutorial = MalayRyTutorialSeam::Get();
    // While the tutorial runs, a press counts only if the hasClickTarget hook is set and answers
    // true. The target is cleared before Trigger, so a target set by the next step is not wiped,
    // and the data is read again because the trigger may have replaced it.
    if (tutorial.Running()) {
        if (!(tutorial.hasClickTarget && tutorial.hasClickTarget())) return;
        if (tutorial.clearClickTarget) tutorial.clearClickTarget();
        tutorial.Trigger();
        data = Data();
        if (!data || !data->mHelper) return;
    }
    // Has to be in place before DoPossible, so that the helper's work runs as a hint and not as
    // the selection calculation left by an earlier tap.
    data->mCalc = std::make_shared<MalayRyHintCalcMidder>();
    // Held: what the hint shows may end the helper's turn.
    const std::shared_ptr<MalayRyHintHelper> helper = data->mHelper;
    helper->DoPossible();
}

void MalayRyBtnListenerSystem::OnClickLeave() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OnClickLeave);
    // A local server setting of zero or more leaves straight away, before the round's data is
    // looked at.
    if (MalayRyCardValue::LocalServerSetting() >= 0.f) {
        Post(eMsg::ePlayStage, kBack2Lobby);
        return;
    }
    MalayRyData* data = Data();
    // One of the three flags is enough to leave. Null data falls through to the message box, as a
    // running round does.
    if (data && (data->mIsInMatch || data->mIsInSettle || data->mIsOut)) {
        Post(eMsg::ePlayStage, kBack2Lobby);
        return;
    }
    // A round runs: leaving is not offered, the box only says so.
    UIManager::Instance().OpenMessageBox(Localization::GetStr("SHARED_22"), Localization::GetStr("TIPS_MALAY_RUMMY_1"),
                                         nullptr, Localization::GetStr("SHARED_18"), nullptr, "", nullptr);
}

void MalayRyBtnListenerSystem::OnClickEmoji() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OnClickEmoji);
    // The click report needs the lobby and is skipped without it; the emoji view opens in both
    // cases.
    if (GameLobby::HasInstance()) {
        role::HallOnclick report;
        report.set_onclicktype(kPointEmoji);
        GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
    }
    Open(gamechat_view_v1::kName);
}

void MalayRyBtnListenerSystem::OnClickChat() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OnClickChat);
    // The callback captures nothing, so it needs no mAlive_ test even if the warning is answered
    // after this system is gone.
    chat_warm_view::ShowChatWarm([] {
        Open("globalChat_view", {std::any(false)});
        CustomDebug::Log("world chat");
    });
}

void MalayRyBtnListenerSystem::OnClickHelp() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OnClickHelp);
    HelpPageEntry::OpenAssignedPage(kHelpPage, kHelpRulesEntry);
}

void MalayRyBtnListenerSystem::OnClickStore() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OnClickStore);
    CloseAllTop();
    InnerStoreReach::Open(kGoldPage);
}

void MalayRyBtnListenerSystem::CancelTrusteCancel() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, CancelTrusteCancel);
    // Shared ownership keeps the body alive while the message travels inside a std::any. Nothing
    // on screen changes here; this just sends the request with state false.
    auto body = std::make_shared<game::C2SChangeTrusteeShip>();
    body->set_state(false);
    Post(eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, body));
}

// ---- top menu, online rewards, switches ----

void MalayRyBtnListenerSystem::TopWindowLogic() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, TopWindowLogic);
    malayRy_view* view = mView_.Get();
    if (!view) return;
    // The overlay catches presses while a top window is open. The first callback decides whether a
    // press goes on to what lies beneath, the second closes the windows, and mAlive_ goes along
    // because both capture a raw `this`.
    TopWindows::CatchPresses(
        ObOf(view->TopEv_tr), mAlive_,
        [this](engine::GameObject* target, engine::PointerEventData& data) { return OverlayPasses(target, data); },
        [this] { CloseAllTop(); });
    Button(view->btnMenu_tr, [this] { OpenTop(true); });
    Button(view->btnOnlineReward_tr, [this] { OpenTop(false); });
    Button(view->BtnStore_tr, [this] { OnClickStore(); });
    // Starts from a known state: whatever the view was built with, both windows are closed after
    // binding.
    CloseAllTop();
}

void MalayRyBtnListenerSystem::CloseAllTop() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, CloseAllTop);
    mTop_.Close(ShowTopWindow());
}

// Closes before it opens, so the menu and the reward window are not up together: OpenTop(false)
// with the menu open first hides Down_tr, then shows the rewards. Without a view the closing still
// happens and nothing opens.
void MalayRyBtnListenerSystem::OpenTop(bool menu) {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OpenTop, menu);
    CloseAllTop();
    malayRy_view* view = mView_.Get();
    if (!view) return;
    mTop_.Open(menu, ObOf(view->TopEv_tr), ShowTopWindow());
}

TopWindows::ShowWindow MalayRyBtnListenerSystem::ShowTopWindow() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, ShowTopWindow);
    // The first argument picks the window, true for the menu and false for the rewards; the second
    // shows or hides it.
    return [this](bool menu, bool on) {
        if (!menu) SetOlRewardsWin(on);
        else if (malayRy_view* view = mView_.Get()) SetShown(view->Down_tr, on);
    };
}

bool MalayRyBtnListenerSystem::OverlayPasses(engine::GameObject* target, engine::PointerEventData& data) {
    ENGINE_SLOT(MalayRyBtnListenerSystem, OverlayPasses, target, data);
    malayRy_view* view = mView_.Get();
    // Without a view there is no window to protect, so the press goes through.
    if (!view) return true;
    return mTop_.Pass(target, data, ObOf(view->btnMenu_tr), ObOf(view->btnOnlineReward_tr));
}

bool MalayRyBtnListenerSystem::MenuOpen() const {
    ENGINE_SLOT(MalayRyBtnListenerSystem, MenuOpen);
    return mTop_.MenuOpen();
}

bool MalayRyBtnListenerSystem::RewardOpen() const {
    ENGINE_SLOT(MalayRyBtnListenerSystem, RewardOpen);
    return mTop_.RewardOpen();
}

void MalayRyBtnListenerSystem::SetOlRewardsWin(bool show) {
    ENGINE_SLOT(MalayRyBtnListenerSystem, SetOlRewardsWin, show);
    malayRy_view* view = mView_.Get();
    engine::GameObject* window = view ? ObOf(view->Ol_rewards_win_tr) : nullptr;
    if (!window) return;
    // Refreshed on closing as well as opening, so the schedule text and the button are current
    // after a reward was taken in the window.
    RefOlRewardsState();
    // An installed hook takes over visibility entirely; SetActive is then not called on the window
    // here.
    if (const auto& attach = MalayRyButtonHosts::Get().rewardWindow)
        attach(view, show);
    else
        window->SetActive(show);
}

void MalayRyBtnListenerSystem::RefOlRewardsState() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, RefOlRewardsState);
    malayRy_view* view = mView_.Get();
    if (!view || !view->Ol_rewards_schedule_txt || !view->btnOnlineReward_tr) return;
    view->Ol_rewards_schedule_txt->SetText(MalayRyButtonHosts::RewardsSchedule());
    // The button's parent is switched, not the button, so what stands beside it goes too. With
    // kRewardCount at 5, four rewards taken keep it shown and five hide it; an unset count hook
    // reads 0 and shows it.
    if (engine::GameObject* parent = view->btnOnlineReward_tr->gameObject()->parent())
        parent->SetActive(MalayRyButtonHosts::RewardsNum() < kRewardCount);
}

void MalayRyBtnListenerSystem::registSoundAndVib() {
    ENGINE_SLOT(MalayRyBtnListenerSystem, registSoundAndVib);
    malayRy_view* view = mView_.Get();
    if (!view) return;
    const MalayRyOutside& outside = MalayRyOutside::Get();
    // Takes the hooks by value, so a getter or setter installed in MalayRyOutside later takes
    // effect at the next bind.
    auto bind = [](engine::RectTransform* rt, std::function<bool()> get, std::function<void(bool)> set, int32_t point,
                   int sound) {
        engine::GameObject* ob = ObOf(rt);
        if (!ob) return;
        auto* sw = ob->GetComponent<SwitchBtn>();
        // Reuses a switch that is already on the object, so binding the same view twice does not
        // stack a second one.
        if (!sw) sw = ob->AddComponent<SwitchBtn>();
        // An unset getter reads as off and an unset setter ignores the change, so the switch can
        // be pressed without its hooks.
        sw->Init(get ? std::move(get) : [] { return false; }, set ? std::move(set) : [](bool) {}, point, sound);
    };
    bind(view->switchSound_tr, outside.getSound, outside.setSound, kPointSounds, -1);
    bind(view->switchVib_tr, outside.getVibration, outside.setVibration, kPointVibration, kClickSound);
}

}  // namespace poke
