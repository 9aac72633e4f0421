/*
 * Turns the table's button clicks into network messages, hand rearrangements or leave
 * confirmations, and keeps the buttons in step with the game. Init binds the buttons, picks the
 * running-only four out of the bound wrappers and subscribes to messages, which HandleMsg then
 * routes. The pool and PRIX variants change the exit, empty-seat and running-button rules while
 * reusing the shared helpers. Click handlers look the game up anew and do nothing without it, and
 * mSubscribed_ records whether Close or the destructor still has to unsubscribe.
 */
#include "client/gin13/Gin13BtnsListener.h"

#include <algorithm>
#include <utility>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/GinHeadBase.h"
#include "client/table/TableSprites.h"
#include "client/table/game_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/HelpPageEntry.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// One set shared by all listeners, created on first use. Its functions stay empty until
// SetTutorialHooks fills them, so callers test each one before the call.
Gin13BtnsListener::TutorialHooks& Tutorial() {
    static Gin13BtnsListener::TutorialHooks hooks;
    return hooks;
}

engine::GameObject* ObOf(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

void SetShown(engine::RectTransform* rt, bool shown) {
    if (engine::GameObject* ob = ObOf(rt)) ob->SetActive(shown);
}

// The group button stands in the sort button's place while cards to group are selected.
void ShowGroupForSelection(game_view* view, int32_t selected) {
    // With 0 or 1 cards selected Sort shows, from 2 on Group does; the two are never shown
    // together. The view must not be null.
    const bool group = selected >= 2;
    SetShown(view->Group_tr, group);
    SetShown(view->Sort_tr, !group);
}

// A view that fails to open is logged and the caller goes on; no error is returned.
void Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// Without a lobby the plain 13-card play is assumed, which makes GemPlay false as well.
PlayMethodType ChosenPlay() {
    return GameLobby::HasInstance() ? GameLobby::Instance().mCurChooseGameType : Play_13;
}

bool GemPlay() {
    const PlayMethodType play = ChosenPlay();
    return play == Play_13Gem || play == Play_PoolGem;
}

// A money amount with the currency sign (gem thousandths) or a whole number.
std::string Amount(int64_t amount, bool gem) {
    if (gem) return NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(amount), true, false, true);
    return NumberShow::GetShowNumber(amount, true, false);
}

std::string Formatted(const std::string& key, const std::string& value) {
    return CompositeFormat(Localization::GetStr(key), {value});
}

void Toast(const std::string& key) { TipsMessage::Open(Localization::GetStr(key), Gin13BtnsListener::kToastSeconds); }

// The points leaving now costs: the hand's deadwood while declaring.
int32_t ExitLoss(Gin13Rummy& game) {
    int32_t lost = game.GetExitLostPoint();
    std::shared_ptr<WarpPlayer> self = game.mSelfPlayer();
    // While declaring, the hand analysis replaces the game's own figure; with no analysis the loss
    // counts as 0.
    if (self && self->mActionState() == ePlayerActionState::eDeclaring) lost = game.mGroups ? game.mGroups->mInvalidNum : 0;
    return lost;
}

// Leaving costs nothing now, or the player only watches.
bool LeavesFree(Gin13Rummy& game) { return game.GetExitLostPoint() == 0 || game.isWatcher(); }

// If the box is missing, confirm is not run, so the player stays at the table.
void ShowLeaveBox(const std::string& text, std::function<void()> confirm) {
    AndroidBackMessageBox* box = AndroidBackMessageBox::Instance();
    if (!box) {
        CustomDebug::LogError("the leave confirmation could not be shown");
        return;
    }
    box->SetData(Localization::GetStr("GV_11"), text, Localization::GetStr("SHARED_18"), "", std::move(confirm), nullptr);
}

void SetSprite(engine::RectTransform* rt, const char* key) {
    engine::GameObject* ob = ObOf(rt);
    auto* image = ob ? ob->GetComponent<engine::Image>() : nullptr;
    if (image) image->SetSprite(TableSprites::Load(key));
}

