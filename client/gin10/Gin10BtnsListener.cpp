/*
 * Connects the buttons of the gin table view to the game controller Gin10Rummy and keeps their
 * state in step with game messages. Init stores the view, binds the clicks and subscribes to the
 * messages in mMsg_; Close, or else the destructor, ends the subscription. Card clicks pass the
 * tutorial gate before they reach the controller, and HandleMsg turns messages into button and
 * trusteeship display. The controller is looked up at the moment of use, because a click can come
 * while no game exists.
 */
#include "client/ui/HelpPageEntry.h"
#include "client/gin10/Gin10BtnsListener.h"

#include <algorithm>
#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinHeadBase.h"
#include "client/table/TableSprites.h"
#include "client/table/game_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Group over sort: a little lower than sort, with a small gap between.
constexpr float kRearrangeGap = 4.f;
constexpr float kGroupHeight = 34.f;

// A local static is built on first use, so the hooks can be set before any listener exists, and
// they outlast each listener.
Gin10BtnsListener::TutorialHooks& Tutorial() {
    static Gin10BtnsListener::TutorialHooks hooks;
    return hooks;
}

// Null gives null, which lets the helpers below take view parts that a layout does not have.
engine::GameObject* ObOf(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

void SetShown(engine::RectTransform* rt, bool shown) {
    if (engine::GameObject* ob = ObOf(rt)) ob->SetActive(shown);
}

// A view that fails to open is logged and the click ends there; callers get no result.
void Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void SetSprite(engine::RectTransform* rt, const char* key) {
    engine::GameObject* ob = ObOf(rt);
    auto* image = ob ? ob->GetComponent<engine::Image>() : nullptr;
    if (image) image->SetSprite(TableSprites::Load(key));
}

engine::Text* FirstText(engine::RectTransform* rt) {
    engine::GameObject* ob = ObOf(rt);
    return ob ? ob->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// The unsigned char parameter is needed because std::toupper is undefined for negative values,
// which bytes of non-ASCII text can be where char is signed. The text is converted byte by byte,
// so a letter stored in several bytes is not treated as one letter.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The listener's own hook goes first and the controller's is only the fallback. They never both
// run, so one click advances the tutorial once.
void AdvanceTutorial() {
    if (Tutorial().triggerTutorial)
        Tutorial().triggerTutorial();
    else if (const auto& trigger = Gin10Rummy::GetHooks().triggerTutorial)
        trigger();
}

void ClearClickTarget() {
    if (Tutorial().clearClickTarget) Tutorial().clearClickTarget();
}

}  // namespace

void Gin10BtnsListener::SetTutorialHooks(TutorialHooks hooks) {
    ENGINE_SLOT_STATIC(Gin10BtnsListener, SetTutorialHooks, hooks);
    Tutorial() = std::move(hooks);
}

// Decides whether a click may act. Outside the tutorial it may; inside, only while hasClickTarget
// is set and reports a target, so a missing hook refuses the click. As in AdvanceTutorial, the
// listener's own isInTutorial hook takes precedence over the controller's.
bool Gin10BtnsListener::PassTutorialGate() {
    ENGINE_SLOT_STATIC(Gin10BtnsListener, PassTutorialGate);
    const TutorialHooks& t = Tutorial();
    const auto& controllerHook = Gin10Rummy::GetHooks().isInTutorial;
    const bool inTutorial = t.isInTutorial ? t.isInTutorial() : (controllerHook && controllerHook());
    if (!inTutorial) return true;
    return t.hasClickTarget && t.hasClickTarget();
}

Gin10BtnsListener::~Gin10BtnsListener() {
    // Covers a listener destroyed without Close. HasInstance is asked first, since the message
    // manager may already be gone by then.
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMsg_) MsgMgr::Instance().UnRegist(ms, this);
}

