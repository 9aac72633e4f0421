/*
 * Runs the main lobby screen: it finds the controls, builds the row of game tiles, binds the
 * buttons and keeps the counters, red marks and timers up to date. Creation works in a fixed
 * order, since later steps use the nodes and buttons stored by earlier ones. After that, bus
 * messages arrive in HandleMsg and refresh single parts from the GameLobby session, while Update
 * refreshes the tournament text at intervals. Private-table invitations come from the network,
 * wait in inviteCache and are shown one at a time under the IsOpenRivate_room flag. Showing the
 * lobby hides the table scene and hiding it brings the scene back.
 */
#include "client/lobby/views/lobby_view_v2.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "client/content/update/loading_view.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/bridge/AdMobMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/lobby/views/LobbyItemOrder.h"
#include "client/lobby/views/LobbyViewCommon.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/lobbyItem_1.h"
#include "client/lobby/views/newGameTips_view.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/ui/StackUIManager.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "common.pb.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Subscribe walks this one list both to register and to unregister, so the two always match. A
// message added here also needs its case in HandleMsg, where the default does nothing but return
// true.
const eMsg kMainLobbyMsgs[] = {eMsg::eRefreshHeadInfo,   eMsg::eRefreshLobbyMailFunctionRedPoint,
                               eMsg::eUpdateLobbyRewardsFromAds, eMsg::eRefDailyPrixInfo,
                               eMsg::eRefreshLobbyChat,  eMsg::eAdLoadDown,
                               eMsg::eLobbyChatIconShow, eMsg::eFreshRedPoint,
                               eMsg::eGoToLobbyItem,     eMsg::eRefreshLobbyActivity};
// Together with the view's pointer this name forms the handler's key, so registering and
// unregistering must use the same text.
constexpr const char* kInviteHandler = "PrivateGameInvite";

// The session whose first main-lobby show already queued the new-game offer.
uint64_t gOfferedSession = 0;

// Accepts only the exact form 2024-03-07. A wrong length, a misplaced dash, a stray character or a
// day that does not exist, such as 2024-02-30, gives nullopt.
std::optional<std::chrono::year_month_day> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int y = 0;
    unsigned m = 0, d = 0;
    auto num = [&](size_t at, size_t len, auto& out) {
        auto r = std::from_chars(text.data() + at, text.data() + at + len, out);
        // The end pointer is compared too, because from_chars stops quietly at the first
        // non-digit: "1x" would otherwise pass as month 1.
        return r.ec == std::errc() && r.ptr == text.data() + at + len;
    };
    if (!num(0, 4, y) || !num(5, 2, m) || !num(8, 2, d)) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace

// Covers a view destroyed without OnRelease; after OnRelease the call finds mSubscribed false and
// does nothing.
lobby_view_v2::~lobby_view_v2() { Subscribe(false); }

// ---- set-up ----

void lobby_view_v2::OnCreate() {
    ENGINE_SLOT_OVERRIDE(lobby_view_v2, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    loading_view::DestroyScreen();
    // Must come before the rest: the fade groups, the tile row and the button bindings all work on
    // the nodes stored here.
    FindChildren();
    _totalAlpCom = LobbyViewCommon::GroupOf(AlphaEvent_tr);
    _globalChatCom = LobbyViewCommon::GroupOf(lobbyChat_tr);
    if (auto* mail = engine::RectTransform::Of(btnMail_tr)) {
        const auto corners = mail->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the mail
        // button in world space.
        inboxPosition = (corners[0] + corners[2]) * 0.5f;
    }
    InitLobbyItems();
    BindButtons();
    Subscribe(true);
    common::EmptyMessage empty;
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_LUCKY_SPIN_DATA, &empty);
    // Runs after BindButtons because it enables or disables the tournament button, which is stored
    // there.
    SetupDailyPrix();
}

