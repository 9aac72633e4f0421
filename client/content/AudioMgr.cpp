/*
 * Plays the game's music and sound effects through two audio sources, one for each, plus extra
 * sources created on request. A numeric key is resolved to a file name through the sound table,
 * then to a preloaded clip or one decoded from a loaded asset and cached. The table, loader and
 * settings come from provider functions shared by all managers, and the sound and music switches
 * are read at each play. Awake must run before the calls that use the built-in sources, and music
 * fades work on the volume of the background source.
 */
#include "client/content/AudioMgr.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "client/content/PreloadAudioClips.h"
#include "client/core/GuardedCall.h"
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

// The clip decoded from a loaded sound asset, handed out again while the
// loader hands out that same asset: the kept asset's bytes are copied and
// measured once, not on every play.
struct DecodedSound {
    // Weak, so the cache does not keep an asset loaded after the loader has dropped it.
    std::weak_ptr<const engine::SoundClip> asset;
    std::shared_ptr<engine::AudioClip> clip;
};
std::unordered_map<std::string, DecodedSound>& DecodedSounds() {
    static std::unordered_map<std::string, DecodedSound> sounds;
    return sounds;
}

// A patch's base call reaches the live manager.
const bool kBasesSet = [] { return true; }();
}  // namespace

void AudioMgr::SetSoundTable(SoundTable table) {
    ENGINE_SLOT_STATIC(AudioMgr, SetSoundTable, table);
    gSoundTable = std::move(table);
}
void AudioMgr::SetAssetLoader(AssetLoader loader) {
    ENGINE_SLOT_STATIC(AudioMgr, SetAssetLoader, loader);
    gAssetLoader = std::move(loader);
}
void AudioMgr::SetSystemSetting(Settings settings) {
    ENGINE_SLOT_STATIC(AudioMgr, SetSystemSetting, settings);
    gSettings = std::move(settings);
}

bool AudioMgr::SoundOn() {
    ENGINE_SLOT_STATIC(AudioMgr, SoundOn);
    ISystemSetting* s = gSettings ? gSettings() : nullptr;
    // With no settings provider, or one that returns null, sound counts as on; MusicOn follows the
    // same rule.
    return !s || s->Sound();
}

bool AudioMgr::MusicOn() {
    ENGINE_SLOT_STATIC(AudioMgr, MusicOn);
    ISystemSetting* s = gSettings ? gSettings() : nullptr;
    return !s || s->Music();
}

std::shared_ptr<engine::AudioClip> AudioMgr::GetAudio(int key) {
    ENGINE_SLOT_STATIC(AudioMgr, GetAudio, key);
    // Every failure from here on yields null, which the key-based play functions take as nothing
    // to play.
    if (key <= 0) return nullptr;
    std::shared_ptr<lua_table_interface> table = gSoundTable ? gSoundTable() : nullptr;
    if (!table) return nullptr;
    // A sound is never worth failing the click or step that asked for it.
    // The description is written on the stack: sounds play on every move.
    char what[48] = "read the name of sound ";
    // sizeof counts the terminating zero, so one is taken off and the digits start on top of it.
    // The lead is 23 characters, leaving 25 for a positive int of at most 10 digits.
    constexpr size_t kLead = sizeof("read the name of sound ") - 1;
    const size_t whatSize = size_t(std::to_chars(what + kLead, what + sizeof(what), key).ptr - what);
    std::string name;
    if (!GuardedCall(CaughtAs::Error, std::string_view(what, whatSize),
                     [&] { name = table->GetStr(key, "sound_name"); }))
        return nullptr;
    if (name.empty()) return nullptr;
    // A preloaded clip wins, so the loader is not asked at all.
    if (auto held = PreloadAudioClips::GetClip(name)) return held;
    IAssetLoader* loader = gAssetLoader ? gAssetLoader() : nullptr;
    if (!loader) return nullptr;
    auto asset = loader->LoadAsset(engine::AssetType::SoundClip, kAudioFolder + name, "");
    auto sound = std::dynamic_pointer_cast<engine::SoundClip>(asset);
    auto& decoded = DecodedSounds();
    if (!sound || sound->IsUnloaded()) {
        // The asset is missing or unloaded, so a clip decoded from it earlier is dropped as well.
        decoded.erase(name);
        return nullptr;
    }
    auto it = decoded.find(name);
    // Compares the asset object, not just the name: an asset reloaded under the same name is
    // decoded again. An expired entry locks to null, which never equals the non-null sound.
    if (it != decoded.end() && it->second.asset.lock() == sound) return it->second.clip;
    auto clip = engine::AudioClip::FromEncoded(sound->Name(), sound->Extension(), sound->Bytes());
    if (!clip) {
        if (it != decoded.end()) decoded.erase(it);
        return nullptr;
    }
    // Entries of assets the loader let go of hold their bytes for nothing.
    std::erase_if(decoded, [](const auto& entry) { return entry.second.asset.expired(); });
    // Stored by name because the sweep above may have erased the entry that the iterator pointed
    // to.
    decoded[name] = DecodedSound{sound, clip};
    return clip;
}