void Gin10BtnsListener::Init(game_view* view) {
    ENGINE_SLOT_OVERRIDE(Gin10BtnsListener, GinBtnsListenerBase, Init, view);
    mGameView = view;
    GinBtnsListenerBase::Init(view);
    // Both lists get room for a full hand once, so RearrangeCards can refill them without
    // allocating again.
    mNoGroupedCard_.reserve(Gin10Rummy::kHandCapacity);
    mCards.reserve(Gin10Rummy::kHandCapacity);
    RegistGinBtns();
    // The table chat sends on this table's connection.
    gamechat_view_v1::mWeb = [](eMsgId id, const google::protobuf::Message& message) {
        // Captures nothing and looks the game up for each message, so it may stay installed after
        // this listener is gone. Without a game the message is dropped.
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().SendNetMsg(id, &message);
    };
    if (view) SetShown(view->GinHelpBtn_tr, true);
    StandGroupAboveSort();
    for (eMsg ms : mMsg_) MsgMgr::Instance().Regist(ms, this);
    // Remembers that there is something to undo; Close and the destructor both test it, so the
    // messages are unregistered once.
    mSubscribed_ = true;
}

void Gin10BtnsListener::StandGroupAboveSort() {
    ENGINE_SLOT(Gin10BtnsListener, StandGroupAboveSort);
    // The shared table keeps the group button hidden in sort's place; gin
    // offers both rearrangements at once. Group takes the deadwood figure's
    // row over sort, a little lower than sort, so that it leaves the screen
    // with the own head at the round's end, and the figure with its label
    // moves right of it.
    if (!mGameView || !mGameView->Sort_tr || !mGameView->Group_tr) return;
    engine::RectTransform* sort = mGameView->Sort_tr;
    engine::RectTransform* group = mGameView->Group_tr;
    // Positions are taken as the middle of a button. With sort at y = 100 and 40 high, its top is
    // 120 and group's middle lands at 120 + 4 + 17 = 141.
    const float sortTop = sort->anchoredPosition.y + sort->sizeDelta.y / 2;
    group->sizeDelta = {sort->sizeDelta.x, kGroupHeight};
    group->anchoredPosition = {sort->anchoredPosition.x, sortTop + kRearrangeGap + kGroupHeight / 2};
    SetShown(group, true);
    if (!mGameView->Point_txt) return;
    // Added to the present position, not set, so this must run once per view: with sort 90 wide,
    // each run moves the figure and its label 94 to the right.
    const float shift = sort->sizeDelta.x + kRearrangeGap;
    engine::RectTransform* figure = mGameView->Point_txt->rectTransform();
    figure->anchoredPosition.x += shift;
    if (engine::GameObject* parent = figure->gameObject()->parent())
        if (engine::GameObject* label = parent->Find("PointLabel_txt"))
            if (auto* rt = engine::RectTransform::Of(label)) rt->anchoredPosition.x += shift;
}

