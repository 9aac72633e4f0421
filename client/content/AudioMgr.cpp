#include "client/content/AudioMgr.h"

#include <algorithm>

#include "client/content/PreloadAudioClips.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace poke {

namespace {
AudioMgr::SoundTable gSoundTable;
AudioMgr::AssetLoader gAssetLoader;
AudioMgr::Settings gSettings;
constexpr const char* kAudioFolder = "Assets/client_res/audio/";

// A patch's base call reaches the live manager.
const bool kBasesSet = [] { return true; }();
}  // namespace

void AudioMgr::SetSoundTable(SoundTable table) {
    ENGINE_PATCH("AudioMgr.SetSoundTable", ([](poke::AudioMgr::SoundTable a0_) -> decltype(auto) {
                     return poke::AudioMgr::SetSoundTable(std::move(a0_));
                 }),
                 table);
    gSoundTable = std::move(table);
}
void AudioMgr::SetAssetLoader(AssetLoader loader) {
    ENGINE_PATCH("AudioMgr.SetAssetLoader", ([](poke::AudioMgr::AssetLoader a0_) -> decltype(auto) {
                     return poke::AudioMgr::SetAssetLoader(std::move(a0_));
                 }),
                 loader);
    gAssetLoader = std::move(loader);
}
void AudioMgr::SetSystemSetting(Settings settings) {
    ENGINE_PATCH("AudioMgr.SetSystemSetting", ([](poke::AudioMgr::Settings a0_) -> decltype(auto) {
                     return poke::AudioMgr::SetSystemSetting(std::move(a0_));
                 }),
                 settings);
    gSettings = std::move(settings);
}

bool AudioMgr::SoundOn() {
    ENGINE_PATCH("AudioMgr.SoundOn", ([]() -> decltype(auto) { return poke::AudioMgr::SoundOn(); }));
    ISystemSetting* s = gSettings ? gSettings() : nullptr;
    return !s || s->Sound();
}

bool AudioMgr::MusicOn() {
    ENGINE_PATCH("AudioMgr.MusicOn", ([]() -> decltype(auto) { return poke::AudioMgr::MusicOn(); }));
    ISystemSetting* s = gSettings ? gSettings() : nullptr;
    return !s || s->Music();
}

std::shared_ptr<engine::AudioClip> AudioMgr::GetAudio(int key) {
    ENGINE_PATCH("AudioMgr.GetAudio",
                 ([](int a0_) -> decltype(auto) { return poke::AudioMgr::GetAudio(a0_); }), key);
    if (key <= 0) return nullptr;
    std::shared_ptr<lua_table_interface> table = gSoundTable ? gSoundTable() : nullptr;
    if (!table) return nullptr;
    std::string name = table->GetStr(key, "sound_name");
    if (name.empty()) return nullptr;
    if (auto held = PreloadAudioClips::GetClip(name)) return held;
    IAssetLoader* loader = gAssetLoader ? gAssetLoader() : nullptr;
    if (!loader) return nullptr;
    auto asset = loader->LoadAsset(engine::AssetType::SoundClip, kAudioFolder + name, "");
    auto sound = std::dynamic_pointer_cast<engine::SoundClip>(asset);
    if (!sound || sound->IsUnloaded()) return nullptr;
    return engine::AudioClip::FromEncoded(sound->Name(), sound->Extension(), sound->Bytes());
}

void AudioMgr::Awake() {
    ENGINE_PATCH_OVERRIDE(
        "AudioMgr.Awake", ([](poke::AudioMgr& s_) -> decltype(auto) { return s_.poke::AudioMgr::Awake(); }),
        ([](poke::AudioMgr& s_) -> decltype(auto) { return s_.engine::Component::Awake(); }), *this);
    auto& world = engine::World::Instance();
    mBackGroundSound_ =
        world.CreateObject("global_backgroundsound", gameObject())->AddComponent<engine::AudioSource>();
    mEffectSound_ =
        world.CreateObject("global_effectsound", gameObject())->AddComponent<engine::AudioSource>();
}