// Animates x alone and leaves y as it is. The handle guards the tween functions against a
// destroyed rect, but rt itself must not be null here, as its object is needed for the link.
engine::Tween MoveX(engine::RectTransform* rt, float to, float seconds) {
    engine::Handle<engine::RectTransform> h(rt);
    return engine::Tweens::To([h] { return h ? h->anchoredPosition.x : 0.f; },
                              [h](float x) {
                                  if (h) h->anchoredPosition.x = x;
                              },
                              to, seconds)
        .SetEase(engine::Ease::OutCubic)
        .SetLink(rt->gameObject());
}

// Scales all three axes to the same value, with the same non-null rule for rt as MoveX.
engine::Tween ScaleTo(engine::RectTransform* rt, float to, float seconds, engine::Ease ease) {
    engine::Handle<engine::RectTransform> h(rt);
    return engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->localScale = v;
                              },
                              glm::vec3(to), seconds)
        .SetEase(ease)
        .SetLink(rt->gameObject());
}

}  // namespace

// Replaces the whole set, so a hook left empty in the new one is gone afterwards.
void Gin13BtnsListener::SetTutorialHooks(TutorialHooks hooks) {
    ENGINE_SLOT_STATIC(Gin13BtnsListener, SetTutorialHooks, hooks);
    Tutorial() = std::move(hooks);
}

// Covers a listener destroyed without Close, whose pointer would otherwise stay registered. The
// manager itself may already be gone by then, hence the instance check.
Gin13BtnsListener::~Gin13BtnsListener() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMsg) MsgMgr::Instance().UnRegist(ms, this);
}

// Outside a tutorial each click passes; a missing isInTutorial hook counts as outside. Inside one
// a click passes only while a click target is set, and a missing hasClickTarget hook blocks it.
bool Gin13BtnsListener::PassTutorialGate() {
    ENGINE_SLOT_STATIC(Gin13BtnsListener, PassTutorialGate);
    const TutorialHooks& t = Tutorial();
    const bool inTutorial = t.isInTutorial && t.isInTutorial();
    if (!inTutorial) return true;
    return t.hasClickTarget && t.hasClickTarget();
}

// The flag decides on which side of the trigger the click target is cleared. Cleared first, a
// target set by the trigger survives; cleared last, the trigger still runs with the old target in
// place. SortBtnClick uses the first order, the other handlers here the second.
void Gin13BtnsListener::AdvanceTutorial(bool clearFirst) {
    ENGINE_SLOT_STATIC(Gin13BtnsListener, AdvanceTutorial, clearFirst);
    const TutorialHooks& t = Tutorial();
    if (clearFirst && t.clearClickTarget) t.clearClickTarget();
    if (t.triggerTutorial) t.triggerTutorial();
    if (!clearFirst && t.clearClickTarget) t.clearClickTarget();
}

// The order matters: RegistBtnsEvent has to come before InitOnlyRuningBtns, which looks for
// finished wrappers in mButtons. The selection watcher is installed last, and the group and sort
// buttons then get their state for an empty selection.
void Gin13BtnsListener::Init(game_view* view) {
    ENGINE_SLOT_OVERRIDE(Gin13BtnsListener, GinBtnsListenerBase, Init, view);
    GinBtnsListenerBase::Init(view);
    mGameView = view;
    mGroupsLisValidTemp.reserve(5);
    mGroupsLisInvalidTemp.reserve(5);
    mCardsTemp.reserve(14);
    mCardsInvalid.reserve(14);
    // The table chat sends on this table's connection.
    gamechat_view_v1::mWeb = [](eMsgId id, const google::protobuf::Message& message) {
        // Looks up the game for each message, so the chat keeps no pointer to a table; without a
        // game the message is dropped.
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().SendNetMsg(id, &message);
    };
    RegistBtnsEvent();
    InitOnlyRuningBtns();
    RegistEvent();
    // The watcher is stored outside this object, so it holds a handle and does nothing once the
    // view is gone.
    engine::Handle<game_view> table(view);
    CardOperatorManager::SetSelectionWatcher([table](int32_t selected) {
        if (game_view* v = table.Get()) ShowGroupForSelection(v, selected);
    });
    if (view) ShowGroupForSelection(view, 0);
}