// The paths mirror the prefab's hierarchy, so renaming or moving a node there means changing its
// path here. Users of these fields test many of them for null, so keep those tests when adding a
// use.
void lobby_view_v2::FindChildren() {
    ENGINE_SLOT(lobby_view_v2, FindChildren);
    engine::GameObject* root = gameObject();
    const std::string scroll = "AlphaEvent_tr/ItemsContainer_tr/lobbyItemScrollRect_tr";
    const std::string board = scroll + "/billboard";
    AlphaEvent_tr = ViewParts::Node(root, "AlphaEvent_tr");
    dim_tr = ViewParts::Node(root, "AlphaEvent_tr/dim_tr");
    buychip_tr = ViewParts::Node(root, "AlphaEvent_tr/buychip_tr");
    winning_tr = ViewParts::Node(root, "AlphaEvent_tr/winning_tr");
    headCoinLabel_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/HeadInfo/headCoin/headCoinLabel_txt");
    headGemLabel_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/HeadInfo/headGem/headGemLabel_txt");
    // Looked up directly rather than through ViewParts; when the node is absent headName_txt keeps
    // its earlier value.
    if (engine::GameObject* name = root->Find("AlphaEvent_tr/HeadInfo/headName_txt"))
        headName_txt = name->GetComponent<engine::Text>();
    headImage_img = ViewParts::Node(root, "AlphaEvent_tr/HeadInfo/headMask/headImage_img");
    roleInfoRedPoint_tr = ViewParts::Node(root, "AlphaEvent_tr/HeadInfo/head_image_frame_lobby/roleInfoRedPoint_tr");
    headLv_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/HeadInfo/headLv/headLv_txt");
    ItemsContainer_tr = ViewParts::Node(root, "AlphaEvent_tr/ItemsContainer_tr");
    lobbyItem_tr = ViewParts::Node(root, "AlphaEvent_tr/ItemsContainer_tr/lobbyItem_tr");
    lobbyItemScrollRect_tr = ViewParts::Node(root, scroll);
    Content_tr = ViewParts::Node(root, scroll + "/Viewport/Content_tr");
    btnPrivateTable_tr = ViewParts::Node(root, board + "/btnPrivateTable_tr");
    btnFreeGold_tr = ViewParts::Node(root, board + "/btnFreeGold_tr");
    btnTournament_tr = ViewParts::Node(root, board + "/btnTournament_tr");
    signUpGame_txt = ViewParts::Find<engine::Text>(root, board + "/btnTournament_tr/signUpGame_txt");
    btnFootball_tr = ViewParts::Node(root, board + "/btnFootball_tr");
    btnLuckySpin_tr = ViewParts::Node(root, board + "/btnLuckySpin_tr");
    btnFriends_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnFriends_tr");
    btnMail_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnMail_tr");
    mailRedPoint_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnMail_tr/mailRedPoint_tr");
    mailNum_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/menuNode/btnMail_tr/mailRedPoint_tr/mailNum_txt");
    btnHelp_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnHelp_tr");
    btnSetting_tr = ViewParts::Node(root, "AlphaEvent_tr/menuNode/btnSetting_tr");
    lobbyChat_tr = ViewParts::Node(root, "AlphaEvent_tr/lobbyChat_tr");
    unread_txt = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/lobbyChat_tr/unread_txt");
    rewardFromAds_tr = ViewParts::Node(root, "AlphaEvent_tr/rewardFromAds_tr");
    readyNode = ViewParts::Node(root, "AlphaEvent_tr/rewardFromAds_tr/readyNode");
    notReadyNode = ViewParts::Node(root, "AlphaEvent_tr/rewardFromAds_tr/notReadyNode");
    timeLabel = ViewParts::Find<engine::Text>(root, "AlphaEvent_tr/rewardFromAds_tr/notReadyNode/timeLabel");
}

