/*
 * Keeps one table, shared by every component of this type, from clip name to clip. Awake adds a
 * component's clips, OnDestroy takes the same names out, and GetClip searches by a file name whose
 * extension is removed first.
 */
#include "client/content/PreloadAudioClips.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

std::map<std::string, std::shared_ptr<engine::AudioClip>> PreloadAudioClips::mClipDic_;

void PreloadAudioClips::Awake() {
    ENGINE_SLOT_OVERRIDE(PreloadAudioClips, engine::Component, Awake);
    // A clip of a name already in the table replaces the earlier one.
    for (auto& clip : mClips)
        if (clip) mClipDic_[clip->name()] = clip;
}

void PreloadAudioClips::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(PreloadAudioClips, engine::Component, OnDestroy);
    for (auto& clip : mClips)
        if (clip) mClipDic_.erase(clip->name());
}

std::shared_ptr<engine::AudioClip> PreloadAudioClips::GetClip(const std::string& name) {
    ENGINE_SLOT_STATIC(PreloadAudioClips, GetClip, name);
    if (mClipDic_.empty()) return nullptr;
    // The extension of the last path element, taken out wherever it occurs.
    std::string key = name;
    size_t slash = key.find_last_of("/\\");
    size_t dot = key.rfind('.');
    // Only a dot after the last slash, with text behind it, starts an extension: "click." stays
    // whole.
    if (dot != std::string::npos && dot + 1 < key.size() && (slash == std::string::npos || dot > slash)) {
        std::string ext = key.substr(dot);
        // "a.wav.wav" becomes "a".
        for (size_t at = key.find(ext); at != std::string::npos; at = key.find(ext, at))
            key.erase(at, ext.size());
    }
    auto it = mClipDic_.find(key);
    return it == mClipDic_.end() ? nullptr : it->second;
}

}  // namespace poke
