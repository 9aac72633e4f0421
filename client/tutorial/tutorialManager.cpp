/*
 * Walks the player through a list of steps read from a text asset, with one step object current at
 * a time. InitData subscribes to the message bus, opens the overlay, loads the list and calls
 * TriggerTutorial, which ends the current step and, after a pause, lets UpdateTutorial begin the
 * next. ReleaseInsData undoes all of this and leaves the game; it may run in the middle of a
 * step's Begin or End, so callers compare mWalk before and after such calls. Functions set in
 * Hooks take the place of the direct calls into games, lobby and scene.
 */
#include "client/tutorial/tutorialManager.h"

#include <utility>

#include "client/content/assets/AssetManager.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/net/protocol/NetMsg.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/DiscardPileSingleGet.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/GinPokeMono.h"
#include "client/table/TableCardSingleGet.h"
#include "client/table/game_view.h"
#include "client/tutorial/ITutorialOverlay.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialItems.h"
#include "client/ui/UIManager.h"
#include "engine/assets/Asset.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "role.pb.h"

namespace poke {

namespace {

// The hooks live in a function-local static, made on first use, and not in the manager, so they
// can be set before an instance exists and stay when it goes.
tutorialManager::Hooks& TheHooks() {
    static tutorialManager::Hooks hooks;
    return hooks;
}

struct TypeRow {
    const char* stepFile;
    const char* server;
};

// A row's position is its tutorial type: type 1 gives the gin step file and "gin10". LeaveGame,
// SendStepRequest and FindCard test the same numbers, so reordering the rows would pair a step
// file with another type's game.
constexpr TypeRow kTypes[] = {
    {"Assets/client_res/config/_13CardTutorial_config.txt", "gin13"},
    {"Assets/client_res/config/_GinTutorial_config.txt", "gin10"},
    {"Assets/client_res/config/_Ry500Tutorial_config.txt", "rummy500"},
    {"Assets/client_res/config/_MalayRyTutorial_config.txt", "malay_ry"},
};

// The range test also turns away kNoTutorial (-1). Null means an unknown type, which the two name
// getters turn into an empty string and InitData into an error.
const TypeRow* RowOf(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(std::size(kTypes))) return nullptr;
    return &kTypes[type];
}

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

}  // namespace

void tutorialManager::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(tutorialManager, SetHooks, hooks);
    // Replaces the whole set: a field left unset in the new hooks goes back to the client's own
    // path, even if an earlier call had set it.
    TheHooks() = std::move(hooks);
}

const tutorialManager::Hooks& tutorialManager::GetHooks() {
    ENGINE_SLOT_STATIC(tutorialManager, GetHooks);
    return TheHooks();
}

std::string tutorialManager::StepFileOf(int32_t type) {
    ENGINE_SLOT_STATIC(tutorialManager, StepFileOf, type);
    const TypeRow* row = RowOf(type);
    return row ? row->stepFile : "";
}

std::string tutorialManager::ServerNameOf(int32_t type) {
    ENGINE_SLOT_STATIC(tutorialManager, ServerNameOf, type);
    const TypeRow* row = RowOf(type);
    return row ? row->server : "";
}

tutorialManager::~tutorialManager() {
    // Subscribe gave the bus a bare `this`, so both registrations have to go before the object
    // does.
    if (mSubscribed) {
        MsgMgr::Instance().UnRegist(eMsg::eGetTutorialViwIns, this);
        MsgMgr::Instance().UnRegist(eMsg::eGetGameViewIns, this);
    }
}

// Only raises the flag. The steps start in InitData, which refuses to run without it, and
// ReleaseInsData lowers it, so a further tutorial has to be marked again.
void tutorialManager::MarkTutorialBegin() {
    ENGINE_SLOT(tutorialManager, MarkTutorialBegin);
    mIsTutorial = true;
}

