/*
 * Runs the Rummy 500 table as a chain of stages, from entering through dealing, play and
 * settlement to the next round or the lobby. An ePlayStage message carries a stage id, and the
 * machine looks that stage up in a list built on first use. Stages reach the table data, the open
 * view and the installed hooks afresh when they run, so a missing one is skipped. The dealing and
 * settlement stages own timed sequences, which their end and destructor must stop. Work for other
 * systems goes out as bus messages.
 */
#include "client/rummy500/Rummy500StageMgrSystem.h"

#include <string>
#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500Ui.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Compared with the type the tutorialType hook answers; another value, or none, enters the table
// as a normal game.
constexpr int32_t kRummy500Tutorial = 2;
constexpr int kTableMusic = 62;
constexpr int kLobbyMusic = 1;
constexpr float kMusicFade = 2.f;

// Built on first call with empty functions. Calling an empty std::function throws, so the stages
// test a hook before they call it.
Rummy500StageHooks& Installed() {
    static Rummy500StageHooks hooks;
    return hooks;
}

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// A failed open is logged and swallowed, so the calling stage carries on with its remaining steps.
void Open(const std::string& name, const ViewArgs& args = {}) {
    auto opened = UIManager::Instance().OpenView(name, false, args);
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

// Closing a view that is not open is harmless; a view of a subsystem that is
// not in this build simply is not open.
void CloseIfOpen(const std::string& name) {
    UIManager& ui = UIManager::Instance();
    // Searched in the order pop-ups, normal stack, notices; the search ends at the first match, so
    // one call closes at most one view.
    for (const auto& list : {ui.PopViews(), ui.NormalStack(), ui.NoticeViews()})
        for (UIBase* view : list)
            if (view && view->ViewName() == name) {
                ui.CloseView(name);
                return;
            }
}

void HideStartBanner() {
    rummy500_view* view = rummy500_view::mIns();
    if (view && view->willBegin_tr) view->willBegin_tr->gameObject()->SetActive(false);
}

// May be null, and callers test it on each use instead of keeping the pointer across stages.
Rummy500Data* Data() { return Rummy500DataUtil::mData(); }

}  // namespace

// Replaces the whole set. An owner that adds a single hook must start from a copy of Get(), or the
// hooks installed earlier are lost.
void Rummy500StageHooks::Set(Rummy500StageHooks hooks) {
    // The slot is given hooks before the move below leaves it emptied.
    ENGINE_SLOT_STATIC(Rummy500StageHooks, Set, hooks);
    Installed() = std::move(hooks);
}

const Rummy500StageHooks& Rummy500StageHooks::Get() {
    ENGINE_SLOT_STATIC(Rummy500StageHooks, Get);
    return Installed();
}

// ---- the stage list ----

Rummy500Stage::Rummy500Stage() {
    ENGINE_SLOT_CTOR(Rummy500Stage);
    // The position in the list is the stage id: eSettlement is 3, so it must be the fourth entry.
    // A stage put in between shifts the ids after it, and eRY500Stage must change with it.
    mStages_.push_back(std::make_unique<Rummy500EnterGame>());
    mStages_.push_back(std::make_unique<Rummy500DealingCardStage>());
    mStages_.push_back(std::make_unique<Rummy500Play>());
    mStages_.push_back(std::make_unique<Rummy500eSettlement>());
    mStages_.push_back(std::make_unique<Rummy500NextRoundReady>());
    mStages_.push_back(std::make_unique<Rummy500Back2Lobby>());
}

// Answers null for an id outside the list, such as -1 or 6. The list keeps ownership of the stage
// it hands out.
IGameStage* Rummy500Stage::GetStage(int32_t i) {
    ENGINE_SLOT(Rummy500Stage, GetStage, i);
    if (i < 0 || i >= static_cast<int32_t>(mStages_.size())) return nullptr;
    return mStages_[static_cast<size_t>(i)].get();
}

// ---- enter ----

int32_t Rummy500EnterGame::stageName() {
    ENGINE_SLOT(Rummy500EnterGame, stageName);
    return static_cast<int32_t>(eRY500Stage::eEnterGame);
}

void Rummy500EnterGame::begin() {
    ENGINE_SLOT(Rummy500EnterGame, begin);
    // Must come before the table view is opened, or it would close that view too.
    UIManager::Instance().CloseAll();
    Open(rummy500_view::kViewName);
    const Rummy500StageHooks& hooks = Installed();
    const std::optional<int32_t> tutorial = hooks.tutorialType ? hooks.tutorialType() : std::nullopt;
    if (tutorial && *tutorial == kRummy500Tutorial) {
        if (hooks.tutorialInitData) hooks.tutorialInitData();
        Post(eMsg::eGetGameViewIns, rummy500_view::mIns());
    }
    if (Rummy500Data* data = Data()) {
        data->mIsInGame = true;
        data->mIsRoundReady = true;
    }
}

void Rummy500EnterGame::end() { ENGINE_SLOT(Rummy500EnterGame, end); }

