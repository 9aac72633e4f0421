/*
 * Turns presses on the Rummy 500 table into messages, server requests and view changes, and keeps
 * the buttons' look in step with the game. RegistMsg subscribes the system; eGameViewCreate then
 * runs init, which finds the table view and binds the clicks, so the button members stay null
 * until that message. Later messages refresh the hint, sort, start, switch-table and reward
 * controls. The tutorial, the joker panel and hand sorting are reached through hooks that may be
 * left empty. Handlers bound through Button and Relay watch mAlive_ and do nothing once the system
 * is gone.
 */
#include "client/rummy500/Rummy500BtnListenerSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/bridge/AndroidBackMessageBox.h"
#include "client/content/AudioMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/TableSprites.h"
#include "client/table/chat_warm_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/NumberShow.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/SwitchBtn.h"
#include "client/ui/widgets/TransePress.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr int32_t kPointDetailsRow = 4;
constexpr int32_t kHelpRules = 0;
constexpr int32_t kHelpRulesTab = 1;

// One set serves every instance and can be filled before a system exists. Call sites test a hook
// before calling it, because an empty std::function throws when called.
Rummy500BtnListenerSystem::Hooks& Installed() {
    static Rummy500BtnListenerSystem::Hooks hooks;
    return hooks;
}

Rummy500Data* Data() { return Rummy500DataUtil::mData(); }

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// The body is copied into a shared_ptr, so a request built on the caller's stack may go out of
// scope while the message still holds its own copy.
template <class Body>
void Send(eMsgId id, const Body& body) {
    Post(eMsg::eGameNetMsgSend, NetMsg(id, std::make_shared<Body>(body)));
}

// A view that fails to open is logged and nothing more; the caller gets no result and carries on.
void Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

engine::GameObject* ObOf(engine::RectTransform* rt) { return rt ? rt->gameObject() : nullptr; }

void SetShown(engine::RectTransform* rt, bool shown) {
    if (engine::GameObject* ob = ObOf(rt)) ob->SetActive(shown);
}

// Without a lobby the answer is Play_13, so callers that look for a Rummy 500 play type take their
// other branch instead of having to handle a missing lobby.
PlayMethodType ChosenPlay() { return GameLobby::HasInstance() ? GameLobby::Instance().mCurChooseGameType : Play_13; }

ePrivateGameState PrivateState() {
    return GameLobby::HasInstance() ? GameLobby::Instance().mPrivateGameState : ePrivateGameState::NoPrivate;
}

bool IsWatcher() {
    Rummy500Data* data = Data();
    return data && data->mPlayers.GetIsWatcher();
}

void Toast(const std::string& key, float seconds) { TipsMessage::Open(Localization::GetStr(key), seconds); }

bool InTutorial() { return Installed().isInTutorial && Installed().isInTutorial(); }

void TriggerTutorial() {
    if (Installed().triggerTutorial) Installed().triggerTutorial();
}

// Uses nothing from the system object, so the confirm box can hold it as a plain callback. Both
// messages are posted before the rstFan hook runs.
void QuitAndLeave() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    Post(eMsg::eQuitGame);
    Post(eMsg::eGameOver);
    if (Installed().rstFan) Installed().rstFan();
}

}  // namespace

void Rummy500BtnListenerSystem::SetHooks(Hooks hooks) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // The set is replaced as a whole. Most hooks are looked up when a button is pressed, but
    // registSoundAndVib copies its four while init runs, so those must be installed before
    // eGameViewCreate arrives.
    Installed() = std::move(hooks);
}

Rummy500BtnListenerSystem::Rummy500BtnListenerSystem() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // RegistMsg, UnRegistMsg and the destructor all walk this one list. A new case in HandleMsgSub
    // needs its message added here as well, or this class never subscribes to it.
    mMs_ = {eMsg::eGameViewCreate, eMsg::eHeadCreateDown,    eMsg::eFreshPlayer,        eMsg::eHintBtnActive,
            eMsg::eHintCalcEnd,    eMsg::eOpenJokerSelectUi, eMsg::eCloseJokerSelectUi, eMsg::eGameBegin,
            eMsg::eNextNewGame,    eMsg::ePlayStage,         eMsg::eRefOlRewardBtnState, eMsg::eRy500SortBtnShow,
            eMsg::eR500jiesuan};
}

