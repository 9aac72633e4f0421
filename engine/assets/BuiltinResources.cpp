#include "engine/assets/BuiltinResources.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetKey.h"
#include "engine/assets/AsyncAssetQueue.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The extensions a type prefers, best first; any other file of the right stem comes after.
std::vector<std::string> PreferredExtensions(AssetType type) {
    switch (type) {
        case AssetType::Text: return {".txt", ".json", ".lua", ".xml", ".csv", ".bytes"};
        case AssetType::Bytes: return {".bytes", ".txt", ".json"};
        case AssetType::Texture:
        case AssetType::Sprite: return {".png"};
        case AssetType::SoundClip: return {".ogg", ".wav", ".mp3"};
        case AssetType::Template: return {".prefab"};
        case AssetType::Material: return {".mat"};
    }
    return {};
}

}  // namespace

std::optional<std::string> BuiltinResources::FindFile(std::string_view resourcePath,
                                                      AssetType type) const {
    if (!AssetKey::IsSafeRelativePath(resourcePath)) return std::nullopt;
    const std::string path(resourcePath);
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    const std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto preferred = PreferredExtensions(type);
    for (const auto& root : mRoots) {
        std::error_code ec;
        const fs::path dir = folder.empty() ? fs::path(root) : fs::path(root) / folder;
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<std::string> matches;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const std::string name = entry.path().filename().string();
            const std::string ext = AssetKey::Extension(name);
            if (ext == ".meta" || (ext == ".asset" && (type == AssetType::Sprite || type == AssetType::Texture)))
                continue;  // a sprite's side file is read beside its PNG, never on its own
            if (name == stem || AssetKey::WithoutExtension(name) == stem) matches.push_back(name);
        }
        if (matches.empty()) continue;
        std::sort(matches.begin(), matches.end());
        for (const auto& ext : preferred) {
            auto it = std::find(matches.begin(), matches.end(), stem + ext);
            if (it != matches.end()) return (dir / *it).string();
        }
        if (type == AssetType::Texture || type == AssetType::Sprite) continue;  // only a PNG will do
        return (dir / matches.front()).string();
    }
    return std::nullopt;
}

std::shared_ptr<Asset> BuiltinResources::Load(std::string_view resourcePath, AssetType type) const {
    auto file = FindFile(resourcePath, type);
    if (!file) return nullptr;
    auto bytes = AssetFiles::ReadFile(*file);
    if (!bytes) {
        Log::Fail("load built-in resource " + std::string(resourcePath), bytes.error().message);
        return nullptr;
    }
    std::optional<std::string> side;
    if (type == AssetType::Sprite) {
        auto sideFile = AssetFiles::ReadFile(AssetKey::WithoutExtension(*file) + ".asset");
        if (sideFile) side = std::move(*sideFile);
    }
    return AssetDecoder::Decode(type, *file, std::move(*bytes), side);
}

std::shared_ptr<AssetRequest> BuiltinResources::LoadAsync(std::string_view resourcePath, AssetType type,
                                                          AssetRequest::Callback callback) const {
    auto request = std::make_shared<AssetRequest>(std::move(callback));
    AsyncAssetQueue::Post([self = *this, path = std::string(resourcePath), type, request] {
        request->Complete(self.Load(path, type));
    });
    return request;
}

std::optional<std::string> BuiltinResources::LoadText(std::string_view resourcePath) const {
    auto asset = Load(resourcePath, AssetType::Text);
    if (!asset) return std::nullopt;
    return static_cast<const TextAsset&>(*asset).Text();
}

}  // namespace engine
