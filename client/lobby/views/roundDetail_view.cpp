/*
 * Fills and runs the panel shown before a game: four rule rows, the own profile and a countdown
 * that leaves when it reaches zero. OnShow subscribes to table messages and fills the panel, then
 * Update ticks the countdown. For gin the panel waits at the entered table: the countdown runs
 * only while a rival is present (isMatc), and a message hides the panel when the game begins. For
 * the match-request games, ready sends the request and hides the panel at once. OnHide has to undo
 * the layout and the gin flags, because the same view object is shown again.
 */
#include "client/lobby/views/roundDetail_view.h"

#include <cmath>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/LevelFormula.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke {

namespace {

using P = PrivateTableParts;

// Subscribe registers and unregisters exactly this list, so a new case in HandleMsg needs its
// message added here as well.
constexpr eMsg kMsgs[] = {eMsg::ePlayerLevelGame, eMsg::ePlayerInto, eMsg::eGin10GameBegin};

std::string Number(int64_t n) {
    return NumberShow::GetShowNumber(n, true, false);
}
std::string L(const char* key) {
    return Localization::GetStr(key);
}

// Logs a button press with the lobby server. A countdown that runs out is logged as a leave press
// too, since Update ends it through OnClickLeave.
void Click(int32_t type) {
    role::HallOnclick report;
    report.set_onclicktype(type);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
}

// Goes by the view's name through the manager, so the closing animation's callback needs no
// pointer to this view.
void Hide() {
    UIManager::Instance().HideView(roundDetail_view::kName);
}

// The gin match reply's detail, when one is kept.
const common::GameDetail* GinDetail() {
    // The result points into the kept reply, so callers read it at once and do not store it.
    const auto& gin = GinEntryUtil::mGinMatchInfo();
    return gin && gin->has_game_detail() ? &gin->game_detail() : nullptr;
}

// Without a kept detail the name falls back to GAME_DET_12, the same as for a table whose
// knock_gin is false.
std::string GinVariant() {
    const common::GameDetail* d = GinDetail();
    return L(d && d->knock_gin() ? "GAME_DET_13" : "GAME_DET_12");
}

}  // namespace

// Covers a view destroyed while still shown, which would otherwise stay registered as a dangling
// listener. After a normal OnHide this does nothing.
roundDetail_view::~roundDetail_view() {
    Subscribe(false);
}

bool roundDetail_view::IsGin(PlayMethodType type, PlayMethodType privateType) {
    ENGINE_SLOT_STATIC(roundDetail_view, IsGin, type, privateType);
    return type == Play_Gin || (type == Play_Private && privateType == Play_Gin);
}