Rummy500BtnListenerSystem::~Rummy500BtnListenerSystem() {
    // Covers a system destroyed without UnRegistMsg, which would leave MsgMgr with a dangling
    // pointer. HasInstance keeps this from reaching for a manager that is already gone at
    // shutdown.
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void Rummy500BtnListenerSystem::RegistMsg() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void Rummy500BtnListenerSystem::UnRegistMsg() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    SystemBase::UnRegistMsg();
    // A repeated call still reaches the base class but leaves MsgMgr alone.
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool Rummy500BtnListenerSystem::HandleMsgSub(int32_t, eMsg ms, const std::any& extra) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    switch (ms) {
        case eMsg::eGameViewCreate:
            // init comes first: InitGameMode works on mView_ and _start_BW, which init fills.
            init();
            InitGameMode();
            break;
        case eMsg::eHeadCreateDown: RegistHeadClick(); break;
        case eMsg::eFreshPlayer: RefStartBtn(); break;
        case eMsg::eHintBtnActive: FreshHintBtn(); break;
        case eMsg::eHintCalcEnd:
            // A fresh hint list is walked from its first entry. The finish flag is set before
            // FreshHintBtn asks CanBeHint, and CheckSettleOp comes last to deal with a turn that
            // has no hints.
            _hintIndex = 0;
            if (Rummy500Data* data = Data()) data->mExData.mHintActiveData()._isCalcFinish = true;
            FreshHintBtn();
            CheckSettleOp();
            break;
        case eMsg::eOpenJokerSelectUi:
            if (Installed().openJokerPanel) Installed().openJokerPanel();
            break;
        case eMsg::eCloseJokerSelectUi:
            if (Installed().closeJokerPanel) Installed().closeJokerPanel();
            break;
        case eMsg::eGameBegin:
            if (rummy500_view* view = mView_.Get()) {
                SetShown(view->start_tr, false);
                SetShown(view->invite_tr, false);
            }
            Post(eMsg::eFreshPlayer);
            // A watcher sees the grey button while NowSortEnum keeps its mode. _sortBtn is null
            // until init has bound the button, and then there is nothing to draw.
            if (_sortBtn) ShowSortBtn(IsWatcher() ? eRy500SortEnum::eGray : NowSortEnum);
            break;
        case eMsg::eNextNewGame:
            InitGameMode();
            RefSwitchTableBtn();
            break;
        case eMsg::ePlayStage: RefSwitchTableBtn(); break;
        case eMsg::eRefOlRewardBtnState: RefOlRewardsState(); break;
        case eMsg::eRy500SortBtnShow:
            // any_cast needs the exact type, so the mode may arrive as the enum or as int32_t. Any
            // other payload, an empty one included, leaves NowSortEnum alone and the button is
            // redrawn in the mode it had.
            if (const auto* mode = std::any_cast<eRy500SortEnum>(&extra))
                NowSortEnum = *mode;
            else if (const auto* n = std::any_cast<int32_t>(&extra))
                NowSortEnum = static_cast<eRy500SortEnum>(*n);
            ShowSortBtn(NowSortEnum);
            break;
        case eMsg::eR500jiesuan:
            // NowSortEnum is not touched, so the next eGameBegin brings a player's sort mode back.
            // The hint button is greyed directly, without asking CanBeHint, and keeps that look
            // until FreshHintBtn runs again.
            ShowSortBtn(eRy500SortEnum::eGray);
            if (rummy500_view* view = mView_.Get()) {
                auto* image = ObOf(view->hintBtn_tr) ? ObOf(view->hintBtn_tr)->GetComponent<engine::Image>() : nullptr;
                if (image) image->SetSprite(Sprite(_greyByRankSp, kGrey));
            }
            break;
        default: break;
    }
    return false;
}

// ---- wiring ----

std::shared_ptr<ButtonWarp> Rummy500BtnListenerSystem::Button(engine::RectTransform* rt, std::function<void()> click) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    engine::GameObject* ob = ObOf(rt);
    if (!ob) return nullptr;
    std::shared_ptr<ButtonWarp> btn = ButtonWarp::Get(ob, kClickSound);
    // Clicks mostly capture this, while the button belongs to the scene and may outlive the
    // system. The weak copy expires with mAlive_, and the handler checks it before it touches the
    // click.
    std::weak_ptr<int> alive = mAlive_;
    btn->SetClickFunc([alive, click = std::move(click)](engine::PointerEventData&, engine::GameObject*) {
        if (!alive.expired() && click) click();
    });
    return btn;
}

