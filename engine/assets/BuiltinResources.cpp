/*
 * Finds content files under a list of root folders by path without extension, decodes them, and
 * hands the same object out again while its files are unchanged. Load first asks KeptByPath, which
 * may answer without touching the disk; otherwise FindFileIn searches the sorted listings from
 * FilesOf, and KeptFor or HeldFor compares file stamps before anything is read. Pictures are
 * remembered by weak reference only, other assets strongly within a byte budget. The caches share
 * one mutex, which is not held during file system calls or decoding.
 */
#include "engine/assets/BuiltinResources.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetKey.h"
#include "engine/assets/AsyncAssetQueue.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The extensions a type prefers, best first; any other file of the right stem comes after.
std::span<const std::string_view> PreferredExtensions(AssetType type) {
    static constexpr std::string_view kText[] = {".txt", ".json", ".lua", ".xml", ".csv", ".bytes"};
    static constexpr std::string_view kBytes[] = {".bytes", ".txt", ".json"};
    static constexpr std::string_view kPicture[] = {".png"};
    static constexpr std::string_view kSound[] = {".ogg", ".wav", ".mp3"};
    static constexpr std::string_view kTemplate[] = {".prefab"};
    static constexpr std::string_view kMaterial[] = {".mat"};
    switch (type) {
        case AssetType::Text: return kText;
        case AssetType::Bytes: return kBytes;
        case AssetType::Texture:
        case AssetType::Sprite: return kPicture;
        case AssetType::SoundClip: return kSound;
        case AssetType::Template: return kTemplate;
        case AssetType::Material: return kMaterial;
    }
    // With no preferences, FindFileIn takes the first file of the right stem.
    return {};
}

}  // namespace