// Resolves the nodes by path and keeps raw pointers to them. The later methods test for null or go
// through the P helpers, so the paths here must match the prefab's names exactly.
void roundDetail_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(roundDetail_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    maskBg_tr = Node(root, "maskBg_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    // The array counts from 0 and the prefab from 1: i = 0 binds
    // "ViewNode_tr/gameInfoNode/bar_blue1/title1_txt" and its value1_txt.
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string bar = "ViewNode_tr/gameInfoNode/bar_blue" + n + "/";
        titles[i] = Find<engine::Text>(root, bar + "title" + n + "_txt");
        values[i] = Find<engine::Text>(root, bar + "value" + n + "_txt");
    }
    palyerName_txt = Find<engine::Text>(root, "ViewNode_tr/playerInfoNode/palyerName_txt");
    mulCoin_txt = Find<engine::Text>(root, "ViewNode_tr/playerInfoNode/mulCoin_txt");
    headImage_img = Node(root, "ViewNode_tr/playerInfoNode/uimask/headImage_img");
    lv_txt = Find<engine::Text>(root, "ViewNode_tr/playerInfoNode/lvNode/lv_txt");
    btnReady_tr = Node(root, "ViewNode_tr/btnReady_tr");
    ready_txt = Find<engine::Text>(root, "ViewNode_tr/btnReady_tr/ready_txt");
    btnLeave_tr = Node(root, "ViewNode_tr/btnLeave_tr");
    surplusTime_txt = Find<engine::Text>(root, "ViewNode_tr/timeNode/surplusTime_txt");
    otherPlayersNode_tr = Node(root, "ViewNode_tr/otherPlayersNode_tr");
    emptyPlayersNode_tr = Node(root, "ViewNode_tr/emptyPlayersNode_tr");
    emptyRound_txt = Find<engine::Text>(root, "ViewNode_tr/emptyPlayersNode_tr/emptyRound_txt");
    privateRound_txt = Find<engine::Text>(root, "ViewNode_tr/emptyPlayersNode_tr/privateRound_txt");
    gin10InfoNode_tr = Node(root, "ViewNode_tr/gin10InfoNode_tr");
    palyerName2_txt = Find<engine::Text>(root, "ViewNode_tr/gin10InfoNode_tr/palyerName2_txt");
    mulCoin2_txt = Find<engine::Text>(root, "ViewNode_tr/gin10InfoNode_tr/mulCoin2_txt");
    headImage2_img = Node(root, "ViewNode_tr/gin10InfoNode_tr/uimask/headImage2_img");
    lv2_txt = Find<engine::Text>(root, "ViewNode_tr/gin10InfoNode_tr/lvNode/lv2_txt");
    // Gives null for a missing node, which leaves that button unbound. The click is moved into the
    // closure because it has to outlive this call.
    auto bind = [](engine::GameObject* node, std::function<void()> click) -> std::shared_ptr<ButtonWarp> {
        if (!node) return nullptr;
        auto button = ButtonWarp::Get(node, kButtonSound);
        button->SetClickFunc(
            [click = std::move(click)](engine::PointerEventData&, engine::GameObject*) { click(); });
        return button;
    };
    // Only the ready button's wrapper is kept, as it is the one whose state changes later. A tap
    // on the mask behind the panel counts as leave.
    btnReady_BW = bind(btnReady_tr, [this] { OnClickReady(); });
    bind(btnLeave_tr, [this] { OnClickLeave(); });
    bind(maskBg_tr, [this] { OnClickLeave(); });
}

// Subscribes before filling. A rival already seated is found by the seat scan in InitGinRummy, and
// one who comes later arrives as ePlayerInto.
void roundDetail_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(roundDetail_view, poke::UIBase, OnShow, objs);
    (void)objs;
    UIBase::OnShow({});
    Subscribe(true);
    InitData();
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void roundDetail_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(roundDetail_view, poke::UIBase, OnHide);
    UIBase::OnHide();
    RestoreLayout();
    Subscribe(false);
}

// Puts back the layout that the non-gin games rely on, since InitData does not touch these nodes
// for them. The flags matter as much: isGin10Type left true with isMatc false would stop the
// countdown of the next non-gin game.
void roundDetail_view::RestoreLayout() {
    ENGINE_SLOT(roundDetail_view, RestoreLayout);
    P::Show(otherPlayersNode_tr, true);
    P::Show(emptyPlayersNode_tr, false);
    P::Show(gin10InfoNode_tr, false);
    P::Show(emptyRound_txt ? emptyRound_txt->gameObject() : nullptr, true);
    P::Show(privateRound_txt ? privateRound_txt->gameObject() : nullptr, false);
    isMatc = false;
    isAffirm = false;
    isGin10Type = false;
}

void roundDetail_view::Subscribe(bool on) {
    ENGINE_SLOT(roundDetail_view, Subscribe, on);
    // Repeated calls with the same value do nothing, so OnHide followed by the destructor
    // unregisters only once.
    if (on == mSubscribed) return;
    mSubscribed = on;
    // At shutdown the message manager may already be gone, and then there is nothing to unregister
    // from. The flag is cleared before this, so the view still counts as unsubscribed.
    if (!on && !MsgMgr::HasInstance()) return;
    for (eMsg ms : kMsgs) {
        if (on)
            MsgMgr::Instance().Regist(ms, this);
        else
            MsgMgr::Instance().UnRegist(ms, this);
    }
}

