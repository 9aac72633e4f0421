#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

// Owner of the process's audio backend. The recording backend serves until
// the application asks for a device and one opens. Main thread only.
class AudioSystem {
public:
    static AudioSystem& Instance();

    // With `wantDevice`, tries the sound device; otherwise (or when it does
    // not open) records. True when a device plays.
    bool Start(bool wantDevice);
    // Closes a device and goes back to recording.
    void Shutdown();

    AudioBackend& Backend() { return *mBackend; }
    // The recorder when it is the backend, else nullptr.
    RecordingAudioBackend* Recording() { return mRecording; }

private:
    AudioSystem();
    void UseRecording();

    std::unique_ptr<AudioBackend> mBackend;
    RecordingAudioBackend* mRecording = nullptr;  // view of mBackend
};

}  // namespace engine