// The plain counterpart of Button for nodes such as the piles and the joker backdrop, which get no
// ButtonWarp. The click is not tested for being empty, so callers must pass a real function.
void Rummy500BtnListenerSystem::Relay(engine::GameObject* ob, std::function<void()> click) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    if (!ob) return;
    std::weak_ptr<int> alive = mAlive_;
    // This is an assignment, so relaying the same node again replaces its earlier click.
    EventListener::get(ob)->onClick = [alive, click = std::move(click)](engine::PointerEventData&, engine::GameObject*) {
        if (!alive.expired()) click();
    };
}

void Rummy500BtnListenerSystem::init() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = rummy500_view::mIns();
    // Later methods fetch the view from this handle each time and give up on null, so a message
    // that arrives after the view has gone is harmless to them.
    mView_ = engine::Handle<rummy500_view>(view);
    if (!view) {
        CustomDebug::LogWarning("failed to wire the table buttons: the table view is missing");
        return;
    }
    Button(view->btnBack_tr, [this] { ExitToLobbyExit(); });
    Button(view->btnEmoji_tr, [] {
        // Only the click report depends on the lobby; the chat view opens either way.
        if (GameLobby::HasInstance()) {
            role::HallOnclick report;
            report.set_onclicktype(kPointEmoji);
            GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_HALL_ONCLICK_LOG, &report);
        }
        Open(gamechat_view_v1::kName);
    });
    Button(view->btnChat_tr, [] {
        chat_warm_view::ShowChatWarm([] {
            Open("globalChat_view", {std::any(false)});
            CustomDebug::Log("world chat");
        });
    });
    Button(view->btnHelp_tr, [] {
        if (Installed().openHelpPage)
            Installed().openHelpPage(kHelpRules, kHelpRulesTab);
        else
            CustomDebug::LogWarning("failed to open the help page: help_view is not installed");
    });
    _start_BW = Button(view->start_tr, [this] { OnClickStart(); });
    Button(view->invite_tr, [] {});
    Button(view->btnPointDetail_tr, [] { Open("rummy500Detail_view"); });
    Relay(ObOf(view->disArea_tag_tr), [] {
        Post(eMsg::eR500OpenDiscardPileView);
        if (InTutorial()) TriggerTutorial();
    });
    Relay(ObOf(view->discardPile_closeclick_tr), [] { Post(eMsg::eR500CloseDiscardPileView); });
    Relay(view->discardHigh_img ? view->discardHigh_img->gameObject() : nullptr, [] { Post(eMsg::eR500MakeDiscard); });
    Relay(ObOf(view->pilecard_tr), [this] { OnClickPack(); });
    Relay(ObOf(view->jokerChooseBg_tr), [] {
        AudioMgr::Instance().PlayOneShot(kJokerCloseSound);
        if (Installed().closeJokerPanel) Installed().closeJokerPanel();
    });
    Button(view->trusteCancel_tr, [] {
        game::C2SChangeTrusteeShip cancel;
        cancel.set_state(false);
        Send(eMsgId::CMD_C2S_GAME_CHANGE_TRUSTEESHIP, cancel);
    });
    _hintBtn = Button(view->hintBtn_tr, [this] { OnClickHint(); });
    _sortBtn = Button(view->sortBtn_tr, [this] { OnClickSort(); });
    // Gives the buttons a defined look before any game message: the hint button follows CanBeHint,
    // and the sort button stays grey until eGameBegin or eRy500SortBtnShow sets a mode.
    FreshHintBtn();
    ShowSortBtn(eRy500SortEnum::eGray);
    TopWindowLogic();
    registSoundAndVib();
    RefOlRewardsState();
    SetShown(view->btnPointDetail_tr, ChosenPlay() == Play_Rummy500Tow);
}

void Rummy500BtnListenerSystem::InitGameMode() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    const PlayMethodType play = ChosenPlay();
    // For a private table the chosen play type is Play_Private and the real game stands in
    // mPrivateGameType, so both have to be checked.
    const bool privateRummy =
        play == Play_Private && GameLobby::HasInstance() && GameLobby::Instance().mPrivateGameType == Play_Rummy500;
    if (play == Play_Rummy500 || privateRummy) {
        const bool master = PrivateState() == ePrivateGameState::PrivateMaster;
        if (view) {
            SetShown(view->start_tr, master);
            SetShown(view->invite_tr, master);
        }
        if (Rummy500Data* data = Data()) data->mIsPrivate = master;
        // Showing the start button does not enable it; RefStartBtn decides that from the number of
        // seated players.
        RefStartBtn();
        if (view) view->AniBegin(true);
        return;
    }
    if (view) {
        SetShown(view->start_tr, false);
        SetShown(view->invite_tr, false);
    }
    // Reached only by the other play types; the Rummy 500 branch has returned above and refreshes
    // its start button directly.
    Post(eMsg::eFreshPlayer);
}

