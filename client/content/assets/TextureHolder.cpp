/*
 * Keeps textures in a dense vector, with two maps leading from name and from texture pointer to
 * the slot. Each entry has exactly one key in both maps, so registering and removing must change
 * all three together. Slots are not stable: a removal moves the last entry into the gap.
 */
#include "client/content/assets/TextureHolder.h"

#include "engine/patch/PatchSlot.h"
#include "engine/time/Time.h"

namespace poke {

void TextureHolder::RegistTexture(const std::string& name, std::shared_ptr<engine::Texture> tex) {
    ENGINE_SLOT(TextureHolder, RegistTexture, name, tex);
    // A second registration under a known name or of a known texture is ignored; the first entry
    // and its time stay.
    if (!tex || _mName2Idx.count(name) || _mTex2Idx.count(tex.get())) return;
    int index = static_cast<int>(_mData.size());
    // The pointer is read here because tex is moved away below.
    _mTex2Idx[tex.get()] = index;
    _mName2Idx[name] = index;
    _mData.push_back(TexData{std::move(tex), name, engine::Time::realtimeSinceStartup()});
}

std::shared_ptr<engine::Texture> TextureHolder::GetTexture(const std::string& name) {
    ENGINE_SLOT(TextureHolder, GetTexture, name);
    auto it = _mName2Idx.find(name);
    if (it == _mName2Idx.end()) return nullptr;
    auto& entry = _mData[static_cast<size_t>(it->second)];
    entry.lastUseTime = engine::Time::realtimeSinceStartup();
    return entry.tex;
}

void TextureHolder::removeTex(const engine::Texture* tex) {
    ENGINE_SLOT(TextureHolder, removeTex, tex);
    auto it = _mTex2Idx.find(tex);
    if (it == _mTex2Idx.end()) return;
    const size_t i = static_cast<size_t>(it->second);
    _mName2Idx.erase(_mData[i].name);
    _mTex2Idx.erase(it);
    const size_t last = _mData.size() - 1;
    // With three entries, removing slot 0 moves entry 2 there, and both its map values change from
    // 2 to 0.
    if (i != last) {
        _mData[i] = std::move(_mData[last]);
        _mTex2Idx[_mData[i].tex.get()] = static_cast<int>(i);
        _mName2Idx[_mData[i].name] = static_cast<int>(i);
    }
    _mData.pop_back();
}

void TextureHolder::RemoveUnmarked(double time, const std::function<bool(const engine::Texture*)>& marked) {
    ENGINE_SLOT(TextureHolder, RemoveUnmarked, time, marked);
    const double now = engine::Time::realtimeSinceStartup();
    size_t i = 0;
    while (i < _mData.size()) {
        const auto& entry = _mData[i];
        // An age equal to `time` still counts as recent: with 60, an entry aged 60 stays and one
        // aged 61 goes unless marked.
        if (now - entry.lastUseTime <= time || (marked && marked(entry.tex.get())))
            ++i;
        else
            removeTex(entry.tex.get());  // slot i now holds the former last entry
    }
}

}  // namespace poke