void roundDetail_view::ShowCount() {
    ENGINE_SLOT(roundDetail_view, ShowCount);
    P::SetText(surplusTime_txt, std::to_string(_targetTime));
}

void roundDetail_view::SetReadyEnabled(bool on) {
    ENGINE_SLOT(roundDetail_view, SetReadyEnabled, on);
    if (btnReady_BW) btnReady_BW->SetBtnState(on ? ButtonWarp::eNormal : ButtonWarp::eDisable);
}

// Resets the countdown and the ready button first, because the last showing may have left them
// expired or disabled. It then picks the rule rows by game type and fills the own profile.
// InitGinRummy runs in the middle and overrides the time, the ready text and the button state set
// here, so the defaults must come before the switch.
void roundDetail_view::InitData() {
    ENGINE_SLOT(roundDetail_view, InitData);
    time_over = false;
    mul_time = 0.f;
    _targetTime = kConfirmSeconds;
    ShowCount();
    P::SetText(ready_txt, L("SHARED_17"));
    SetReadyEnabled(true);
    GameLobby& lobby = GameLobby::Instance();
    const std::string stake = Number(lobby.mCurPointScore);
    // Writes rows 1 to 3 only; row 0, the game's name, is left to each case.
    auto rows = [&](const char* t2, const char* t3, const char* t4, const std::string& v2,
                    const std::string& v3, const std::string& v4) {
        P::SetText(titles[1], L(t2));
        P::SetText(titles[2], L(t3));
        P::SetText(titles[3], L(t4));
        P::SetText(values[1], v2);
        P::SetText(values[2], v3);
        P::SetText(values[3], v4);
    };
    // Shared by the public and the private 13-card table, which show the same rules.
    auto thirteen = [&] { rows("MES_GAME_02", "MES_GAME_03", "MES_GAME_04", stake, Number(80), "20/40"); };
    switch (lobby.mCurChooseGameType) {
        case Play_TeenPatti:
            P::SetText(titles[0], L("MES_GAME_01"));
            P::SetText(values[0], L("MES_GAME_19"));
            rows("MES_GAME_20", "MES_GAME_21", "GAME_DET_14", stake,
                 std::to_string(P::SingleInt("MAX_TURN_TEEN", 0)),
                 L(lobby.mCurAllowJoker != 0 ? "GAME_DET_16" : "GAME_DET_15"));
            break;
        case Play_Private:
            if (lobby.mPrivateGameType == Play_13) {
                P::SetText(values[0], L("MES_GAME_06"));
                thirteen();
            } else if (lobby.mPrivateGameType == Play_Rummy500) {
                P::SetText(values[0], L("MES_GAME_07"));
            } else {
                P::SetText(values[0], GinVariant());
                InitGinRummy();
            }
            break;
        case Play_13:
            P::SetText(values[0], L("MES_GAME_06"));
            thirteen();
            break;
        case Play_Gin:
            // A gin table entered through a private room is named from the kept match detail, any
            // other gin table by a fixed text.
            P::SetText(values[0], lobby.mPrivateGameState != ePrivateGameState::NoPrivate ? GinVariant()
                                                                                          : L("MES_GAME_09"));
            InitGinRummy();
            break;
        case Play_Rummy500:
            P::SetText(values[0], L("MES_GAME_07"));
            rows(
                "MES_GAME_02", "MES_GAME_03", "MES_GAME_23", stake, L("MES_GAME_25"),
                CompositeFormat(L("MES_GAME_24"), {std::to_string(P::SingleInt("RUMMY500_LEAVE_POINT", 0))}));
            break;
        case Play_Pool:
            P::SetText(values[0], L("MES_GAME_10"));
            rows("MES_GAME_12", "MES_GAME_03", "MES_GAME_04", stake, Number(101), "20/40");
            break;
        case Play_Rummy500Tow:
            P::SetText(values[0], L("MES_GAME_11"));
            break;
        default:
            P::SetText(values[0], "key not found");
            break;
    }
    // Without a loaded player the rules above are already filled in, and only the profile keeps
    // what it showed before.
    const common::PlayerInfo* self = lobby.Player();
    if (!self) return;
    P::SetText(palyerName_txt, GameLobby::ShowpPlayerName(self->headinfo().name(), true));
    P::SetText(mulCoin_txt, Number(self->gold()));
    if (headImage_img) {
        if (ILobbyViewHost* host = LobbyViewHosts::Host())
            host->SetHeadImage(headImage_img, self->headinfo().icon(), self->headinfo().avator());
    }
    P::SetText(lv_txt, std::to_string(LevelFormula::Instance().TranslateExp2Lv(self->exp())));
}