namespace {

// Seconds a look at a folder stands; folders younger than kSettledNs may
// still change within one timestamp tick and are looked at every time.
constexpr double kTrustSeconds = 1.0;
constexpr int64_t kSettledNs = 2'000'000'000;

// The modification time of `path` when it is a folder.
std::optional<int64_t> FolderStamp(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

bool Settled(int64_t stampNs) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // A stamp 3 seconds old is settled, one of 1 second is not; a stamp in the future gives a
    // negative age and is not settled either.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - stampNs > kSettledNs;
}

// `dir`/`name`, as std::filesystem would join them, without its parsing.
std::string JoinPath(std::string_view dir, std::string_view name) {
    std::string path;
    path.reserve(dir.size() + 1 + name.size());
    path += dir;
    // An empty folder gives the bare name, and "a/" gets no second slash.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace

void BuiltinResources::LookWindow::Note(double checkedAt) {
    // Looks at 5.0 and 5.4 leave oldest 5.0 and newest 5.4; KeptByPath needs both ends to judge
    // the whole search.
    oldest = any ? std::min(oldest, checkedAt) : checkedAt;
    newest = any ? std::max(newest, checkedAt) : checkedAt;
    any = true;
}

// Gives the sorted file names of a folder, or null when it does not exist. A look younger than
// kTrustSeconds is returned as it is; after that the folder's stamp decides whether the old names
// still stand or the folder is read again.
std::shared_ptr<const std::vector<std::string>> BuiltinResources::FilesOf(const std::string& dir,
                                                                          LookWindow* window) const {
    const double now = Clock::Instance().Now();
    // The entry is copied under the lock so that the disk can be looked at without holding it.
    Listing kept;
    bool have = false;
    {
        std::lock_guard<std::mutex> hold(mListings->lock);
        if (auto it = mListings->folders.find(dir); it != mListings->folders.end()) {
            kept = it->second;
            have = true;
        }
    }
    // The first comparison refuses an entry from the future, which a clock set back would
    // otherwise keep alive too long.
    if (have && now >= kept.checkedAt && now - kept.checkedAt < kTrustSeconds) {
        if (window) window->Note(kept.checkedAt);
        return kept.files;
    }

    Listing listing{0, nullptr, now};
    bool settled = false;
    if (auto stamp = FolderStamp(dir)) {
        listing.stampNs = *stamp;
        settled = Settled(*stamp);
        // Adding, removing or renaming an entry changes the folder's modification time, so an
        // equal, settled stamp means the names still hold and only checkedAt needs renewing.
        if (have && kept.files && kept.stampNs == *stamp && settled) {
            listing.files = kept.files;
        } else {
            auto files = std::make_shared<std::vector<std::string>>();
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(dir, ec))
                if (entry.is_regular_file(ec)) files->push_back(entry.path().filename().string());
            // FindFileIn relies on this order for its binary search and for a repeatable first
            // match.
            std::sort(files->begin(), files->end());
            listing.files = std::move(files);
        }
    } else {
        // A missing folder appears by a change to the nearest folder above it.
        fs::path up = fs::path(dir).parent_path();
        // For a missing "r/a/b" with only "r" present, the stamp of "r" decides. A relative path
        // with no existing folder above it leaves this empty, so the miss is not kept.
        std::optional<int64_t> above;
        while (!up.empty() && !(above = FolderStamp(up.string())) && up != up.root_path()) up = up.parent_path();
        settled = above && Settled(*above);
    }
    // An unsettled folder may change again without its stamp moving, so it is listed afresh next
    // time. A settled miss is kept too, with null files.
    if (settled) {
        std::lock_guard<std::mutex> hold(mListings->lock);
        mListings->folders[dir] = listing;
    }
    // One unsettled folder clears kept for the whole search, which stops Load from remembering the
    // path.
    if (window) {
        if (settled)
            window->Note(now);
        else
            window->kept = false;
    }
    return listing.files;
}

std::optional<std::string> BuiltinResources::FindFile(std::string_view resourcePath,
                                                      AssetType type) const {
    return FindFileIn(resourcePath, type, nullptr);
}

// Searches the roots in order, and the first one with a usable file wins. For "ui/card" the folder
// is "ui" and the stem "card". The window, when given, collects the times of all folder looks the
// answer rests on.
std::optional<std::string> BuiltinResources::FindFileIn(std::string_view resourcePath, AssetType type,
                                                        LookWindow* window) const {
    if (!AssetKey::IsSafeRelativePath(resourcePath)) return std::nullopt;
    const size_t slash = resourcePath.find_last_of('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view() : resourcePath.substr(0, slash);
    const std::string_view stem = slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1);
    const auto preferred = PreferredExtensions(type);
    for (const auto& root : mRoots) {
        std::string dir = root;
        if (!folder.empty()) {
            if (!dir.empty() && dir.back() != '/') dir += '/';
            dir += folder;
        }
        const auto files = FilesOf(dir, window);
        if (!files) continue;
        // The listing is sorted: every name beginning with the stem stands together.
        // The best is the one of the most preferred extension, else the first.
        std::string_view first, best;
        // One past the last rank means that no preferred extension has been seen yet.
        size_t bestRank = preferred.size();
        for (auto it = std::lower_bound(files->begin(), files->end(), stem);
             it != files->end() && std::string_view(*it).substr(0, stem.size()) == stem; ++it) {
            const std::string& name = *it;
            // The prefix range also holds names such as "card2.png", whose own stem differs. An
            // exact name passes too, so a text path may carry its extension.
            if (name != stem && AssetKey::WithoutExtension(name) != stem) continue;
            const std::string ext = AssetKey::Extension(name);
            if (ext == ".meta" || (ext == ".asset" && (type == AssetType::Sprite || type == AssetType::Texture)))
                continue;  // a sprite's side file is read beside its PNG, never on its own
            if (first.empty()) first = name;
            const std::string_view tail = std::string_view(name).substr(stem.size());
            // Only a strictly better rank replaces the best. For text, "card.json" comes first and
            // takes bestRank from 6 to 1, then "card.txt" takes it to 0 and wins.
            for (size_t rank = 0; rank < bestRank; ++rank)
                if (tail == preferred[rank]) {
                    best = name;
                    bestRank = rank;
                    break;
                }
        }
        if (first.empty()) continue;
        if (!best.empty()) return JoinPath(dir, best);
        // Moves on to the next root, where a PNG may still be found; other types settle for the
        // first name.
        if (type == AssetType::Texture || type == AssetType::Sprite) continue;  // only a PNG will do
        return JoinPath(dir, first);
    }
    return std::nullopt;
}

namespace {

// The modification time and size of a regular file.
std::optional<std::pair<int64_t, int64_t>> FileStamp(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return std::make_pair(static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                          static_cast<int64_t>(st.st_size));
}

}  // namespace

// Returns the kept asset for a key while its file is unchanged, else null. Within kTrustSeconds no
// file is looked at; later the stamp and size are compared, which either renews the entry or drops
// it so that Load reads the file again.
std::shared_ptr<Asset> BuiltinResources::KeptFor(const std::string& key, const std::string& file) const {
    const double now = Clock::Instance().Now();
    KeptAsset kept;
    {
        std::lock_guard<std::mutex> hold(mListings->lock);
        auto it = mListings->assets.find(key);
        if (it == mListings->assets.end()) return nullptr;
        if (!it->second.asset->IsUnloaded() && now >= it->second.checkedAt && now - it->second.checkedAt < kTrustSeconds) {
            // Moves the key to the young end of ages; splice keeps the iterator stored in the
            // entry valid.
            mListings->ages.splice(mListings->ages.end(), mListings->ages, it->second.age);
            return it->second.asset;
        }
        // Copied so that the lock can be let go while the file is looked at.
        kept = it->second;
    }
    const auto stamp = FileStamp(file);
    const bool same = !kept.asset->IsUnloaded() && stamp && stamp->first == kept.stampNs && stamp->second == kept.size;
    std::lock_guard<std::mutex> hold(mListings->lock);
    auto it = mListings->assets.find(key);
    // Another thread may have replaced or removed the entry meanwhile. The verdict was about the
    // old asset, so the present entry is left alone.
    if (it == mListings->assets.end() || it->second.asset != kept.asset) return nullptr;
    if (same) {
        it->second.checkedAt = now;
        mListings->ages.splice(mListings->ages.end(), mListings->ages, it->second.age);
        return it->second.asset;
    }
    // The byte count, the age list and the map must change together; Keep relies on it when
    // evicting.
    mListings->keptBytes -= it->second.size;
    mListings->ages.erase(it->second.age);
    mListings->assets.erase(it);
    return nullptr;
}

void BuiltinResources::Keep(const std::string& key, int64_t stampNs, int64_t size, std::shared_ptr<Asset> asset) const {
    std::lock_guard<std::mutex> hold(mListings->lock);
    ListingCache& c = *mListings;
    // An earlier entry goes first, so its size is not counted twice and its key does not stand in
    // ages twice.
    if (auto it = c.assets.find(key); it != c.assets.end()) {
        c.keptBytes -= it->second.size;
        c.ages.erase(it->second.age);
        c.assets.erase(it);
    }
    c.ages.push_back(key);
    c.assets[key] = KeptAsset{stampNs, size, Clock::Instance().Now(), std::move(asset), std::prev(c.ages.end())};
    c.keptBytes += size;
    // Drops the least recently used until the budget fits again. Each key in ages has an entry in
    // assets, so the find cannot miss.
    while (c.keptBytes > kKeptBytes && !c.ages.empty()) {
        auto oldest = c.assets.find(c.ages.front());
        c.keptBytes -= oldest->second.size;
        c.assets.erase(oldest);
        c.ages.pop_front();
    }
}

// The counterpart of KeptFor for pictures: it answers only while someone else still holds the
// picture. Past kTrustSeconds it compares the PNG and, for a sprite, its side file.
std::shared_ptr<Asset> BuiltinResources::HeldFor(const std::string& key, const std::string& file,
                                                 AssetType type) const {
    const double now = Clock::Instance().Now();
    // Declared before the locks: a picture let go of meanwhile is freed outside them.
    std::shared_ptr<Asset> asset;
    HeldPicture held;
    {
        std::lock_guard<std::mutex> hold(mListings->lock);
        auto it = mListings->pictures.find(key);
        if (it == mListings->pictures.end()) return nullptr;
        asset = it->second.asset.lock();
        if (!asset || asset->IsUnloaded()) {
            mListings->pictures.erase(it);
            return nullptr;
        }
        if (now >= it->second.checkedAt && now - it->second.checkedAt < kTrustSeconds) return asset;
        held = it->second;
    }
    const auto stamp = FileStamp(file);
    bool same = stamp && stamp->first == held.stampNs && stamp->second == held.size;
    if (same && type == AssetType::Sprite) {
        const auto side = FileStamp(AssetKey::WithoutExtension(file) + ".asset");
        // A negative sideSize records that there was no side file, so one that has appeared since
        // counts as a change, as does one that has gone.
        same = side ? side->first == held.sideStampNs && side->second == held.sideSize : held.sideSize < 0;
    }
    std::lock_guard<std::mutex> hold(mListings->lock);
    auto it = mListings->pictures.find(key);
    if (it == mListings->pictures.end()) return nullptr;
    const std::weak_ptr<Asset>& entry = it->second.asset;
    // Neither pointer ordering before the other means that both share one control block, hence the
    // same picture; this compares them without locking the weak one.
    if (entry.owner_before(asset) || asset.owner_before(entry)) return nullptr;  // another took its place
    if (same) {
        it->second.checkedAt = now;
        return asset;
    }
    mListings->pictures.erase(it);
    return nullptr;
}

void BuiltinResources::Hold(const std::string& key, const HeldPicture& files,
                            const std::shared_ptr<Asset>& asset) const {
    std::lock_guard<std::mutex> hold(mListings->lock);
    ListingCache& c = *mListings;
    HeldPicture held = files;
    held.checkedAt = Clock::Instance().Now();
    held.asset = asset;
    c.pictures.insert_or_assign(key, std::move(held));
    // Those nobody holds are swept out once their count has doubled.
    if (c.pictures.size() >= c.sweepPicturesAt) {
        std::erase_if(c.pictures, [](const auto& entry) { return entry.second.asset.expired(); });
        c.sweepPicturesAt = std::max(kSweepPicturesAt, 2 * c.pictures.size());
    }
}

// Drops the kept assets that nothing but the cache holds and returns their number. Entries of
// expired pictures are cleared as well but not counted, as their objects are already gone.
size_t BuiltinResources::UnloadUnused() const {
    std::lock_guard<std::mutex> hold(mListings->lock);
    ListingCache& c = *mListings;
    size_t gone = 0;
    for (auto it = c.assets.begin(); it != c.assets.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second.asset.use_count() > 1) {
            ++it;
            continue;
        }
        c.keptBytes -= it->second.size;
        c.ages.erase(it->second.age);
        it = c.assets.erase(it);
        ++gone;
    }
    std::erase_if(c.pictures, [](const auto& entry) { return entry.second.asset.expired(); });
    return gone;
}