// Clones the hidden template once per playable order and lays the clones out from left to right.
// With a width of 200 and a spacing of 20, for example, tiles start at 20, 240 and 460, and three
// of them make the content 680 wide.
void lobby_view_v2::InitLobbyItems() {
    ENGINE_SLOT(lobby_view_v2, InitLobbyItems);
    if (!lobbyItem_tr || !Content_tr) return;
    lobbyItem_tr->SetActive(false);
    engine::ScrollRect* scroll = lobbyItemScrollRect_tr ? lobbyItemScrollRect_tr->GetComponent<engine::ScrollRect>() : nullptr;
    float x = kTileSpacing;
    // Every order that names a game gets a tile, so each game (the new-game
    // offer's Rummy 500 among them) can be scrolled to.
    for (int32_t order = static_cast<int32_t>(LobbyItemShowOrder::Play_13);
         order <= static_cast<int32_t>(LobbyItemShowOrder::Play_RedBlackFight); ++order) {
        // Skipped before x moves on, so an order without a game leaves no gap in the row.
        if (LobbyItemTable::GetRealPlayMethodByOrder(order) == Null) continue;
        engine::GameObject* copy = engine::ObjectCopy::Copy(*lobbyItem_tr, Content_tr);
        if (!copy) continue;
        lobbyItem_1* tile = lobbyItem_1::Get(copy);
        // InitData resets the position to zero and makes the clone active, so the placement below
        // has to follow it.
        tile->InitData(order, Content_tr, scroll);
        if (auto* rt = engine::RectTransform::Of(copy)) {
            // Anchor and pivot sit at the left middle, which makes x the distance from the
            // content's left edge to the tile's left edge. ScrollToItem relies on this.
            rt->anchorMin = rt->anchorMax = {0.f, 0.5f};
            rt->pivot = {0.f, 0.5f};
            rt->anchoredPosition = {x, 0.f};
        }
        x += kTileWidth + kTileSpacing;
        mItems.emplace_back(tile);
    }
    // x already includes the spacing after the last tile, so the row ends with the same margin it
    // starts with.
    if (auto* content = engine::RectTransform::Of(Content_tr)) content->sizeDelta.x = x;
}

void lobby_view_v2::BindButtons() {
    ENGINE_SLOT(lobby_view_v2, BindButtons);
    using C = LobbyViewCommon;
    C::Bind(buychip_tr, [] { LobbyViewHosts::Open("store_view"); });
    C::Bind(btnMail_tr, [] { LobbyViewHosts::Open("mail_view"); });
    C::Bind(btnFreeGold_tr, [] { LobbyViewHosts::Open("allActive_view"); });
    C::Bind(btnHelp_tr, [] { LobbyViewHosts::Open("help_view"); });
    C::Bind(btnSetting_tr, [] { LobbyViewHosts::Open("setting_view"); });
    C::Bind(headImage_img, [] { LobbyViewCommon::OpenOwnProfile(); });
    C::Bind(lobbyChat_tr, [this] { OnClickLobbyChat(); });
    C::Bind(btnFriends_tr, [] { LobbyViewHosts::Open("friends_view"); });
    // The button is kept because SetupDailyPrix switches it between normal and disabled as the
    // tournament state changes.
    tournament = C::Bind(btnTournament_tr, [this] { OnClickTournament(); });
    C::Bind(winning_tr, [] { LobbyViewHosts::Open("winning_goals_view"); });
    C::Bind(rewardFromAds_tr, [] { LobbyViewHosts::Open("rewardsFromAds_view"); });
    C::Bind(btnFootball_tr, [] { LobbyViewHosts::Open("winning_goals_view", true); });
    C::Bind(btnLuckySpin_tr, [] {
        // Asked again at the tap, since the activity can close after RefreshLuckySpin last showed
        // the button.
        if (GameLobby::HasInstance() && GameLobby::Instance().IsOpenSpinActivity()) LobbyViewHosts::Open("dial_view");
    });
    C::Bind(btnPrivateTable_tr, [this] { OnClickPrivateTable(); });
}

void lobby_view_v2::Subscribe(bool on) {
    ENGINE_SLOT(lobby_view_v2, Subscribe, on);
    // Makes the call repeatable: OnRelease and the destructor both unsubscribe, and only the first
    // of them has an effect.
    if (on == mSubscribed) return;
    mSubscribed = on;
    if (on) {
        for (eMsg ms : kMainLobbyMsgs) MsgMgr::Instance().Regist(ms, this);
        NetMgr::Instance().RegistHandle(
            eMsgId::CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY,
            NetHandler(this, kInviteHandler, [this](S2CMsgData data) { OnPrivateGameInvite(data); }), true);
        return;
    }
    // The bus and the network manager may be gone before this view during shutdown, so each is
    // checked on its own before it is used.
    if (MsgMgr::HasInstance())
        for (eMsg ms : kMainLobbyMsgs) MsgMgr::Instance().UnRegist(ms, this);
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_RRIVATE_GAME_NOTIFY, NetHandleKey{this, kInviteHandler});
}

