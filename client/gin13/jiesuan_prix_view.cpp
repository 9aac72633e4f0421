/*
 * Shows the result of a tournament game and decides whether the player may go on to another.
 * OpenView opens the board and then asks the server for the player's rank; the reply arrives in
 * ReRankData, which fills the banner text and lets AniBegin play it. The offer rests on ReadFacts,
 * which gathers the money limit, the own total, the tournament state and the seconds left: SetPara
 * uses it to choose the buttons, and OnContinue reads it again at the click. A static handle holds
 * the open board from OnCreate to OnRelease.
 */
#include "client/gin13/jiesuan_prix_view.h"

#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/core/role/IRoleInfoSource.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/PlayerItem.h"
#include "client/gin13/SettleHost.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {
constexpr const char* kRankHandler = "ReRankData";
constexpr int32_t kFacebookLogin = 2;
constexpr int32_t kPrixRunning = 2;

// A handle rather than a bare pointer, so mIns gives null once the board is gone.
engine::Handle<jiesuan_prix_view>& Current() {
    static engine::Handle<jiesuan_prix_view> current;
    return current;
}
void SetActive(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}
}  // namespace

jiesuan_prix_view* jiesuan_prix_view::mIns() {
    ENGINE_SLOT_STATIC(jiesuan_prix_view, mIns);
    return Current().Get();
}

void jiesuan_prix_view::OpenView(JieSuanData data) {
    ENGINE_SLOT_STATIC(jiesuan_prix_view, OpenView, data);
    auto opened = UIManager::Instance().OpenView(kName, false, {std::move(data)});
    if (!opened) CustomDebug::LogError("failed to open " + std::string(kName) + ": " + opened.error().message);
    // After the view: its rank handler is registered before the request leaves.
    role::PrixRankC2S ask;
    ask.set_gametype(Play_13PRIX);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_PRIX_RANK, &ask);
}

void jiesuan_prix_view::CloseView() {
    ENGINE_SLOT_STATIC(jiesuan_prix_view, CloseView);
    UIManager::Instance().CloseView(kName);
}

void jiesuan_prix_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(jiesuan_prix_view, poke::SettleBoardBase, OnCreate);
    SettleBoardBase::OnCreate();
    engine::GameObject* root = gameObject();
    willBegin_tr = ViewParts::Node(root, "willBegin_tr");
    willBeginTop_img = ViewParts::Find<engine::Image>(root, "willBegin_tr/willBeginTop_img");
    willBeginDown_img = ViewParts::Find<engine::Image>(root, "willBegin_tr/willBeginDown_img");
    willBeginLabel_txt = ViewParts::Find<engine::Text>(root, "willBegin_tr/willBeginLabel_txt");
    opPlanBtn1_tr = ViewParts::Node(root, "opPlan/nextGame_tr/opPlanBtn1_tr");
    opPlanBtn2_tr = ViewParts::Node(root, "opPlan/nextGame_tr/opPlanBtn2_tr");
    opPlanBtn2_txt = ViewParts::Find<engine::Text>(root, "opPlan/nextGame_tr/opPlanBtn2_tr/opPlanBtn2_txt");
    noGame_tr = ViewParts::Node(root, "opPlan/noGame_tr");
    noGame_txt = ViewParts::Find<engine::Text>(root, "opPlan/noGame_tr/noGame_txt");
    Current() = engine::Handle<jiesuan_prix_view>(this);
    ILobbyLogin* login = LobbyHosts::Login();
    // Sharing is offered only with the Facebook login; with no login host the button is hidden as
    // well.
    SetActive(share_tr, login && login->LoginType() == kFacebookLogin);
}

void jiesuan_prix_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(jiesuan_prix_view, poke::SettleBoardBase, OnShow, objs);
    SettleBoardBase::OnShow(objs);
    SettleHost::Get().AsynCloseWeb();
    // The handler is keyed by this view and kRankHandler. OnRelease must pass the same pair to
    // remove it, or the callback would keep pointing at a released board.
    NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_PRIX_RANK,
                                    NetHandler(this, kRankHandler, [this](S2CMsgData d) { ReRankData(d); }), true);
}

void jiesuan_prix_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(jiesuan_prix_view, poke::SettleBoardBase, OnRelease);
    // The base goes last: outside a frame it frees this view with its object.
    if (mHasBeginTween_ && mBeginTween.IsActive()) mBeginTween.Kill();
    mHasBeginTween_ = false;
    // A newer board may already have put itself into the handle; then it is left alone.
    if (Current().Get() == this) Current() = {};
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_PRIX_RANK, NetHandleKey{this, kRankHandler});
    SettleBoardBase::OnRelease();
}

void jiesuan_prix_view::SetJieSuanMode() {
    ENGINE_SLOT(jiesuan_prix_view, SetJieSuanMode);
    SetActive(levelParent_tr, GameLobby::Instance().mPrivateGameState == ePrivateGameState::NoPrivate);
}