// ---- dealing ----

Rummy500DealingCardStage::~Rummy500DealingCardStage() {
    // The sequence's callback captures this, so it must not outlive the stage.
    if (mTween) mTween->Kill(false);
}

int32_t Rummy500DealingCardStage::stageName() {
    ENGINE_SLOT(Rummy500DealingCardStage, stageName);
    return static_cast<int32_t>(eRY500Stage::eDealingCard);
}

// Schedules InitTableData for the moment the animation ends: if the hook answers 3.5, the callback
// sits at 3.5 seconds. With no hook the length is 0 and the hand is handed over as soon as the
// sequence runs.
void Rummy500DealingCardStage::begin() {
    ENGINE_SLOT(Rummy500DealingCardStage, begin);
    HideStartBanner();
    const Rummy500StageHooks& hooks = Installed();
    const float length = hooks.startDealing ? hooks.startDealing() : 0.f;
    mDealingAni_ = true;
    // A deal begun again before the last one was handed over drops the old callback, so the fan is
    // not set up twice.
    if (mTween) mTween->Kill(false);
    mTween = engine::Tweens::NewSequence();
    mTween->InsertCallback(length, [this] { InitTableData(); });
    if (Rummy500Data* data = Data()) data->mIsRoundReady = false;
}

void Rummy500DealingCardStage::end() {
    ENGINE_SLOT(Rummy500DealingCardStage, end);
    // The flag is cleared only here, so endDealing is also called after an animation that has
    // played out by itself. A second end in a row does not call it.
    if (mDealingAni_ && Installed().endDealing) Installed().endDealing();
    mDealingAni_ = false;
    // A turn that comes before the deal has ended still finds the hand laid out.
    if (mTween) InitTableData();
}

// Reached from the sequence's callback, or from end when the stage is cut short. An empty mTween
// marks the deal as handed over, which is how end knows to leave it alone; the post and the fan
// call below do not test it themselves.
void Rummy500DealingCardStage::InitTableData() {
    ENGINE_SLOT(Rummy500DealingCardStage, InitTableData);
    if (mTween) {
        // Taken out first: Kill may run callbacks that come back here.
        engine::Sequence tween = *mTween;
        mTween.reset();
        tween.Kill(false);
    }
    Post(eMsg::eRummy500DealingCardsFinish);
    if (Installed().fanInitialize) Installed().fanInitialize();
}

// ---- play ----

int32_t Rummy500Play::stageName() {
    ENGINE_SLOT(Rummy500Play, stageName);
    return static_cast<int32_t>(eRY500Stage::ePlay);
}

void Rummy500Play::begin() {
    ENGINE_SLOT(Rummy500Play, begin);
    if (Rummy500Data* data = Data()) data->mIsPlayStage = true;
}

void Rummy500Play::end() { ENGINE_SLOT(Rummy500Play, end); }

// ---- settlement ----

Rummy500eSettlement::~Rummy500eSettlement() {
    if (_tween) _tween->Kill(false);
}

int32_t Rummy500eSettlement::stageName() {
    ENGINE_SLOT(Rummy500eSettlement, stageName);
    return static_cast<int32_t>(eRY500Stage::eSettlement);
}

// Times the end of a round: AniBegin(false) runs after 1 second and the board opens 2 seconds
// later, 3 seconds in.
void Rummy500eSettlement::begin() {
    ENGINE_SLOT(Rummy500eSettlement, begin);
    if (_tween) _tween->Kill(false);
    // A handle, because the view may be destroyed during the wait; the callback then finds null
    // and does nothing.
    engine::Handle<rummy500_view> view(rummy500_view::mIns());
    _tween = engine::Tweens::NewSequence();
    _tween->AppendInterval(kBannerAt)
        .AppendCallback([view] {
            if (rummy500_view* v = view.Get()) v->AniBegin(false);
        })
        .AppendInterval(kBoardAfterBanner)
        .AppendCallback([this] { OpenBoard(); });
}

// Runs only if the sequence gets to its end. If end comes after 2 seconds, the banner step has run
// but neither the board nor the resets below happen; Rummy500NextRoundReady posts its own table
// reset.
void Rummy500eSettlement::OpenBoard() {
    ENGINE_SLOT(Rummy500eSettlement, OpenBoard);
    CloseIfOpen("innerDial_view");
    InnerStoreReach::Close();
    if (TableCardSingleGet::HasInstance()) TableCardSingleGet::Instance().ReleaseAllCard();
    Open("ry500jiesuan_view");
    HideStartBanner();
    Post(eMsg::eFreshUI, eRummy500UI::eRstState);
    if (Rummy500Data* data = Data()) {
        data->mPlayers.ResetPlayersState();
        data->mPlayers.SetInitHandCardsNum(0);
    }
    // Sent after the player states are reset, so that a refresh reads the new values.
    Post(eMsg::eFreshPlayer);
}