// Answers from memory alone, in one of three ways: the asset itself, the file and key that a
// recent search found, or an empty look that sends Load to search.
BuiltinResources::PathLook BuiltinResources::KeptByPath(std::string_view resourcePath, AssetType type) const {
    PathLook look;
    const size_t slot = static_cast<size_t>(type);
    // The type indexes the resolved tables, so a value outside them must stop here.
    if (slot >= kTypeCount) return look;
    const double now = Clock::Instance().Now();
    const auto trusted = [now](double oldest, double newest) {
        // With looks at 10.0 and 10.6 the answer stands at 10.9 but no longer at 11.0, because the
        // oldest look sets the limit.
        return now >= newest && now - oldest < kTrustSeconds;
    };
    // Declared before the lock: a picture let go of meanwhile is freed outside it.
    std::shared_ptr<Asset> held;
    std::lock_guard<std::mutex> hold(mListings->lock);
    auto& resolved = mListings->resolved[slot];
    auto found = resolved.find(resourcePath);
    if (found == resolved.end()) return look;
    if (!trusted(found->second.oldest, found->second.newest)) {
        // A fresh search will store the path again.
        resolved.erase(found);
        return look;
    }
    // What HeldFor and KeptFor hand out without looking at the file.
    if (type == AssetType::Sprite || type == AssetType::Texture) {
        auto it = mListings->pictures.find(found->second.keptKey);
        if (it != mListings->pictures.end() && trusted(it->second.checkedAt, it->second.checkedAt)) {
            held = it->second.asset.lock();
            // A picture that was let go or unloaded falls through to the file, which Load then
            // checks and decodes.
            if (held && !held->IsUnloaded()) {
                look.asset = std::move(held);
                return look;
            }
        }
        look.file = found->second.file;
        look.keptKey = found->second.keptKey;
        return look;
    }
    auto it = mListings->assets.find(found->second.keptKey);
    if (it != mListings->assets.end() && !it->second.asset->IsUnloaded() &&
        trusted(it->second.checkedAt, it->second.checkedAt)) {
        mListings->ages.splice(mListings->ages.end(), mListings->ages, it->second.age);
        look.asset = it->second.asset;
        return look;
    }
    // The search would find this file: only the file itself is to be looked at.
    look.file = found->second.file;
    look.keptKey = found->second.keptKey;
    return look;
}