// Turns the panel into a gin waiting room. The private room's master gets a ready button that
// opens the friends list, while anyone else has it disabled until a rival is there. The rule rows
// come from the match detail and not from the lobby's chosen stake.
void roundDetail_view::InitGinRummy() {
    ENGINE_SLOT(roundDetail_view, InitGinRummy);
    isGin10Type = true;
    P::SetText(titles[1], L("MES_GAME_12"));
    P::SetText(titles[2], L("JS_UI_03"));
    P::SetText(titles[3], L("MES_GAME_13"));
    GameLobby& lobby = GameLobby::Instance();
    if (lobby.mPrivateGameState == ePrivateGameState::PrivateMaster) {
        P::SetText(ready_txt, L("MES_GAME_15"));
        P::Show(emptyRound_txt ? emptyRound_txt->gameObject() : nullptr, false);
        P::Show(privateRound_txt ? privateRound_txt->gameObject() : nullptr, true);
        SetAmin(L("MES_GAME_17"), privateRound_txt);
    } else {
        // Has to come before the seat scan below, where RivalEnterCallBack enables the button
        // again for a rival who is already seated.
        SetReadyEnabled(false);
        SetAmin(L("MES_GAME_14"), emptyRound_txt);
    }
    // Picks up a rival who sat down before this panel was subscribed. The own seat and seats
    // marked as left are skipped, and with fewer than two players there is nobody to look for.
    if (ILobbyGinTable* gin = PrivateTableHosts::GinTable("look for a seated rival")) {
        if (gin->GetPlayerCount() >= 2) {
            const common::PlayerInfo* self = lobby.Player();
            const std::string own = self ? self->roleid() : std::string();
            for (const LobbySeat& seat : gin->Seats())
                if (!seat.left && seat.info.roleid() != own) RivalEnterCallBack(seat.info);
        }
    }
    // Replaces the 5 seconds set by InitData with 10. They do not start to run until isMatc is
    // true.
    _targetTime = kGinSeconds;
    ShowCount();
    const common::GameDetail* detail = GinDetail();
    const int32_t stake = P::GinStake(detail ? detail->point2glod() : 0);
    P::SetText(values[1], Number(stake));
    P::SetText(values[2], Number(detail ? detail->score() : 0) + " " + L("JS_UI_03"));
    // A fifth of the stake with the fraction cut off: a stake of 128 gives 25.6 and shows 25.
    P::SetText(values[3], Number(static_cast<int64_t>(std::trunc(static_cast<double>(stake) * 0.2))));
    P::Show(otherPlayersNode_tr, false);
    P::Show(emptyPlayersNode_tr, true);
}

