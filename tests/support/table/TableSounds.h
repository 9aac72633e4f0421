#pragma once

#include <memory>
#include <string>

#include "client/content/IAssetLoader.h"
#include "client/content/ISystemSetting.h"
#include "engine/assets/Asset.h"
#include "tests/engine/audio/WavBytes.h"

// The sounds a gin-family table's tests play: every clip asked for exists,
// and sound and music are on.
namespace poke::test {

// One second of sound for every clip asked for.
class TableSoundFiles : public IAssetLoader {
public:
    std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType type, const std::string& name,
                                             const std::string&) override {
        if (type != engine::AssetType::SoundClip) return nullptr;
        const auto slash = name.rfind('/');
        const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
        const auto dot = file.rfind('.');
        return std::make_shared<engine::SoundClip>(file.substr(0, dot), file.substr(dot), engine::test::WavBytes(1.0));
    }
};

class TableSoundSwitch : public ISystemSetting {
public:
    bool Sound() override { return true; }
    bool Music() override { return true; }
};

}  // namespace poke::test
