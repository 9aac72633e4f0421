// The Malay round's stages: each does its work when it begins and ends; the
// server handlers, the connection owner and the buttons start them.
#include "client/malay/MalayRyStageMgrSystem.h"

#include <string>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyEntry.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyTutorialSeam.h"
#include "client/malay/MalayRyUi.h"
#include "client/malay/malayRy_view.h"
#include "client/net/NetMgr.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr int32_t kMalayTutorial = 3;
constexpr int kLobbyMusic = 1;
constexpr float kMusicFade = 2.f;

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

MalayRyData* Data() { return MalayRyDataUtil::mData(); }

// A view that fails to open is only logged and the stage goes on, so callers must be ready for a
// missing view.
void Open(const std::string& name) {
    auto opened = UIManager::Instance().OpenView(name);
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

void ReleaseTableCards() {
    // Asking for the instance first avoids creating the card pool merely to empty it.
    if (MalayRyTableCardSingleGet::HasInstance()) MalayRyTableCardSingleGet::Instance().ReleaseAllCard();
}

// True only when both questions are installed, a tutorial runs and it is the Malay one; an
// uninstalled seam counts as no tutorial.
bool MalayTutorialRuns() {
    const MalayRyTutorialSeam& seam = MalayRyTutorialSeam::Get();
    if (!seam.isInTutorial || !seam.isInTutorial()) return false;
    return seam.tutorialType && seam.tutorialType() == kMalayTutorial;
}

}  // namespace

// ---- the stage list ----

MalayRyStage::MalayRyStage() {
    // The position in this list is the stage number, so the order must follow the eMalayRyStage
    // values that the stageName methods return. Index 3, for instance, must be the settlement.
    ENGINE_SLOT_CTOR(MalayRyStage);
    mStages_.push_back(std::make_unique<MalayRyEnterGame>());
    mStages_.push_back(std::make_unique<MalayRyGameBegin>());
    mStages_.push_back(std::make_unique<MalayRyGamePlay>());
    mStages_.push_back(std::make_unique<MalayRySettlement>());
    mStages_.push_back(std::make_unique<MalayRyGameReBegin>());
    mStages_.push_back(std::make_unique<MalayRyBack2Lobby>());
}

IGameStage* MalayRyStage::GetStage(int32_t n) {
    ENGINE_SLOT(MalayRyStage, GetStage, n);
    // Numbers outside 0 to 5 give null instead of reading past the list.
    if (n < 0 || n >= static_cast<int32_t>(mStages_.size())) return nullptr;
    return mStages_[static_cast<size_t>(n)].get();
}

// ---- 0 enter ----

int32_t MalayRyEnterGame::stageName() {
    ENGINE_SLOT(MalayRyEnterGame, stageName);
    return static_cast<int32_t>(eMalayRyStage::eEnterGame);
}

void MalayRyEnterGame::begin() {
    ENGINE_SLOT(MalayRyEnterGame, begin);
    // Opened before data->mView is read below, so that the hand row is taken from this round's
    // view.
    Open(malayRy_view::kViewName);
    MalayRyData* data = Data();
    if (data) {
        data->mIsInMatch = true;
        data->mIsInGame = true;
    }
    // The hand row lies in this round's view.
    malayRy_view* view = data ? data->mView : nullptr;
    // Null is passed on as well, so that without a view the manager does not keep the row of an
    // earlier round.
    MalayRyHandCardsManager::Instance().SetHandCardsArea(view ? view->handCardsArea_tr : nullptr);
    Post(eMsg::eGameViewCreate);
    if (MalayTutorialRuns()) {
        if (const auto& init = MalayRyTutorialSeam::Get().initData) init();
        // The data is fetched again because the tutorial's init may have changed which data object
        // is current.
        if ((data = Data())) Post(eMsg::eGetGameViewIns, data->mView);
    }
}

void MalayRyEnterGame::end() {
    ENGINE_SLOT(MalayRyEnterGame, end);
    // Only the matching flag ends here; mIsInGame stays set until the lobby stage clears it.
    if (MalayRyData* data = Data()) data->mIsInMatch = false;
}

// ---- 1 deal ----