// ---- hints, the last card, the draw, sorting ----

void Rummy500BtnListenerSystem::OnClickHint() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // During a tutorial the button works only while a click target is set, so the player cannot
    // run ahead of the guided step.
    if (InTutorial() && !(Installed().hasClickTarget && Installed().hasClickTarget())) return;
    Rummy500Data* data = Data();
    if (!data || !data->mExData.CanBeHint() || !data->mHintData || data->mHintData->empty()) return;
    const std::vector<int32_t> selected = Installed().selectedCards ? Installed().selectedCards() : std::vector<int32_t>{};
    // _hintIndex is left one past the hint shown last and may equal the list size. With three
    // hints the presses show 0, 1 and 2, the index then stands at 3, and the next press wraps it
    // to 0.
    if (_hintIndex < 0 || _hintIndex >= static_cast<int32_t>(data->mHintData->size())) _hintIndex = 0;
    const CardList& entry = (*data->mHintData)[static_cast<size_t>(_hintIndex)];
    // A copy, so the cards stay the same for all the messages below even if a handler replaces
    // mHintData. A null entry counts as an empty hint.
    const std::vector<int32_t> hint = entry ? *entry : std::vector<int32_t>{};
    // When the hint's cards are already selected there is nothing to raise, so the messages are
    // skipped. The index still moves on below, and the next press offers the following hint.
    if (!Rummy500Data::IsSame(hint, selected)) {
        Post(eMsg::eFreshHandCardsTip, hint);
        Post(eMsg::eHandCardsTipsCalc, hint);
        // The hook tells which card, if any, the current combination takes from the pile. Without
        // one the discard tip is posted; with one the pile tip goes out only if that card is part
        // of this hint.
        const std::optional<int32_t> taken =
            Installed().pileTakeCard ? Installed().pileTakeCard(data->mCalcMidder.get()) : std::nullopt;
        if (!taken)
            Post(eMsg::eDiscardTip);
        else if (std::find(hint.begin(), hint.end(), *taken) != hint.end())
            Post(eMsg::eRy500HandCardTipFrmDisArea);
    }
    ++_hintIndex;
    // Runs before the click target is cleared, so the tutorial hook can still see which target was
    // pressed.
    TriggerTutorial();
    if (Installed().clearClickTarget) Installed().clearClickTarget();
}

// Plays the last card for the player. Once hints are calculated, an empty or missing hint list on
// the own turn with exactly one card in hand leaves only the discard, so that card is posted at
// once. With two or more cards the choice stays with the player.
void Rummy500BtnListenerSystem::CheckSettleOp() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    Rummy500Data* data = Data();
    if (!data) return;
    if (data->mHintData && !data->mHintData->empty()) return;
    if (!data->mExData.mHintActiveData()._isOwnTurn) return;
    const std::optional<std::vector<int32_t>>& hand = data->mHandCardsData.mClientCards;
    if (!hand || hand->size() != 1) return;
    Post(eMsg::eR500SendDiscard, hand->front());
}

void Rummy500BtnListenerSystem::OnClickPack() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    Rummy500Data* data = Data();
    if (!data) return;
    const HintActiveData& flags = data->mExData.mHintActiveData();
    // The picked-card check comes before the turn check, so a player who has already drawn is told
    // that and not that it is someone else's turn. When only IsCanBePack refuses, the press is
    // ignored without a toast.
    if (flags._isPickCard) {
        Toast("TIPS_PJ_003", kToastSeconds);
        return;
    }
    if (!flags._isOwnTurn) {
        Toast("TIPS_PJ_001", kToastSeconds);
        return;
    }
    if (!data->IsCanBePack()) return;
    game::PickCardPersianRummyC2S pick;
    pick.set_picktype(0);
    pick.set_poker(0);
    Send(eMsgId::CMD_C2S_GAME_PERSIANRUMMY_PICK, pick);
}

void Rummy500BtnListenerSystem::OnClickSort() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    Rummy500Data* data = Data();
    if (!data || !data->IsBeginGame) return;
    if (Installed().sortHand) Installed().sortHand();
    // The empty list leaves no table cards to blink after the hand has been reordered. The
    // button's own look is not changed here; that follows eRy500SortBtnShow.
    Post(eMsg::eTableHintBlink, std::vector<int32_t>{});
}