void Gin13BtnsListener::RegistBtnEvent() {
    ENGINE_SLOT_OVERRIDE(Gin13BtnsListener, GinBtnsListenerBase, RegistBtnEvent);
    GinBtnsListenerBase::RegistBtnEvent();
    if (mGameView) BindBtn(mGameView->BtnSwitchTable_tr, BoundClick(&Gin13BtnsListener::SwitchTableBtnClick));
}

void Gin13BtnsListener::RegistBtnsEvent() {
    ENGINE_SLOT(Gin13BtnsListener, RegistBtnsEvent);
    if (!mGameView) return;
    using Click = void (Gin13BtnsListener::*)(engine::PointerEventData&, engine::GameObject*);
    // Pairs a rect with a member function, so each line below needs to name just those two.
    auto bind = [this](engine::RectTransform* rt, Click click) { BindBtn(rt, BoundClick(click)); };
    bind(mGameView->GinLock_tr, &Gin13BtnsListener::GinLockClick);
    bind(mGameView->selfDeclare_tr, &Gin13BtnsListener::SelfDeclareClick);
    bind(mGameView->helpBtn_tr, &Gin13BtnsListener::HelpBtnClick);
    bind(mGameView->Sort_tr, &Gin13BtnsListener::SortBtnClick);
    bind(mGameView->Group_tr, &Gin13BtnsListener::GroupBtnClick);
    bind(mGameView->RecordBtn_tr, &Gin13BtnsListener::RecordBtnClick);
    bind(mGameView->Start_tr, &Gin13BtnsListener::StartBtnClick);
    bind(mGameView->Invite_tr, &Gin13BtnsListener::InviteBtnClick);
    bind(mGameView->trusteCancel_tr, &Gin13BtnsListener::CancelTrusteCancel);
    // The switch-table button was bound with the shared buttons. A second
    // wrapper would take its clicks while the first one, kept in mButtons,
    // is the one the running-only rule disables.

    // One click function for all six heads, so they share its debounce.
    BindHeads(HeadIconClick(), BoundClick(&Gin13BtnsListener::PrivateRoomRemovePlayerClick));
}

// The slots are fixed: 0 sort, 1 group, 2 record, 3 switch table. ApplyRunningBtns relies on the
// first two for watchers, and the pool and PRIX variants on the last, so a reordering here has to
// be followed there. A button without a wrapper leaves a null slot, which the users of the array
// check for.
void Gin13BtnsListener::InitOnlyRuningBtns() {
    ENGINE_SLOT(Gin13BtnsListener, InitOnlyRuningBtns);
    if (!mGameView) return;
    SetShown(mGameView->RecordBtn_tr, false);
    engine::RectTransform* order[4] = {mGameView->Sort_tr, mGameView->Group_tr, mGameView->RecordBtn_tr,
                                       mGameView->BtnSwitchTable_tr};
    for (size_t i = 0; i < 4; ++i) {
        auto it = mButtons.find(ObOf(order[i]));
        mOnlyRunningBtns[i] = it == mButtons.end() ? nullptr : it->second;
    }
    // Switching tables stays disabled until EnableOnlyRunningBtns first allows it.
    if (mOnlyRunningBtns[3]) mOnlyRunningBtns[3]->SetBtnState(ButtonWarp::eDisable);
}