// The step closure copies the text and holds the label through a handle, because the tween goes on
// long after this call and the label may be destroyed meanwhile.
void roundDetail_view::SetAmin(const std::string& text, engine::Text* label) {
    ENGINE_SLOT(roundDetail_view, SetAmin, text, label);
    if (!label) return;
    engine::Handle<engine::Text> ref(label);
    static const char* const kDots[] = {"", ".", "..", "..."};
    auto step = [ref, text](float v) {
        // The value runs from 0 to 4, so each dot count gets an equal quarter of the 2 second
        // loop: 2.3 gives two dots. The very end, 4.0, would index past the array and is clamped
        // to 3.
        const int i = std::min(3, std::max(0, static_cast<int>(std::floor(v))));
        if (ref) ref->SetText(text + kDots[i]);
    };
    // Shows the text at once, without waiting for the tween's first update.
    step(0.f);
    engine::Tween dots = engine::Tweens::Value(0.f, 4.f, 4 * kWaitStepSeconds, step)
                             .SetEase(engine::Ease::Linear)
                             .SetLoops(-1)
                             .SetLink(label->gameObject());
    SingleAnimation::Get(label->gameObject()).ShowAni(std::move(dots), false);
}

// Counts whole seconds down and leaves at zero. A gin table without a rival does not count, so a
// player can wait there for as long as needed.
void roundDetail_view::Update() {
    ENGINE_SLOT_OVERRIDE(roundDetail_view, engine::Component, Update);
    if (time_over || (isGin10Type && !isMatc)) return;
    mul_time += static_cast<float>(engine::Time::deltaTime());
    if (mul_time < 1.f) return;
    // The remainder is dropped: a frame that brings the sum to 1.03 takes off one second and loses
    // 0.03, and a 3 second stall also takes off just one.
    mul_time = 0.f;
    --_targetTime;
    ShowCount();
    if (_targetTime < 1) {
        // Set before leaving, so that the countdown cannot trigger a second leave while the
        // closing animation plays. The leave is the last step because it may close this view.
        time_over = true;
        OnClickLeave();
    }
}

bool roundDetail_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(roundDetail_view, HandleMsg, sender, ms, extra);
    (void)sender;
    switch (ms) {
        case eMsg::ePlayerLevelGame:
            PlayerLeave();
            break;
        case eMsg::eGin10GameBegin:
            Hide();
            break;
        case eMsg::ePlayerInto:
            // The pointer form of any_cast gives null for a payload of another type, so such a
            // message is ignored instead of throwing.
            if (const auto* rival = std::any_cast<game::RivalEnter>(&extra))
                RivalEnterCallBack(rival->player().info());
            break;
        default:
            break;
    }
    return false;
}

// Reached from the seat scan and from ePlayerInto. Setting isMatc does two things: it lets Update
// count, and it makes the ready button confirm instead of inviting.
void roundDetail_view::RivalEnterCallBack(const common::PlayerInfo& info) {
    ENGINE_SLOT(roundDetail_view, RivalEnterCallBack, info);
    SetReadyEnabled(true);
    isMatc = true;
    P::Show(emptyPlayersNode_tr, false);
    P::Show(gin10InfoNode_tr, true);
    // The room master's button carried the invite text until now.
    P::SetText(ready_txt, L("SHARED_17"));
    P::SetText(palyerName2_txt, GameLobby::ShowpPlayerName(info.headinfo().name(), true));
    P::SetText(mulCoin2_txt, Number(info.gold()));
    if (headImage2_img) {
        if (ILobbyViewHost* host = LobbyViewHosts::Host())
            host->SetHeadImage(headImage2_img, info.headinfo().icon(), info.headinfo().avator());
    }
    P::SetText(lv2_txt, std::to_string(LevelFormula::Instance().TranslateExp2Lv(info.exp())));
}

// Takes the panel back to waiting. Clearing isMatc stops the countdown, and clearing isAffirm lets
// the player confirm again against the next rival, who starts with the full 10 seconds.
void roundDetail_view::PlayerLeave() {
    ENGINE_SLOT(roundDetail_view, PlayerLeave);
    P::Show(otherPlayersNode_tr, false);
    P::Show(gin10InfoNode_tr, false);
    P::Show(emptyPlayersNode_tr, true);
    isMatc = false;
    isAffirm = false;
    _targetTime = kGinSeconds;
    mul_time = 0.f;
    ShowCount();
    // The master's button stays usable without a rival because it opens the friends list. For
    // others there is nothing to confirm yet.
    const bool host = GameLobby::Instance().mPrivateGameState == ePrivateGameState::PrivateMaster;
    P::SetText(ready_txt, L(host ? "MES_GAME_15" : "SHARED_17"));
    SetReadyEnabled(host);
}

