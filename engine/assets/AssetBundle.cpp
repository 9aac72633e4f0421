/*
 * Opens zip archives through libzip and turns their entries into assets. A load reads the bytes
 * from the Archive, hands them to AssetDecoder and remembers the result weakly, so that Unload can
 * empty what is still in use. The async variants post the same work to AsyncAssetQueue and fill a
 * request. The bundle holds the one lasting reference to its Archive, and dropping it both closes
 * the file and marks the bundle as unloaded.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include <zip.h>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetKey.h"
#include "engine/assets/AsyncAssetQueue.h"
#include "engine/platform/Log.h"

namespace engine {

// Owns the libzip handle; shared with pending async loads so an unload in
// between is seen as a missing archive rather than a dangling one.
class AssetBundle::Archive {
public:
    explicit Archive(zip_t* zip) : mZip(zip) {}
    // Closes the archive without writing anything back.
    ~Archive() { zip_discard(mZip); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        zip_int64_t count = zip_get_num_entries(mZip, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(mZip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            // Names ending in '/' are folders: "ui/" is left out, "ui/a.png" is kept. The test for
            // an empty name has to come before the one that indexes the last character.
            if (name && name[0] != '\0' && name[std::char_traits<char>::length(name) - 1] != '/')
                names.emplace_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    bool Has(std::string_view entry) const {
        // libzip needs a terminated string, which a string_view does not promise, hence the copy.
        return zip_name_locate(mZip, std::string(entry).c_str(), ZIP_FL_ENC_RAW) >= 0;
    }

    AssetResult<std::string> Read(std::string_view entry) const {
        const std::string name(entry);
        zip_int64_t index = zip_name_locate(mZip, name.c_str(), ZIP_FL_ENC_RAW);
        if (index < 0) return AssetError{"no entry " + name};
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip flags the fields it filled in; without ZIP_STAT_SIZE the size means nothing.
        if (zip_stat_index(mZip, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_SIZE))
            return AssetError{"cannot read the size of " + name};
        // Tested before the buffer is allocated, as the size comes from the archive. The limit is
        // 536870912 bytes, and an entry of exactly that size passes.
        if (st.size > kMaxEntrySize) return AssetError{"entry too large: " + name};
        zip_file_t* file = zip_fopen_index(mZip, static_cast<zip_uint64_t>(index), 0);
        if (!file) return AssetError{"cannot open entry " + name + ": " + zip_strerror(mZip)};
        std::string bytes(static_cast<size_t>(st.size), '\0');
        // An empty entry skips the read; got is then 0, equals the size, and an empty string is
        // returned as a success.
        zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
        // The error text belongs to the open entry, so it is copied before zip_fclose.
        std::string why = got < 0 ? zip_file_strerror(file) : "";
        zip_fclose(file);
        if (got < 0) return AssetError{"cannot read entry " + name + ": " + why};
        if (static_cast<uint64_t>(got) != st.size) return AssetError{"short entry " + name};
        return bytes;
    }

private:
    zip_t* mZip;
};

namespace {

// Every live bundle, for UnloadAllAssetBundles; entries leave in the destructor. Never destroyed: a bundle
// held by another static (the client's bundle manager) leaves it at exit, after this list's first use.
std::vector<AssetBundle*>& LiveBundles() {
    static auto* bundles = new std::vector<AssetBundle*>;
    return *bundles;
}

std::string FileName(const std::string& path) {
    // "data/ui.zip" gives "ui.zip"; a path without '/' is returned whole.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::shared_ptr<Archive> archive)
    : mName(std::move(name)), mArchive(std::move(archive)) {
    LiveBundles().push_back(this);
}

AssetBundle::~AssetBundle() {
    auto& live = LiveBundles();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

AssetResult<std::unique_ptr<AssetBundle>> AssetBundle::Open(const std::string& path) {
    int code = 0;
    // ZIP_CHECKCONS adds consistency checks, so an archive that fails them is refused here rather
    // than at a later read.
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        // There is no archive handle to ask after a failed open, so the message is built from the
        // code alone.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        AssetError failure{"cannot open bundle " + path + ": " + zip_error_strerror(&error)};
        zip_error_fini(&error);
        return failure;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<AssetBundle>(new AssetBundle(FileName(path), std::make_shared<Archive>(zip)));
}

std::shared_ptr<BundleRequest> AssetBundle::OpenAsync(const std::string& path) {
    auto request = std::make_shared<BundleRequest>();
    // The closure owns copies of the path and the request pointer, so the caller may drop both
    // before the queue runs it.
    AsyncAssetQueue::Post([path, request] { request->Complete(Open(path)); });
    return request;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    return mArchive ? mArchive->Names() : std::vector<std::string>{};
}

bool AssetBundle::Contains(std::string_view key) const {
    if (!mArchive) return false;
    // The sprite key's own entry is optional; what counts is the image it refers to.
    if (AssetKey::IsSpriteKey(key)) return mArchive->Has(AssetKey::SpriteImageKey(key));
    return mArchive->Has(key);
}

AssetResult<std::string> AssetBundle::ReadEntry(std::string_view entry) const {
    if (!mArchive) return AssetError{"bundle " + mName + " is unloaded"};
    return mArchive->Read(entry);
}

std::shared_ptr<Asset> AssetBundle::LoadFrom(const std::shared_ptr<Archive>& archive,
                                             std::string_view key, AssetType type) {
    if (!archive) return nullptr;
    std::string entry(key);
    std::optional<std::string> side;
    // A sprite is read from two entries: the image, and side data under the key itself. Missing
    // side data is accepted and passed on as empty, but side data that is present and unreadable
    // fails the load.
    if (type == AssetType::Sprite && AssetKey::IsSpriteKey(key)) {
        entry = AssetKey::SpriteImageKey(key);
        if (archive->Has(key)) {
            auto sideBytes = archive->Read(key);
            if (!sideBytes) {
                Log::Fail("load asset " + std::string(key), sideBytes.error().message);
                return nullptr;
            }
            side = std::move(*sideBytes);
        }
    }
    // A missing entry gives nothing without a log line; an entry that exists but cannot be read is
    // logged.
    if (!archive->Has(entry)) return nullptr;
    auto bytes = archive->Read(entry);
    if (!bytes) {
        Log::Fail("load asset " + std::string(key), bytes.error().message);
        return nullptr;
    }
    return AssetDecoder::Decode(type, entry, std::move(*bytes), side);
}

void AssetBundle::Remember(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    // Expired entries are dropped at each load, so the list does not grow with assets that are
    // long gone.
    std::erase_if(mLoaded, [](const std::weak_ptr<Asset>& weak) { return weak.expired(); });
    mLoaded.push_back(asset);
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view key) {
    return LoadAsset(key, AssetKey::TypeFromExtension(key));
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view key, AssetType type) {
    // mLoaded is no cache: loading the same key twice reads and decodes the entry twice.
    auto asset = LoadFrom(mArchive, key, type);
    Remember(asset);
    return asset;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view key,
                                                          AssetRequest::Callback callback) {
    return LoadAssetAsync(key, AssetKey::TypeFromExtension(key), std::move(callback));
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view key, AssetType type,
                                                          AssetRequest::Callback callback) {
    auto request = std::make_shared<AssetRequest>(std::move(callback));
    // Held weakly so that a waiting load does not keep the file open after Unload.
    std::weak_ptr<Archive> weak = mArchive;
    AsyncAssetQueue::Post([weak, key = std::string(key), type, request, this] {
        auto archive = weak.lock();
        if (!archive) {
            request->Complete(nullptr);
            return;
        }
        // Only the bundle holds its archive, so a live archive means a live bundle.
        auto asset = LoadFrom(archive, key, type);
        Remember(asset);
        request->Complete(std::move(asset));
    });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        // Only assets that someone still holds can be locked here; the others are already freed.
        for (auto& weak : mLoaded)
            if (auto asset = weak.lock()) asset->Unload();
    }
    // Also forgotten when the objects are kept, so after Unload(false) a later Unload(true) no
    // longer reaches them.
    mLoaded.clear();
    // Closes the file, unless an async load has the archive locked at this moment; it then closes
    // when that load ends. Later loads find no archive and return nothing.
    mArchive.reset();
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    auto live = LiveBundles();  // Unload does not remove entries, but copy for safety
    // The bundle objects stay with their owners; they are closed, not destroyed.
    for (auto* bundle : live) bundle->Unload(unloadAllObjects);
}

void BundleRequest::Complete(AssetResult<std::unique_ptr<AssetBundle>> result) {
    // The first result stands; a later one is dropped, and a bundle inside it is destroyed with
    // it.
    if (mDone) return;
    mDone = true;
    if (result) {
        mBundle = std::move(*result);
    } else {
        mError = result.error().message;
        Log::Fail("open bundle", mError);
    }
}

}  // namespace engine
