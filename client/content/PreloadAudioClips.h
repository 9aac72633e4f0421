#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace poke {

// Clips that content placed in a scene holds in memory; the sound manager
// takes them before loading by file name. Main thread only.
class PreloadAudioClips : public engine::Component {
public:
    PreloadAudioClips() = default;
    explicit PreloadAudioClips(std::vector<std::shared_ptr<engine::AudioClip>> clips)
        : mClips(std::move(clips)) {
        ENGINE_SLOT_CTOR(PreloadAudioClips, mClips);
    }

    // A held clip for a sound file name ("click.wav" finds the clip "click").
    static std::shared_ptr<engine::AudioClip> GetClip(const std::string& name);

    void Awake() override;
    void OnDestroy() override;

    std::vector<std::shared_ptr<engine::AudioClip>> mClips;

private:
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> mClipDic_;
};

}  // namespace poke