int32_t MalayRyGameBegin::stageName() {
    ENGINE_SLOT(MalayRyGameBegin, stageName);
    return static_cast<int32_t>(eMalayRyStage::eGameBegin);
}

void MalayRyGameBegin::begin() {
    ENGINE_SLOT(MalayRyGameBegin, begin);
    const MalayRyData* data = Data();
    // The waiting notice is hidden before the deal is asked for, so the two are not shown
    // together.
    if (malayRy_view* view = data ? data->mView : nullptr; view && view->willBegin_tr)
        view->willBegin_tr->gameObject()->SetActive(false);
    Post(eMsg::eFreshUI, eMalayRyUI::eDealingCard);
}

void MalayRyGameBegin::end() {
    ENGINE_SLOT(MalayRyGameBegin, end);
    // An unfinished deal completes at once.
    Post(eMsg::eForceFreshUI, eMalayRyUI::eDealingCard);
}

// ---- 2 play ----

int32_t MalayRyGamePlay::stageName() {
    ENGINE_SLOT(MalayRyGamePlay, stageName);
    return static_cast<int32_t>(eMalayRyStage::eGamePlay);
}

void MalayRyGamePlay::begin() {
    ENGINE_SLOT(MalayRyGamePlay, begin);
    if (MalayRyData* data = Data()) data->mIsPlayStage = true;
}

// Leaves mIsPlayStage set; MalayRySettlement::begin is what clears it.
void MalayRyGamePlay::end() { ENGINE_SLOT(MalayRyGamePlay, end); }

// ---- 3 settlement ----

MalayRySettlement::~MalayRySettlement() { KillBanner(); }

int32_t MalayRySettlement::stageName() {
    ENGINE_SLOT(MalayRySettlement, stageName);
    return static_cast<int32_t>(eMalayRyStage::eSettlement);
}

void MalayRySettlement::KillBanner() {
    ENGINE_SLOT(MalayRySettlement, KillBanner);
    if (!_delayTween) return;
    // The member is emptied before the kill, so HasDelayedBanner already answers no while the
    // sequence is being stopped.
    engine::Sequence tween = *_delayTween;
    _delayTween.reset();
    tween.Kill(false);
}

bool MalayRySettlement::HasDelayedBanner() const {
    ENGINE_SLOT(MalayRySettlement, HasDelayedBanner);
    // A filled _delayTween is not enough, as it stays filled after the banner has played; the
    // sequence must still be active.
    return _delayTween && _delayTween->IsActive();
}

void MalayRySettlement::begin() {
    ENGINE_SLOT(MalayRySettlement, begin);
    MalayRyData* data = Data();
    if (data) data->mIsInSettle = true;
    // Entering the settlement again must not leave an earlier banner waiting beside the new one.
    KillBanner();
    const auto& settle = data ? data->mUiData.mSettlementData : nullptr;
    // An empty role means nobody won. A non-null settle also implies non-null data, which is why
    // data->mView is read below without a check of its own.
    if (settle && settle->mRole.empty()) {
        // No winner: the banner says so a moment after the round stops.
        engine::Handle<malayRy_view> view(data->mView);
        _delayTween = engine::Tweens::NewSequence();
        _delayTween->AppendInterval(kNoWinnerBannerDelay).AppendCallback([view] {
            if (malayRy_view* v = view.Get()) v->AniBegin(false);
        });
    }
    if (data) data->mIsPlayStage = false;
    // Sent last, when the flags already describe a round in settlement. The refresher reads the
    // same record and starts its timers for the pop-up and the board.
    Post(eMsg::eFreshUI, eMalayRyUI::eSettleResultPop);
}

void MalayRySettlement::end() {
    ENGINE_SLOT(MalayRySettlement, end);
    if (MalayRyData* data = Data()) data->mIsInSettle = false;
    KillBanner();
    // Opens the score board at once when its timer has not fired yet and the record holds settle
    // info.
    Post(eMsg::eForceFreshUI, eMalayRyUI::eSettleResultPop);
}

// ---- 4 next round ----

int32_t MalayRyGameReBegin::stageName() {
    ENGINE_SLOT(MalayRyGameReBegin, stageName);
    return static_cast<int32_t>(eMalayRyStage::eGameReBegin);
}

