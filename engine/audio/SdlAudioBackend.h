#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: one mixer channel per voice. Made only when a
// device opens; never in tests.
class SdlAudioBackend : public AudioBackend {
public:
    // The backend on the default device, or nullptr (logged) when none opens.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    const char* Name() const override { return "sdl2_mixer"; }
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) override;

private:
    SdlAudioBackend() = default;
    struct Decoded {
        std::weak_ptr<AudioClip> clip;
        std::shared_ptr<Mix_Chunk> chunk;
    };
    struct Voice {
        int channel;
        std::shared_ptr<Mix_Chunk> chunk;  // kept until the voice is forgotten
    };
    std::shared_ptr<Mix_Chunk> ChunkOf(const std::shared_ptr<AudioClip>& clip);
    int ChannelOf(VoiceId voice) const;

    std::map<const AudioClip*, Decoded> mDecoded;
    std::map<VoiceId, Voice> mVoices;
    VoiceId mNext = 1;
};

}  // namespace engine
