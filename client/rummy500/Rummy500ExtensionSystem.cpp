/*
 * Answers two bus messages about the turn clock: eTurnTimeWarn starts the warning through
 * DoTimeWarn and eFreshTurn cuts it through StopWarmAudio. The audio source is made in the
 * constructor and handed back in EndGame; in between a handle refers to it, and each use checks
 * that handle first. RegistMsg and UnRegistMsg keep the subscriptions paired through mSubscribed_.
 */
#include "client/rummy500/Rummy500ExtensionSystem.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "engine/audio/AudioSource.h"

namespace poke {

namespace {

Rummy500ExtensionSystem::Hooks& Installed() {
    static Rummy500ExtensionSystem::Hooks hooks;
    return hooks;
}

}  // namespace

void Rummy500ExtensionSystem::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(Rummy500ExtensionSystem, SetHooks, hooks);
    Installed() = std::move(hooks);
}

Rummy500ExtensionSystem::Rummy500ExtensionSystem() {
    ENGINE_SLOT_CTOR(Rummy500ExtensionSystem);
    mTurnOverTimeAudio_ = engine::Handle<engine::AudioSource>(AudioMgr::Instance().CreateAudioSource(kSourceName, true));
}

// Unsubscribes when UnRegistMsg has not run, so that the bus keeps no pointer to a destroyed
// system. HasInstance covers a bus that is already gone.
Rummy500ExtensionSystem::~Rummy500ExtensionSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void Rummy500ExtensionSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500ExtensionSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void Rummy500ExtensionSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500ExtensionSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    // A second call, or one with no RegistMsg before it, leaves the bus alone.
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

void Rummy500ExtensionSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(Rummy500ExtensionSystem, SystemBase, EndGame);
    SystemBase::EndGame();
    if (engine::AudioSource* source = mTurnOverTimeAudio_.Get(); source)
        AudioMgr::Instance().ReleaseAudioSource(source);
    // With the handle empty, a late message finds no source and makes no sound.
    mTurnOverTimeAudio_.Reset();
}

bool Rummy500ExtensionSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500ExtensionSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eTurnTimeWarn) DoTimeWarn();
    if (ms == eMsg::eFreshTurn) StopWarmAudio();
    return false;
}

void Rummy500ExtensionSystem::DoTimeWarn() {
    ENGINE_SLOT(Rummy500ExtensionSystem, DoTimeWarn);
    Rummy500Data* data = Rummy500DataUtil::mData();
    // Another player's turn gives no warning, and neither does a missing table.
    if (!data || !data->mTurn.mIsMyTurn) return;
    // Vibration does not depend on the source, so the device can vibrate even when no sound can be
    // played.
    if (Installed().vibrate) Installed().vibrate();
    engine::AudioSource* source = mTurnOverTimeAudio_.Get();
    if (source) AudioMgr::Instance().PlayOneShot(source, kWarnSound);
}

void Rummy500ExtensionSystem::StopWarmAudio() {
    ENGINE_SLOT(Rummy500ExtensionSystem, StopWarmAudio);
    if (engine::AudioSource* source = mTurnOverTimeAudio_.Get()) source->Stop();
}

engine::AudioSource* Rummy500ExtensionSystem::WarnSource() const {
    ENGINE_SLOT(Rummy500ExtensionSystem, WarnSource);
    return mTurnOverTimeAudio_.Get();
}

}  // namespace poke