void Gin10BtnsListener::Close() {
    ENGINE_SLOT_OVERRIDE(Gin10BtnsListener, GinBtnsListenerBase, Close);
    GinBtnsListenerBase::Close();
    // A second Close stops here, after the base part.
    if (!mSubscribed_) return;
    for (eMsg ms : mMsg_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

void Gin10BtnsListener::RegistBtnEvent() {
    ENGINE_SLOT_OVERRIDE(Gin10BtnsListener, GinBtnsListenerBase, RegistBtnEvent);
    GinBtnsListenerBase::RegistBtnEvent();
    if (mGameView) BindBtn(mGameView->BtnSwitchTable_tr, BoundClick(&Gin10BtnsListener::SwitchTableBtnClick));
}

void Gin10BtnsListener::SetBtnText() {
    ENGINE_SLOT(Gin10BtnsListener, SetBtnText);
    if (!mGameView) return;
    if (mGameView->declareTime_txt) mGameView->declareTime_txt->SetText("");
    if (engine::Text* t = FirstText(mGameView->Start_tr)) t->SetText(Localization::GetStr("SHARED_26"));
    if (engine::Text* t = FirstText(mGameView->Group_tr)) t->SetText(Upper(Localization::GetStr("TUT_RUL_13C_11")));
}

// Binds the gin buttons and then picks out the ones whose state follows the round. The lookups in
// mButtons depend on the binding, so they come last.
void Gin10BtnsListener::RegistGinBtns() {
    ENGINE_SLOT(Gin10BtnsListener, RegistGinBtns);
    if (!mGameView) return;
    using Click = void (Gin10BtnsListener::*)(engine::PointerEventData&, engine::GameObject*);
    auto bind = [this](engine::RectTransform* rt, Click click) { BindBtn(rt, BoundClick(click)); };
    bind(mGameView->GinLock_tr, &Gin10BtnsListener::GinLockClick);
    bind(mGameView->Sort_tr, &Gin10BtnsListener::SortBtnClick);
    bind(mGameView->Group_tr, &Gin10BtnsListener::GroupBtnClick);
    bind(mGameView->GinHelpBtn_tr, &Gin10BtnsListener::HelpBtnClick);
    bind(mGameView->trusteCancel_tr, &Gin10BtnsListener::CancelTrusteCancel);
    bind(mGameView->Start_tr, &Gin10BtnsListener::StartBtnClick);
    bind(mGameView->Invite_tr, &Gin10BtnsListener::InviteBtnClick);

    // The two gin heads share one click function, so they share its debounce.
    BindHeads(HeadIconClick(), BoundClick(&Gin10BtnsListener::PrivateRoomRemovePlayerClick),
              [](size_t head) { return head == 0 || head == 3; });

    // Sort and group only while a round is played; switching table never.
    engine::RectTransform* running[2] = {mGameView->Sort_tr, mGameView->Group_tr};
    for (size_t i = 0; i < 2; ++i) {
        auto it = mButtons.find(ObOf(running[i]));
        // A button without an entry leaves null here, which EnableOnlyRunningBtns skips.
        mOnlyRunningBtns[i] = it == mButtons.end() ? nullptr : it->second;
    }
    auto sw = mButtons.find(ObOf(mGameView->BtnSwitchTable_tr));
    if (sw != mButtons.end() && sw->second) sw->second->SetBtnState(ButtonWarp::eDisable);
}

// Builds the click handler for the heads. The seat is resolved from the id at click time, so a
// player who has left in the meantime opens nothing.
PointerHandler Gin10BtnsListener::HeadIconClick() {
    ENGINE_SLOT(Gin10BtnsListener, HeadIconClick);
    return HeadClick(kHeadClickWindow, [](GinBtnsListenerBase&, const std::string& id) {
        if (!Gin10Rummy::HasInstance() || id.empty()) return;
        std::shared_ptr<WarpPlayer> seat = Gin10Rummy::Instance().GetPlayerById(id);
        if (!seat || !seat->mGamePlayer) return;
        // Stays null without a lobby, and SeatProfile is then called without the player's own
        // record.
        const common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
        // Filled before the view opens, because the profile view takes what it shows from this
        // shared record.
        RoleProfile::selectPlayerData = SeatProfile(id, seat->mGamePlayer->info(), own);
        Open("roleinfo_view_v2");
    });
}

// Sorts incoming messages to the matching refresh. The result is false for handled and unhandled
// messages alike.
bool Gin10BtnsListener::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin10BtnsListener, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameViewCreate:
        // A new view and a finished declaration both leave sort and group off; no message handled
        // here turns them on.
        case eMsg::eGameDeclarCallBack: EnableOnlyRunningBtns(false); break;
        case eMsg::eRefOlRewardBtnState: RefOlRewardsState(); break;
        case eMsg::eRefTrusteeshipState:
            // The pointer form of any_cast gives null for a payload of another type instead of
            // throwing, so such a message is ignored.
            if (const auto* change = std::any_cast<game::S2CChangeTrusteeShip>(&extra)) RefTrusteeshipState(*change);
            break;
        case eMsg::eFreshPlayer: RefAllHeadTrusteeshipState(); break;
        default: break;
    }
    return false;
}

