/*
 * Turns an asset key into a path below each root and serves the first file that opens, as a text
 * asset. Every refusal, from a wrong type or prefix to a missing file, gives null and not an
 * exception of its own.
 */
#include "client/content/lua/BuiltinAssetLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKey.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr std::string_view kPrefix = "Assets/";

}  // namespace

std::shared_ptr<engine::Asset> BuiltinAssetLoader::LoadAsset(engine::AssetType type,
                                                             const std::string& assetName,
                                                             const std::string& p2_) {
    ENGINE_SLOT(BuiltinAssetLoader, LoadAsset, type, assetName, p2_);
    if (type != engine::AssetType::Text && type != engine::AssetType::Bytes) return nullptr;
    // A name shorter than the prefix simply compares unequal.
    if (assetName.compare(0, kPrefix.size(), kPrefix) != 0) return nullptr;
    const std::string relative = assetName.substr(kPrefix.size());
    // Checked before any path is joined, so a rejected key never touches the disk.
    if (!engine::AssetKey::IsSafeRelativePath(relative)) return nullptr;
    for (const std::string& root : mRoots) {
        const std::filesystem::path file = std::filesystem::path(root) / relative;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // Binary mode keeps the bytes as stored, with no newline translation, which Bytes assets
        // need.
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return std::make_shared<engine::TextAsset>(type, engine::AssetKey::Stem(assetName), bytes.str());
    }
    return nullptr;
}

std::vector<std::string> BuiltinAssetLoader::DevelopmentRoots() {
    ENGINE_SLOT_STATIC(BuiltinAssetLoader, DevelopmentRoots);
    // The order is the search order: a file in the source tree hides one of the same name made by
    // the build.
    return {POKE_SOURCE_ASSETS_DIR, POKE_BUILD_ASSETS_DIR};
}

}  // namespace poke