std::shared_ptr<engine::Sprite> Rummy500BtnListenerSystem::Sprite(std::shared_ptr<engine::Sprite>& cache,
                                                                  const char* key) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // Loaded on first need and then kept. A load that gives null is not remembered, so the next
    // call tries again. The sort and hint buttons share the grey cache, which works because both
    // pass kGrey.
    if (!cache) cache = TableSprites::Load(key);
    return cache;
}

void Rummy500BtnListenerSystem::ShowSortBtn(eRy500SortEnum mode) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    engine::GameObject* ob = view ? ObOf(view->sortBtn_tr) : nullptr;
    if (!ob) return;
    auto* image = ob->GetComponent<engine::Image>();
    engine::Text* label = nullptr;
    if (ob->childCount() > 0) label = ob->GetChild(0)->GetComponent<engine::Text>();
    switch (mode) {
        case eRy500SortEnum::eRank:
            if (image) image->SetSprite(Sprite(_sortByRankSp, kSortByRank));
            if (label) label->SetText(Localization::GetStr("GV_6"));
            break;
        case eRy500SortEnum::eSuit:
            if (image) image->SetSprite(Sprite(_sortBySuitSp, kSortBySuit));
            if (label) label->SetText(Localization::GetStr("TUT_RUL_13C_11"));
            break;
        // Only the picture turns grey; the label keeps the text of the last mode.
        default:
            if (image) image->SetSprite(Sprite(_greyByRankSp, kGrey));
            break;
    }
}

void Rummy500BtnListenerSystem::FreshHintBtn() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    engine::GameObject* ob = view ? ObOf(view->hintBtn_tr) : nullptr;
    auto* image = ob ? ob->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    Rummy500Data* data = Data();
    const bool can = data && data->mExData.CanBeHint();
    image->SetSprite(can ? Sprite(_hintByRankSp, kHint) : Sprite(_greyByRankSp, kGrey));
}

int32_t Rummy500BtnListenerSystem::HintIndex() const {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    return _hintIndex;
}

// ---- leaving and switching table ----

int64_t Rummy500BtnListenerSystem::LeaveCost() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // The cost is point times stake value for each other seated player: point 10, value 100 and
    // four seated give 10 * 100 * 3 = 3000. Both factors start at 0, so a missing table, key or
    // row makes leaving free of charge.
    int64_t point = 0, value = 0;
    // An error while reading the tables is caught here, and whatever was not read by then stays 0,
    // which makes the product 0 too.
    GuardedCall(CaughtAs::Error, "read the leave cost", [&] {
        const auto& source = RoleInfo::Instance().Source();
        if (!source) return;
        if (auto single = source->GetSingleValue(); single && single->ContainKey_str("RUMMY500_LEAVE_POINT"))
            point = single->GetInt("RUMMY500_LEAVE_POINT", "value");
        // The stake index picks the column: index 2 reads "value_2", and without a lobby it is
        // "value_0".
        const int32_t index = GameLobby::HasInstance() ? GameLobby::Instance().mCurPointIndex : 0;
        if (auto details = source->GetDetail(); details && details->ContainKey_int(kPointDetailsRow))
            value = details->GetInt(kPointDetailsRow, "value_" + std::to_string(index));
    });
    Rummy500Data* data = Data();
    const int64_t seated = data ? static_cast<int64_t>(data->mPlayers.GetValidPlayer().size()) : 0;
    // No seated player (the own record not there yet) costs nothing rather than a negative amount.
    return point * value * std::max<int64_t>(seated - 1, 0);
}

// Leaving costs only a seated player in a running game, and never in Play_Rummy500Tow, which
// ExitToLobbyExit handles with a text of its own.
bool Rummy500BtnListenerSystem::CostApplies() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    Rummy500Data* data = Data();
    return data && data->IsBeginGame && !data->mPlayers.GetIsWatcher() && ChosenPlay() != Play_Rummy500Tow;
}