// The flag is set with the registration, so that Close or the destructor undoes it once.
void Gin13BtnsListener::RegistEvent() {
    ENGINE_SLOT(Gin13BtnsListener, RegistEvent);
    for (eMsg ms : mMsg) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void Gin13BtnsListener::SetBtnText() {
    ENGINE_SLOT(Gin13BtnsListener, SetBtnText);
    if (!mGameView) return;
    if (mGameView->declareTime_txt) mGameView->declareTime_txt->SetText(Localization::GetStr("GV_8"));
    // Finds a label among the button's children; a button without one keeps its look.
    auto firstText = [](engine::RectTransform* rt) -> engine::Text* {
        engine::GameObject* ob = ObOf(rt);
        return ob ? ob->GetComponentInChildren<engine::Text>(true) : nullptr;
    };
    if (engine::Text* t = firstText(mGameView->Start_tr)) t->SetText(Localization::GetStr("SHARED_26"));
    if (engine::Text* t = firstText(mGameView->Group_tr)) t->SetText(Localization::GetStr("GV_7"));
}

// May be called more than once: the watcher is cleared each time, but the messages are
// unregistered only while mSubscribed_ is set. Clearing the flag also leaves the destructor
// nothing to do.
void Gin13BtnsListener::Close() {
    ENGINE_SLOT_OVERRIDE(Gin13BtnsListener, GinBtnsListenerBase, Close);
    GinBtnsListenerBase::Close();
    CardOperatorManager::SetSelectionWatcher(nullptr);
    if (!mSubscribed_) return;
    for (eMsg ms : mMsg) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

// Returns false for each message, handled or not. View creation and a declare both lock the
// running-only buttons; the play stage's hook is what can enable them again.
bool Gin13BtnsListener::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13BtnsListener, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameViewCreate:
        case eMsg::eGameDeclarCallBack: EnableOnlyRunningBtns(false); break;
        case eMsg::eClickExitGame: ExitGame(); break;
        case eMsg::eRefOlRewardBtnState: RefOlRewardsState(); break;
        case eMsg::eRefTrusteeshipState:
            // The pointer form of any_cast yields null for a payload of another type, so such a
            // message is ignored instead of throwing.
            if (const auto* change = std::any_cast<game::S2CChangeTrusteeShip>(&extra)) RefTrusteeshipState(*change);
            break;
        case eMsg::eFreshPlayer: RefAllHeadTrusteeshipState(); break;
        default: break;
    }
    return false;
}

// Works from general to special: first all four buttons get the same state, then a watcher's sort
// and group are disabled again. For a watcher with enable true, record and switch table end up
// normal while slots 0 and 1 are disabled. Without a view the button states still change, but
// nothing is shown, hidden or redrawn.
void Gin13BtnsListener::ApplyRunningBtns(bool enable) {
    ENGINE_SLOT(Gin13BtnsListener, ApplyRunningBtns, enable);
    for (const auto& btn : mOnlyRunningBtns)
        if (btn) btn->SetBtnState(enable ? ButtonWarp::eNormal : ButtonWarp::eDisable);
    if (!mGameView) return;
    // Without a lobby the table counts as not private, and the switch button is shown.
    const bool privateTable =
        GameLobby::HasInstance() && GameLobby::Instance().mPrivateGameState != ePrivateGameState::NoPrivate;
    SetShown(mGameView->BtnSwitchTable_tr, !privateTable);
    if (Gin13Rummy::HasInstance()) {
        // Has to follow the loop above, which would otherwise set a watcher's buttons back to
        // normal.
        std::shared_ptr<WarpPlayer> self = Gin13Rummy::Instance().mSelfPlayer();
        if (self && self->mGamePlayer && self->mGamePlayer->info().iswatcher())
            for (size_t i = 0; i < 2; ++i)
                if (mOnlyRunningBtns[i]) mOnlyRunningBtns[i]->SetBtnState(ButtonWarp::eDisable);
    }
    SetSprite(mGameView->Sort_tr, enable ? kSortSprite : kGreySprite);
    SetSprite(mGameView->Group_tr, enable ? kGroupSprite : kGreySprite);
}

// The pool and PRIX versions call ApplyRunningBtns themselves and then add their own rules, so a
// change meant for all tables belongs there and not here.
void Gin13BtnsListener::EnableOnlyRunningBtns(bool enable) {
    ENGINE_SLOT(Gin13BtnsListener, EnableOnlyRunningBtns, enable);
    ApplyRunningBtns(enable);
}

// Static and without captures in its callers, because a confirmation may be answered after the
// listener is gone; the game is therefore checked again here. The quit message is sent before
// QuitGame, while the game is still being played.
void Gin13BtnsListener::QuitAndLeave() {
    ENGINE_SLOT_STATIC(Gin13BtnsListener, QuitAndLeave);
    if (!Gin13Rummy::HasInstance()) return;
    game::Quit quit;
    Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    Gin13Rummy::Instance().QuitGame();
}