// ---- show, hide, release ----

void lobby_view_v2::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(lobby_view_v2, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // The table scene is switched off while the lobby is on screen; OnHide is the counterpart that
    // switches it back on.
    ShowTableScene(false);
    RefreshHeadInfo();
    RefreshRewardFromAds();
    RefreshUnread();
    RefreshLuckySpin();
    // The earlier tween is handed in and the returned one stored, so OnHide has the current fade
    // to kill.
    _uiShowAni = LobbyViewCommon::Fade(_totalAlpCom, _uiShowAni, 1.f, 0.5);
    if (mailRedPoint_tr) mailRedPoint_tr->SetActive(LobbyViewCommon::GetMailRedPointNum() > 0);
    _gobalChatIconAni = LobbyViewCommon::Fade(_globalChatCom, _gobalChatIconAni, 1.f, 0.5);
    if (roleInfoRedPoint_tr) roleInfoRedPoint_tr->SetActive(LobbyViewCommon::IsRedPoint_RankAdvanceReward());
    // Only a flag is set here; the next Update does the queueing and clears it, so one show leads
    // to one attempt.
    mOfferPending_ = true;
}

void lobby_view_v2::OnHide() {
    ENGINE_SLOT_OVERRIDE(lobby_view_v2, poke::UIBase, OnHide);
    UIBase::OnHide();
    // The fade is killed before alpha is set, or a fade still running could raise it again.
    // Starting from 0 also lets the next OnShow fade in from nothing.
    _uiShowAni.Kill(false);
    if (_totalAlpCom) _totalAlpCom->alpha = 0.f;
    ShowTableScene(true);
}

void lobby_view_v2::OnRelease() {
    ENGINE_SLOT_OVERRIDE(lobby_view_v2, poke::UIBase, OnRelease);
    Subscribe(false);
    rewardFromAdsTween.Kill(false);
    // Last: outside a frame the base destroys this component at once.
    UIBase::OnRelease();
}

void lobby_view_v2::ShowTableScene(bool show) {
    ENGINE_SLOT(lobby_view_v2, ShowTableScene, show);
    auto& world = engine::World::Instance();
    // The name lookup runs only while the handle is empty; otherwise the object found earlier is
    // reused.
    if (!_scene) _scene = engine::Handle<engine::GameObject>(world.FindObject("sceen"));
    if (!_table) _table = engine::Handle<engine::GameObject>(world.FindObject("Table_Proxy"));
    if (auto* scene = _scene.Get()) scene->SetActive(show);
    if (auto* table = _table.Get()) table->SetActive(show);
}

void lobby_view_v2::QueueNewGameOffer() {
    ENGINE_SLOT(lobby_view_v2, QueueNewGameOffer);
    const uint64_t session = GameLobby::InstanceGeneration();
    // gOfferedSession lives outside the view, so a lobby created again within the same session
    // does not repeat the offer. Generation 0 is never recorded.
    if (session == 0 || session == gOfferedSession) return;
    // Recorded before IsDue is asked: a session whose offer is not due at this point is not asked
    // again on later shows.
    gOfferedSession = session;
    if (newGameTips_view::IsDue()) StackUIManager::Instance().AddUi(newGameTips_view::kName, false, {});
}

void lobby_view_v2::Update() {
    ENGINE_SLOT_OVERRIDE(lobby_view_v2, poke::UIBase, Update);
    if (mOfferPending_) {
        mOfferPending_ = false;
        QueueNewGameOffer();
    }
    mulOneTime += static_cast<float>(engine::Time::deltaTime());
    if (mulOneTime < targetOneTime) return;
    // The timer restarts from zero instead of carrying the excess over, so the real interval is
    // targetOneTime plus up to about a frame. That is enough for a text whose time is worked out
    // afresh from the server clock.
    mulOneTime = 0.f;
    RefreshDailyPrixText();
}

