/*
 * Runs a table's stages one at a time and rebuilds the right one on recovery. PlayStage is the way
 * in: it ends the current stage, then begins the new one, with mCurrentStage as the shared state.
 * Recovery replays the listed stages in order up to the one GetRecoverStage names. The stages
 * reach the views only through callbacks installed in GameStageUtil and the stage's hooks, and a
 * callback that was not installed counts as no view or does nothing.
 */
#include "client/table/StageMgrBase.h"

#include <string>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"

namespace poke {

// Both refusals come before EndStage, so an unknown stage or the one already running leaves the
// current stage untouched.
void StageMgrBase::PlayStage(int32_t stagePro) {
    ENGINE_SLOT(StageMgrBase, PlayStage, stagePro);
    IGameStage* stage = GetStage(stagePro);
    if (stage == nullptr) {
        CustomDebug::LogError("stage is null:" + std::to_string(stagePro));
        return;
    }
    if (stage == mCurrentStage) {
        CustomDebug::LogErrorFormat("stage:{0}已经运行起来了!", stagePro);
        return;
    }
    EndStage();
    CustomDebug::LogWarning("gameStage is begin:" + std::to_string(stage->stageName()));
    // Current before begin(), so a stage that asks for the current stage sees itself.
    mCurrentStage = stage;
    stage->begin();
}

void StageMgrBase::EndStage() {
    ENGINE_SLOT(StageMgrBase, EndStage);
    if (mCurrentStage == nullptr) return;
    IGameStage* old = mCurrentStage;
    // Cleared first: an end() that plays another stage must not end itself again.
    mCurrentStage = nullptr;
    old->end();
}

IGameStage* StageMgrBase::GetCurrentStage() {
    ENGINE_SLOT(StageMgrBase, GetCurrentStage);
    return mCurrentStage;
}

// Ending first matters: PlayStage refuses a stage that is still current, so the replay could not
// begin it afresh.
void StageMgrBase::Recovery() {
    ENGINE_SLOT(StageMgrBase, Recovery);
    EndStage();
    RecoverStage(GetRecoverStage());
}

int32_t StageMgrBase::GetRecoverStage() {
    ENGINE_SLOT(StageMgrBase, GetRecoverStage);
    return 0;
}

// Each stage on the way really begins and ends, so its effects build up for the target. With
// stages named 0, 1 and 2 and a target of 1, stage 0 begins and ends, stage 1 begins and stays.
// The list index is passed to PlayStage as the stage number, so the two must agree. If no name
// matches, the whole list is played.
void StageMgrBase::RecoverStage(int32_t stagePro) {
    ENGINE_SLOT(StageMgrBase, RecoverStage, stagePro);
    for (size_t i = 0; i < mStages.size(); ++i) {
        PlayStage(static_cast<int32_t>(i));
        if (mStages[i] && mStages[i]->stageName() == stagePro) break;
    }
}

// The first match wins and empty entries are skipped. The list keeps ownership of the stage
// returned.
IGameStage* StageMgrBase::FindListedStage(int32_t stage) {
    ENGINE_SLOT(StageMgrBase, FindListedStage, stage);
    for (const auto& s : mStages)
        if (s && s->stageName() == stage) return s.get();
    return nullptr;
}

namespace {

struct ViewSources {
    GameStageUtil::ViewAlive gameViewExists;
    GameStageUtil::ViewAlive gameViewAlive;
    GameStageUtil::ViewAlive jieSuanExists;
};

// A local static is built on first use, so a source can be installed from another file's static
// initialisation.
ViewSources& Sources() {
    static ViewSources sources;
    return sources;
}

Gin13WaitRivalStage::Hooks& WaitHooks() {
    static Gin13WaitRivalStage::Hooks hooks;
    return hooks;
}

}  // namespace

void GameStageUtil::SetGameViewSource(ViewAlive exists, ViewAlive alive) {
    ENGINE_SLOT_STATIC(GameStageUtil, SetGameViewSource, exists, alive);
    Sources().gameViewExists = std::move(exists);
    Sources().gameViewAlive = std::move(alive);
}

void GameStageUtil::SetJieSuanViewSource(ViewAlive exists) {
    ENGINE_SLOT_STATIC(GameStageUtil, SetJieSuanViewSource, exists);
    Sources().jieSuanExists = std::move(exists);
}

bool GameStageUtil::GameViewExists() {
    ENGINE_SLOT_STATIC(GameStageUtil, GameViewExists);
    return Sources().gameViewExists && Sources().gameViewExists();
}

// Logs an error when the view is missing or no longer alive; GameViewExists is the silent test for
// callers that expect it may be gone.
bool GameStageUtil::CheckGameView() {
    ENGINE_SLOT_STATIC(GameStageUtil, CheckGameView);
    if (GameViewExists() && Sources().gameViewAlive && Sources().gameViewAlive()) return true;
    CustomDebug::LogError("game_view = null,可能没有执行前面的stage");
    return false;
}

bool GameStageUtil::CheckJieSuanView() {
    ENGINE_SLOT_STATIC(GameStageUtil, CheckJieSuanView);
    if (Sources().jieSuanExists && Sources().jieSuanExists()) return true;
    CustomDebug::LogError("jiesuan_view = null,可能没有执行前面的stage");
    return false;
}

void Gin13WaitRivalStage::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(Gin13WaitRivalStage, SetHooks, hooks);
    WaitHooks() = std::move(hooks);
}

int32_t Gin13WaitRivalStage::stageName() {
    ENGINE_SLOT(Gin13WaitRivalStage, stageName);
    return 1;
}

void Gin13WaitRivalStage::begin() {
    ENGINE_SLOT(Gin13WaitRivalStage, begin);
    if (!GameStageUtil::CheckGameView()) return;
    const auto& h = WaitHooks();
    if (h.isInTutorial && h.isInTutorial()) return;
    if (h.showWaitRivalText) h.showWaitRivalText();
}

// Uses the silent test, since the view may have closed before the stage ends. The hook also runs
// when begin showed no text, as in a tutorial, so it must cope with having nothing to end.
void Gin13WaitRivalStage::end() {
    ENGINE_SLOT(Gin13WaitRivalStage, end);
    if (!GameStageUtil::GameViewExists()) return;
    if (WaitHooks().endShowWaitRivalText) WaitHooks().endShowWaitRivalText();
}

}  // namespace poke
