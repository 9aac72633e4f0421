/*
 * Connects the buttons of the table view to their actions and keeps the panel's money flag up to
 * date. Bus messages drive it: the created view triggers the button binding, the created heads
 * trigger the head binding, and player refreshes or bets recompute the flag. A press passes the
 * alive check of its wrapper, then the handler's own conditions, and mostly ends as a message on
 * the bus or an opened view. The handlers fetch the table data anew on each press, so they hold no
 * pointer to it between presses. The menu and reward windows share one state object, mTop_.
 */
#include "client/ui/HelpPageEntry.h"
#include "client/teenpatti/TeenPattiBtnListenerSystem.h"

#include <charconv>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/protocol/MsgId.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/GameCommonBtn.h"
#include "client/table/chat_warm_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiPanelSystem.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "client/ui/widgets/TransePress.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "role.pb.h"

namespace poke {

namespace {

using Nodes = TeenPattiViewNodes;

// One set of hooks for the whole process, created on first use, so SetHooks works before any
// system exists.
TeenPattiBtnListenerSystem::Hooks& Installed() {
    static TeenPattiBtnListenerSystem::Hooks hooks;
    return hooks;
}

TeenPattiData* Data() { return TeenPattiDataUtil::mData(); }

// The payload travels as std::any, which keeps the exact type: a receiver has to cast to the very
// type that was posted, such as int32_t for the side show answer.
void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// A view that fails to open is only logged; the caller is not told and goes on.
void Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

void Leave() { Post(eMsg::ePlayStage, eTeenPattiStage::eBack2Lobby); }

// A head's UI id from its name; none (logged) unless it is a seat 0 to 4.
std::optional<int32_t> SeatOfName(const std::string& name) {
    int32_t seat = -1;
    // The whole name has to be a number: "3" gives seat 3, while "3a" stops before the end, an
    // empty name yields an error, and "-1" parses but fails the range test.
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), seat);
    if (ec != std::errc() || end != name.data() + name.size() || seat < 0 || seat >= kTeenPattiSeats) {
        CustomDebug::LogError("failed to read a seat: the head is named \"" + name + "\"");
        return std::nullopt;
    }
    return seat;
}

}  // namespace

// Call this before the table view is created. registSoundAndVib copies the hooks into the
// switches, so a later replacement does not reach switches that are already set up.
void TeenPattiBtnListenerSystem::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(TeenPattiBtnListenerSystem, SetHooks, hooks);
    Installed() = std::move(hooks);
}

// This list drives registering and unregistering alike, and each entry needs its case in
// HandleMsgSub. The array size is fixed in the header: raising it without adding an entry here
// would leave a zero-valued message that gets registered too.
TeenPattiBtnListenerSystem::TeenPattiBtnListenerSystem()
    : mMs_{eMsg::eGameViewCreate, eMsg::eHeadCreateDown, eMsg::eFreshPlayer, eMsg::eTP2MakeBet,
           eMsg::eRefOlRewardBtnState} {
    ENGINE_SLOT_CTOR(TeenPattiBtnListenerSystem);
}

// Covers a system destroyed without UnRegistMsg, which would leave the bus with a dangling
// pointer. HasInstance is asked first because the bus may already be gone at shutdown.
TeenPattiBtnListenerSystem::~TeenPattiBtnListenerSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void TeenPattiBtnListenerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiBtnListenerSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void TeenPattiBtnListenerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiBtnListenerSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // A repeated call stops here, so the messages are unregistered once per registration; the base
    // class call above runs each time.
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

// The result is false for handled messages as well, so it does not tell the caller whether
// anything was done.
bool TeenPattiBtnListenerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameViewCreate: BindAndInit(); break;
        case eMsg::eHeadCreateDown: RegistHeadClick(); break;
        case eMsg::eFreshPlayer:
        case eMsg::eTP2MakeBet: RefGoldIsLack(); break;
        case eMsg::eRefOlRewardBtnState: RefOlRewardsState(); break;
        default: break;
    }
    return false;
}

// ---- binding ----

