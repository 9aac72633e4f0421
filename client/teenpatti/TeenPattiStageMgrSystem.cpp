/*
 * Runs a table round as a row of stages, from opening the view to the next round or the lobby. A
 * play-stage message carries an id, HandleMsgSub passes it to PlayStage, and GetStage supplies the
 * stage object behind an id. The stages mostly set flags and queue records in the shared table
 * data and post messages that make the refreshers draw. Boot and settlement go on later through
 * callbacks, which first check that their stage still lives. The last two stages end the round for
 * all its systems, so the order of their steps matters most.
 */
#include "client/teenpatti/TeenPattiStageMgrSystem.h"

#include <memory>
#include <string>
#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyUtil.h"
#include "client/net/NetMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiEntry.h"
#include "client/teenpatti/TeenPattiRoundPark.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/teenpatti/TeenpattiWeb.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr float kMusicFade = 2.f;

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
// The key is boxed as eTeenPattiUI, so a receiver has to unbox exactly that type.
void Fresh(eTeenPattiUI key) { Post(eMsg::eFreshUI, key); }
void ForceFresh(eTeenPattiUI key) { Post(eMsg::eForceFreshUI, key); }

// Asked for anew at each use and tested by the callers, because there may be no table data at that
// moment.
TeenPattiData* Data() { return TeenPattiDataUtil::mData(); }

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

// The stage id of a stage message: the enumeration or a plain int.
std::optional<int32_t> StageOf(const std::any& extra) {
    // A cast out of std::any matches the exact type and converts nothing, so both forms are tried
    // in turn. An id boxed as int64_t, for example, gives none.
    if (const auto* stage = std::any_cast<eTeenPattiStage>(&extra)) return static_cast<int32_t>(*stage);
    if (const auto* id = std::any_cast<int32_t>(&extra)) return *id;
    return std::nullopt;
}

}  // namespace

// ---- the stage list ----

TeenPattiStage::TeenPattiStage() {
    ENGINE_SLOT_CTOR(TeenPattiStage);
    // The place in the list is the stage id, since GetStage indexes with it. The order must
    // therefore follow eTeenPattiStage, and a stage put in the middle would shift the ids of those
    // after it.
    mStages.push_back(std::make_unique<TeenPattiEnterGame>());
    mStages.push_back(std::make_unique<TeenPattiRoundBegin>());
    mStages.push_back(std::make_unique<TeenPattiStagePlay>());
    mStages.push_back(std::make_unique<TeenPattiSettlement>());
    mStages.push_back(std::make_unique<TeenPattiReadyNextRound>());
    mStages.push_back(std::make_unique<TeenPattiBack2Lobby>());
}

// An id outside the list gives null. The list keeps ownership of what it returns.
IGameStage* TeenPattiStage::GetStage(int32_t id) {
    ENGINE_SLOT(TeenPattiStage, GetStage, id);
    if (id < 0 || id >= static_cast<int32_t>(mStages.size())) return nullptr;
    return mStages[static_cast<size_t>(id)].get();
}

// ---- 0: enter ----

int32_t TeenPattiEnterGame::stageName() {
    ENGINE_SLOT(TeenPattiEnterGame, stageName);
    return static_cast<int32_t>(eTeenPattiStage::eEnterGame);
}

void TeenPattiEnterGame::begin() {
    ENGINE_SLOT(TeenPattiEnterGame, begin);
    // Closing comes first, or it would take the newly opened table view down as well.
    UIManager::Instance().CloseAll();
    if (auto opened = UIManager::Instance().OpenView(TeenPattiViewNodes::kViewName); !opened)
        CustomDebug::LogError(std::string("failed to open ") + TeenPattiViewNodes::kViewName + ": " +
                              opened.error().message);
    // Set even when the view failed to open, as that failure is just logged.
    if (TeenPattiData* data = Data()) data->mIsInGame = true;
}

void TeenPattiEnterGame::end() { ENGINE_SLOT(TeenPattiEnterGame, end); }

// ---- 1: boot and deal ----

