#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetResult.h"
#include "engine/assets/AssetType.h"
#include "engine/routine/AsyncOperation.h"

namespace engine {

class BundleRequest;

// One open bundle file: a zip archive whose entries are named by asset key.
// Main thread only.
class AssetBundle {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    static AssetResult<std::unique_ptr<AssetBundle>> Open(const std::string& path);
    // Opens on a later frame; the request then holds the bundle or the error.
    static std::shared_ptr<BundleRequest> OpenAsync(const std::string& path);

    // The file name without folder.
    const std::string& Name() const { return mName; }
    // False once unloaded.
    bool IsOpen() const { return static_cast<bool>(mArchive); }

    // Entry names, sorted.
    std::vector<std::string> AssetNames() const;
    // True when the key can be loaded (for a sprite key, its PNG is present).
    bool Contains(std::string_view key) const;
    // The raw bytes of one entry.
    AssetResult<std::string> ReadEntry(std::string_view entry) const;

    // The asset of that key, its kind taken from the key's extension; nothing
    // when missing, unreadable or unloaded.
    std::shared_ptr<Asset> LoadAsset(std::string_view key);
    std::shared_ptr<Asset> LoadAsset(std::string_view key, AssetType type);
    // As LoadAsset, completed on a later frame. Unloading the bundle before
    // then completes the request with nothing.
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view key,
                                                 AssetRequest::Callback callback = {});
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view key, AssetType type,
                                                 AssetRequest::Callback callback = {});

    // Closes the file. With `unloadAllLoadedObjects` the objects loaded from
    // it are emptied too; without, they stay usable.
    void Unload(bool unloadAllLoadedObjects);
    // Unloads every bundle that is still open (the application's end).
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    // Entry size limit, against archives that claim huge entries.
    static constexpr uint64_t kMaxEntrySize = uint64_t{512} << 20;

private:
    class Archive;
    AssetBundle(std::string name, std::shared_ptr<Archive> archive);
    static std::shared_ptr<Asset> LoadFrom(const std::shared_ptr<Archive>& archive,
                                           std::string_view key, AssetType type);
    void Remember(const std::shared_ptr<Asset>& asset);

    std::string mName;
    std::shared_ptr<Archive> mArchive;
    std::vector<std::weak_ptr<Asset>> mLoaded;
};

// The asynchronous open of a bundle file.
class BundleRequest : public AsyncOperation {
public:
    bool isDone() const override { return mDone; }
    // The opened bundle (nothing after a failure); the caller may take it.
    std::unique_ptr<AssetBundle>& bundle() { return mBundle; }
    const std::string& error() const { return mError; }

    void Complete(AssetResult<std::unique_ptr<AssetBundle>> result);

private:
    std::unique_ptr<AssetBundle> mBundle;
    std::string mError;
    bool mDone = false;
};

}  // namespace engine
