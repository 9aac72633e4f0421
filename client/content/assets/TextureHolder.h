#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Singleton.h"
#include "engine/assets/Asset.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

struct TexData {
    std::shared_ptr<engine::Texture> tex;
    std::string name;
    double lastUseTime = 0;  // real seconds since start, at registration or last look-up
};

// The memory registry of downloaded or cache-read head textures by address.
// It never destroys a texture, it only drops its reference.
class TextureHolder : public Singleton<TextureHolder> {
    friend class Singleton<TextureHolder>;

public:
    void RegistTexture(const std::string& name, std::shared_ptr<engine::Texture> tex);
    // Refreshes the entry's last use.
    std::shared_ptr<engine::Texture> GetTexture(const std::string& name);
    void removeTex(const engine::Texture* tex);
    // Drops every entry not used within `time` seconds that `marked` does not keep.
    void RemoveUnmarked(double time, const std::function<bool(const engine::Texture*)>& marked);

    size_t Count() const {
        ENGINE_SLOT(TextureHolder, Count);
        return _mData.size();
    }

private:
    TextureHolder() = default;
    std::vector<TexData> _mData;
    std::map<const engine::Texture*, int> _mTex2Idx;
    std::map<std::string, int> _mName2Idx;
};

}  // namespace poke