int32_t TeenPattiRoundBegin::stageName() {
    ENGINE_SLOT(TeenPattiRoundBegin, stageName);
    return static_cast<int32_t>(eTeenPattiStage::eRoundBegin);
}

void TeenPattiRoundBegin::begin() {
    ENGINE_SLOT(TeenPattiRoundBegin, begin);
    Show(TeenPattiViewNodes::Node(TeenPattiViewNodes::kWillBegin), false);
    // The boot flights are queued before the refresh goes out, so the records are in place when it
    // is handled.
    InitAddBetsInfos();
    Fresh(eTeenPattiUI::eDealingCards);
}

// Queues one flight of the boot amount per taken seat and hangs the next step on the last one.
// With three seats the records 0 and 1 carry no event and record 2 calls Next on landing. With no
// seats nothing is queued.
void TeenPattiRoundBegin::InitAddBetsInfos() {
    ENGINE_SLOT(TeenPattiRoundBegin, InitAddBetsInfos);
    TeenPattiData* data = Data();
    if (!data) return;
    const std::vector<int32_t> seats = data->mPlayers.GetTabelPosList();
    const int32_t boot = data->mGameBeginData.basic();
    for (size_t i = 0; i < seats.size(); ++i) {
        // A seat without a head id still gets a record, with an empty role. Skipping it could lose
        // the event when it is the last seat.
        auto it = data->mUiId2HeadId.find(seats[i]);
        const std::string role = it == data->mUiId2HeadId.end() ? std::string() : it->second;
        std::function<void()> event;
        if (i + 1 == seats.size()) {
            // The flight may land after this round is over: the stage is asked whether it still lives.
            event = [this, alive = std::weak_ptr<bool>(mAlive_)] {
                if (!alive.expired()) Next();
            };
        }
        data->mUiData.AddBetsAniInfo(std::make_shared<AddBetsData>(role, boot, std::move(event)));
    }
}

// Runs when the last boot flight has landed: dresses the desk for coins or gems, then shows it and
// asks for the pot's amount. Without table data it falls back to the coin effect.
void TeenPattiRoundBegin::Next() {
    ENGINE_SLOT(TeenPattiRoundBegin, Next);
    const TeenPattiData* data = Data();
    const bool gem = data && data->mIsGemTable;
    if (engine::GameObject* desk = TeenPattiViewNodes::Node(TeenPattiViewNodes::kDeskNode)) {
        Show(desk->Find("glodsEffect"), !gem);
        Show(desk->Find("gemEffect"), gem);
        // The pot reads in the table's money, as the heads and chips do.
        if (desk->Find("coin"))
            if (TeenPattiData* table = TeenPattiDataUtil::mData()) table->InitMoneyImg(desk);
    }
    if (engine::GameObject* chips = TeenPattiViewNodes::Node(TeenPattiViewNodes::kDeskChips))
        if (auto* rect = engine::RectTransform::Of(chips)) rect->SetLocalPosition({kDeskChipsX, kDeskChipsY, 0.f});
    // Shown once effects, money image and chip place are set, so the desk does not appear half
    // prepared.
    Show(TeenPattiViewNodes::Node(TeenPattiViewNodes::kDeskNode), true);
    Fresh(eTeenPattiUI::eDeskBets);
}

// The stage can end while the deal is still being shown, so a forced refresh is posted for it.
void TeenPattiRoundBegin::end() {
    ENGINE_SLOT(TeenPattiRoundBegin, end);
    ForceFresh(eTeenPattiUI::eDealingCards);
}

// ---- 2: play ----

int32_t TeenPattiStagePlay::stageName() {
    ENGINE_SLOT(TeenPattiStagePlay, stageName);
    return static_cast<int32_t>(eTeenPattiStage::ePlay);
}

void TeenPattiStagePlay::begin() {
    ENGINE_SLOT(TeenPattiStagePlay, begin);
    // Stays true from here until end clears it, so others can tell from the data whether play is
    // on.
    if (TeenPattiData* data = Data()) data->mIsPlayStage = true;
}

