/*
 * Plays sounds for one scene object by holding backend voice ids: one main voice and a list of
 * one-shots. The backend does not report when a voice ends, so Prune asks it and drops dead ids
 * before the state is used or changed by pausing, querying or adding a one-shot. Id 0 marks the
 * main voice as empty.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
// Looked up on each call because AudioSystem can replace its backend, which would leave a stored
// reference dangling.
AudioBackend& Out() {
    return AudioSystem::Instance().Backend();
}
}  // namespace

void AudioSource::SetVolume(float volume) {
    // NaN is handled apart because clamp would return it unchanged.
    mVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (mMain.id) Out().SetVolume(mMain.id, mVolume);
    for (auto& v : mOneShots) Out().SetVolume(v.id, mVolume * v.scale);
}

void AudioSource::Play() {
    if (!mClip || IsDestroying()) return;
    if (mMain.id) Out().Stop(mMain.id);
    mMain = {Out().Start(mClip, mLoop, mVolume), 1};
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || IsDestroying()) return;
    Prune();
    float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    // The scale is stored apart from the product so that SetVolume can reapply it: scale 0.5 at
    // source volume 0.8 starts at 0.4. A refused start (id 0) is not kept.
    if (auto id = Out().Start(clip, false, std::min(mVolume * scale, 1.0f))) mOneShots.push_back({id, scale});
}

void AudioSource::Stop() {
    if (mMain.id) Out().Stop(mMain.id);
    mMain = {0, 1};
    for (auto& v : mOneShots) Out().Stop(v.id);
    mOneShots.clear();
}

void AudioSource::Pause() {
    Prune();
    auto hold = [](Voice& v) {
        // The flag makes a repeated Pause skip voices that are already held.
        if (v.id && !v.paused) {
            Out().Pause(v.id);
            v.paused = true;
        }
    };
    hold(mMain);
    for (auto& v : mOneShots) hold(v);
}

void AudioSource::UnPause() {
    Prune();
    auto release = [](Voice& v) {
        if (v.id && v.paused) {
            Out().Resume(v.id);
            v.paused = false;
        }
    };
    release(mMain);
    for (auto& v : mOneShots) release(v);
}

bool AudioSource::isPlaying() {
    Prune();
    if (mMain.id && !mMain.paused) return true;
    return std::any_of(mOneShots.begin(), mOneShots.end(), [](const Voice& v) { return !v.paused; });
}

bool AudioSource::IsPaused() {
    Prune();
    if (mMain.id && mMain.paused) return true;
    return std::any_of(mOneShots.begin(), mOneShots.end(), [](const Voice& v) { return v.paused; });
}

void AudioSource::Prune() {
    if (mMain.id && !Out().IsAlive(mMain.id)) mMain = {0, 1};
    std::erase_if(mOneShots, [](const Voice& v) { return !Out().IsAlive(v.id); });
}

}  // namespace engine