void TeenPattiBtnListenerSystem::Bind(const char* path, PointerHandler handler) {
    ENGINE_SLOT_OVERLOAD(TeenPattiBtnListenerSystem, Bind, "(constcharptr,PointerHandler)", path, handler);
    // A missing node costs only its own button: it is logged and the remaining ones are still
    // bound.
    engine::GameObject* ob = Nodes::Find(path);
    if (!ob) {
        CustomDebug::LogWarning(std::string("failed to bind a table button: no node ") + path);
        return;
    }
    // The wrapper keeps a weak reference, not a shared one, so the token expires together with the
    // system and a late press does nothing.
    std::weak_ptr<int> alive = mAlive_;
    ButtonWarp::Get(ob, kClickSound)
        ->SetClickFunc([alive, handler = std::move(handler)](engine::PointerEventData& d, engine::GameObject* o) {
            if (!alive.expired() && handler) handler(d, o);
        });
}

void TeenPattiBtnListenerSystem::Bind(const char* path, Press press) {
    ENGINE_SLOT_OVERLOAD(TeenPattiBtnListenerSystem, Bind, "(constcharptr,Press)", path, press);
    // The captured raw pointer is used only after the alive check of the overload this handler is
    // passed to.
    Bind(path, [this, press](engine::PointerEventData& d, engine::GameObject* o) { (this->*press)(d, o); });
}

void TeenPattiBtnListenerSystem::BindAndInit() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, BindAndInit);
    RegistBtnClick();
    RefOlRewardsState();
}

void TeenPattiBtnListenerSystem::RegistBtnClick() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, RegistBtnClick);
    // Without the view each Bind would log its own missing node; one warning replaces them all.
    if (!Nodes::Root()) {
        CustomDebug::LogWarning("failed to bind the table buttons: the table view is missing");
        return;
    }
    using S = TeenPattiBtnListenerSystem;
    Bind(Nodes::btnBack_tr, &S::OnClickExit);
    Bind(Nodes::BtnPack_tr, &S::OnClickPack);
    Bind(Nodes::BtnBlind_tr, &S::OnClickSetBetState);
    Bind(Nodes::btnShow_tr, &S::OnClickThanCard);
    Bind(Nodes::btnReduce_tr, &S::OnClickSubBet);
    Bind(Nodes::btnAdd_tr, &S::OnClickAddBet);
    Bind(Nodes::btnEmoji_tr, &S::OnClickEmojiBtnClick);
    Bind(Nodes::btnChat_tr, &S::OnClickChat);
    Bind(Nodes::btnHelp_tr, &S::OnClickHelp);
    Bind(Nodes::btn_no_tr, &S::OnClickThaCardNo);
    Bind(Nodes::btn_yes_tr, &S::OnClickThaCardYes);
    TopWindowLogic();
    registSoundAndVib();
    // Hiding comes after the binding. The three hidden buttons keep their handlers, so showing one
    // of them again needs no further binding.
    MaskFunc();
}

void TeenPattiBtnListenerSystem::MaskFunc() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, MaskFunc);
    Nodes::SetActive(Nodes::btnOnlineReward_tr, false);
    Nodes::SetActive(Nodes::BtnStore_tr, false);
    Nodes::SetActive(Nodes::btnChat_tr, false);
}

void TeenPattiBtnListenerSystem::SetOlRewardsWin(bool show) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, SetOlRewardsWin, show);
    // The online reward has no window at this table.
}

void TeenPattiBtnListenerSystem::RefOlRewardsState() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, RefOlRewardsState);
    // The online-reward button stays hidden here, so it has no state to show.
}

// ---- the money flag and the chaal limit ----

void TeenPattiBtnListenerSystem::RefGoldIsLack() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, RefGoldIsLack);
    TeenPattiData* data = Data();
    if (!data) return;
    // The player's own table record is preferred. Without one the login response supplies the
    // money, and with neither it stays 0, which counts as lacking for any positive stake.
    const TeenPattiPlayer::Record own = data->mPlayers.GetPlayerById(data->mSelfId);
    int64_t money = 0;
    if (own) {
        const common::PlayerInfo& info = own->mPlayer.info();
        money = data->mIsGemTable ? info.gem() : info.gold();
    } else if (const auto& login = RoleInfo::Instance().mLoginRsp) {
        money = data->mIsGemTable ? login->playeinfo().gem() : login->playeinfo().gold();
    }
    // A Dark player pays the single stake, anyone else the double, and a missing record counts as
    // not Dark. With a basic bet of 100 and a rate of 4, Dark needs 400 and the others 800, so 500
    // is enough only for Dark.
    const int64_t factor = own && own->mType == PlayerGameType::Dark ? 1 : 2;
    // Widened before multiplying, so a large stake times the rate does not overflow 32 bits.
    const int64_t need = static_cast<int64_t>(data->mBasicBets) * factor * data->mPanel.mBetRate;
    // Exactly the needed amount is enough.
    data->mPanel.mIsGoldLack = money < need;
}

