/*
 * Turns two bus messages into the start and stop of the turn warning. The constructor creates a
 * separate audio source, RegistMsg subscribes to both messages, and HandleMsgSub starts the
 * warning on one and stops the sound on the other. EndGame gives the source back, after which the
 * sound calls do nothing.
 */
#include "client/teenpatti/TeenPattiExtensionSystem.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "engine/audio/AudioSource.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

TeenPattiExtensionSystem::Hooks& Installed() {
    static TeenPattiExtensionSystem::Hooks hooks;
    return hooks;
}

}  // namespace

void TeenPattiExtensionSystem::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(TeenPattiExtensionSystem, SetHooks, hooks);
    Installed() = std::move(hooks);
}

TeenPattiExtensionSystem::TeenPattiExtensionSystem() {
    ENGINE_SLOT_CTOR(TeenPattiExtensionSystem);
    mTurnOverTimeAudio = engine::Handle<engine::AudioSource>(AudioMgr::Instance().CreateAudioSource(kSourceName, true));
}

// Covers a system destroyed while still subscribed, since the bus holds a raw `this`. After
// UnRegistMsg the flag is false and nothing is undone twice.
TeenPattiExtensionSystem::~TeenPattiExtensionSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
}

void TeenPattiExtensionSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiExtensionSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    // The bus keeps one registration per handler, so each id is held once.
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
    // Both UnRegistMsg and the destructor rely on this flag to know whether there is anything to
    // undo.
    mSubscribed_ = true;
}

void TeenPattiExtensionSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiExtensionSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

void TeenPattiExtensionSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(TeenPattiExtensionSystem, SystemBase, EndGame);
    SystemBase::EndGame();
    if (engine::AudioSource* source = mTurnOverTimeAudio.Get(); source && !AudioMgr::isRelaseIns())
        AudioMgr::Instance().ReleaseAudioSource(source);
    // Reset even when the source was not released, so DoTimeWarn and StopWarmAudio find null from
    // here on.
    mTurnOverTimeAudio.Reset();
}

bool TeenPattiExtensionSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiExtensionSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eTurnTimeWarn) DoTimeWarn();
    if (ms == eMsg::eFreshTurn) StopWarmAudio();
    return false;
}

void TeenPattiExtensionSystem::DoTimeWarn() {
    ENGINE_SLOT(TeenPattiExtensionSystem, DoTimeWarn);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    // A warning during another player's turn neither vibrates nor sounds.
    if (!data || !data->mTurn.mIsMyTurn) return;
    // Vibration needs both hooks set and the setting on; the sound below depends on neither.
    if (Installed().vibrationOn && Installed().vibrationOn() && Installed().vibrate) Installed().vibrate();
    if (engine::AudioSource* source = mTurnOverTimeAudio.Get()) AudioMgr::Instance().PlayOneShot(source, kWarnSound);
}

void TeenPattiExtensionSystem::StopWarmAudio() {
    ENGINE_SLOT(TeenPattiExtensionSystem, StopWarmAudio);
    if (engine::AudioSource* source = mTurnOverTimeAudio.Get()) source->Stop();
}

engine::AudioSource* TeenPattiExtensionSystem::WarnSource() const {
    ENGINE_SLOT(TeenPattiExtensionSystem, WarnSource);
    return mTurnOverTimeAudio.Get();
}

}  // namespace poke