// A free exit leaves at once. Otherwise the lost points are converted to gold and shown in a box,
// and leaving waits for the confirmation.
void Gin13BtnsListener::ExitGame() {
    ENGINE_SLOT(Gin13BtnsListener, ExitGame);
    if (!Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (LeavesFree(game)) {
        QuitAndLeave();
        return;
    }
    const int64_t amount = game.GetGoldFromPoint(ExitLoss(game));
    // One flag picks both the text and the number format, so the two have to stay paired.
    const bool gem = GemPlay();
    const std::string text = Formatted(gem ? "REAL_EXIT_tips_1" : "EXIT_tips_1", Amount(amount, gem));
    ShowLeaveBox(text, [] { QuitAndLeave(); });
}

// Same free-exit rule as the base version, but the box has a fixed text without an amount.
void ginPoolBtnListner::ExitGame() {
    ENGINE_SLOT_OVERRIDE(ginPoolBtnListner, Gin13BtnsListener, ExitGame);
    if (!Gin13Rummy::HasInstance()) return;
    if (LeavesFree(Gin13Rummy::Instance())) {
        QuitAndLeave();
        return;
    }
    ShowLeaveBox(Localization::GetStr("EXIT_tips_3"), [] { QuitAndLeave(); });
}

// The same leave step serves the free and the confirmed exit, so both open kPrixView after
// quitting. The amount is formatted as a whole number, whatever play is chosen.
void ginPRIXBtnListner::ExitGame() {
    ENGINE_SLOT_OVERRIDE(ginPRIXBtnListner, Gin13BtnsListener, ExitGame);
    if (!Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    auto leave = [] {
        QuitAndLeave();
        Open(kPrixView);
    };
    if (LeavesFree(game)) {
        leave();
        return;
    }
    const int64_t amount = game.GetGoldFromPoint(ExitLoss(game));
    ShowLeaveBox(Formatted("PRIX_TIPS_16", Amount(amount, false)), leave);
}

// The test is on the converted amount, so lost points worth 0 gold also switch without asking.
// Unlike ExitGame this takes GetExitLostPoint directly, without the declaring case of ExitLoss,
// and of the gem plays only Play_13Gem gets the gem text.
void Gin13BtnsListener::SwitchTableBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, SwitchTableBtnClick, ev, ob);
    if (!Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    const int64_t amount = game.GetGoldFromPoint(game.GetExitLostPoint());
    if (amount == 0) {
        common::EmptyMessage empty;
        game.SendNetMsg(eMsgId::CMD_C2S_GAME_SWITCH_TABLE, &empty);
        return;
    }
    const bool gem = ChosenPlay() == Play_13Gem;
    const std::string text = Formatted(gem ? "REAL_EXIT_tips_2" : "EXIT_tips_2", Amount(amount, gem));
    UIManager::Instance().OpenMessageBox(
        Localization::GetStr("GV_12"), text,
        [] {
            // The box can be answered long after the click, so the game is looked up again instead
            // of being captured.
            if (!Gin13Rummy::HasInstance()) return;
            common::EmptyMessage empty;
            Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_SWITCH_TABLE, &empty);
            Gin13Rummy::Instance().mSwitchBtnTime = static_cast<float>(engine::Time::realtimeSinceStartup());
        },
        Localization::GetStr("SHARED_9"), nullptr, "", nullptr);
}

void Gin13BtnsListener::RecordBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, RecordBtnClick, ev, ob);
    if (!Gin13Rummy::HasInstance()) return;
    game::PreRoundHistory ask;
    Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_PRE_ROUND_HISTORY, &ask);
}

// Declares with the discard card that the hand analysis chose. Without an analysis there is no
// such card, so the click is logged and the tutorial does not move on.
void Gin13BtnsListener::GinLockClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, GinLockClick, ev, ob);
    if (!PassTutorialGate() || !Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (!game.mGroups) {
        CustomDebug::LogError("a declare without a hand analysis");
        return;
    }
    game.DeclareCard(game.mGroups->mDeclareDiscardCard);
    AdvanceTutorial(false);
}

// Passes -1 where GinLockClick passes the chosen discard card, and is not held back by the
// tutorial gate.
void Gin13BtnsListener::SelfDeclareClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, SelfDeclareClick, ev, ob);
    if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().DeclareCard(-1);
}

