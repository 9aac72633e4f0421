#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend without a device: it keeps every voice's state, models its
// playing time on engine::Clock (a voice that does not loop ends when the
// clip's length has passed) and records what was asked of it.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Start, Stop, Pause, Resume, Volume };
    struct Event {
        Kind kind;
        VoiceId voice;
        std::string clip;
        bool loop = false;
        float volume = 0;
    };

    const char* Name() const override { return "recording"; }
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) override;

    // The most recent events (older ones are dropped in long headless runs).
    const std::vector<Event>& Events() const { return mEvents; }
    static constexpr size_t kMaxEvents = 4096;
    void ClearEvents() { mEvents.clear(); }
    // Live voices, in start order: their clip names.
    std::vector<std::string> Playing();
    // Seconds of the clip played by a live voice (loops included); 0 for none.
    double Position(VoiceId voice) const;
    float Volume(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        bool loop;
        float volume;
        double playedBefore = 0;  // up to the last pause
        double resumedAt = 0;
        bool paused = false;
    };
    double PositionOf(const Voice& v) const;
    void Record(Event event);
    std::string ClipName(VoiceId voice) const;

    std::map<VoiceId, Voice> mVoices;
    std::vector<Event> mEvents;
    VoiceId mNext = 1;
};

}  // namespace engine