void tutorialManager::InitData() {
    ENGINE_SLOT(tutorialManager, InitData);
    // Not marked, or already released (its game failed to connect or enter):
    // an overlay now would stay over the lobby with nothing to end it.
    if (!mIsTutorial) {
        CustomDebug::LogWarning("the tutorial's steps do not start: no tutorial game runs");
        return;
    }
    // Has to come before OpenView: otherwise the overlay's message would find no subscriber and
    // mTutorialView_ would not be set from it.
    Subscribe(true);
    // The overlay announces itself with eGetTutorialViwIns while it is made.
    auto opened = UIManager::Instance().OpenView(kOverlayView);
    if (opened) {
        mOverlayView = opened.value();
    } else {
        // The walk goes on without the overlay. SetRespondEventTarget copes with a null view by
        // passing no always-live buttons.
        CustomDebug::LogError("failed to open the tutorial overlay: " + opened.error().message);
    }
    const TypeRow* row = RowOf(mTutorialType);
    if (!row) {
        CustomDebug::LogError("新手引导配置类型错误");
        return;
    }
    tutorialFilePath = row->stepFile;
    guideLocalDataItemList_ = ReadTutorialFile();
    // With no current step, TriggerTutorial goes straight to UpdateTutorial, whose increment turns
    // the -1 below into index 0. The new walk number cancels a delayed begin still pending from an
    // earlier run.
    mCurTutorialItem_.reset();
    mCurTutorialIndex_ = -1;
    ++mWalk;
    mIsTutorial = true;
    TriggerTutorial();
}

void tutorialManager::TriggerTutorial() {
    ENGINE_SLOT(tutorialManager, TriggerTutorial);
    if (!mIsTutorial) return;
    // True for the very first step and after a record for which no step could be made. There is
    // nothing to end, so the next step begins at once, without the pause.
    if (!mCurTutorialItem_) {
        UpdateTutorial();
        return;
    }
    // An ended step waits for the next one to begin: a second trigger in
    // that pause would end it again and skip a step.
    if (mCurTutorialItem_->IsEnd()) return;
    // This copy keeps the step alive through its own End: if that leads to ReleaseInsData, the
    // member is emptied while End is still running.
    std::shared_ptr<tutorialItem> current = mCurTutorialItem_;
    const uint64_t walk = mWalk;
    current->End();
    if (!mIsTutorial || walk != mWalk) return;  // that was the last step
    // Two checks guard the delayed call. The generation tells whether the manager is still the
    // same instance, and comes first because a new one counts its walks from 0 again and could
    // match by chance. The walk number catches a release within one instance: begun as walk 1,
    // released as 2, the call still holds 1 and does nothing.
    const uint64_t generation = InstanceGeneration();
    engine::Tweens::DelayedCall(mTutorialItemAnimationTime, [generation, walk] {
        // Released (or started anew) meanwhile: nothing starts.
        if (InstanceGeneration() != generation) return;
        tutorialManager& self = Instance();
        if (!self.mIsTutorial || self.mWalk != walk) return;
        self.UpdateTutorial();
    });
}

void tutorialManager::ReleaseInsData() {
    ENGINE_SLOT(tutorialManager, ReleaseInsData);
    // Leaving the game may report a lost connection, which ends the tutorial again.
    if (mReleasing) return;
    mReleasing = true;
    // A pop view closes by its instance.
    UIManager::Instance().CloseView(kOverlayView, mOverlayView.Get());
    mOverlayView.Reset();
    // Moved to a local, so the manager no longer has a current step while the step is cleared, yet
    // the object lasts until its Unsubscribe below.
    std::shared_ptr<tutorialItem> current = std::move(mCurTutorialItem_);
    if (current) current->Clear();
    // Passes no lists at all, whereas SetRespondEventTarget always passes two, even if empty. The
    // last step's input filter must not outlast the tutorial.
    EventListener::SetRespondEvent(std::nullopt, std::nullopt, guideEventType::none);
    Subscribe(false);
    if (current) current->Unsubscribe();
    mIsTutorial = false;
    mCurTutorialIndex_ = -1;
    mTutorialView_ = nullptr;
    NormalClickEventButton.Reset();
    // Makes a pause that is still running find a different number and begin nothing.
    ++mWalk;
    // LeaveGame runs last, when IsInTutorial is already false and the type is back to kNoTutorial,
    // so code it reaches sees no running tutorial. The copy tells it which game to leave.
    const int32_t type = mTutorialType;
    mTutorialType = kNoTutorial;
    // Guarded because the next line has to be reached: with mReleasing stuck at true, every later
    // release would return at its first test.
    GuardedCall(CaughtAs::Error, "leave the tutorial's game", [&] { LeaveGame(type); });
    mReleasing = false;
}

