#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetResult.h"

namespace engine {

// Whole-file reads and writes. A write goes to a temporary file beside the
// target, is flushed to disk and renamed over it, and the folder is flushed
// after the rename, so after a power loss the target is either old or new,
// never half.
class AssetFiles {
public:
    static AssetResult<std::string> ReadFile(const std::string& path);
    static AssetResult<void> WriteFileAtomic(const std::string& path, std::string_view bytes);
    // Copies a file the same way: the target is the whole copy or untouched.
    static AssetResult<void> CopyFileAtomic(const std::string& from, const std::string& to);

    // Where this process writes `path` before renaming it into place:
    // "<path>.tmp<pid>". Streamed downloads use the same name.
    static std::string TemporaryPathFor(const std::string& path);
    // Renames a complete temporary over `path` and syncs the
    // folder; the temporary is gone after a failure too.
    static AssetResult<void> CommitTemporary(const std::string& temporary, const std::string& path);
    // Removes the temporaries directly in `folder` whose process is gone (a
    // kill in the middle of a write leaves them); those of this process and
    // of live processes, another client among them, stay. Returns how many went.
    static size_t RemoveStaleTemporaries(const std::string& folder);
    // Told each path flushed to disk: a write's temporary, then its folder.
    // For tests; set it before any write runs, none to stop.
    static void SetSyncObserver(std::function<void(const std::string&)> observer);
    // Files larger than this are refused rather than read into memory.
    static constexpr size_t kMaxFileSize = size_t{1} << 30;
};

}  // namespace engine