void jiesuan_prix_view::SetPara(const JieSuanData& data) {
    ENGINE_SLOT_OVERRIDE(jiesuan_prix_view, poke::SettleBoardBase, SetPara, data);
    SettleBoardBase::SetPara(data);
    // InitOpMode looks for the own row in mControlData_, so it follows the base call that receives
    // the new data.
    InitOpMode();
}

PlayerItem* jiesuan_prix_view::AddRowComponent(engine::GameObject* row) {
    ENGINE_SLOT(jiesuan_prix_view, AddRowComponent, row);
    return row->AddComponent<PrixPlayerItem>();
}

void jiesuan_prix_view::ShowNewRoundTitle() {
    ENGINE_SLOT(jiesuan_prix_view, ShowNewRoundTitle);
    // Only the scale is set, so a levelParent_tr that SetJieSuanMode switched off stays off. No
    // countdown starts here: the player picks the next step with the buttons.
    for (engine::GameObject* node : {levelParent_tr, nowRound_tr})
        if (auto* rt = engine::RectTransform::Of(node)) rt->localScale = glm::vec3(1.f);
    if (time_txt) time_txt->gameObject()->SetActive(true);
}

const game::PlayerSettle* jiesuan_prix_view::GetPlayerSTInfo() const {
    ENGINE_SLOT(jiesuan_prix_view, GetPlayerSTInfo);
    const std::string& self = RoleInfo::Instance().mSelfId();
    // The returned pointer refers into mControlData_ and is good only until that data is replaced.
    for (const game::PlayerSettle& settle : mControlData_.mOverData.settles())
        if (settle.id() == self) return &settle;
    return nullptr;
}

jiesuan_prix_view::PrixFacts jiesuan_prix_view::ReadFacts() const {
    ENGINE_SLOT(jiesuan_prix_view, ReadFacts);
    // The defaults lean towards no further game: without tournament state, state and secondsLeft
    // stay 0, and without an own row ownMoney stays empty. leastMoney starts at 0 too, so with no
    // detail table a total of 0 or more passes the money test.
    PrixFacts facts;
    GuardedCall(CaughtAs::Error, "read the tournament's least money", [&] {
        const auto& source = RoleInfo::Instance().Source();
        std::shared_ptr<lua_table_interface> details = source ? source->GetDetail() : nullptr;
        if (details) facts.leastMoney = details->GetInt(kDetailRow, kLeastMoneyColumn);
    });
    if (const game::PlayerSettle* own = GetPlayerSTInfo()) facts.ownMoney = own->totalmoney();
    const GameLobby& lobby = GameLobby::Instance();
    if (lobby.PSinfo) {
        facts.state = lobby.PSinfo->state();
        facts.secondsLeft = lobby.PSinfo->endsec() - static_cast<int64_t>(lobby.ServerTime());
    }
    return facts;
}

bool jiesuan_prix_view::IsNoGameMode() const {
    ENGINE_SLOT(jiesuan_prix_view, IsNoGameMode);
    const PrixFacts f = ReadFacts();
    // With 500 needed, 500 owned, the tournament running and 180 seconds left, none of these tests
    // holds and a game is offered; at 179 seconds the last one holds and the offer goes.
    return !f.ownMoney || *f.ownMoney < f.leastMoney || f.state != kPrixRunning || f.secondsLeft <= kOfferSeconds;
}

void jiesuan_prix_view::InitOpMode() {
    ENGINE_SLOT(jiesuan_prix_view, InitOpMode);
    const bool noGame = IsNoGameMode();
    SetActive(noGame_tr, noGame);
    SetActive(opPlanBtn1_tr, !noGame);
    // This button stays in both modes and only changes its label; OnContinue settles what the
    // click does.
    if (opPlanBtn2_txt) opPlanBtn2_txt->SetText(Localization::GetStr(noGame ? "TUT_TUT_UI_05" : "PRIX_BUTTON_5"));
    if (!noGame || !noGame_txt) return;
    const PrixFacts f = ReadFacts();
    // The first reason that fits wins, and the time limit here is wider than the one in
    // IsNoGameMode. With too little money and 300 seconds left the player gets the time tip; with
    // 400 left, the tip that names the money needed.
    if (f.state != kPrixRunning)
        noGame_txt->SetText(Localization::GetStr("PRIX_TIPS_9"));
    else if (f.secondsLeft <= kLateSeconds)
        noGame_txt->SetText(Localization::GetStr("PRIX_TIPS_11"));
    else
        noGame_txt->SetText(CompositeFormatArgs(Localization::GetStr("PRIX_TIPS_5"), f.leastMoney));
}

