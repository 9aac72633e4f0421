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

const std::vector<std::string>& BuiltinResources::FilesIn(const std::string& dir) const {
    auto it = mListings->find(dir);
    if (it != mListings->end()) return it->second;
    std::vector<std::string> names;
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return mListings->emplace(dir, std::move(names)).first->second;
}

std::optional<std::string> BuiltinResources::FindFile(std::string_view resourcePath,
                                                      AssetType type) const {
    if (!AssetKey::IsSafeRelativePath(resourcePath)) return std::nullopt;
    const size_t slash = resourcePath.find_last_of('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : resourcePath.substr(0, slash);
    const std::string_view stem = slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1);
    const auto preferred = PreferredExtensions(type);
    std::string dir;
    for (const auto& root : mRoots) {
        dir.assign(root);
        if (!folder.empty()) {
            if (!dir.empty() && dir.back() != '/') dir += '/';
            dir += folder;
        }
        std::vector<const std::string*> matches;
        for (const std::string& name : FilesIn(dir)) {
            const std::string ext = AssetKey::Extension(name);
            if (ext == ".meta" || (ext == ".asset" && (type == AssetType::Sprite || type == AssetType::Texture)))
                continue;  // a sprite's side file is read beside its PNG, never on its own
            if (name == stem || AssetKey::WithoutExtension(name) == stem) matches.push_back(&name);
        }
        if (matches.empty()) continue;
        for (const auto& ext : preferred)
            for (const std::string* name : matches)
                if (name->size() == stem.size() + ext.size() && name->starts_with(stem) && name->ends_with(ext))
                    return (fs::path(dir) / *name).string();
        if (type == AssetType::Texture || type == AssetType::Sprite) continue;  // only a PNG will do
        return (fs::path(dir) / *matches.front()).string();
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