// A leaveGame hook replaces the whole switch, for all types. The HasInstance tests keep Instance()
// from being called for a game that is not there, and an unknown type does nothing.
void tutorialManager::LeaveGame(int32_t type) {
    ENGINE_SLOT(tutorialManager, LeaveGame, type);
    const Hooks& hooks = GetHooks();
    if (hooks.leaveGame) {
        hooks.leaveGame(type);
        return;
    }
    switch (type) {
        case 0:
            if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().QuitGame();
            break;
        case 1:
            // The tutorial ends at the game result view: it closes with the table.
            UIManager::Instance().CloseView("GinJiesuanResult_view");
            if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().QuitGame(true);
            break;
        case 2:
            Post(eMsg::eQuitGame);
            Post(eMsg::eGameOver);
            if (CardsControlManager::HasInstance()) CardsControlManager::Instance().RstData();
            break;
        case 3:
            // The Malay stage system's stage 5 goes back to the lobby.
            Post(eMsg::ePlayStage, 5);
            break;
        default:
            break;
    }
}

// Compares addresses, not contents: the record has to be the very object held in the list. A copy
// with equal fields gives false, and so does an empty list.
bool tutorialManager::IsLastTutorialItem(const GuideLocalData& record) const {
    ENGINE_SLOT(tutorialManager, IsLastTutorialItem, record);
    return !guideLocalDataItemList_.empty() && guideLocalDataItemList_.back().get() == &record;
}

void tutorialManager::SetRespondEventTarget(const std::vector<engine::GameObject*>& targets, guideEventType kind) {
    ENGINE_SLOT(tutorialManager, SetRespondEventTarget, targets, kind);
    std::vector<engine::ObjectRef> always;
    if (ITutorialOverlay* view = mTutorialView_) {
        for (engine::GameObject* button : {view->GetLeaveBtn(), view->GetTipsSureBtn(), view->GetLeaveViewContinueBtn(),
                                           view->GetLeaveViewEndBtn(), view->GetNextStepBtn()}) {
            if (button) always.emplace_back(button);
        }
    }
    std::vector<engine::ObjectRef> respond;
    for (engine::GameObject* target : targets) {
        // Targets that were not found are dropped. If none is left, the list is empty but still
        // set, just as for a step without targets.
        if (target) respond.emplace_back(target);
    }
    EventListener::SetRespondEvent(std::move(always), std::move(respond), kind);
}

Result<GinPokeData> tutorialManager::ParseCardString(std::string_view text) {
    ENGINE_SLOT_STATIC(tutorialManager, ParseCardString, text);
    auto value = GetCardValue(text);
    if (!value) return value.error();
    return GinPokeData(*value, -1);
}

Result<int32_t> tutorialManager::GetCardValue(std::string_view text) {
    ENGINE_SLOT_STATIC(tutorialManager, GetCardValue, text);
    auto value = GuideLocalDataReader::CardValue(text);
    // Logged here once for all callers, which is why FindHandCard and FindCard return null without
    // a message of their own on malformed text.
    if (!value) CustomDebug::LogError(value.error().message + " (\"" + std::string(text) + "\")");
    return value;
}

engine::GameObject* tutorialManager::FindObject(const std::string& path) const {
    ENGINE_SLOT(tutorialManager, FindObject, path);
    const Hooks& hooks = GetHooks();
    if (hooks.findObject) return hooks.findObject(path);
    return engine::World::Instance().FindObject(path);
}