// Tries the path cache, then the search, then the stamp check, and reads the file only when all of
// them come up empty. Gives null when no file matches, or when reading or decoding fails.
std::shared_ptr<Asset> BuiltinResources::Load(std::string_view resourcePath, AssetType type) const {
    // Pictures are held by what shows them, and decode to far more than their
    // file: they are handed out again only while something holds them.
    const bool picture = type == AssetType::Sprite || type == AssetType::Texture;
    std::optional<std::string> file;
    std::string key;
    PathLook look = KeptByPath(resourcePath, type);
    if (look.asset) return look.asset;
    if (!look.file.empty()) {
        file = std::move(look.file);
        key = std::move(look.keptKey);
    } else {
        LookWindow window;
        file = FindFileIn(resourcePath, type, &window);
        if (!file) return nullptr;
        // The type is part of the key because one PNG can be loaded both as a texture and as a
        // sprite: "ui/card.png" gets the endings 2 and 3, and thus two separate objects.
        key = *file + '\n' + std::to_string(static_cast<int>(type));
        // Only a search whose every folder look could be kept is remembered. A path with no file
        // has already returned, so it is searched for again on each call.
        if (window.kept && window.any && static_cast<size_t>(type) < kTypeCount) {
            std::lock_guard<std::mutex> hold(mListings->lock);
            mListings->resolved[static_cast<size_t>(type)].insert_or_assign(
                std::string(resourcePath), Resolved{*file, key, window.oldest, window.newest});
        }
    }
    if (auto again = picture ? HeldFor(key, *file, type) : KeptFor(key, *file)) return again;
    // Taken before reading: a file changed while it is read is read again later.
    const auto stamp = FileStamp(*file);
    auto bytes = AssetFiles::ReadFile(*file);
    if (!bytes) {
        Log::Fail("load built-in resource " + std::string(resourcePath), bytes.error().message);
        return nullptr;
    }
    std::optional<std::string> side;
    std::optional<std::pair<int64_t, int64_t>> sideStamp;
    if (type == AssetType::Sprite) {
        const std::string sideName = AssetKey::WithoutExtension(*file) + ".asset";
        // Taken before the side file is read, for the same reason as the PNG's stamp.
        sideStamp = FileStamp(sideName);
        auto sideFile = AssetFiles::ReadFile(sideName);
        // A failed read leaves side empty, and Decode then gives the sprite the picture's full
        // size.
        if (sideFile) side = std::move(*sideFile);
    }
    auto asset = AssetDecoder::Decode(type, *file, std::move(*bytes), side);
    // A file changed in the last two seconds could change again under the same stamp, so its asset
    // is returned but not remembered.
    if (!asset || !stamp || !Settled(stamp->first)) return asset;
    if (picture) {
        if (sideStamp && !Settled(sideStamp->first)) return asset;
        HeldPicture files;
        files.stampNs = stamp->first;
        files.size = stamp->second;
        if (sideStamp) {
            files.sideStampNs = sideStamp->first;
            files.sideSize = sideStamp->second;
        }
        Hold(key, files, asset);
    } else if (stamp->second <= kKeptFileBytes) {
        Keep(key, stamp->first, stamp->second, asset);
    }
    return asset;
}

std::shared_ptr<AssetRequest> BuiltinResources::LoadAsync(std::string_view resourcePath, AssetType type,
                                                          AssetRequest::Callback callback) const {
    auto request = std::make_shared<AssetRequest>(std::move(callback));
    // The job runs in a later pass, so it owns copies of this object and of the path, whose buffer
    // may be gone by then. A failed load completes the request with null.
    AsyncAssetQueue::Post([self = *this, path = std::string(resourcePath), type, request] {
        request->Complete(self.Load(path, type));
    });
    return request;
}

std::optional<std::string> BuiltinResources::LoadText(std::string_view resourcePath) const {
    auto asset = Load(resourcePath, AssetType::Text);
    if (!asset) return std::nullopt;
    // The cast holds because Decode makes a TextAsset for this type, and the caches keep types
    // apart.
    return static_cast<const TextAsset&>(*asset).Text();
}

}  // namespace engine
