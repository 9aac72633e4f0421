/*
 * Shows the wallet's three amounts and routes its buttons to the views for adding cash, KYC,
 * history and withdrawal. OnCreate finds the nodes by path, binds the clicks and subscribes to two
 * messages; from then on HandleMsg and OnShow refill the amounts from the lobby's player data,
 * which this view reads but does not change. The panels over the wallet (hints, recharge notice,
 * KYC prompt) are child nodes switched on and off. Screen orientation is tied to the view's life:
 * portrait while it exists, landscape once it is released.
 */
#include "client/store/views/wallet_view.h"

#include <functional>
#include <string>
#include <utility>

#include "client/bridge/ScreenOriUtil.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/store/views/DokyBundle.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/device/DeviceScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Subscribe walks this one list both to register and to unregister, so the two cannot drift apart.
// A message added here also needs its branch in HandleMsg.
constexpr eMsg kMsgs[] = {eMsg::eFreshStoreWhenRechargeGem, eMsg::eRefreshHeadInfo};

// A view that fails to open is logged and otherwise ignored; the wallet stays as it was.
void Open(const char* name) {
    auto opened = UIManager::Instance().OpenView(name, false, {});
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// Accepts null, so a node missing from the prefab skips its switch instead of crashing the caller.
void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

// Covers a view destroyed without OnRelease: the message manager was given this pointer and must
// not keep it. After a normal release the flag in Subscribe turns this into a no-op.
wallet_view::~wallet_view() {
    Subscribe(false);
}

void wallet_view::OpenView() {
    ENGINE_SLOT_STATIC(wallet_view, OpenView);
    ScreenOriUtil::OriChangeDownDoAc(ScreenOriUtil::eOri::ePort, [] { Open(kName); });
}

void wallet_view::CloseView() {
    ENGINE_SLOT_STATIC(wallet_view, CloseView);
    ScreenOriUtil::OriChangeDownDoAc(ScreenOriUtil::eOri::eHori, [] { UIManager::Instance().CloseView(kName); });
}

void wallet_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(wallet_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Node;
    auto text = [root](const char* path) { return ViewParts::Find<engine::Text>(root, path); };
    AddCash_tr = Node(root, "topbg/AddCash_tr");
    selfBallance_txt = text("topbg/selfBallance_txt");
    Back_tr = Node(root, "Back_tr");
    depositTipBtn_tr = Node(root, "depositTipBtn_tr");
    winningTipBtn_tr = Node(root, "winningTipBtn_tr");
    deposit_txt = text("deposit_txt");
    winning_txt = text("winning_txt");
    WithDraw_tr = Node(root, "WithDraw_tr");
    RecentTransactions_tr = Node(root, "RecentTransactions_tr");
    KYC_tr = Node(root, "KYC_tr");
    kycFill_tr = Node(root, "kyc/kycFill_tr");
    kycBack_tr = Node(root, "kyc/kycFill_tr/kycBack_tr");
    GoKyc_tr = Node(root, "kyc/kycFill_tr/GoKyc_tr");
    recharged_tr = Node(root, "recharged/recharged_tr");
    rechargedBack_tr = Node(root, "recharged/recharged_tr/rechargedBack_tr");
    complete_tr = Node(root, "recharged/recharged_tr/complete_tr");
    warning_tr = Node(root, "warning_tr");
    depositeWarn_tr = Node(root, "warning_tr/depositeWarn_tr");
    depositeWarn_txt = text("warning_tr/depositeWarn_tr/depositeWarn_txt");
    winWarn_tr = Node(root, "warning_tr/winWarn_tr");
    winWarn_txt = text("warning_tr/winWarn_tr/winWarn_txt");

    // Opened without the wait (a script, a test): the screen still turns.
    ScreenOriUtil::OriChangeFinal(ScreenOriUtil::eOri::ePort);
    FillAmounts();

    // The click handlers capture a handle rather than this. Each one asks it for the view at click
    // time and does nothing if the view is gone.
    engine::Handle<wallet_view> self(this);
    auto bind = [self](engine::GameObject* node, std::function<void(wallet_view&)> click) {
        if (!node) return;
        ButtonWarp::Get(node, kButtonSound)
            ->SetClickFunc([self, click = std::move(click)](engine::PointerEventData&, engine::GameObject*) {
                if (wallet_view* v = self.Get()) click(*v);
            });
    };
    // The hint panels are children of warning_tr, so both the parent and the one hint have to be
    // active to be seen. HidePanels switches all of them off again, which keeps the deposit hint
    // and the winning hint from showing together.
    bind(depositTipBtn_tr, [](wallet_view& v) {
        Show(v.warning_tr, true);
        Show(v.depositeWarn_tr, true);
    });
    bind(winningTipBtn_tr, [](wallet_view& v) {
        Show(v.warning_tr, true);
        Show(v.winWarn_tr, true);
    });
    bind(rechargedBack_tr, [](wallet_view& v) { v.HidePanels(); });
    bind(complete_tr, [](wallet_view& v) { v.HidePanels(); });
    bind(Back_tr, [](wallet_view&) { CloseView(); });
    bind(AddCash_tr, [](wallet_view&) { Open("moneyshow_view"); });
    bind(WithDraw_tr, [](wallet_view& v) { v.OnWithdraw(); });
    bind(KYC_tr, [](wallet_view&) { Open("kyc_view"); });
    bind(RecentTransactions_tr, [](wallet_view&) { Open("kycRecords_view"); });
    // The prompt is hidden before the form opens, so the player comes back to the plain wallet and
    // not to the prompt just answered.
    bind(GoKyc_tr, [](wallet_view& v) {
        Show(v.kycFill_tr, false);
        Open("kyc_view");
    });
    // A tap on the hint backdrop itself dismisses the hints; the same goes for kycBack_tr and the
    // KYC prompt below.
    if (warning_tr)
        EventListener::OnClick(warning_tr, [self] {
            if (wallet_view* v = self.Get()) v->HidePanels();
        });
    if (kycBack_tr)
        EventListener::OnClick(kycBack_tr, [self] {
            if (wallet_view* v = self.Get()) Show(v->kycFill_tr, false);
        });
    Subscribe(true);
    CustomDebug::Log("walletView_create.............");
}

void wallet_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(wallet_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    FillAmounts();
}

void wallet_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(wallet_view, poke::UIBase, OnRelease);
    Subscribe(false);
    // Turns the screen back even when the release did not come through CloseView, which otherwise
    // does the turn before closing.
    ScreenOriUtil::OriChangeFinal(ScreenOriUtil::eOri::eHori);
    CustomDebug::Log("wolletView_OnRelase...............");
    // Last: outside a frame this component goes with its object.
    UIBase::OnRelease();
}

