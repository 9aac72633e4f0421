#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// A sound source on a scene object: one clip of its own, started with Play,
// and any number of one-shots over it. Stops when disabled or destroyed.
// Main thread only.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return mClip; }
    // Takes effect at the next Play; the current play goes on.
    void SetClip(std::shared_ptr<AudioClip> clip) { mClip = std::move(clip); }
    bool loop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    float volume() const { return mVolume; }
    // 0..1; applies at once to everything the source plays.
    void SetVolume(float volume);

    // Plays the clip from its start, ending the source's earlier play of
    // its clip (one-shots go on). Nothing without a clip.
    void Play();
    // Plays `clip` once over whatever the source plays, at volume × `volumeScale`.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    // Ends the clip's play and every one-shot.
    void Stop();
    // Holds everything the source plays at its position; UnPause goes on from there.
    void Pause();
    void UnPause();

    // Something of the source sounds (a paused source does not).
    bool isPlaying();
    // Something of the source is held by Pause.
    bool IsPaused();

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Voice {
        AudioBackend::VoiceId id;
        float scale;
        bool paused = false;
    };
    void Prune();

    std::shared_ptr<AudioClip> mClip;
    bool mLoop = false;
    float mVolume = 1;
    Voice mMain{0, 1};
    std::vector<Voice> mOneShots;
};

}  // namespace engine