void TeenPattiStagePlay::end() {
    ENGINE_SLOT(TeenPattiStagePlay, end);
    if (TeenPattiData* data = Data()) data->mIsPlayStage = false;
}

// ---- 3: settlement ----

TeenPattiSettlement::~TeenPattiSettlement() { StopTween(); }

int32_t TeenPattiSettlement::stageName() {
    ENGINE_SLOT(TeenPattiSettlement, stageName);
    return static_cast<int32_t>(eTeenPattiStage::eSettlement);
}

// An ordinary hand goes straight on to next. A forced one shows the banner first and reaches next
// through the stored event.
void TeenPattiSettlement::begin() {
    ENGINE_SLOT(TeenPattiSettlement, begin);
    TeenPattiData* data = Data();
    if (!data) return;
    data->mIsSettleStage = true;
    if (!data->mIsForceSettle) {
        next();
        return;
    }
    // The forced-result banner first; its refresher calls back when it is done.
    data->mUiData.SetSettleEventData(std::make_shared<SettleEvent>([this, alive = std::weak_ptr<bool>(mAlive_)] {
        // The mark belongs to the stage, so once it has expired this no longer points to a live
        // object and must not be used.
        if (!alive.expired()) next();
    }));
    // Posted after the event is stored, because the banner's Fresh takes it from the data when it
    // starts.
    Fresh(eTeenPattiUI::eForceResult);
}

// Asks for the hands to be redrawn and turned, then leaves kResultDelay before Result, so the
// cards are seen before the outcome.
void TeenPattiSettlement::next() {
    ENGINE_SLOT(TeenPattiSettlement, next);
    Fresh(eTeenPattiUI::eHandCards);
    Fresh(eTeenPattiUI::eHandCardsAni);
    // Stops a step still waiting from an earlier call, so Result does not run twice.
    StopTween();
    tween = engine::Tweens::NewSequence();
    tween->InsertCallback(kResultDelay, [this, alive = std::weak_ptr<bool>(mAlive_)] {
        if (!alive.expired()) Result();
    });
}

void TeenPattiSettlement::Result() {
    ENGINE_SLOT(TeenPattiSettlement, Result);
    // The step has run: nothing to stop any more.
    tween.reset();
    Post(eMsg::eFreshHeadResult, ResuitFreshType::LastWin);
    Fresh(eTeenPattiUI::eCardsType);
    Fresh(eTeenPattiUI::eSettlementFre);
}

// Does nothing when no sequence is held, so the destructor, next and end can all call it without
// asking.
void TeenPattiSettlement::StopTween() {
    ENGINE_SLOT(TeenPattiSettlement, StopTween);
    if (!tween) return;
    // Taken out first: Kill may run callbacks that come back here.
    engine::Sequence running = *tween;
    tween.reset();
    running.Kill(false);
}

void TeenPattiSettlement::end() {
    ENGINE_SLOT(TeenPattiSettlement, end);
    // Stopped first, so a pending Result cannot announce a winner after the stage has ended.
    StopTween();
    if (TeenPattiData* data = Data()) data->mIsSettleStage = false;
    ForceFresh(eTeenPattiUI::eHandCardsAni);
}

// ---- 4: next round ----

int32_t TeenPattiReadyNextRound::stageName() {
    ENGINE_SLOT(TeenPattiReadyNextRound, stageName);
    return static_cast<int32_t>(eTeenPattiStage::eNextRoundReady);
}

void TeenPattiReadyNextRound::begin() {
    ENGINE_SLOT(TeenPattiReadyNextRound, begin);
    const TeenPattiData* data = Data();
    // Read before the game-over message, which ends the round this data belongs to. It decides
    // which kind of table is entered next.
    const bool gem = data && data->mIsGemTable;
    // Every system of this round ends, this machine too; the round itself is
    // freed by the new entry's park once this delivery is over.
    Post(eMsg::eGameOver);
    UIManager::Instance().CloseAll();
    std::unique_ptr<enter::GameEntryBase> entry;
    if (gem)
        entry = std::make_unique<TeenPattiGemEntry>();
    else
        entry = std::make_unique<TeenPattiEntry>();
    // Comes last, after the old round has ended and its views are closed. The entry object itself
    // is freed when this method returns.
    entry->EnterGame();
}