// ---- head, red points, counters ----

void lobby_view_v2::RefreshHeadInfo() {
    ENGINE_SLOT(lobby_view_v2, RefreshHeadInfo);
    LobbyViewCommon::ShowHeadInfo({headCoinLabel_txt, headGemLabel_txt, headLv_txt, headName_txt, headImage_img},
                                  LobbyViewCommon::GemForm::Plain);
}

void lobby_view_v2::RefreshRedPoints() {
    ENGINE_SLOT(lobby_view_v2, RefreshRedPoints);
    if (mailRedPoint_tr) mailRedPoint_tr->SetActive(LobbyViewCommon::GetMailRedPointNum() > 0);
    if (roleInfoRedPoint_tr) roleInfoRedPoint_tr->SetActive(LobbyViewCommon::IsRedPoint_RankAdvanceReward());
}

void lobby_view_v2::RefreshUnread() {
    ENGINE_SLOT(lobby_view_v2, RefreshUnread);
    if (!unread_txt) return;
    const int32_t unread = GameLobby::Instance().unread;
    // The label is hidden at zero; with 3 unread it shows "+3news".
    unread_txt->gameObject()->SetActive(unread != 0);
    if (unread != 0) unread_txt->SetText("+" + std::to_string(unread) + "news");
}

// Picks one of three looks from the session's data: hidden, ready, or counting down to the first
// reward not yet gained. It is called again on show, on the ad and reward messages, and by its own
// countdown when that runs out.
void lobby_view_v2::RefreshRewardFromAds() {
    ENGINE_SLOT(lobby_view_v2, RefreshRewardFromAds);
    if (!rewardFromAds_tr) return;
    GameLobby& lobby = GameLobby::Instance();
    if (lobby.mCurRewardFromAdsItemList.empty() || !AdMobMgr::Instance().isLoaded()) {
        rewardFromAds_tr->SetActive(false);
        return;
    }
    if (lobby.mCurRewardFromAdsGainedFinish) {
        rewardFromAds_tr->SetActive(false);
        rewardFromAdsTween.Kill(false);
        // The session's reward data is released only after the button is hidden and the countdown
        // killed, as the countdown reads that same list.
        lobby.ReleaseDataWhenRewardsFromAdsFinsihed();
        return;
    }
    rewardFromAds_tr->SetActive(true);
    // Rewards are taken in list order, so the first item not yet gained decides what is shown,
    // even if a later one has less time left.
    auto current = std::find_if(lobby.mCurRewardFromAdsItemList.begin(), lobby.mCurRewardFromAdsItemList.end(),
                                [](const role::RewardItem& item) { return !item.isgained(); });
    if (current == lobby.mCurRewardFromAdsItemList.end()) return;
    const size_t index = static_cast<size_t>(current - lobby.mCurRewardFromAdsItemList.begin());
    // Anything below 1 counts as ready. The countdown step uses the same limit, so its return to
    // this method lands in this branch for that item.
    if (current->surplustime() < 1) {
        if (readyNode) readyNode->SetActive(true);
        if (notReadyNode) notReadyNode->SetActive(false);
        rewardFromAdsTween.Kill(false);
        return;
    }
    if (readyNode) readyNode->SetActive(false);
    if (notReadyNode) notReadyNode->SetActive(true);
    rewardFromAdsTween.Kill(false);
    // The callback keeps a handle and an index, not pointers into the view or the list, because
    // either can change between two ticks. Both are checked again on every step.
    engine::Handle<lobby_view_v2> self(this);
    // The session counts the time down; this only reads it, once a second.
    auto step = [self, index] {
        lobby_view_v2* view = self.Get();
        if (!view || !GameLobby::HasInstance()) return;
        const auto& list = GameLobby::Instance().mCurRewardFromAdsItemList;
        if (index >= list.size() || list[index].surplustime() < 1) {
            // The item has run out or the list has shrunk, so the whole state is worked out again
            // instead of only the label.
            view->RefreshRewardFromAds();
            return;
        }
        if (view->timeLabel) view->timeLabel->SetText(LobbyViewCommon::Clock(list[index].surplustime()));
    };
    // An endless one-second loop that serves only as a ticker, linked to the game object.
    rewardFromAdsTween = engine::Tweens::Empty(1.0).SetLoops(-1).OnStepComplete(step).SetLink(gameObject());
    // Fills the label at once; otherwise it would show old text for the first second. The time
    // left is at least 1 here, so this call does not come back into RefreshRewardFromAds.
    step();
}