void AudioMgr::Awake() {
    ENGINE_SLOT_OVERRIDE(AudioMgr, engine::Component, Awake);
    auto& world = engine::World::Instance();
    mBackGroundSound_ =
        world.CreateObject("global_backgroundsound", gameObject())->AddComponent<engine::AudioSource>();
    mEffectSound_ =
        world.CreateObject("global_effectsound", gameObject())->AddComponent<engine::AudioSource>();
}

void AudioMgr::Play(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip, bool loop) {
    ENGINE_SLOT_OVERLOAD(AudioMgr, Play, "(AudioSourceptr,shared_ptr<AudioClip>,bool)", source, clip, loop);
    if (!source) return;
    // The clip is set even while music is off, so EnableBackgroundSound can start it once music is
    // switched on.
    source->SetClip(std::move(clip));
    if (!MusicOn()) return;
    source->SetLoop(loop);
    source->Play();
}

void AudioMgr::Play(engine::AudioSource* source, int key, bool loop) {
    ENGINE_SLOT_OVERLOAD(AudioMgr, Play, "(AudioSourceptr,int,bool)", source, key, loop);
    // When the key gives no clip, the source is left alone and goes on with what it was playing.
    if (auto clip = GetAudio(key)) Play(source, std::move(clip), loop);
}

void AudioMgr::Play(int key, bool loop) {
    ENGINE_SLOT_OVERLOAD(AudioMgr, Play, "(int,bool)", key, loop);
    Play(mBackGroundSound_.Get(), key, loop);
}

void AudioMgr::PlayOneShot(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    ENGINE_SLOT_OVERLOAD(AudioMgr, PlayOneShot, "(AudioSourceptr,shared_ptr<AudioClip>)", source, clip);
    if (!source || !SoundOn()) return;
    source->PlayOneShot(clip);
}

void AudioMgr::PlayOneShot(engine::AudioSource* source, int key) {
    ENGINE_SLOT_OVERLOAD(AudioMgr, PlayOneShot, "(AudioSourceptr,int)", source, key);
    // Checked before GetAudio so that a muted effect costs no table lookup, load or decode; the
    // overload called next checks again for callers that pass a clip.
    if (!SoundOn()) return;
    if (auto clip = GetAudio(key)) PlayOneShot(source, clip);
}

void AudioMgr::PlayOneShot(int key) {
    ENGINE_SLOT_OVERLOAD(AudioMgr, PlayOneShot, "(int)", key);
    PlayOneShot(mEffectSound_.Get(), key);
}

