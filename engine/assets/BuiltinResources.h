#pragma once

#include <list>
#include <memory>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetType.h"

namespace engine {

// The resources built into the package: folders laid out by resource path
// (an asset key without its leading "Assets/" and its extension), such as
// assets/ holding client_res/..., or a folder holding "bigVer.txt". Roots are
// searched in the order given. The extension is found on disk: the file whose
// name is the last path element plus an extension fitting the requested type.
class BuiltinResources {
public:
    BuiltinResources() = default;
    explicit BuiltinResources(std::vector<std::string> roots) : mRoots(std::move(roots)) {}

    void AddRoot(std::string root) { mRoots.push_back(std::move(root)); }
    const std::vector<std::string>& Roots() const { return mRoots; }

    // The file serving `resourcePath` as `type`, or nothing. Paths that would
    // leave the roots ("..", absolute) serve nothing.
    std::optional<std::string> FindFile(std::string_view resourcePath, AssetType type) const;
    // Nothing when missing or unreadable; a missing resource is not logged.
    // What a folder holds (or that it is missing) is looked at again at most
    // once a second of the engine clock; a folder changed in the last two
    // seconds is looked at every time. Assets other than pictures, from files
    // up to kKeptFileBytes, are kept (kKeptBytes in all, the least recently
    // loaded going first) and handed out again while their file stays as it
    // was, looked at on the same terms. A picture is not kept, but while
    // something still holds it (and has not unloaded it) it is handed out
    // again on the same terms, its sprite side file looked at with its PNG.
    static constexpr int64_t kKeptFileBytes = 1 << 20;
    static constexpr int64_t kKeptBytes = 16 << 20;
    std::shared_ptr<Asset> Load(std::string_view resourcePath, AssetType type) const;
    // Completes on the next frame with what Load would give.
    std::shared_ptr<AssetRequest> LoadAsync(std::string_view resourcePath, AssetType type,
                                            AssetRequest::Callback callback = {}) const;
    // Lets go of the kept assets that nobody else holds any more (as a table
    // left for the lobby asks); answers how many went. Pictures nobody holds
    // went already and are not counted.
    size_t UnloadUnused() const;
    // A built-in text resource by bare name ("bigVer"), or nothing.
    std::optional<std::string> LoadText(std::string_view resourcePath) const;

private:
    // The regular files of one folder, sorted (none: no such folder), as found
    // when the folder had the modification time `stampNs`, checked at
    // `checkedAt` of the engine clock.
    struct Listing {
        int64_t stampNs = 0;
        std::shared_ptr<const std::vector<std::string>> files;
        double checkedAt = 0;
    };
    // A loaded asset and the file it came from, as it was when read.
    struct KeptAsset {
        int64_t stampNs = 0;
        int64_t size = 0;
        double checkedAt = 0;
        std::shared_ptr<Asset> asset;
        std::list<std::string>::iterator age;
    };
    // A picture handed out, as long as something holds it, and the files it
    // came from as they were when read (a sprite's side file: size -1 when
    // there was none).
    struct HeldPicture {
        int64_t stampNs = 0;
        int64_t size = 0;
        int64_t sideStampNs = 0;
        int64_t sideSize = -1;
        double checkedAt = 0;
        std::weak_ptr<Asset> asset;
    };
    // The span of engine time in which the folder listings one search read
    // all stand as read (kept, and looked at no more than a second ago).
    struct LookWindow {
        bool kept = true;
        double oldest = 0;
        double newest = 0;
        bool any = false;
        void Note(double checkedAt);
    };
    // Where a resource path was found and the key of its kept asset (or held
    // picture), while the listings that search read stand unchanged: a
    // search then would find the same file, so its kept asset is handed out
    // without searching.
    struct Resolved {
        std::string file;
        std::string keptKey;
        double oldest = 0;
        double newest = 0;
    };
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    static constexpr size_t kTypeCount = 8;
    // Shared by copies: sounds and templates load by name again and again,
    // and looking at a folder costs a stat, listing it a directory read,
    // reading a file four system calls.
    struct ListingCache {
        std::mutex lock;
        std::unordered_map<std::string, Listing> folders;
        std::unordered_map<std::string, KeptAsset> assets;
        std::list<std::string> ages;  // oldest first
        int64_t keptBytes = 0;
        // By type, then resource path.
        std::unordered_map<std::string, Resolved, PathHash, std::equal_to<>> resolved[kTypeCount];
        std::unordered_map<std::string, HeldPicture> pictures;
        // The count of pictures at which those nobody holds are swept out.
        size_t sweepPicturesAt = kSweepPicturesAt;
    };
    static constexpr size_t kSweepPicturesAt = 64;
    // The folder's files, or nothing when it is not a folder; notes in
    // `window` (when given) whether and when the answer was kept.
    std::shared_ptr<const std::vector<std::string>> FilesOf(const std::string& dir, LookWindow* window) const;
    std::optional<std::string> FindFileIn(std::string_view resourcePath, AssetType type, LookWindow* window) const;
    // While nothing a recent search of `resourcePath` read has been looked at
    // again: the kept asset it led to when that needs no look either, else
    // the file it found and its kept asset's key. Empty otherwise.
    struct PathLook {
        std::shared_ptr<Asset> asset;
        std::string file;
        std::string keptKey;
    };
    PathLook KeptByPath(std::string_view resourcePath, AssetType type) const;
    // The kept asset of `key` while its file is as it was, or nothing.
    std::shared_ptr<Asset> KeptFor(const std::string& key, const std::string& file) const;
    void Keep(const std::string& key, int64_t stampNs, int64_t size, std::shared_ptr<Asset> asset) const;
    // The held picture of `key` while its files are as they were, or nothing.
    std::shared_ptr<Asset> HeldFor(const std::string& key, const std::string& file, AssetType type) const;
    void Hold(const std::string& key, const HeldPicture& files, const std::shared_ptr<Asset>& asset) const;

    std::vector<std::string> mRoots;
    std::shared_ptr<ListingCache> mListings = std::make_shared<ListingCache>();
};

}  // namespace engine