// Puts the valid groups first, in the order of the analysis, and the cards of all invalid groups
// behind them, sorted as one run. Valid {7,8,9} with invalid {12,3} and {5} becomes 7 8 9 3 5 12.
// The four lists are members reused between clicks, so they have to be emptied before they are
// filled.
void Gin13BtnsListener::SortBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, SortBtnClick, ev, ob);
    if (!PassTutorialGate() || !Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (game.mCards().empty()) return;
    mGroupsLisValidTemp.clear();
    mGroupsLisInvalidTemp = {};
    mCardsTemp.clear();
    mCardsInvalid.clear();
    if (game.mGroups)
        for (const GinPokeGroup& group : game.mGroups->GetGroups())
            (group.isValid() ? mGroupsLisValidTemp : mGroupsLisInvalidTemp).push_back(group);
    for (const GinPokeGroup& group : mGroupsLisValidTemp)
        mCardsTemp.insert(mCardsTemp.end(), group.Pokes().begin(), group.Pokes().end());
    for (const GinPokeGroup& group : mGroupsLisInvalidTemp)
        mCardsInvalid.insert(mCardsInvalid.end(), group.Pokes().begin(), group.Pokes().end());
    // Sorted after all invalid groups are joined, so their former grouping is lost; cards of equal
    // value come in no fixed order.
    std::sort(mCardsInvalid.begin(), mCardsInvalid.end(),
              [](const GinPokeData& a, const GinPokeData& b) { return a.mValueNoStack < b.mValueNoStack; });
    mCardsTemp.insert(mCardsTemp.end(), mCardsInvalid.begin(), mCardsInvalid.end());
    game.SetCards(mCardsTemp);
    AdvanceTutorial(true);
}

// Moves the selected cards to the front of the hand as one group if the rules accept them;
// otherwise it drops the selection and shows a toast. An empty selection ends the click before the
// tutorial advances.
void Gin13BtnsListener::GroupBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, GroupBtnClick, ev, ob);
    if (!PassTutorialGate() || !Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    CardOperatorManager& fan = CardOperatorManager::Instance();
    const std::vector<GinPokeData> selected = fan.GetSelectedCardDataList();
    if (selected.empty()) return;
    // Starts as true, so a game without rules counts as a rejected group.
    bool invalid = true;
    std::optional<GinPokeList> ordered = game.mRules ? game.mRules->GroupCalc(selected, invalid) : std::nullopt;
    if (invalid || !ordered) {
        // The hand itself stays untouched here; just the fan's card scale and selection are reset.
        fan.ResetCardScale();
        fan.ClearSelectedList();
        Toast("TIPS_PJ_010");
    } else {
        // Edits a copy and hands it over in one call. Each grouped card removes the first hand
        // card of equal mValue and no more, so a duplicate that was not selected stays. Hand 2 5 6
        // 7 9 with group 5 6 7 becomes 5 6 7 2 9.
        std::vector<GinPokeData> hand = game.mCards();
        for (const GinPokeData& card : *ordered) {
            auto it = std::find_if(hand.begin(), hand.end(), [&](const GinPokeData& c) { return c.mValue == card.mValue; });
            if (it != hand.end()) hand.erase(it);
        }
        hand.insert(hand.begin(), ordered->begin(), ordered->end());
        game.SetCards(hand);
    }
    // Reached after a rejected group too, so the tutorial moves on either way.
    AdvanceTutorial(false);
}

void Gin13BtnsListener::HelpBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, HelpBtnClick, ev, ob);
    // The 13-card rules alone, the other pages' tabs hidden.
    HelpPageEntry::OpenAssignedPage(0, 0);
}

// Needs at least two players at the table; with one or none the click does nothing. Missing match
// info sends game id 0.
void Gin13BtnsListener::StartBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, StartBtnClick, ev, ob);
    if (!Gin13Rummy::HasInstance() || Gin13Rummy::Instance().GetPlayerCount() <= 1) return;
    const auto& match = GinEntryUtil::mMatchInfo();
    game::PrivateGameBegin begin;
    begin.set_game_id(match ? match->gameid() : 0);
    Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_BEGIN, &begin);
}

void Gin13BtnsListener::InviteBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, InviteBtnClick, ev, ob);
    Open("privat_friends_view");
}

void Gin13BtnsListener::PrivateRoomRemovePlayerClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, PrivateRoomRemovePlayerClick, ev, ob);
    KickHeadPlayer(ob, Gin13Rummy::HasInstance() ? &Gin13Rummy::Instance() : nullptr);
}