GinPokeMono* tutorialManager::FindHandCard(std::string_view cardText) const {
    ENGINE_SLOT(tutorialManager, FindHandCard, cardText);
    auto card = ParseCardString(cardText);
    if (!card) return nullptr;
    // Only a card the table shows: asking for any other would take a fresh
    // object from the card cache that nobody sees.
    if (!GinPokeMono::IsContainCard(*card)) return nullptr;
    return GinPokeMono::GetSingleCard(*card, nullptr);
}

// Types 0 and 1 use the hand's card view and do not consult the findCard hook. For the others the
// hook comes first; without it type 2 has its own look-up and type 3 gets null.
engine::RectTransform* tutorialManager::FindCard(std::string_view cardText, guideType kind) const {
    ENGINE_SLOT(tutorialManager, FindCard, cardText, kind);
    if (mTutorialType == 0 || mTutorialType == 1) {
        GinPokeMono* card = FindHandCard(cardText);
        return card ? card->mRectTranseform() : nullptr;
    }
    const Hooks& hooks = GetHooks();
    auto value = GetCardValue(cardText);
    if (!value) return nullptr;
    if (hooks.findCard) return hooks.findCard(mTutorialType, kind, *value);
    if (mTutorialType != 2) return nullptr;
    // Rummy 500: a card of the open pile window for the pile step, else the table's card.
    engine::GameObject* card = kind == guideType::PickCard_DiscardPile_Ry500
                                   ? DiscardPileSingleGet::Instance().GetSingleCard(*value, nullptr)
                                   : TableCardSingleGet::Instance().GetSingleCard(*value, nullptr);
    return card ? engine::RectTransform::Of(card) : nullptr;
}

bool tutorialManager::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(tutorialManager, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eGetTutorialViwIns) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing, so a foreign
        // payload leaves the view as it was. The match is exact: the sender has to pack an
        // ITutorialOverlay*, as a pointer to a derived class would not be recognised.
        if (const auto* view = std::any_cast<ITutorialOverlay*>(&extra)) mTutorialView_ = *view;
        return false;
    }
    if (ms == eMsg::eGetGameViewIns) {
        // The 13-card tutorial keeps the table's chat, emoji and dial buttons.
        if (mTutorialType == 0) return false;
        const Hooks& hooks = GetHooks();
        // The hook gets the payload untouched, whatever its type. Without it, both the payload's
        // type and the tutorial type have to fit before the icons are hidden.
        if (hooks.setBottomIcons) {
            hooks.setBottomIcons(mTutorialType, extra, false);
        } else if (const auto* view = std::any_cast<game_view*>(&extra); view && *view && mTutorialType == 1) {
            (*view)->SetBottomIconActive(false);
        } else if (const auto* r500 = std::any_cast<rummy500_view*>(&extra); r500 && *r500 && mTutorialType == 2) {
            (*r500)->SetBottomIconActive(false);
        }
    }
    return false;
}

// All or nothing: a missing asset or a parse error gives an empty list. UpdateTutorial then finds
// no record at index 0 and ends the tutorial.
std::vector<std::shared_ptr<const GuideLocalData>> tutorialManager::ReadTutorialFile() {
    ENGINE_SLOT(tutorialManager, ReadTutorialFile);
    std::vector<std::shared_ptr<const GuideLocalData>> out;
    // The cast gives null both for no asset and for one that is not text, so a single test covers
    // the two.
    auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
        AssetManager::Instance().LoadAsset(engine::AssetType::Text, tutorialFilePath, ""));
    if (!asset || asset->IsUnloaded()) {
        CustomDebug::LogError("failed to read the tutorial steps " + tutorialFilePath + ": the asset is missing");
        return out;
    }
    auto steps = GuideLocalDataReader::ParseStepFile(asset->Text());
    if (!steps) {
        CustomDebug::LogError("failed to read the tutorial steps " + tutorialFilePath + ": " + steps.error().message);
        return out;
    }
    for (GuideLocalData& step : *steps) out.push_back(std::make_shared<const GuideLocalData>(std::move(step)));
    return out;
}