void Rummy500eSettlement::end() {
    ENGINE_SLOT(Rummy500eSettlement, end);
    if (!_tween) return;
    // Moved out of the member before the kill, so a callback that comes back to end finds nothing
    // left to stop.
    engine::Sequence tween = *_tween;
    _tween.reset();
    tween.Kill(false);
}

// ---- next round ----

int32_t Rummy500NextRoundReady::stageName() {
    ENGINE_SLOT(Rummy500NextRoundReady, stageName);
    return static_cast<int32_t>(eRY500Stage::eNextRoundReady);
}

void Rummy500NextRoundReady::begin() {
    ENGINE_SLOT(Rummy500NextRoundReady, begin);
    Rummy500Data* data = Data();
    if (data && data->mSettleView && Installed().closeSettleView) Installed().closeSettleView();
    // Comes before the two flags are set below, or RstData could wipe them.
    ResetData();
    if (rummy500_view* view = rummy500_view::mIns()) view->AniBegin(true);
    // Fetched again, since the hook and the messages sent in between run other code that may have
    // changed it.
    if ((data = Data())) {
        data->mIsInGame = true;
        data->mIsRoundReady = true;
    }
}

void Rummy500NextRoundReady::ResetData() {
    ENGINE_SLOT(Rummy500NextRoundReady, ResetData);
    // The first message refreshes the eRstState slot; the second makes Rummy500UIFreshSystem
    // dispose its refreshers. Both go out before RstData, while the round's data still stands.
    Post(eMsg::eFreshUI, eRummy500UI::eRstState);
    Post(eMsg::eRY500SingleGameEnd);
    if (Rummy500Data* data = Data()) data->RstData();
}

void Rummy500NextRoundReady::end() { ENGINE_SLOT(Rummy500NextRoundReady, end); }

// ---- back to the lobby ----

int32_t Rummy500Back2Lobby::stageName() {
    ENGINE_SLOT(Rummy500Back2Lobby, stageName);
    return static_cast<int32_t>(eRY500Stage::eBack2Lobby);
}

void Rummy500Back2Lobby::begin() {
    ENGINE_SLOT(Rummy500Back2Lobby, begin);
    // The fan leaves the bus before the views close, so messages sent during the teardown no
    // longer reach it.
    if (Installed().fanDispose) Installed().fanDispose();
    UIManager::Instance().CloseAll();
    if (Rummy500Data* data = Data()) data->mIsInGame = false;
    // The two-player match returns to the same lobby tile.
    Open(GinEntryUtil::kMainLobbyView, {std::any(Play_Rummy500)});
    // Comes after the last use of the table data in this stage.
    Rummy500DataUtil::ClearData();
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, kLobbyMusic);
    if (GameLobby::HasInstance()) GameLobby::Instance().tableChatDatas.clear();
    Post(eMsg::eEnterLobby);
}

void Rummy500Back2Lobby::end() { ENGINE_SLOT(Rummy500Back2Lobby, end); }

// ---- the machine ----

Rummy500StageMgrSystem::Rummy500StageMgrSystem() { ENGINE_SLOT_CTOR(Rummy500StageMgrSystem); }

Rummy500StageMgrSystem::~Rummy500StageMgrSystem() {
    // Covers a machine destroyed while still registered, as the bus would keep a dangling pointer.
    // HasInstance covers a shutdown in which the bus went first.
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

// Empty because GetStage builds the list on demand.
void Rummy500StageMgrSystem::InitStage() { ENGINE_SLOT(Rummy500StageMgrSystem, InitStage); }

// The same stage objects serve every round, so their members carry over from one begin to the
// next.
IGameStage* Rummy500StageMgrSystem::GetStage(int32_t id) {
    ENGINE_SLOT(Rummy500StageMgrSystem, GetStage, id);
    if (!mStage_) mStage_ = std::make_unique<Rummy500Stage>();
    return mStage_->GetStage(id);
}

void Rummy500StageMgrSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500StageMgrSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void Rummy500StageMgrSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500StageMgrSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // Keeps a second call from unregistering twice; the base class is told either way.
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

void Rummy500StageMgrSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(Rummy500StageMgrSystem, SystemBase, EndGame);
    SystemBase::EndGame();
    PlayStage(static_cast<int32_t>(eRY500Stage::eBack2Lobby));
}

bool Rummy500StageMgrSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500StageMgrSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::ePlayStage:
            // any_cast matches the exact type, so an eRY500Stage is not read as an int32_t and
            // both forms are tried. The pointer form answers null on a mismatch instead of
            // throwing.
            if (const auto* id = std::any_cast<int32_t>(&extra))
                PlayStage(*id);
            else if (const auto* stage = std::any_cast<eRY500Stage>(&extra))
                PlayStage(static_cast<int32_t>(*stage));
            else
                CustomDebug::LogError("failed to play a stage: the message carries no stage id");
            break;
        case eMsg::eQuitGame: EndStage(); break;
        default: break;
    }
    return false;
}

}  // namespace poke