// ---- the daily tournament ----

void lobby_view_v2::SetupDailyPrix() {
    ENGINE_SLOT(lobby_view_v2, SetupDailyPrix);
    const std::optional<role::PrixState>& state = GameLobby::Instance().PSinfo;
    // With no state, or state 0, the button is disabled and the stored end time and text are left
    // as they were.
    if (!state || state->state() == 0) {
        if (tournament) tournament->SetBtnState(ButtonWarp::eDisable);
        return;
    }
    if (tournament) tournament->SetBtnState(ButtonWarp::eNormal);
    _timeDailyPrix = state->endsec();
    // A signed-up player whose tournament is in state 2 gets the tournament view queued without
    // tapping anything.
    if (state->state() == 2 && state->issigned()) StackUIManager::Instance().AddUi(kTournamentView, false, {});
    RefreshDailyPrixText();
}

std::string lobby_view_v2::DailyPrixText(const role::PrixState& state, int64_t secondsLeft) {
    ENGINE_SLOT_STATIC(lobby_view_v2, DailyPrixText, state, secondsLeft);
    switch (state.state()) {
        case 1:
            // The colour tags tell a signed-up player (green) from one who is not (white); the
            // clock text is the same for both.
            return std::string(state.issigned() ? "<color=#4EE846FF>" : "<color=#FFFFFFFF>") +
                   LobbyViewCommon::Clock(secondsLeft) + "</color>";
        case 2: return Localization::GetStr("LOBBY_9");
        default: return "";
    }
}

void lobby_view_v2::RefreshDailyPrixText() {
    ENGINE_SLOT(lobby_view_v2, RefreshDailyPrixText);
    const std::optional<role::PrixState>& state = GameLobby::Instance().PSinfo;
    if (!state || !signUpGame_txt) return;
    int64_t left = 0;
    // An end time of -1 counts as none and gives 0. Otherwise an end of 1000 at server time 940
    // leaves 60, and from 1000 on the result stays 0 and does not turn negative.
    if (_timeDailyPrix != -1) {
        const int64_t difference = _timeDailyPrix - GameLobby::Instance().ServerTime();
        if (difference >= 1) left = difference;
    }
    signUpGame_txt->SetText(DailyPrixText(*state, left));
}

