#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/content/IAssetLoader.h"
#include "client/content/ISystemSetting.h"
#include "client/core/MonoSingleton.h"
#include "client/core/lua_table_interface.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace poke {

// Every sound of the client, by sound id (a row of the Lua table
// `sound_effects`; 0 and below are silence). One music source, one effect
// source, and named extra sources for parts that need their own. Survives
// logout. Main thread only.
class AudioMgr : public MonoSingleton<AudioMgr> {
public:
    // Where the manager reads its table, loads its clips and finds the
    // player's switches. Each is asked again on every use, so a provider
    // may return nullptr while its service is not up (no table: silence;
    // no settings: both switches on). The operations that take only
    // numbers have patch slots ("AudioMgr.PlayOneShot(int)" ...).
    using SoundTable = std::function<std::shared_ptr<lua_table_interface>()>;
    using AssetLoader = std::function<IAssetLoader*()>;
    using Settings = std::function<ISystemSetting*()>;
    static void SetSoundTable(SoundTable table);
    static void SetAssetLoader(AssetLoader loader);
    static void SetSystemSetting(Settings settings);

    // The clip of a sound id: a clip held in memory by content, else loaded
    // from "Assets/client_res/audio/" and the table's "sound_name" on every
    // call. The clip made from a loaded asset is handed out again while the
    // loader gives that same asset (kept, not unloaded); a new one is decoded anew.
    static std::shared_ptr<engine::AudioClip> GetAudio(int key);

    void Awake() override;
    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(AudioMgr, poke::MonoSingleton<poke::AudioMgr>, ReleaseIns);
    }

    void Play(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip, bool loop);
    void Play(engine::AudioSource* source, int key, bool loop);
    void Play(int key, bool loop);
    void PlayOneShot(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
    void PlayOneShot(engine::AudioSource* source, int key);
    void PlayOneShot(int key);

    void EnableEffectSound(bool enable);
    void EnableBackgroundSound(bool enable);

    void FadeHideBackGroundSoundPlayOther(float time, int other);
    void FadeHideBackGroundSound(float time);
    void FadeShowBackGroundSound(float time);

    engine::AudioSource* CreateAudioSource(const std::string& audioName, bool autoManager);
    void ReleaseAudioSource(engine::AudioSource* audio);

    engine::AudioSource* BackGroundSound() const {
        ENGINE_SLOT(AudioMgr, BackGroundSound);
        return mBackGroundSound_.Get();
    }
    engine::AudioSource* EffectSound() const {
        ENGINE_SLOT(AudioMgr, EffectSound);
        return mEffectSound_.Get();
    }

private:
    static bool SoundOn();
    static bool MusicOn();
    engine::Tween FadeMusicTo(float volume, float time);

    std::vector<engine::Handle<engine::AudioSource>> mAudios_;
    engine::Handle<engine::AudioSource> mBackGroundSound_;
    engine::Handle<engine::AudioSource> mEffectSound_;
    // The music object's single running fade.
    engine::Tween mFade_;
};

}  // namespace poke