std::shared_ptr<const GuideLocalData> tutorialManager::GetTutorialItemData(int32_t index) const {
    ENGINE_SLOT(tutorialManager, GetTutorialItemData, index);
    if (index < 0 || static_cast<size_t>(index) >= guideLocalDataItemList_.size()) return nullptr;
    return guideLocalDataItemList_[static_cast<size_t>(index)];
}

// Moves on to the next record and begins its step. The index starts at -1, so the first call takes
// record 0, which logs and reports call step 1.
void tutorialManager::UpdateTutorial() {
    ENGINE_SLOT(tutorialManager, UpdateTutorial);
    ++mCurTutorialIndex_;
    std::shared_ptr<const GuideLocalData> record = GetTutorialItemData(mCurTutorialIndex_);
    if (!record) {
        // Past the last record (it was no step the client knows, or the file
        // had none): nothing would ever end the tutorial otherwise.
        CustomDebug::LogError("the tutorial has no step " + std::to_string(mCurTutorialIndex_ + 1) + ": it ends");
        ReleaseInsData();
        return;
    }
    std::shared_ptr<tutorialItem> item = MakeTutorialItem(record, mTutorialView_);
    if (!item) {
        // Drops the ended step before it. Were it kept, TriggerTutorial would see IsEnd and return
        // each time; with null, the next trigger moves on to the following record.
        mCurTutorialItem_.reset();
        return;
    }
    const uint64_t walk = mWalk;
    item->Begin();
    // Begin may have released the tutorial. In that case nothing is reported and the step is not
    // stored, which would bring back a current step after the release.
    if (!mIsTutorial || walk != mWalk) return;
    role::TutorialLogs report;
    report.set_gametype(mTutorialType == 0 ? 2 : 3);
    report.set_step(mCurTutorialIndex_ + 1);
    ReportToLobby(eMsgId::CMD_C2S_ROLE_TUTORIAL_INFO_LOG, report);
    // Stored only after Begin, so during Begin mCurTutorialItem() still gives the step before it,
    // or null for the first.
    mCurTutorialItem_ = std::move(item);
}

// With neither a hook nor a lobby instance the report is dropped silently, and the walk does not
// depend on it.
void tutorialManager::ReportToLobby(eMsgId ms, const google::protobuf::Message& body) {
    ENGINE_SLOT(tutorialManager, ReportToLobby, ms, body);
    const Hooks& hooks = GetHooks();
    if (hooks.sendLobby) {
        hooks.sendLobby(ms, body);
    } else if (GameLobby::HasInstance()) {
        GameLobby::Instance().SendNetMsg(ms, &body);
    }
}

void tutorialManager::SendStepRequest() {
    ENGINE_SLOT(tutorialManager, SendStepRequest);
    const int32_t type = mTutorialType;
    // Also stops kNoTutorial, so the `type >= 2` branch below can only mean 2 or 3.
    if (type < 0 || type > 3) {
        CustomDebug::LogError("新手引导类型错误");
        return;
    }
    auto empty = std::make_shared<common::EmptyMessage>();
    const Hooks& hooks = GetHooks();
    if (hooks.sendGame) {
        hooks.sendGame(type, eMsgId::CMD_C2S_TUTORIAL_STEP, *empty);
    } else if (type == 0) {
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_TUTORIAL_STEP, empty.get());
    } else if (type == 1) {
        if (Gin10Rummy::HasInstance()) Gin10Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_TUTORIAL_STEP, empty.get());
    } else if (type >= 2) {
        // The Rummy 500 and Malay network systems send what the bus hands them.
        Post(eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_TUTORIAL_STEP, empty));
    }
}

void tutorialManager::Subscribe(bool on) {
    ENGINE_SLOT(tutorialManager, Subscribe, on);
    // Makes repeated calls harmless: a second InitData does not register twice. The destructor
    // relies on mSubscribed matching the bus, so registrations should change only through here.
    if (on == mSubscribed) return;
    mSubscribed = on;
    for (eMsg ms : {eMsg::eGetTutorialViwIns, eMsg::eGetGameViewIns}) {
        if (on) MsgMgr::Instance().Regist(ms, this);
        else MsgMgr::Instance().UnRegist(ms, this);
    }
}

}  // namespace poke