void AudioMgr::Play(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip, bool loop) {
    ENGINE_PATCH(
        "AudioMgr.Play(AudioSourceptr,shared_ptr<AudioClip>,bool)",
        ([](poke::AudioMgr& s_, engine::AudioSource* a0_, std::shared_ptr<engine::AudioClip> a1_,
            bool a2_) -> decltype(auto) { return s_.poke::AudioMgr::Play(a0_, std::move(a1_), a2_); }),
        *this, source, clip, loop);
    if (!source) return;
    source->SetClip(std::move(clip));
    if (!MusicOn()) return;
    source->SetLoop(loop);
    source->Play();
}

void AudioMgr::Play(engine::AudioSource* source, int key, bool loop) {
    ENGINE_PATCH("AudioMgr.Play(AudioSourceptr,int,bool)",
                 ([](poke::AudioMgr& s_, engine::AudioSource* a0_, int a1_, bool a2_) -> decltype(auto) {
                     return s_.poke::AudioMgr::Play(a0_, a1_, a2_);
                 }),
                 *this, source, key, loop);
    if (auto clip = GetAudio(key)) Play(source, std::move(clip), loop);
}

void AudioMgr::Play(int key, bool loop) {
    ENGINE_PATCH("AudioMgr.Play(int,bool)", ([](poke::AudioMgr& s_, int a0_, bool a1_) -> decltype(auto) {
                     return s_.poke::AudioMgr::Play(a0_, a1_);
                 }),
                 *this, key, loop);
    Play(mBackGroundSound_.Get(), key, loop);
}

void AudioMgr::PlayOneShot(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    ENGINE_PATCH("AudioMgr.PlayOneShot(AudioSourceptr,shared_ptr<AudioClip>)",
                 ([](poke::AudioMgr& s_, engine::AudioSource* a0_,
                     const std::shared_ptr<engine::AudioClip>& a1_) -> decltype(auto) {
                     return s_.poke::AudioMgr::PlayOneShot(a0_, a1_);
                 }),
                 *this, source, clip);
    if (!source || !SoundOn()) return;
    source->PlayOneShot(clip);
}

void AudioMgr::PlayOneShot(engine::AudioSource* source, int key) {
    ENGINE_PATCH("AudioMgr.PlayOneShot(AudioSourceptr,int)",
                 ([](poke::AudioMgr& s_, engine::AudioSource* a0_, int a1_) -> decltype(auto) {
                     return s_.poke::AudioMgr::PlayOneShot(a0_, a1_);
                 }),
                 *this, source, key);
    if (!SoundOn()) return;
    if (auto clip = GetAudio(key)) PlayOneShot(source, clip);
}

void AudioMgr::PlayOneShot(int key) {
    ENGINE_PATCH("AudioMgr.PlayOneShot(int)", ([](poke::AudioMgr& s_, int a0_) -> decltype(auto) {
                     return s_.poke::AudioMgr::PlayOneShot(a0_);
                 }),
                 *this, key);
    PlayOneShot(mEffectSound_.Get(), key);
}

void AudioMgr::EnableEffectSound(bool enable) {
    ENGINE_PATCH("AudioMgr.EnableEffectSound", ([](poke::AudioMgr& s_, bool a0_) -> decltype(auto) {
                     return s_.poke::AudioMgr::EnableEffectSound(a0_);
                 }),
                 *this, enable);
    if (enable) return;
    if (auto* effect = mEffectSound_.Get()) effect->Stop();
    std::erase_if(mAudios_, [](const engine::Handle<engine::AudioSource>& h) { return !h.IsAlive(); });
    for (auto& audio : mAudios_) audio->Stop();
}

void AudioMgr::EnableBackgroundSound(bool enable) {
    ENGINE_PATCH("AudioMgr.EnableBackgroundSound", ([](poke::AudioMgr& s_, bool a0_) -> decltype(auto) {
                     return s_.poke::AudioMgr::EnableBackgroundSound(a0_);
                 }),
                 *this, enable);
    engine::AudioSource* music = mBackGroundSound_.Get();
    if (!music) return;
    if (!enable) {
        music->Pause();
        return;
    }
    // A paused source keeps its position: only a source with nothing to
    // resume starts again.
    if (!music->isPlaying() && !music->IsPaused()) {
        music->SetLoop(true);
        music->Play();
    }
    music->UnPause();
}