void Gin13BtnsListener::CancelTrusteCancel(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, CancelTrusteCancel, ev, ob);
    CancelTrusteeship(Gin13Rummy::HasInstance() ? &Gin13Rummy::Instance() : nullptr);
}

// Asked by HeadIconClick when a head without a player is clicked: false keeps the click silent,
// while the pool and PRIX tables answer true and show a toast.
bool Gin13BtnsListener::ToastEmptySeat() const {
    ENGINE_SLOT(Gin13BtnsListener, ToastEmptySeat);
    return false;
}

bool ginPoolBtnListner::ToastEmptySeat() const {
    ENGINE_SLOT_OVERRIDE(ginPoolBtnListner, Gin13BtnsListener, ToastEmptySeat);
    return true;
}

bool ginPRIXBtnListner::ToastEmptySeat() const {
    ENGINE_SLOT_OVERRIDE(ginPRIXBtnListner, Gin13BtnsListener, ToastEmptySeat);
    return true;
}

// The handler captures nothing and gets the listener as its base type. The downcast holds because
// the handler is made by a Gin13BtnsListener for its own heads, and the virtual ToastEmptySeat
// then picks the variant's answer. An empty id means a seat without a player.
PointerHandler Gin13BtnsListener::HeadIconClick() {
    ENGINE_SLOT(Gin13BtnsListener, HeadIconClick);
    return HeadClick(kHeadClickWindow, [](GinBtnsListenerBase& base, const std::string& id) {
        if (!Gin13Rummy::HasInstance()) return;
        if (id.empty()) {
            if (static_cast<Gin13BtnsListener&>(base).ToastEmptySeat()) Toast("TIPS_PJ_012");
            return;
        }
        // The player may have left since the head was drawn, so an unknown id or a seat without
        // player data ends the click quietly.
        std::shared_ptr<WarpPlayer> seat = Gin13Rummy::Instance().GetPlayerById(id);
        if (!seat || !seat->mGamePlayer) return;
        const common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
        // The profile travels through this static field, not as a view argument, so it has to be
        // set before the view is opened.
        RoleProfile::selectPlayerData = SeatProfile(id, seat->mGamePlayer->info(), own);
        Open("roleinfo_view_v2");
    });
}

// Forwards to the base, as does the PRIX version; their different treatment of empty seats comes
// from ToastEmptySeat alone.
PointerHandler ginPoolBtnListner::HeadIconClick() {
    ENGINE_SLOT_OVERRIDE(ginPoolBtnListner, Gin13BtnsListener, HeadIconClick);
    return Gin13BtnsListener::HeadIconClick();
}

PointerHandler ginPRIXBtnListner::HeadIconClick() {
    ENGINE_SLOT_OVERRIDE(ginPRIXBtnListner, Gin13BtnsListener, HeadIconClick);
    return Gin13BtnsListener::HeadIconClick();
}

// ApplyRunningBtns may just have set slot 3 to normal, so it is disabled afterwards; the other way
// round the switch button would become clickable.
void ginPoolBtnListner::EnableOnlyRunningBtns(bool enable) {
    ENGINE_SLOT_OVERRIDE(ginPoolBtnListner, Gin13BtnsListener, EnableOnlyRunningBtns, enable);
    ApplyRunningBtns(enable);
    if (mOnlyRunningBtns[3]) mOnlyRunningBtns[3]->SetBtnState(ButtonWarp::eDisable);
}

// Adds the tournament layout to the shared rules on each call. Hiding has to come after
// ApplyRunningBtns, which shows the switch-table button again at a table that is not private. The
// drop button moves into the top right group as its first child, and repeating that leaves it in
// the same place.
void ginPRIXBtnListner::EnableOnlyRunningBtns(bool enable) {
    ENGINE_SLOT_OVERRIDE(ginPRIXBtnListner, Gin13BtnsListener, EnableOnlyRunningBtns, enable);
    ApplyRunningBtns(enable);
    if (mOnlyRunningBtns[3]) mOnlyRunningBtns[3]->SetBtnState(ButtonWarp::eDisable);
    if (!mGameView) return;
    if (mGameView->Drop_tr && mGameView->rightTopBtn_tr) {
        mGameView->Drop_tr->gameObject()->SetParent(mGameView->rightTopBtn_tr->gameObject());
        mGameView->Drop_tr->gameObject()->SetSiblingIndex(0);
    }
    // Only the own head and the opposite one stay.
    for (engine::RectTransform* rt : {mGameView->dial_tr, mGameView->Head1_tr, mGameView->Head2_tr, mGameView->Head4_tr,
                                      mGameView->Head5_tr, mGameView->BtnSwitchTable_tr})
        SetShown(rt, false);
}