void Rummy500BtnListenerSystem::ExitToLobbyExit() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    auto box = [](const std::string& text) {
        // Without the box the player stays at the table: the error is logged and QuitAndLeave is
        // not called, so nobody leaves without having been asked.
        AndroidBackMessageBox* msgBox = AndroidBackMessageBox::Instance();
        if (!msgBox) {
            CustomDebug::LogError("failed to ask before leaving: the confirm box is missing");
            return;
        }
        // The box offers OK alone: leaving is the only way on from it.
        msgBox->SetData(Localization::GetStr("GV_11"), text, Localization::GetStr("SHARED_18"), "", [] { QuitAndLeave(); },
                        nullptr);
    };
    // The box is shown whenever a cost can apply, even if the amount works out as 0.
    // MakeSwitchTable differs: it skips its question at 0.
    if (CostApplies()) {
        const std::string cost = NumberShow::GetShowNumber(LeaveCost(), true, false);
        box(CompositeFormat(Localization::GetStr("EXIT_tips_1"), {cost}));
        return;
    }
    Rummy500Data* data = Data();
    // CostApplies is false for this play type, so a running game is caught here and asked about
    // without an amount. Everything else leaves at once.
    if (ChosenPlay() == Play_Rummy500Tow && data && data->IsBeginGame) {
        box(Localization::GetStr("EXIT_tips_3"));
        return;
    }
    QuitAndLeave();
}

void Rummy500BtnListenerSystem::MakeSwitchTable() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // Zero stands both for "no cost applies" and for a computed cost of 0; either way the switch
    // is posted without a question. Otherwise it is posted only from the box's confirm callback.
    const int64_t cost = CostApplies() ? LeaveCost() : 0;
    if (cost == 0) {
        Post(eMsg::eSwitchTable);
        return;
    }
    const std::string shown = NumberShow::GetShowNumber(cost, true, false);
    UIManager::Instance().OpenMessageBox(Localization::GetStr("GV_12"),
                                         CompositeFormat(Localization::GetStr("EXIT_tips_2"), {shown}),
                                         [] { Post(eMsg::eSwitchTable); }, Localization::GetStr("SHARED_9"), nullptr, "",
                                         nullptr);
}

void Rummy500BtnListenerSystem::RefSwitchTableBtn() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    if (!view) return;
    SetShown(view->BtnSwitchTable_tr, PrivateState() == ePrivateGameState::NoPrivate);
    // RefSwitchTableBtn can be called by messages before TopWindowLogic has bound the button;
    // visibility is then set and the enabled state waits.
    if (!_switchBtnWarp) return;
    const PlayMethodType play = ChosenPlay();
    Rummy500Data* data = Data();
    // Play_Rummy500Tow never allows a switch. Play_Rummy500 blocks it while the round is ready,
    // except for a watcher; with no table data yet it stays enabled, as it does for other play
    // types.
    bool enabled = true;
    if (play == Play_Rummy500Tow)
        enabled = false;
    else if (play == Play_Rummy500)
        enabled = !(data && data->mIsRoundReady && !data->mPlayers.GetIsWatcher());
    _switchBtnWarp->SetBtnState(enabled ? ButtonWarp::eNormal : ButtonWarp::eDisable);
}

// ---- top menu, online rewards, switches ----

void Rummy500BtnListenerSystem::TopWindowLogic() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    if (!view) return;
    // The overlay node catches presses while a top window is open. OverlayPasses judges the press
    // and CloseAllTop does the closing; mAlive_ goes along because both callbacks capture this.
    TopWindows::CatchPresses(
        ObOf(view->TopEv_tr), mAlive_,
        [this](engine::GameObject* target, engine::PointerEventData& data) { return OverlayPasses(target, data); },
        [this] { CloseAllTop(); });
    Button(view->btnMenu_tr, [this] { OpenTop(Top::Menu); });
    Button(view->btnOnlineReward_tr, [this] { OpenTop(Top::Reward); });
    Button(view->BtnStore_tr, [this] {
        // The menu and reward windows are closed before the store opens, so neither is left
        // standing behind it.
        CloseAllTop();
        InnerStoreReach::Open(InnerStoreReach::kGoldPage);
    });
    // The warp must be stored before RefSwitchTableBtn runs below, or that call would skip the
    // enabled state.
    _switchBtnWarp = Button(view->BtnSwitchTable_tr, [this] {
        CloseAllTop();
        MakeSwitchTable();
    });
    RefSwitchTableBtn();
    CloseAllTop();
}

void Rummy500BtnListenerSystem::CloseAllTop() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    mTop_.Close(ShowTopWindow());
}

void Rummy500BtnListenerSystem::OpenTop(Top top) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // Closing first keeps the menu and the reward window from being open together.
    CloseAllTop();
    rummy500_view* view = mView_.Get();
    if (!view) return;
    mTop_.Open(top == Top::Menu, ObOf(view->TopEv_tr), ShowTopWindow());
}