void MalayRyGameReBegin::begin() {
    ENGINE_SLOT(MalayRyGameReBegin, begin);
    const MalayRyData* data = Data();
    // Read before the teardown, because the data object may be replaced by the steps that follow.
    // Without data the choice falls to the table that is not for four.
    const bool four = data && data->mIsFourTable;
    Post(eMsg::eGameOver);
    UIManager::Instance().CloseAll();
    ReleaseTableCards();
    // A new data object, new systems and stage 0 on the same connection: no second enter.
    std::unique_ptr<MalayRyEntryBase> entry = MalayRyEntryBase::Make(four);
    // Comes after CloseAll and the release of the cards, so that neither touches what the new
    // round opens.
    entry->EnterGame();
}

void MalayRyGameReBegin::end() { ENGINE_SLOT(MalayRyGameReBegin, end); }

// ---- 5 back to the lobby ----

int32_t MalayRyBack2Lobby::stageName() {
    ENGINE_SLOT(MalayRyBack2Lobby, stageName);
    return static_cast<int32_t>(eMalayRyStage::eBack2Lobby);
}

// Takes the round down in a fixed order. mIsInGame is cleared while the data still exists, and the
// hand manager lets go of its row before the views close. CloseAll must precede opening the lobby,
// or it would close the lobby too, and eEnterLobby is sent only after that view has been
// requested.
void MalayRyBack2Lobby::begin() {
    ENGINE_SLOT(MalayRyBack2Lobby, begin);
    ReleaseTableCards();
    if (MalayRyData* data = Data()) data->mIsInGame = false;
    Post(eMsg::eQuitGame);
    Post(eMsg::eGameOver);
    NetMgr::Instance().CloseGameWeb();
    MalayRyDataUtil::ClearData();
    MalayRyHandCardsManager::Instance().RstData();
    MalayRyHandCardsManager::Instance().SetHandCardsArea(nullptr);
    UIManager::Instance().CloseAll();
    Open(GinEntryUtil::kMainLobbyView);
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, kLobbyMusic);
    Post(eMsg::eEnterLobby);
}

void MalayRyBack2Lobby::end() { ENGINE_SLOT(MalayRyBack2Lobby, end); }

// ---- the machine ----

MalayRyStageMgrSystem::MalayRyStageMgrSystem() { ENGINE_SLOT_CTOR(MalayRyStageMgrSystem); }

MalayRyStageMgrSystem::~MalayRyStageMgrSystem() {
    // The messenger may already be gone at shutdown, and an object that never subscribed, or has
    // unsubscribed, has nothing to remove.
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

// Nothing to prepare: GetStage builds the list at the first request.
void MalayRyStageMgrSystem::InitStage() { ENGINE_SLOT(MalayRyStageMgrSystem, InitStage); }

IGameStage* MalayRyStageMgrSystem::GetStage(int32_t n) {
    ENGINE_SLOT(MalayRyStageMgrSystem, GetStage, n);
    // Built once and kept, so a stage's own state, such as the delayed banner, lasts from its
    // begin to its end.
    if (!mStage_) mStage_ = std::make_unique<MalayRyStage>();
    return mStage_->GetStage(n);
}

void MalayRyStageMgrSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyStageMgrSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    // Remembered so that UnRegistMsg and the destructor together remove the subscriptions only
    // once.
    mSubscribed_ = true;
}

void MalayRyStageMgrSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyStageMgrSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool MalayRyStageMgrSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(MalayRyStageMgrSystem, HandleMsgSub, sender, ms, extra);
    if (ms != eMsg::ePlayStage) return false;
    // The cast matches the exact type held: an int32_t or an eMalayRyStage is played, while a
    // number of another width, or no payload, is logged. The pointer form gives null on a mismatch
    // where the value form would throw.
    if (const auto* n = std::any_cast<int32_t>(&extra)) {
        PlayStage(*n);
    } else if (const auto* stage = std::any_cast<eMalayRyStage>(&extra)) {
        PlayStage(static_cast<int32_t>(*stage));
    } else {
        CustomDebug::LogError("failed to play a Malay stage: the message carries no stage number");
    }
    // False for a stage message that was played as well as for one that was not.
    return false;
}

}  // namespace poke