void jiesuan_prix_view::RegistEvent() {
    ENGINE_SLOT(jiesuan_prix_view, RegistEvent);
    // A click may come after the board is gone, so the callbacks hold a handle and then do
    // nothing.
    engine::Handle<jiesuan_prix_view> self(this);
    Bind(opPlanBtn2_tr, [self] {
        if (jiesuan_prix_view* view = self.Get()) view->OnContinue();
    });
    Bind(opPlanBtn1_tr, [self] {
        if (jiesuan_prix_view* view = self.Get()) view->OnLeave();
    });
    Bind(share_tr, [] {
        SettleHost::Get().ShareLink(Localization::GetStr("LINK_FACEBOOK"), "", Localization::GetStr("SHARE_FACEBOOK"),
                                    Localization::GetStr("LINK_FACEBOOK"));
    });
}

void jiesuan_prix_view::OnContinue() {
    ENGINE_SLOT(jiesuan_prix_view, OnContinue);
    // Read anew, since the state and the time left may have changed while the board was open; an
    // offer made at opening can fail here.
    const PrixFacts f = ReadFacts();
    ISettleHost& host = SettleHost::Get();
    if (host.RoomLive() && f.ownMoney && *f.ownMoney >= f.leastMoney && f.secondsLeft > kContinueSeconds &&
        f.state == kPrixRunning) {
        // Clearing comes before entering, so that it drops the ended deal's data and not that of
        // the new game.
        host.ClearForNextMatch();
        GinEntryUtil::enter13PRIX();
        return;
    }
    // Without a further game the click does what OnLeave does, with an added tip if the tournament
    // is not running.
    host.QuitGame();
    OpenByName(kPrixWindow);
    if (f.state != kPrixRunning) TipsMessage::Open(Localization::GetStr("PRIX_TIPS_10"), 5.f);
}

void jiesuan_prix_view::OnLeave() {
    ENGINE_SLOT(jiesuan_prix_view, OnLeave);
    SettleHost::Get().QuitGame();
    OpenByName(kPrixWindow);
}

void jiesuan_prix_view::ReRankData(const S2CMsgData& data) {
    ENGINE_SLOT(jiesuan_prix_view, ReRankData, data);
    auto reply = MsgCodec::Decode<role::PrixRankS2C>(data.ms, data.ob.Span());
    if (!reply) {
        CustomDebug::LogError("failed to read the tournament rank: " + reply.error().message);
        return;
    }
    // A rank of -1 is treated like a reply without a rank: the banner is not started.
    if (!reply.value().has_myrank() || reply.value().myrank().rankno() == -1) return;
    if (willBeginLabel_txt)
        willBeginLabel_txt->SetText(CompositeFormatArgs(Localization::GetStr("TIPS_PRIX_1"), reply.value().myrank().rankno()));
    AniBegin();
}

void jiesuan_prix_view::AniBegin() {
    ENGINE_SLOT(jiesuan_prix_view, AniBegin);
    // A second rank reply can come while the banner still plays. The old run is stopped first, so
    // that two tweens do not drive the same bars.
    if (mHasBeginTween_ && mBeginTween.IsActive()) mBeginTween.Kill();
    mHasBeginTween_ = false;
    SetActive(willBegin_tr, true);
    for (engine::Image* bar : {willBeginTop_img, willBeginDown_img})
        if (bar) {
            bar->gameObject()->SetActive(true);
            bar->SetFillAmount(0.f);
        }
    if (willBeginLabel_txt) willBeginLabel_txt->gameObject()->SetActive(false);
    engine::Handle<engine::Image> top(willBeginTop_img), down(willBeginDown_img);
    engine::Handle<engine::Text> label(willBeginLabel_txt);
    auto fill = engine::Tweens::Value(0.f, 1.f, 0.3, [top, down](float v) {
        for (const auto& bar : {top, down})
            if (engine::Image* image = bar.Get()) image->SetFillAmount(v);
    });
    mBeginTween = engine::Tweens::NewSequence();
    // After 0.5 seconds of waiting and 0.3 seconds of filling, the rank text appears 0.8 seconds
    // from the start, once both bars are full.
    mBeginTween.AppendInterval(0.5).Append(fill).AppendCallback([label] {
        if (engine::Text* t = label.Get()) t->gameObject()->SetActive(true);
    });
    // The link ties the tween to the board's object; the handles above cover a bar or label that
    // goes earlier.
    mBeginTween.SetLink(gameObject());
    mHasBeginTween_ = true;
}

bool jiesuan_prix_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(jiesuan_prix_view, HandleMsg, sender, ms, extra);
    // The back key sends the quit message itself, while the two buttons leave through the host's
    // QuitGame. The return value is true for other messages too.
    if (ms == eMsg::eAndroidBack) {
        SendQuitAndLeave();
        OpenByName(kPrixWindow);
    }
    return true;
}

}  // namespace poke
