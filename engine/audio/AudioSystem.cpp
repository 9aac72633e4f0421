/*
 * Owns the current audio backend and swaps between a recorder and the SDL device, installing a
 * recorder at construction so that Backend() has an object to return.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/time/Engine.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem instance;
    return instance;
}

AudioSystem::AudioSystem() {
    UseRecording();
    // Each test starts with a fresh recorder (and no device).
    Engine::Instance().AddResetHandler([this] { UseRecording(); });
}

bool AudioSystem::Start(bool wantDevice) {
    if (wantDevice) {
        if (auto device = SdlAudioBackend::Open()) {
            // Cleared first, as the next line destroys the recorder it points to.
            mRecording = nullptr;
            mBackend = std::move(device);
            return true;
        }
    }
    UseRecording();
    return false;
}

void AudioSystem::Shutdown() {
    UseRecording();
}

void AudioSystem::UseRecording() {
    auto recording = std::make_unique<RecordingAudioBackend>();
    // Taken before the move empties `recording`.
    mRecording = recording.get();
    mBackend = std::move(recording);
}

}  // namespace engine