// Back peels off one layer at a time: with the KYC prompt up it hides just that and the wallet
// stays; the next back closes the wallet through the turn to landscape.
void wallet_view::BackBefore() {
    ENGINE_SLOT_OVERRIDE(wallet_view, poke::UIBase, BackBefore);
    if (kycFill_tr && kycFill_tr->activeSelf()) {
        Show(kycFill_tr, false);
        return;
    }
    CloseView();
}

bool wallet_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(wallet_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eRefreshHeadInfo) {
        FillAmounts();
    } else if (ms == eMsg::eFreshStoreWhenRechargeGem) {
        // The recharge went through, so the view opened by the add-cash button is closed first;
        // the notice then appears over a wallet that already has fresh amounts.
        UIManager::Instance().CloseView("moneyshow_view");
        FillAmounts();
        Show(recharged_tr, true);
    }
    return false;
}

void wallet_view::ChangeOri(eOri ori) {
    ENGINE_SLOT(wallet_view, ChangeOri, ori);
    using engine::DeviceScreen;
    using engine::ScreenOrientation;
    const bool portrait = ori == eOri::ePort;
    DeviceScreen::SetOrientation(portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
    // Which directions are allowed is settled before auto-rotation starts below. For landscape the
    // screen is first forced to LandscapeLeft, then both portrait directions are barred, and just
    // then is rotation released, so it can flip between the two landscape sides but not fall back
    // to portrait.
    DeviceScreen::SetAutorotateTo(ScreenOrientation::Portrait, portrait);
    DeviceScreen::SetAutorotateTo(ScreenOrientation::PortraitUpsideDown, portrait);
    DeviceScreen::SetAutorotateTo(ScreenOrientation::LandscapeLeft, !portrait);
    DeviceScreen::SetAutorotateTo(ScreenOrientation::LandscapeRight, !portrait);
    if (!portrait) DeviceScreen::SetOrientation(ScreenOrientation::AutoRotation);
}

void wallet_view::FillAmounts() {
    ENGINE_SLOT(wallet_view, FillAmounts);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    // Without a player the default message stands in, whose numeric fields read 0, so the labels
    // show zero amounts instead of those of an earlier player.
    const common::PlayerInfo empty;
    const common::PlayerInfo& p = player ? *player : empty;
    if (selfBallance_txt) selfBallance_txt->SetText(DokyBundle::GetText(p.gem()));
    if (deposit_txt) deposit_txt->SetText(DokyBundle::GetText(p.nonextractablegem()));
    if (winning_txt) winning_txt->SetText(DokyBundle::GetText(p.extractablegem()));
}

void wallet_view::OnWithdraw() {
    ENGINE_SLOT(wallet_view, OnWithdraw);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    // Stays null when there is no player or the record has no details at all; both count as
    // incomplete. One blank field among the four is enough to bring up the KYC prompt instead of
    // the withdrawal view.
    const common::Annex* annex = player && player->has_annexs() ? &player->annexs() : nullptr;
    const bool complete = annex && !annex->accountnum().empty() && !annex->phone().empty() &&
                          !annex->holdername().empty() && !annex->ifsccode().empty();
    if (!complete) {
        Show(kycFill_tr, true);
        return;
    }
    Open("withdraw_view");
}

void wallet_view::HidePanels() {
    ENGINE_SLOT(wallet_view, HidePanels);
    Show(warning_tr, false);
    Show(winWarn_tr, false);
    Show(depositeWarn_tr, false);
    Show(recharged_tr, false);
}

void wallet_view::Subscribe(bool on) {
    ENGINE_SLOT(wallet_view, Subscribe, on);
    // Makes repeated calls harmless: OnRelease and the destructor both unsubscribe, and just the
    // first of them reaches the manager.
    if (on == mSubscribed) return;
    mSubscribed = on;
    // During shutdown the manager may be gone before the view; there is then nothing left to
    // unregister from.
    if (!MsgMgr::HasInstance()) return;
    for (eMsg ms : kMsgs) {
        if (on) {
            MsgMgr::Instance().Regist(ms, this);
        } else {
            MsgMgr::Instance().UnRegist(ms, this);
        }
    }
}

}  // namespace poke