void ginPRIXBtnListner::RefOlRewardsState() {
    ENGINE_SLOT_OVERRIDE(ginPRIXBtnListner, GinBtnsListenerBase, RefOlRewardsState);
    // No online rewards at a tournament table.
    if (mGameView) SetShown(mGameView->Ol_rewards_tr, false);
}

// Applies one player's change from a message; RefAllHeadTrusteeshipState below reads the state of
// all seats from the game.
void Gin13BtnsListener::RefTrusteeshipState(const game::S2CChangeTrusteeShip& change) {
    ENGINE_SLOT(Gin13BtnsListener, RefTrusteeshipState, change);
    ShowTrusteeship(change);
}

// InitPlayerIsTrusteeship runs first, ahead of the per-player reads in the loop. Seats without a
// player are skipped.
void Gin13BtnsListener::RefAllHeadTrusteeshipState() {
    ENGINE_SLOT(Gin13BtnsListener, RefAllHeadTrusteeshipState);
    if (!Gin13Rummy::HasInstance() || !mGameView) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    game.InitPlayerIsTrusteeship();
    const std::string selfId = RoleInfo::Instance().mSelfId();
    auto& seats = game.mWarpPlayers();
    for (int i = 0; i < seats.Count(); ++i) {
        const auto& seat = seats[i];
        if (!seat || !seat->mGamePlayer) continue;
        const std::string& id = seat->mGamePlayer->info().roleid();
        const bool state = game.GetPlayerIsTrusteeship(id);
        // The own seat shows its state through the trusteeship panel, the others through a mark on
        // their head, so the loop goes on without touching the heads.
        if (id == selfId) {
            SetShown(mGameView->trusteeship_tr, state);
            continue;
        }
        auto* heads = dynamic_cast<GinHeadBase*>(mGameView->mGameHead);
        if (!heads) return;
        heads->SetRobotState(id, state);
    }
}

// Opens the helper panel, HelpLeftBtnClick closes it. Both move the tutorial on as soon as the
// slide is started, without waiting for its end.
void Gin13BtnsListener::HelpRightBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, HelpRightBtnClick, ev, ob);
    if (!PassTutorialGate()) return;
    Slide(true);
    AdvanceTutorial(false);
}

void Gin13BtnsListener::HelpLeftBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(Gin13BtnsListener, HelpLeftBtnClick, ev, ob);
    if (!PassTutorialGate()) return;
    Slide(false);
    AdvanceTutorial(false);
}

// The two directions mirror each other: opening shrinks the tabs to 0 and then moves the panel,
// closing moves the panel back and then grows the tabs to 1. The steps run one after the other, so
// a slide lasts kHelperScale plus kHelperSlide. If either rect is missing nothing moves, which
// keeps panel and tabs from getting out of step.
void Gin13BtnsListener::Slide(bool right) {
    ENGINE_SLOT(Gin13BtnsListener, Slide, right);
    engine::RectTransform* panel = mGameView ? mGameView->Helper_tr : nullptr;
    engine::RectTransform* tabs = mGameView ? mGameView->Helper1_tr : nullptr;
    if (!panel || !tabs) return;
    engine::Sequence seq = engine::Tweens::NewSequence();
    if (right) {
        seq.Append(ScaleTo(tabs, 0.f, kHelperScale, engine::Ease::OutCubic));
        seq.Append(MoveX(panel, kHelperOpenX, kHelperSlide));
    } else {
        seq.Append(MoveX(panel, kHelperClosedX, kHelperSlide));
        seq.Append(ScaleTo(tabs, 1.f, kHelperScale, engine::Ease::OutBounce));
    }
    seq.SetLink(panel->gameObject());
    SingleAnimation::Get(panel->gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

}  // namespace poke
