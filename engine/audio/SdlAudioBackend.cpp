/*
 * Plays clips through SDL_mixer, mapping voice ids to mixer channels. Start gets a decoded chunk
 * from ChunkOf, which caches one per living clip, plays it on a free channel and records the pair
 * under a new id. The other calls look the channel up by id and ignore ids they do not know. Ended
 * voices are forgotten when IsAlive asks about them or when their channel is reused.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// The limit on sounds at once: with all channels busy, Mix_PlayChannel fails and Start returns 0.
constexpr int kChannels = 32;
int MixVolume(float volume) {
    // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and becomes 90, where plain
    // truncation gives 89.
    return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Fail("open the sound device", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Fail("open the sound device", Mix_GetError());
        // Undoes the earlier steps, since no object exists yet whose destructor would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Chunks may only be freed once no channel plays them.
    Mix_HaltChannel(-1);
    // Voices and cache share the chunks, so both are emptied to run Mix_FreeChunk while the mixer
    // is still open.
    mVoices.clear();
    mDecoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Mix_Chunk> SdlAudioBackend::ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    // Expired entries must go before the lookup. The key is the clip's address, and a new clip
    // allocated at a dead one's address would otherwise get the wrong sound.
    for (auto it = mDecoded.begin(); it != mDecoded.end();)
        it = it->second.clip.expired() ? mDecoded.erase(it) : std::next(it);
    auto found = mDecoded.find(clip.get());
    if (found != mDecoded.end()) return found->second.chunk;
    if (clip->bytes().empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes().data(), int(clip->bytes().size()));
    // The 1 makes the mixer close `rw`, on failure too. The clip's bytes are needed only during
    // this call.
    Mix_Chunk* raw = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!raw) {
        Log::Fail("decode sound clip " + clip->name(), Mix_GetError());
        return nullptr;
    }
    std::shared_ptr<Mix_Chunk> chunk(raw, Mix_FreeChunk);
    mDecoded[clip.get()] = {clip, chunk};
    return chunk;
}

AudioBackend::VoiceId SdlAudioBackend::Start(const std::shared_ptr<AudioClip>& clip, bool loop,
                                             float volume) {
    if (!clip) return 0;
    auto chunk = ChunkOf(clip);
    if (!chunk) return 0;
    // Channel -1 picks the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    if (channel < 0) {
        Log::Fail("play sound clip " + clip->name(), Mix_GetError());
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    // The channel was free, so any voice that had it has ended.
    for (auto it = mVoices.begin(); it != mVoices.end();)
        it = it->second.channel == channel ? mVoices.erase(it) : std::next(it);
    VoiceId id = mNext++;
    // The voice shares the chunk, so it stays allocated even if the clip dies and ChunkOf drops
    // the cache entry during play.
    mVoices[id] = {channel, chunk};
    return id;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? -1 : it->second.channel;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    mVoices.erase(voice);
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudioBackend::IsAlive(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return false;
    if (Mix_Playing(channel) != 0) return true;  // paused channels count as playing
    // The channel has finished; forgetting the voice also releases its hold on the chunk.
    mVoices.erase(voice);
    return false;
}

}  // namespace engine