bool TeenPattiBtnListenerSystem::GetIsMaxChaal() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, GetIsMaxChaal);
    // The panel greys the rate buttons by the same rule.
    return TeenPattiPanelSystem::GetIsMaxChaal();
}

// ---- the betting buttons ----

void TeenPattiBtnListenerSystem::OnClickPack(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickPack, ev, ob);
    const TeenPattiData* data = Data();
    // Missing data, a hand not running for the player or another player's turn all drop the press
    // silently; OnClickSetBetState applies the same test.
    if (!data || !data->mPanel.mIsMarchGame || !data->mTurn.mIsMyTurn) return;
    Post(eMsg::eTP1DiscardPack);
}

void TeenPattiBtnListenerSystem::OnClickSetBetState(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickSetBetState, ev, ob);
    const TeenPattiData* data = Data();
    if (!data || !data->mPanel.mIsMarchGame || !data->mTurn.mIsMyTurn) return;
    Post(eMsg::eTP1MakeBet);
}

void TeenPattiBtnListenerSystem::OnClickThanCard(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickThanCard, ev, ob);
    const TeenPattiData* data = Data();
    if (!data || !data->mTurn.mIsMyTurn) return;
    Post(eMsg::eTPThanCardClick);
}

void TeenPattiBtnListenerSystem::OnClickSubBet(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickSubBet, ev, ob);
    TeenPattiData* data = Data();
    if (!data || !data->mTurn.mIsMyTurn || data->mPanel.mIsInThanCard) return;
    // The order matters: the money flag depends on the rate, and receivers of eTPOpBet should find
    // both already updated.
    data->mPanel.SetBetRate(-1);
    RefGoldIsLack();
    Post(eMsg::eTPOpBet);
}

void TeenPattiBtnListenerSystem::OnClickAddBet(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickAddBet, ev, ob);
    TeenPattiData* data = Data();
    // Raising also stops at the chaal limit, while a show in progress (mIsInThanCard) freezes the
    // rate in both directions.
    if (!data || !data->mTurn.mIsMyTurn || GetIsMaxChaal() || data->mPanel.mIsInThanCard) return;
    data->mPanel.SetBetRate(1);
    RefGoldIsLack();
    Post(eMsg::eTPOpBet);
}

void TeenPattiBtnListenerSystem::OnClickThaCardYes(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickThaCardYes, ev, ob);
    // 1 accepts and 0, sent by OnClickThaCardNo, refuses. Neither handler tests the turn, because
    // a side show is answered by the player who was asked, not by the one on turn.
    Post(eMsg::eTPAffirmThanCard, int32_t{1});
}

void TeenPattiBtnListenerSystem::OnClickThaCardNo(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickThaCardNo, ev, ob);
    Post(eMsg::eTPAffirmThanCard, int32_t{0});
}

// ---- leaving and the other buttons ----

void TeenPattiBtnListenerSystem::OnClickExit(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickExit, ev, ob);
    const TeenPattiData* data = Data();
    // Missing table data counts as not playing, so the player can still leave, and without being
    // asked.
    if (!data || !data->mIsInPlayGame) {
        Leave();
        return;
    }
    // Confirm alone: closing the box keeps the player at the table.
    UIManager::Instance().OpenMessageBox(Localization::GetStr("SHARED_22"), Localization::GetStr("QUIT_GAME_02"),
                                         [] { Leave(); }, Localization::GetStr("SHARED_9"), nullptr, "", nullptr);
}

void TeenPattiBtnListenerSystem::OnClickStore(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickStore, ev, ob);
    const TeenPattiData* data = Data();
    // Without table data the gold page opens.
    const bool gem = data && data->mIsGemTable;
    InnerStoreReach::Open(gem ? TeenPattiPanelSystem::kDiamondPage : TeenPattiPanelSystem::kGoldPage);
}

void TeenPattiBtnListenerSystem::OnClickEmojiBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickEmojiBtnClick, ev, ob);
    // The click report needs the lobby, the view does not: with no lobby the report is skipped and
    // the emoji view still opens.
    if (GameLobby::HasInstance()) {
        role::HallOnclick report;
        report.set_onclicktype(kPointEmoji);
        GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
    }
    Open(gamechat_view_v1::kName);
}