// Changes the state and the sprites of sort and group together, so that a disabled button also
// looks grey. The state is set even without a view; the sprites need one.
void Gin10BtnsListener::EnableOnlyRunningBtns(bool enable) {
    ENGINE_SLOT(Gin10BtnsListener, EnableOnlyRunningBtns, enable);
    for (const auto& btn : mOnlyRunningBtns)
        if (btn) btn->SetBtnState(enable ? ButtonWarp::eNormal : ButtonWarp::eDisable);
    if (!mGameView) return;
    // Switching table is hidden at a private table whatever `enable` says. Without a lobby the
    // table counts as not private.
    const bool privateTable =
        GameLobby::HasInstance() && GameLobby::Instance().mPrivateGameState != ePrivateGameState::NoPrivate;
    SetShown(mGameView->BtnSwitchTable_tr, !privateTable);
    SetSprite(mGameView->Sort_tr, enable ? kSortSprite : kGreySprite);
    SetSprite(mGameView->Group_tr, enable ? kGroupSprite : kGreySprite);
}

void Gin10BtnsListener::GinLockClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, GinLockClick, ev, ob);
    if (!PassTutorialGate() || !Gin10Rummy::HasInstance()) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    // One button serves both declarations: a mKikeNum other than 0 plays the knock sound, and 0
    // plays the gin sound.
    AudioMgr::Instance().PlayOneShot(game.mKikeNum != 0 ? kKnockSound : kGinSound);
    // Uses the discard and the groups the game already holds; the click itself chooses no cards.
    game.DeclareCard(game.mGinOrKikeDiscardCard.mValue, game.mCardGroups);
    AdvanceTutorial();
    ClearClickTarget();
}

// Puts the tagged cards first, in the order the calculation gave them, and the untagged ones
// behind them, sorted by suit or by rank. The sort and group buttons differ only in `bySuit`.
void Gin10BtnsListener::RearrangeCards(bool bySuit) {
    ENGINE_SLOT(Gin10BtnsListener, RearrangeCards, bySuit);
    if (!Gin10Rummy::HasInstance()) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    if (game.mCalResult.empty()) {
        CustomDebug::LogError("当前还没有计算牌组");
        return;
    }
    // The lists are members reused between clicks; without clearing, the last hand's cards would
    // be sent again.
    mNoGroupedCard_.clear();
    mCards.clear();
    for (const auto& card : game.mCalResult) {
        if (!card) continue;
        (card->mTag != 0 ? mCards : mNoGroupedCard_).push_back(card->mGinPokeData);
    }
    // The factor 100 lets the first field decide and the second break ties, as long as the second
    // stays below 100. Suit 1 rank 13 gives 113 by suit, before suit 2 rank 5 with 205; by rank
    // they give 1301 and 502, so the order turns round.
    auto key = [bySuit](const GinPokeData& c) { return bySuit ? c.mSuit * 100 + c.mRank : c.mRank * 100 + c.mSuit; };
    // Stable, so cards with equal keys keep the order of mCalResult.
    std::stable_sort(mNoGroupedCard_.begin(), mNoGroupedCard_.end(),
                     [&key](const GinPokeData& a, const GinPokeData& b) { return key(a) < key(b); });
    mCards.insert(mCards.end(), mNoGroupedCard_.begin(), mNoGroupedCard_.end());
    game.SetCards(mCards);
}

void Gin10BtnsListener::SortBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, SortBtnClick, ev, ob);
    if (!Gin10Rummy::HasInstance()) return;
    // Tested before the tutorial gate, so a click that comes before the groups are calculated
    // neither clears the target nor advances the tutorial.
    if (Gin10Rummy::Instance().mCalResult.empty()) {
        CustomDebug::LogError("当前还没有计算牌组");
        return;
    }
    if (!PassTutorialGate()) return;
    RearrangeCards(true);
    // Cleared before the tutorial advances, so a target set by the next step is not wiped out.
    ClearClickTarget();
    AdvanceTutorial();
}