TopWindows::ShowWindow Rummy500BtnListenerSystem::ShowTopWindow() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // Lets mTop_ show or hide either window without knowing the view: menu picks the Down_tr node,
    // otherwise the reward window. The function holds a bare this, so it must not be kept beyond
    // the system's life.
    return [this](bool menu, bool on) {
        if (!menu) SetOlRewardsWin(on);
        else if (rummy500_view* view = mView_.Get()) SetShown(view->Down_tr, on);
    };
}

bool Rummy500BtnListenerSystem::OverlayPasses(engine::GameObject* target, engine::PointerEventData& data) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    if (!view) return true;
    return mTop_.Pass(target, data, ObOf(view->btnMenu_tr), ObOf(view->btnOnlineReward_tr));
}

bool Rummy500BtnListenerSystem::MenuOpen() const {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    return mTop_.MenuOpen();
}

bool Rummy500BtnListenerSystem::RewardOpen() const {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    return mTop_.RewardOpen();
}

void Rummy500BtnListenerSystem::SetOlRewardsWin(bool open) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    if (!view) return;
    // The progress text is refreshed before the window changes, on closing as well as on opening.
    RefOlRewardsState();
    // An installed window function takes over the showing completely; Ol_rewards_win_tr is
    // switched here only when there is none.
    if (const auto& window = rummy500_view::GetRewardWidget().window)
        window(view, open);
    else
        SetShown(view->Ol_rewards_win_tr, open);
}

void Rummy500BtnListenerSystem::RefOlRewardsState() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    if (!view || !view->Ol_rewards_schedule_txt || !view->btnOnlineReward_tr) return;
    const rummy500_view::RewardWidget& widget = rummy500_view::GetRewardWidget();
    // Without a taken function the count is 0, and without a schedule function the label is built
    // here: two claimed rewards read "2/" followed by kRewardCount.
    const int32_t claimed = widget.taken ? widget.taken() : 0;
    view->Ol_rewards_schedule_txt->SetText(widget.schedule ? widget.schedule()
                                                           : std::to_string(claimed) + "/" + std::to_string(kRewardCount));
    // The parent is switched, not the button, so everything under it disappears together once the
    // claimed count reaches kRewardCount.
    if (engine::GameObject* ob = ObOf(view->btnOnlineReward_tr); ob && ob->parent())
        ob->parent()->SetActive(claimed < kRewardCount);
}

void Rummy500BtnListenerSystem::registSoundAndVib() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    rummy500_view* view = mView_.Get();
    if (!view) return;
    auto bind = [](engine::RectTransform* rt, std::function<bool()> get, std::function<void(bool)> set, int32_t point,
                   int sound) {
        engine::GameObject* ob = ObOf(rt);
        if (!ob) return;
        auto* sw = ob->AddComponent<SwitchBtn>();
        // A missing getter reads as off and a missing setter does nothing, so the switches can be
        // bound even if no hooks are installed.
        sw->Init(get ? std::move(get) : [] { return false; }, set ? std::move(set) : [](bool) {}, point, sound);
    };
    bind(view->switchSound_tr, Installed().getSound, Installed().setSound, kPointSounds, -1);
    bind(view->switchVib_tr, Installed().getVibration, Installed().setVibration, kPointVibration, kClickSound);
}

// ---- heads and the private table ----

void Rummy500BtnListenerSystem::RegistHeadClick() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    Rummy500Data* data = Data();
    if (!data) return;
    // Starts the click window at registration, so a press that lands right after the heads appear
    // is ignored by OpenProfile.
    mLastHeadClick_ = engine::Time::realtimeSinceStartup();
    std::weak_ptr<int> alive = mAlive_;
    for (const auto& head : data->mHeadUis) {
        engine::GameObject* ob = head ? head->UiOb().Get() : nullptr;
        if (!ob) continue;
        // Two guards are needed: alive covers this system, and the handle covers the head object,
        // which can be destroyed on its own. OpenProfile and KickHead both accept the null that a
        // dead handle gives.
        engine::Handle<engine::GameObject> headOb(ob);
        ButtonWarp::Get(ob, kClickSound)->SetClickFunc([this, alive, headOb](engine::PointerEventData&, engine::GameObject*) {
            if (!alive.expired()) OpenProfile(headOb.Get());
        });
        for (engine::GameObject* child : ob->children())
            if (child && child->name() == "dec") {
                engine::Handle<engine::GameObject> dec(child);
                ButtonWarp::Get(child, kClickSound)->SetClickFunc([this, alive, dec](engine::PointerEventData&, engine::GameObject*) {
                    if (!alive.expired()) KickHead(dec.Get());
                });
            }
    }
}