void AudioMgr::EnableEffectSound(bool enable) {
    ENGINE_SLOT(AudioMgr, EnableEffectSound, enable);
    // Switching on needs no work, as PlayOneShot reads the setting for each sound.
    if (enable) return;
    if (auto* effect = mEffectSound_.Get()) effect->Stop();
    // Dead handles have to go first, since the loop below dereferences each one without a check.
    std::erase_if(mAudios_, [](const engine::Handle<engine::AudioSource>& h) { return !h.IsAlive(); });
    for (auto& audio : mAudios_) audio->Stop();
}

void AudioMgr::EnableBackgroundSound(bool enable) {
    ENGINE_SLOT(AudioMgr, EnableBackgroundSound, enable);
    engine::AudioSource* music = mBackGroundSound_.Get();
    if (!music) return;
    if (!enable) {
        music->Pause();
        return;
    }
    // A paused source keeps its position: only a source with nothing to
    // resume starts again.
    if (!music->isPlaying() && !music->IsPaused()) {
        // Play returns before setting the loop flag while music is off, so it is set here for a
        // track that was only assigned.
        music->SetLoop(true);
        music->Play();
    }
    music->UnPause();
}

engine::Tween AudioMgr::FadeMusicTo(float volume, float time) {
    ENGINE_SLOT(AudioMgr, FadeMusicTo, volume, time);
    // The tween can outlive this call, so it captures a handle and both lambdas check it, reading
    // 0 and writing nothing once the source is gone.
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
    ENGINE_SLOT(AudioMgr, FadeHideBackGroundSoundPlayOther, time, other);
    engine::AudioSource* music = mBackGroundSound_.Get();
    if (!music) return;
    engine::Handle<AudioMgr> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(FadeMusicTo(0, time));
    // Runs between the two fades, so the track changes at volume 0. If the new key has no clip,
    // the old track simply fades back in. The handle makes this a no-op when the manager is gone.
    seq.AppendCallback([self, other] {
        if (self) self->Play(other, true);
    });
    seq.Append(FadeMusicTo(1, time));
    seq.SetLink(music->gameObject());
}

void AudioMgr::FadeHideBackGroundSound(float time) {
    ENGINE_SLOT(AudioMgr, FadeHideBackGroundSound, time);
    if (!mBackGroundSound_) return;
    // The hide and show fades share mFade_, so the earlier one is stopped before a new one starts;
    // otherwise both would write the volume at the same time.
    mFade_.Kill(false);
    mFade_ = FadeMusicTo(0, time);
}

void AudioMgr::FadeShowBackGroundSound(float time) {
    ENGINE_SLOT(AudioMgr, FadeShowBackGroundSound, time);
    if (!mBackGroundSound_) return;
    mFade_.Kill(false);
    mFade_ = FadeMusicTo(1, time);
}

engine::AudioSource* AudioMgr::CreateAudioSource(const std::string& audioName, bool autoManager) {
    ENGINE_SLOT(AudioMgr, CreateAudioSource, audioName, autoManager);
    auto* source =
        engine::World::Instance().CreateObject(audioName, gameObject())->AddComponent<engine::AudioSource>();
    // Only registered sources are stopped by EnableEffectSound(false); for the others the caller
    // has to do it.
    if (autoManager) mAudios_.emplace_back(source);
    return source;
}

void AudioMgr::ReleaseAudioSource(engine::AudioSource* audio) {
    ENGINE_SLOT(AudioMgr, ReleaseAudioSource, audio);
    if (!audio || audio->IsDestroying()) return;
    engine::Handle<engine::AudioSource> gone(audio);
    // The entry is removed before its object is destroyed, and handles that died in other ways are
    // cleared in the same pass.
    std::erase_if(mAudios_,
                  [&](const engine::Handle<engine::AudioSource>& h) { return h == gone || !h.IsAlive(); });
    // Destroys the whole game object, which CreateAudioSource made for this one source, so nothing
    // else should be attached to it.
    engine::World::Instance().Destroy(audio->gameObject());
}

}  // namespace poke