engine::Tween AudioMgr::FadeMusicTo(float volume, float time) {
    ENGINE_PATCH("AudioMgr.FadeMusicTo", ([](poke::AudioMgr& s_, float a0_, float a1_) -> decltype(auto) {
                     return s_.poke::AudioMgr::FadeMusicTo(a0_, a1_);
                 }),
                 *this, volume, time);
    engine::Handle<engine::AudioSource> music = mBackGroundSound_;
    auto tween = engine::Tweens::To([music] { return music ? music->volume() : 0.0f; },
                                    [music](float v) {
                                        if (music) music->SetVolume(v);
                                    },
                                    volume, time);
    if (music) tween.SetLink(music->gameObject());
    return tween;
}

void AudioMgr::FadeHideBackGroundSoundPlayOther(float time, int other) {
    ENGINE_PATCH("AudioMgr.FadeHideBackGroundSoundPlayOther",
                 ([](poke::AudioMgr& s_, float a0_, int a1_) -> decltype(auto) {
                     return s_.poke::AudioMgr::FadeHideBackGroundSoundPlayOther(a0_, a1_);
                 }),
                 *this, time, other);
    engine::AudioSource* music = mBackGroundSound_.Get();
    if (!music) return;
    engine::Handle<AudioMgr> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(FadeMusicTo(0, time));
    seq.AppendCallback([self, other] {
        if (self) self->Play(other, true);
    });
    seq.Append(FadeMusicTo(1, time));
    seq.SetLink(music->gameObject());
}

void AudioMgr::FadeHideBackGroundSound(float time) {
    ENGINE_PATCH("AudioMgr.FadeHideBackGroundSound", ([](poke::AudioMgr& s_, float a0_) -> decltype(auto) {
                     return s_.poke::AudioMgr::FadeHideBackGroundSound(a0_);
                 }),
                 *this, time);
    if (!mBackGroundSound_) return;
    mFade_.Kill(false);
    mFade_ = FadeMusicTo(0, time);
}

void AudioMgr::FadeShowBackGroundSound(float time) {
    ENGINE_PATCH("AudioMgr.FadeShowBackGroundSound", ([](poke::AudioMgr& s_, float a0_) -> decltype(auto) {
                     return s_.poke::AudioMgr::FadeShowBackGroundSound(a0_);
                 }),
                 *this, time);
    if (!mBackGroundSound_) return;
    mFade_.Kill(false);
    mFade_ = FadeMusicTo(1, time);
}

engine::AudioSource* AudioMgr::CreateAudioSource(const std::string& audioName, bool autoManager) {
    ENGINE_PATCH("AudioMgr.CreateAudioSource",
                 ([](poke::AudioMgr& s_, const std::string& a0_, bool a1_) -> decltype(auto) {
                     return s_.poke::AudioMgr::CreateAudioSource(a0_, a1_);
                 }),
                 *this, audioName, autoManager);
    auto* source =
        engine::World::Instance().CreateObject(audioName, gameObject())->AddComponent<engine::AudioSource>();
    if (autoManager) mAudios_.emplace_back(source);
    return source;
}

void AudioMgr::ReleaseAudioSource(engine::AudioSource* audio) {
    ENGINE_PATCH("AudioMgr.ReleaseAudioSource",
                 ([](poke::AudioMgr& s_, engine::AudioSource* a0_) -> decltype(auto) {
                     return s_.poke::AudioMgr::ReleaseAudioSource(a0_);
                 }),
                 *this, audio);
    if (!audio || audio->IsDestroying()) return;
    engine::Handle<engine::AudioSource> gone(audio);
    std::erase_if(mAudios_,
                  [&](const engine::Handle<engine::AudioSource>& h) { return h == gone || !h.IsAlive(); });
    engine::World::Instance().Destroy(audio->gameObject());
}

}  // namespace poke