// The match-request games enter and hide the panel here. Gin, public or private, keeps it open,
// since both sides still have to confirm.
void roundDetail_view::OnClickReady() {
    ENGINE_SLOT(roundDetail_view, OnClickReady);
    Click(kClickReady);
    GameLobby& lobby = GameLobby::Instance();
    const PlayMethodType type = lobby.mCurChooseGameType;
    const PlayMethodType inner = lobby.mPrivateGameType;
    const bool privateMatch = type == Play_Private && (inner == Play_13 || inner == Play_Rummy500);
    if (type == Play_TeenPatti || type == Play_13 || type == Play_Rummy500 || type == Play_Pool ||
        privateMatch) {
        GinEntryUtil::EnterGame(1, false);
        Hide();
    } else if (IsGin(type, inner)) {
        MarryGin10Confirm();
    }
    SaveFirebaseAnalytic(type);
}

// One button with two meanings: with a rival present it sends the readiness for this game id, and
// without one it lets the room master invite friends. After confirming, the panel stays until
// eGin10GameBegin hides it or the rival leaves.
void roundDetail_view::MarryGin10Confirm() {
    ENGINE_SLOT(roundDetail_view, MarryGin10Confirm);
    GameLobby& lobby = GameLobby::Instance();
    if (isMatc && !isAffirm) {
        P::SetText(ready_txt, L("MES_GAME_16"));
        ILobbyGinTable* gin = PrivateTableHosts::GinTable("confirm readiness");
        const auto& match = GinEntryUtil::mGinMatchInfo();
        const common::PlayerInfo* self = lobby.Player();
        if (gin && match && self) {
            game::GinRummyRoleReady ready;
            ready.set_game_id(match->gameid());
            ready.set_role_id(self->roleid());
            gin->SendNetMsg(eMsgId::CMD_C2S_GAME_GIN_ROLE_READY, &ready);
        }
        SetReadyEnabled(false);
        // Keeps the readiness from being sent twice; PlayerLeave and RestoreLayout clear it.
        isAffirm = true;
        return;
    }
    if (lobby.mPrivateGameState == ePrivateGameState::PrivateMaster) {
        CustomDebug::Log("打开好友");
        P::Open("privat_friends_view", {});
        return;
    }
    CustomDebug::Log("无法准备，未匹配到人或者已经准备，再或者你不是私有房房主");
}

// Serves the leave button, the mask and the expired countdown. Gin has to quit the table first,
// while the other games have only a panel to close.
void roundDetail_view::OnClickLeave() {
    ENGINE_SLOT(roundDetail_view, OnClickLeave);
    Click(kClickLeave);
    GameLobby& lobby = GameLobby::Instance();
    // Taken before QuitGame, which can hide or destroy this view. The handle shows afterwards
    // whether members may still be touched.
    engine::Handle<roundDetail_view> self(this);
    if (IsGin(lobby.mCurChooseGameType, lobby.mPrivateGameType)) {
        if (ILobbyGinTable* gin = PrivateTableHosts::GinTable("leave the gin table")) gin->QuitGame(true);
        // Leaving the table closes every view, this one among them.
        if (!self.Get() || !gameObject()->activeSelf()) return;
    }
    auto closing = PopUIAnimation::Instance().CloseAnimation(gameObject(), [] { Hide(); });
    // Without an animation its callback would not hide the panel, so it is hidden directly.
    if (!closing) {
        CustomDebug::LogError(closing.error().message);
        Hide();
    }
}

void roundDetail_view::SaveFirebaseAnalytic(PlayMethodType type) {
    ENGINE_SLOT(roundDetail_view, SaveFirebaseAnalytic, type);
    (void)type;
}

}  // namespace poke