void TeenPattiReadyNextRound::end() { ENGINE_SLOT(TeenPattiReadyNextRound, end); }

// ---- 5: back to the lobby ----

int32_t TeenPattiBack2Lobby::stageName() {
    ENGINE_SLOT(TeenPattiBack2Lobby, stageName);
    return static_cast<int32_t>(eTeenPattiStage::eBack2Lobby);
}

void TeenPattiBack2Lobby::begin() {
    ENGINE_SLOT(TeenPattiBack2Lobby, begin);
    // The quit goes out while the network system and the connection still exist.
    Post(eMsg::eQuitGame);
    Post(eMsg::eGameOver);
    // Held before ClearData, so the data object stays alive here and can still hand over its
    // systems.
    std::shared_ptr<TeenPattiData> data = TeenPattiDataUtil::Shared();
    TeenPattiDataUtil::ClearData();
    UIManager::Instance().CloseAll();
    if (data) {
        // The data stays registered with its flags alone; its systems may be
        // on the stack (this delivery is one of theirs) and go at the clean-up.
        TeenPattiRoundPark::Park(std::make_shared<TeenPattiData::SystemList>(data->ReleaseRound()));
    }
    // Closed after the quit message has been posted, as the quit needs the connection.
    NetMgr::Instance().CloseGameWeb();
    TeenpattiWeb::DropCurrent();
    // Asked for again instead of using the pointer above, so the flag is cleared on whatever data
    // is registered now.
    if (TeenPattiData* kept = Data()) kept->mIsInGame = false;
    LobbyUtil::OpenLobbyView();
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, kLobbyMusic);
    // The table's chat lines are dropped so that they do not show up at the next table. A missing
    // lobby is skipped.
    if (GameLobby::HasInstance()) GameLobby::Instance().tableChatDatas.clear();
    // Posted last, when the table is gone and the lobby view has been asked for.
    Post(eMsg::eEnterLobby);
}

void TeenPattiBack2Lobby::end() { ENGINE_SLOT(TeenPattiBack2Lobby, end); }

// ---- the machine ----

TeenPattiStageMgrSystem::TeenPattiStageMgrSystem() {
    ENGINE_SLOT_CTOR(TeenPattiStageMgrSystem);
    InitStage();
}

// The bus holds a plain pointer to this object, so what is still subscribed has to go before the
// object does. The game-over message is named separately, beside the list.
TeenPattiStageMgrSystem::~TeenPattiStageMgrSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void TeenPattiStageMgrSystem::InitStage() { ENGINE_SLOT(TeenPattiStageMgrSystem, InitStage); }

// The stage list is made at the first request and kept, so a stage holds its state, such as a
// running tween, between calls.
IGameStage* TeenPattiStageMgrSystem::GetStage(int32_t id) {
    ENGINE_SLOT(TeenPattiStageMgrSystem, GetStage, id);
    if (!mStage) mStage = std::make_unique<TeenPattiStage>();
    return mStage->GetStage(id);
}

void TeenPattiStageMgrSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiStageMgrSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void TeenPattiStageMgrSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiStageMgrSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // A second call ends here and leaves the bus alone, though the base part above has run again.
    if (!mSubscribed_) return;
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool TeenPattiStageMgrSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiStageMgrSystem, HandleMsgSub, sender, ms, extra);
    if (ms != eMsg::ePlayStage) return false;
    // Here the id is checked for its type alone. The range check is in GetStage, which answers
    // null for a number such as 6.
    if (const std::optional<int32_t> id = StageOf(extra))
        PlayStage(*id);
    else
        CustomDebug::LogError("failed to play a Teen Patti stage: the message carries no stage id");
    return false;
}

}  // namespace poke
