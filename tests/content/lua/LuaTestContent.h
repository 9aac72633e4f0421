#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/content/IAssetLoader.h"
#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/core/CoreTestReset.h"
#include "engine/lua/PatchSlots.h"
#include "engine/platform/Paths.h"

namespace poke::test {

// A content folder of its own, holding "client_res/..." files given by
// asset key, removed at the end of the test.
class ContentFolder {
public:
    ContentFolder() : mRoot(engine::Paths::MakeTempFolder("luacontent")) {}
    ~ContentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(mRoot, ec);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // key: "Assets/client_res/lua_txt/luamain.txt"
    void Add(const std::string& key, const std::string& text) const {
        const std::filesystem::path file = std::filesystem::path(mRoot) / key.substr(std::string("Assets/").size());
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A module by its require path.
    void AddModule(const std::string& modulePath, const std::string& text) const {
        Add("Assets/client_res/" + modulePath + ".txt", text);
    }
    const std::string& Root() const { return mRoot; }

private:
    std::string mRoot;
};

// Records every load and hands it on.
class RecordingLoader : public IAssetLoader {
public:
    explicit RecordingLoader(std::shared_ptr<IAssetLoader> inner) : mInner(std::move(inner)) {}
    struct Load {
        engine::AssetType type;
        std::string key;
        std::string bundle;
    };
    std::vector<Load> loads;
    std::shared_ptr<engine::Asset> LoadAsset(engine::AssetType type, const std::string& key,
                                             const std::string& bundle) override {
        loads.push_back({type, key, bundle});
        return mInner->LoadAsset(type, key, bundle);
    }

private:
    std::shared_ptr<IAssetLoader> mInner;
};

inline void UseBuiltinContent() {
    LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(BuiltinAssetLoader::DevelopmentRoots()));
}

inline void UseFolder(const ContentFolder& folder) {
    LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(std::vector<std::string>{folder.Root()}));
}

// Fresh singletons and engine before and after each test; no loader, no patch.
inline void ResetLua() {
    ResetCoreForTests();
    LuaAssets::SetLoader(nullptr);
    engine::PatchSlots::Instance().RemoveAll();
}

}  // namespace poke::test
