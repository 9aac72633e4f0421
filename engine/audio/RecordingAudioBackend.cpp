/*
 * Simulates playback without a device by computing each voice's position from the clock and
 * logging the calls that change something. No timer ends a voice: IsAlive notices that a clip has
 * run out and erases it. The control methods call IsAlive first, so requests for ended or unknown
 * voices do nothing and leave no event.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/time/Clock.h"

namespace engine {

AudioBackend::VoiceId RecordingAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop,
                                                   float volume) {
    if (!clip) return 0;
    // Ids count up from 1 and are not reused, so an old id cannot reach a newer voice.
    VoiceId id = mNext++;
    Voice v{clip, loop, volume};
    v.resumedAt = Clock::Instance().Now();
    mVoices.emplace(id, std::move(v));
    Record({Kind::Start, id, clip->name(), loop, volume});
    return id;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    if (!IsAlive(voice)) return;
    // Recorded before the erase, while the clip's name can still be looked up.
    Record({Kind::Stop, voice, ClipName(voice)});
    mVoices.erase(voice);
}

void RecordingAudioBackend::Pause(VoiceId voice) {
    if (!IsAlive(voice)) return;
    Voice& v = mVoices.at(voice);
    if (v.paused) return;
    // Must precede setting `paused`: PositionOf would otherwise return the old playedBefore and
    // lose the time since the last resume.
    v.playedBefore = PositionOf(v);
    v.paused = true;
    Record({Kind::Pause, voice, v.clip->name()});
}

void RecordingAudioBackend::Resume(VoiceId voice) {
    if (!IsAlive(voice)) return;
    Voice& v = mVoices.at(voice);
    if (!v.paused) return;
    v.paused = false;
    // Time spent paused is not counted. Started at 10, paused at 12 and resumed at 20, a voice is
    // at 2 + (21 - 20) = 3 seconds when the clock reads 21.
    v.resumedAt = Clock::Instance().Now();
    Record({Kind::Resume, voice, v.clip->name()});
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (!IsAlive(voice)) return;
    Voice& v = mVoices.at(voice);
    // Setting the same volume again adds no event.
    if (v.volume == volume) return;
    v.volume = volume;
    Record({Kind::Volume, voice, v.clip->name(), v.loop, volume});
}

bool RecordingAudioBackend::IsAlive(VoiceId voice) {
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) return false;
    const Voice& v = it->second;
    // A clip of length 0 ends at the first check; a looping voice ends only by Stop.
    if (!v.loop && PositionOf(v) >= v.clip->length()) {
        mVoices.erase(it);
        return false;
    }
    return true;
}

std::vector<std::string> RecordingAudioBackend::Playing() {
    std::vector<std::string> out;
    // The ids are copied because IsAlive may erase from mVoices, which would break a loop running
    // over the map.
    std::vector<VoiceId> ids;
    for (auto& [id, v] : mVoices) ids.push_back(id);
    for (VoiceId id : ids)
        if (IsAlive(id)) out.push_back(mVoices.at(id).clip->name());
    return out;
}

double RecordingAudioBackend::Position(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? 0 : PositionOf(it->second);
}

float RecordingAudioBackend::Volume(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? 0 : it->second.volume;
}

bool RecordingAudioBackend::IsPaused(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it != mVoices.end() && it->second.paused;
}

void RecordingAudioBackend::Record(Event event) {
    // At 4096 events the oldest 2048 go in one step, so the costly shift of the vector is rare.
    if (mEvents.size() >= kMaxEvents) mEvents.erase(mEvents.begin(), mEvents.begin() + kMaxEvents / 2);
    mEvents.push_back(std::move(event));
}

double RecordingAudioBackend::PositionOf(const Voice& v) const {
    return v.paused ? v.playedBefore : v.playedBefore + (Clock::Instance().Now() - v.resumedAt);
}

std::string RecordingAudioBackend::ClipName(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? std::string() : it->second.clip->name();
}

}  // namespace engine