void TeenPattiBtnListenerSystem::OnClickChat(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickChat, ev, ob);
    // The callback captures nothing from this system, so it can run whether or not the system
    // still exists.
    chat_warm_view::ShowChatWarm([] {
        Open("globalChat_view", {std::any(false)});
        CustomDebug::Log("world chat");
    });
}

void TeenPattiBtnListenerSystem::OnClickHelp(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickHelp, ev, ob);
    HelpPageEntry::OpenAssignedPage(kHelpPage, kHelpRules);
}

// ---- the drop-down menu ----

void TeenPattiBtnListenerSystem::TopWindowLogic() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, TopWindowLogic);
    // The catcher on TopEv_tr gets the alive token as well, since both callbacks capture this
    // system by raw pointer.
    TopWindows::CatchPresses(
        Nodes::Find(Nodes::TopEv_tr), mAlive_,
        [this](engine::GameObject* target, engine::PointerEventData& data) { return PassPress(target, data); },
        [this] { disableAll(); });
    // The two openers differ only in the flag: true stands for the menu, false for the reward
    // window.
    Bind(Nodes::btnMenu_tr, [this](engine::PointerEventData&, engine::GameObject*) { OpenControl(true); });
    Bind(Nodes::btnOnlineReward_tr, [this](engine::PointerEventData&, engine::GameObject*) { OpenControl(false); });
    if (engine::GameObject* switchBtn = Nodes::Find(Nodes::BtnSwitchTable_tr)) {
        // The label is optional; a button without children passes null.
        engine::GameObject* label = switchBtn->childCount() > 0 ? switchBtn->GetChild(0) : nullptr;
        std::weak_ptr<int> alive = mAlive_;
        PointerHandler limited = GameCommonBtn::SwitchBtnClick(
            label,
            [this, alive] {
                // Checked again because this action is handed on to SwitchBtnClick, while the
                // check in Bind covers only the press itself.
                if (alive.expired()) return;
                disableAll();
                Post(eMsg::eSwitchTable);
            },
            [] { return TeenPattiData::mSwitchBtnNowTime; }, [](float now) { TeenPattiData::mSwitchBtnNowTime = now; });
        // The time of the last switch is a static of TeenPattiData, so the limit outlasts this
        // system and the data of a single table. The limited handler still goes through Bind to
        // get the click sound and the alive check.
        Bind(Nodes::BtnSwitchTable_tr, std::move(limited));
    }
    Bind(Nodes::BtnStore_tr, [this](engine::PointerEventData& d, engine::GameObject* o) {
        // The windows close first, so the menu is not left open behind the store.
        disableAll();
        OnClickStore(d, o);
    });
    // A freshly bound view starts with both windows closed.
    disableAll();
}

void TeenPattiBtnListenerSystem::disableAll() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, disableAll);
    mTop_.Close(ShowTopWindow());
}

void TeenPattiBtnListenerSystem::OpenControl(bool menu) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OpenControl, menu);
    // Closing first keeps the menu and the reward window from being open together.
    disableAll();
    mTop_.Open(menu, Nodes::Find(Nodes::TopEv_tr), ShowTopWindow());
}

TopWindows::ShowWindow TeenPattiBtnListenerSystem::ShowTopWindow() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, ShowTopWindow);
    // mTop_ decides which window changes, this callback carries it out. For the reward window
    // SetOlRewardsWin does nothing, so only the menu has a visible effect.
    return [this](bool menu, bool on) {
        if (menu) Nodes::SetActive(Nodes::Down_tr, on);
        else SetOlRewardsWin(on);
    };
}

bool TeenPattiBtnListenerSystem::PassPress(engine::GameObject* target, engine::PointerEventData& data) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, PassPress, target, data);
    // The opener buttons are looked up on each press, so after the view is rebuilt its new nodes
    // are compared rather than stale ones.
    return mTop_.Pass(target, data, Nodes::Find(Nodes::btnMenu_tr), Nodes::Find(Nodes::btnOnlineReward_tr));
}

bool TeenPattiBtnListenerSystem::MenuOpen() const {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, MenuOpen);
    return mTop_.MenuOpen();
}

bool TeenPattiBtnListenerSystem::RewardOpen() const {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, RewardOpen);
    return mTop_.RewardOpen();
}

