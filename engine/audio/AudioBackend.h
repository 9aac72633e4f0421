#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sound goes: a device, or a recorder in tests and headless runs.
// A voice is one playing of one clip. Main thread only.
class AudioBackend {
public:
    using VoiceId = uint64_t;  // 0: no voice

    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;

    // Starts the clip at `volume` (0..1); 0 when it cannot be played.
    virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Started, not stopped and not yet at its end; a paused voice is alive.
    virtual bool IsAlive(VoiceId voice) = 0;
};

}  // namespace engine