// Uses the server's clock, so changing the device's date does not alter the result. The
// zero-padded form is the one ParseDate accepts, since OnClickTournament stores this text and
// reads it back on a later tap.
std::string lobby_view_v2::ServerDate() {
    ENGINE_SLOT_STATIC(lobby_view_v2, ServerDate);
    const auto when = GameLobby::GetDateTime(GameLobby::Instance().ServerTime());
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(when)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

bool lobby_view_v2::GuestPromptDue(const std::string& stored, const std::string& today) {
    ENGINE_SLOT_STATIC(lobby_view_v2, GuestPromptDue, stored, today);
    const auto last = ParseDate(stored);
    // An empty or unreadable date on either side makes the prompt due. A stored 2024-03-07 is due
    // again on 2024-04-07, but not later on the same day.
    const auto now = ParseDate(today);
    // The whole date counts: the same day number in another month is another day.
    return !last || !now || *last != *now;
}

void lobby_view_v2::OnClickTournament() {
    ENGINE_SLOT(lobby_view_v2, OnClickTournament);
    if (!GameLobby::Instance().PSinfo) return;
    ILobbyLogin* login = LobbyHosts::Login();
    // Only login type 0 can get the prompt; other types, or no login host, go straight to the
    // tournament.
    if (login && login->LoginType() == 0) {
        const std::string today = ServerDate();
        const std::string stored =
            engine::Settings::HasKey(kGuestPromptKey) ? engine::Settings::GetString(kGuestPromptKey) : "";
        if (GuestPromptDue(stored, today)) {
            // The date is saved before the prompt opens, so a second tap on the same server day
            // goes on to the tournament.
            engine::Settings::SetString(kGuestPromptKey, today);
            LobbyViewHosts::Open(kGuestPromptView);
            return;
        }
    }
    LobbyViewHosts::Open(kTournamentView);
}

void lobby_view_v2::OnClickPrivateTable() {
    ENGINE_SLOT(lobby_view_v2, OnClickPrivateTable);
    // The same limit as the private tile's check in lobbyItem_1, so button and tile send the
    // player to the purchase view in the same cases.
    if (GameLobby::Instance().PrivateRoomTime() < 1) {
        LobbyViewHosts::Open(lobbyItem_1::kPrivatePurchaseView);
        return;
    }
    LobbyEntry::OpenStakeChoice(Play_Private);
}

void lobby_view_v2::OnClickLobbyChat() {
    ENGINE_SLOT(lobby_view_v2, OnClickLobbyChat);
    // The icon fades out as the chat opens; eLobbyChatIconShow fades it back in.
    _gobalChatIconAni = LobbyViewCommon::Fade(_globalChatCom, _gobalChatIconAni, 0.f, 0.5);
    // Captures nothing, so a host can run it later without depending on this view still being
    // there.
    auto open = [] {
        auto opened = UIManager::Instance().OpenView("globalChat_view", false, {std::any(true)});
        if (!opened) CustomDebug::LogWarning("failed to open globalChat_view: " + opened.error().message);
    };
    if (ILobbyViewHost* host = LobbyViewHosts::Host()) host->ShowChatWarm(open);
    else open();
}

// Returns true when the tile is found and the row is in place, even if nothing had to move. With
// tiles of 200, a view of 800 and content of 2220, a tile at 900 has its centre at 1000, so the
// offset is 600 of 1420, about 0.42.
bool lobby_view_v2::ScrollToItem(PlayMethodType type) {
    ENGINE_SLOT(lobby_view_v2, ScrollToItem, type);
    engine::ScrollRect* scroll = lobbyItemScrollRect_tr ? lobbyItemScrollRect_tr->GetComponent<engine::ScrollRect>() : nullptr;
    auto* content = engine::RectTransform::Of(Content_tr);
    for (const auto& ref : mItems) {
        lobbyItem_1* tile = ref.Get();
        if (!tile || tile->mPlayType != type) continue;
        if (!scroll || !content) return false;
        engine::RectTransform* viewport = scroll->viewport ? scroll->viewport.Get() : engine::RectTransform::Of(lobbyItemScrollRect_tr);
        const float view = viewport ? viewport->rect().width : 0.f;
        const float room = content->sizeDelta.x - view;
        // The whole row fits, so there is nothing to scroll. Returning here also keeps the clamp's
        // upper bound above its lower one and avoids dividing by zero.
        if (room <= 0.f) return true;
        const float left = engine::RectTransform::Of(tile->gameObject())->anchoredPosition.x;
        // The tile's centre in the middle of the view, as far as the row allows.
        const float offset = std::clamp(left + kTileWidth * 0.5f - view * 0.5f, 0.f, room);
        // Stops leftover inertia first, as it could carry the row away from the position set next.
        scroll->StopMovement();
        scroll->SetHorizontalNormalizedPosition(offset / room);
        return true;
    }
    CustomDebug::LogWarning("no lobby tile shows play method " + std::to_string(static_cast<int>(type)));
    return false;
}

// ---- private-table invitations ----

void lobby_view_v2::OnPrivateGameInvite(const S2CMsgData& data) {
    ENGINE_SLOT(lobby_view_v2, OnPrivateGameInvite, data);
    GameLobby& lobby = GameLobby::Instance();
    ILobbyViewHost* host = LobbyViewHosts::Host();
    const bool challenges = host ? host->ChallengeRequestsOn() : true;
    // Invitations that arrive during a game, with challenges switched off or while a match is
    // connecting are dropped, not kept for later. Without a host, challenges count as on.
    if (GameLobby::IsInGame(false) || !challenges || lobby.isConnectMatch) return;
    auto decoded = MsgCodec::Decode<role::PrivateGameInviteNotify>(data.ms, data.ob.Span());
    if (!decoded) {
        CustomDebug::LogError("failed to read a private-table invitation: the message does not decode");
        return;
    }
    const int64_t game = decoded.value().game_id();
    // One invitation per game id can wait; a repeat is ignored while the first is still queued.
    // PrivateRoomOpen removes the entry, so the same game can be queued again afterwards.
    if (inviteCache.count(game)) return;
    inviteCache.emplace(game, std::move(decoded.value()));
    PrivateRoomOpen();
}

void lobby_view_v2::PrivateRoomOpen() {
    ENGINE_SLOT(lobby_view_v2, PrivateRoomOpen);
    // While a prompt is open new invitations only gather in the cache, and a further call with the
    // flag cleared is needed to show the next.
    if (inviteCache.empty() || IsOpenRivate_room) return;
    auto first = inviteCache.begin();
    // Moved out before the erase, which would otherwise destroy the invitation along with its
    // entry.
    role::PrivateGameInviteNotify invite = std::move(first->second);
    inviteCache.erase(first);
    // Set before the view opens, so a call made during the opening returns early instead of
    // showing a second prompt.
    IsOpenRivate_room = true;
    auto opened = UIManager::Instance().OpenView(kInviteView, false, {std::any(invite), std::any(this)});
    if (!opened) {
        // No prompt on screen: the flag must not block the invitations behind it.
        CustomDebug::LogWarning(std::string("failed to open ") + kInviteView + ": " + opened.error().message);
        IsOpenRivate_room = false;
    }
}

void lobby_view_v2::RefreshLuckySpin() {
    ENGINE_SLOT(lobby_view_v2, RefreshLuckySpin);
    // Without a session the button is hidden, the same condition the button's own tap handler
    // checks.
    if (btnLuckySpin_tr) btnLuckySpin_tr->SetActive(GameLobby::HasInstance() && GameLobby::Instance().IsOpenSpinActivity());
}

void lobby_view_v2::PrivateRoomClear() {
    ENGINE_SLOT(lobby_view_v2, PrivateRoomClear);
    // Drops only the waiting invitations; a prompt already open and its flag are left alone.
    inviteCache.clear();
}

// ---- the bus ----

bool lobby_view_v2::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(lobby_view_v2, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eRefreshHeadInfo: RefreshHeadInfo(); return false;
        case eMsg::eRefreshLobbyMailFunctionRedPoint:
            if (mailRedPoint_tr) mailRedPoint_tr->SetActive(LobbyViewCommon::GetMailRedPointNum() > 0);
            return true;
        case eMsg::eUpdateLobbyRewardsFromAds: RefreshRewardFromAds(); return true;
        case eMsg::eRefDailyPrixInfo: SetupDailyPrix(); return false;
        case eMsg::eRefreshLobbyChat: RefreshUnread(); return false;
        // RefreshRewardFromAds hides the button until an ad is loaded, so a finished load has to
        // run it again.
        case eMsg::eAdLoadDown: RefreshRewardFromAds(); return false;
        case eMsg::eRefreshLobbyActivity: RefreshLuckySpin(); return false;
        case eMsg::eLobbyChatIconShow:
            _gobalChatIconAni = LobbyViewCommon::Fade(_globalChatCom, _gobalChatIconAni, 1.f, 0.5);
            return true;
        case eMsg::eFreshRedPoint:
            if (roleInfoRedPoint_tr) roleInfoRedPoint_tr->SetActive(LobbyViewCommon::IsRedPoint_RankAdvanceReward());
            return false;
        case eMsg::eGoToLobbyItem:
            // any_cast matches the exact type only, so a play method sent as a plain int needs its
            // own branch. A payload of another type is ignored.
            if (const PlayMethodType* type = std::any_cast<PlayMethodType>(&extra)) ScrollToItem(*type);
            else if (const int* number = std::any_cast<int>(&extra)) ScrollToItem(static_cast<PlayMethodType>(*number));
            return false;
        default: return true;
    }
}

}  // namespace poke