// Follows the same steps as SortBtnClick, but orders the untagged cards by rank, which brings
// equal ranks together.
void Gin10BtnsListener::GroupBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, GroupBtnClick, ev, ob);
    if (!Gin10Rummy::HasInstance()) return;
    if (Gin10Rummy::Instance().mCalResult.empty()) {
        CustomDebug::LogError("当前还没有计算牌组");
        return;
    }
    if (!PassTutorialGate()) return;
    RearrangeCards(false);
    ClearClickTarget();
    AdvanceTutorial();
}

void Gin10BtnsListener::HelpBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, HelpBtnClick, ev, ob);
    // The rules page on the gin tab.
    HelpPageEntry::OpenAssignedPage(kRulesPage, kRulesTab);
}

void Gin10BtnsListener::StartBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, StartBtnClick, ev, ob);
    // The private game starts with at least two players; a click with fewer sends nothing.
    if (!Gin10Rummy::HasInstance() || Gin10Rummy::Instance().GetPlayerCount() <= 1) return;
    const auto& match = GinEntryUtil::mGinMatchInfo();
    game::PrivateGameBegin begin;
    // Without match information the request goes out with game id 0.
    begin.set_game_id(match ? match->gameid() : 0);
    Gin10Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_BEGIN, &begin);
}

void Gin10BtnsListener::InviteBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, InviteBtnClick, ev, ob);
    Open("privat_friends_view");
}

void Gin10BtnsListener::PrivateRoomRemovePlayerClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, PrivateRoomRemovePlayerClick, ev, ob);
    KickHeadPlayer(ob, Gin10Rummy::HasInstance() ? &Gin10Rummy::Instance() : nullptr);
}

void Gin10BtnsListener::CancelTrusteCancel(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, CancelTrusteCancel, ev, ob);
    CancelTrusteeship(Gin10Rummy::HasInstance() ? &Gin10Rummy::Instance() : nullptr);
}

void Gin10BtnsListener::SwitchTableBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin10BtnsListener, SwitchTableBtnClick, ev, ob);
    if (!Gin10Rummy::HasInstance()) return;
    // The request has no fields; the message id alone says what is wanted.
    common::EmptyMessage empty;
    Gin10Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_SWITCH_TABLE, &empty);
}

void Gin10BtnsListener::RefTrusteeshipState(const game::S2CChangeTrusteeShip& change) {
    ENGINE_SLOT(Gin10BtnsListener, RefTrusteeshipState, change);
    ShowTrusteeship(change);
}

// Reads the trusteeship state of the seated players again from the game, so marks left from a
// former player in a seat are brought up to date.
void Gin10BtnsListener::RefAllHeadTrusteeshipState() {
    ENGINE_SLOT(Gin10BtnsListener, RefAllHeadTrusteeshipState);
    // A head of another type gives null, and nothing is refreshed. Past the check below, mGameView
    // is known to be set.
    auto* heads = mGameView ? dynamic_cast<GinHeadBase*>(mGameView->mGameHead) : nullptr;
    if (!heads || !Gin10Rummy::HasInstance()) return;
    Gin10Rummy& game = Gin10Rummy::Instance();
    // Read once as a copy, so the loop does not ask the record again for each seat.
    const std::string selfId = RoleInfo::Instance().mSelfId();
    auto& seats = game.mWarpPlayers();
    for (int i = 0; i < seats.Count(); ++i) {
        const auto& seat = seats[i];
        if (!seat || !seat->mGamePlayer) continue;
        const std::string& id = seat->mGamePlayer->info().roleid();
        const bool state = game.GetPlayerIsTrusteeship(id);
        // The player's own state shows on the view's trusteeship panel; the other players' states
        // show as a robot mark at their heads.
        if (id == selfId)
            SetShown(mGameView->trusteeship_tr, state);
        else
            heads->SetRobotState(id, state);
    }
}

}  // namespace poke