void TeenPattiBtnListenerSystem::registSoundAndVib() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, registSoundAndVib);
    // Binds one switch. A missing node is skipped without a log, a missing SwitchBtn is added, and
    // an unset hook is replaced by a getter returning false or a setter that ignores the value, so
    // the switch never calls an empty function.
    auto bind = [](const char* path, std::function<bool()> get, std::function<void(bool)> set, int32_t point,
                   int sound) {
        engine::GameObject* ob = Nodes::Find(path);
        if (!ob) return;
        auto* sw = ob->GetComponent<SwitchBtn>();
        if (!sw) sw = ob->AddComponent<SwitchBtn>();
        sw->Init(get ? std::move(get) : [] { return false; }, set ? std::move(set) : [](bool) {}, point, sound);
    };
    bind(Nodes::switchSound_tr, Installed().getSound, Installed().setSound, kPointSounds, -1);
    bind(Nodes::switchVib_tr, Installed().getVibration, Installed().setVibration, kPointVibration, kClickSound);
}

// ---- heads ----

void TeenPattiBtnListenerSystem::RegistHeadClick() {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, RegistHeadClick);
    const TeenPattiData* data = Data();
    if (!data) return;
    // Starts the click window at binding time, so presses in the first half second after the heads
    // appear are ignored.
    oldClickTime = engine::Time::realtimeSinceStartup();
    std::weak_ptr<int> alive = mAlive_;
    for (const auto& head : data->mHeadUis) {
        engine::GameObject* ob = head ? head->UiOb().Get() : nullptr;
        if (!ob) continue;
        // A handle instead of the raw pointer, because the head may be destroyed while its click
        // function still exists; OnClickHead turns a null head away.
        engine::Handle<engine::GameObject> headOb(ob);
        ButtonWarp::Get(ob, kClickSound)
            ->SetClickFunc([this, alive, headOb](engine::PointerEventData&, engine::GameObject*) {
                if (!alive.expired()) OnClickHead(headOb.Get());
            });
    }
}

void TeenPattiBtnListenerSystem::OnClickHead(engine::GameObject* head) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, OnClickHead, head);
    const double now = engine::Time::realtimeSinceStartup();
    // One window covers all heads, and an ignored press does not extend it. After a press at 10.0
    // s, those at 10.4 and 10.5 are dropped and one at 10.6 passes.
    if (!head || now - oldClickTime <= kHeadClickWindow) return;
    // Set before the seat is looked up, so a press on an empty seat also starts the window.
    oldClickTime = now;
    CustomDebug::Log("head click");
    const TeenPattiData* data = Data();
    const std::optional<int32_t> seat = SeatOfName(head->name());
    if (!data || !seat) return;
    // Stays empty for a seat without a mapping or with an empty id; CreateInfoData then returns
    // none and HeadClickHandle opens nothing.
    std::optional<std::string> roleId;
    if (auto it = data->mUiId2HeadId.find(*seat); it != data->mUiId2HeadId.end() && !it->second.empty())
        roleId = it->second;
    HeadClickHandle(CreateInfoData(roleId, *data));
}

std::optional<RoleDisplayInfo> TeenPattiBtnListenerSystem::CreateInfoData(const std::optional<std::string>& playerId,
                                                                          const TeenPattiData& data) const {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, CreateInfoData, playerId, data);
    if (!playerId) return std::nullopt;
    const TeenPattiPlayer::Record player = data.mPlayers.GetDataById(*playerId);
    if (!player) return std::nullopt;
    const common::PlayerInfo& info = player->mPlayer.info();
    RoleDisplayInfo shown = RoleProfile::FromPlayerInfo(info);
    // For the player's own head gold and gems come from the login response when there is one; the
    // other fields, and the money of other players, come from the table record.
    const role::LoginRsp* own = GameLobby::HasInstance() ? GameLobby::Instance().mLoginRsp() : nullptr;
    const bool self = RoleInfo::Instance().isSelfId(info.roleid());
    shown.gold = self && own ? own->playeinfo().gold() : info.gold();
    shown.gem = self && own ? own->playeinfo().gem() : info.gem();
    return shown;
}

void TeenPattiBtnListenerSystem::HeadClickHandle(const std::optional<RoleDisplayInfo>& info) {
    ENGINE_SLOT(TeenPattiBtnListenerSystem, HeadClickHandle, info);
    if (!info) return;
    // Stored before opening, because the view gets no arguments and this static is the only thing
    // set here that names the chosen player.
    RoleProfile::selectPlayerData = *info;
    Open("roleinfo_view_v2");
}

}  // namespace poke