void Rummy500BtnListenerSystem::OpenProfile(engine::GameObject* head) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    const double now = engine::Time::realtimeSinceStartup();
    // All heads share one time stamp, so a quick press on a second head is dropped too. The stamp
    // moves only for an accepted press, so repeated tapping does not prolong the wait.
    if (!head || now - mLastHeadClick_ < kHeadClickWindow) return;
    mLastHeadClick_ = now;
    CustomDebug::Log("head click");
    Rummy500Data* data = Data();
    int32_t uiId = -1;
    // The head object's name carries its seat id as text, and std::stoi throws when it is not a
    // number or does not fit.
    try {
        uiId = std::stoi(head->name());
    } catch (const std::exception&) {
        CustomDebug::LogError("failed to open a profile: the head is named " + head->name());
        return;
    }
    // Without table data roleIt is only a placeholder iterator; the next line tests data first, so
    // it is never compared with a real map's end.
    auto roleIt = data ? data->mUiId2HeadId.find(uiId) : decltype(data->mUiId2HeadId.end()){};
    if (!data || roleIt == data->mUiId2HeadId.end()) return;
    std::shared_ptr<RY500PlayerData> player = data->mPlayers.GetPlayerById(roleIt->second);
    if (!player || !GameLobby::HasInstance()) return;
    const common::PlayerInfo& info = player->mPlayer.info();
    RoleDisplayInfo shown = RoleProfile::FromPlayerInfo(info);
    // For the player's own head the gold and gem come from the lobby's login record if there is
    // one; for others, from the seat's player info.
    const role::LoginRsp* own = GameLobby::Instance().mLoginRsp();
    const bool self = info.roleid() == RoleInfo::Instance().mSelfId();
    shown.gold = static_cast<int32_t>(self && own ? own->playeinfo().gold() : info.gold());
    shown.gem = static_cast<int32_t>(self && own ? own->playeinfo().gem() : info.gem());
    // Open passes no arguments here, so the chosen player is handed over through this static,
    // which has to be set before the view opens.
    RoleProfile::selectPlayerData = shown;
    Open("roleinfo_view_v2");
}

void Rummy500BtnListenerSystem::KickHead(engine::GameObject* dec) {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // The pressed "dec" node is a child of the head, and the seat number is read from the parent's
    // name.
    engine::GameObject* head = dec ? dec->parent() : nullptr;
    if (!head) return;
    CustomDebug::LogWarning("remove the player of head " + head->name());
    int32_t uiId = -1;
    try {
        uiId = std::stoi(head->name());
    } catch (const std::exception&) {
        return;
    }
    Rummy500Data* data = Data();
    std::shared_ptr<RY500PlayerData> player = data ? data->mPlayers.GetPlayerByPos(uiId) : nullptr;
    if (!player) return;
    game::PrivateGameKick kick;
    kick.set_role_id(player->mPlayer.info().roleid());
    Send(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_KICK, kick);
    // The toast appears as soon as the request is sent; it does not wait for the server's answer.
    Toast("TIPS_PRIVATE_TABLE_7", kKickToastSeconds);
}

void Rummy500BtnListenerSystem::RefStartBtn() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    // Only the master of a private table has a start button to refresh; anyone else leaves its
    // state as it was.
    if (!_start_BW || PrivateState() != ePrivateGameState::PrivateMaster) return;
    Rummy500Data* data = Data();
    const size_t seated = data ? data->mPlayers.GetValidPlayer().size() : 0;
    // Two seated players are the least for a start. Missing table data counts as nobody seated and
    // disables the button.
    _start_BW->SetBtnState(seated < 2 ? ButtonWarp::eDisable : ButtonWarp::eNormal);
}

void Rummy500BtnListenerSystem::OnClickStart() {
    ENGINE_NO_SLOT("the table buttons take no patch by design");
    Rummy500Data* data = Data();
    // Checks the count again at the press, since a player may have left after RefStartBtn last
    // ran.
    if (!data || data->mPlayers.GetValidPlayer().size() <= 1) return;
    const auto& match = GinEntryUtil::mMatchInfo();
    game::PrivateGameBegin begin;
    // Without match info the request still goes out, with game id 0.
    begin.set_game_id(match ? match->gameid() : 0);
    Send(eMsgId::CMD_C2S_GAME_PRIVATE_GAME_BEGIN, begin);
}

}  // namespace poke
