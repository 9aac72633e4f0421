/*
 * Reads whole files into memory and replaces files by way of a temporary in the same folder. Both
 * writers fill the temporary, flush it to disk and hand it to CommitTemporary, which renames it
 * and then syncs the folder; that order keeps a half-written file from ever carrying the target's
 * name. The temporary's name holds the writer's pid, which is how RemoveStaleTemporaries tells
 * abandoned files from those in use. The sync observer is the one piece of state shared by the
 * process.
 */
#include "engine/assets/AssetFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <functional>
#include <vector>

namespace engine {

namespace {

std::function<void(const std::string&)>& SyncObserver() {
    static std::function<void(const std::string&)> observer;
    return observer;
}

void Synced(const std::string& path) {
    if (const auto& observer = SyncObserver()) observer(path);
}

// The rename lives in the folder's entries: until they reach the disk a power
// loss may bring back the old name, or none.
std::optional<std::string> SyncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name such as "a.txt" has an empty parent, which open would refuse; "." is the
    // folder it means.
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    int rc = 0;
    do rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    // Taken before close, which may overwrite errno.
    const int error = rc == 0 ? 0 : errno;
    ::close(fd);
    if (rc == 0) {
        Synced(folder.string());
        return std::nullopt;
    }
    // A file system that cannot sync a folder at all: the rename is as safe as it gets there.
    if (error == EINVAL || error == ENOTSUP) return std::nullopt;
    return std::string(std::strerror(error));
}

}  // namespace

void AssetFiles::SetSyncObserver(std::function<void(const std::string&)> observer) {
    SyncObserver() = std::move(observer);
}

AssetResult<std::string> AssetFiles::ReadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return AssetError{"no such file: " + path};
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return AssetError{"cannot read " + path + ": " + ec.message()};
    // Checked before the buffer is allocated, so an oversized file costs no memory; a file of
    // exactly kMaxFileSize still passes.
    if (size > kMaxFileSize) return AssetError{"file too large: " + path};
    std::ifstream in(path, std::ios::binary);
    if (!in) return AssetError{"cannot open " + path};
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that shrank after its size was taken. An empty file passes with 0 == 0 and
    // gives an empty string, not an error.
    if (static_cast<size_t>(in.gcount()) != bytes.size()) return AssetError{"short read of " + path};
    return bytes;
}

namespace {

// The pid of a "<name>.tmp<pid>" file name; nothing for any other name.
std::optional<pid_t> TemporaryOwner(const std::string& name) {
    // The last ".tmp" counts, so "a.tmp1.tmp22" belongs to 22; a name that starts with it has no
    // target name before it and is refused.
    const auto at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return std::nullopt;
    const char* begin = name.data() + at + 4;
    const char* end = name.data() + name.size();
    long long pid = 0;
    auto [stop, ec] = std::from_chars(begin, end, pid);
    // The digits must run to the end of the name, so "a.tmp12x" is refused. Zero and negative
    // numbers are refused too, because kill takes them for process groups.
    if (ec != std::errc() || stop != end || begin == end || pid <= 0) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool ProcessAlive(pid_t pid) {
    // EPERM: it exists but belongs to someone else.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::string AssetFiles::TemporaryPathFor(const std::string& path) {
    // The pid keeps two processes that write the same path out of each other's temporary, and
    // staying in the same folder lets rename replace the target in one step.
    return path + ".tmp" + std::to_string(::getpid());
}

AssetResult<void> AssetFiles::CommitTemporary(const std::string& temporary, const std::string& path) {
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // The text is taken before remove, which may change errno.
        std::string why = std::strerror(errno);
        std::remove(temporary.c_str());
        return AssetError{"cannot replace " + path + ": " + why};
    }
    // By now the rename has happened, so this error means the new content is in place but its name
    // may not survive a power loss.
    if (auto why = SyncFolderOf(path)) return AssetError{"cannot sync the folder of " + path + ": " + *why};
    return {};
}

size_t AssetFiles::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    // Names are gathered first and removed after the walk, since removing entries during it leaves
    // unspecified what the iterator still sees.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto owner = TemporaryOwner(it->path().filename().string());
        if (!owner || *owner == ::getpid() || ProcessAlive(*owner)) continue;
        stale.push_back(it->path());
    }
    size_t removed = 0;
    for (const auto& path : stale)
        if (std::filesystem::remove(path, ec)) ++removed;
    return removed;
}

AssetResult<void> AssetFiles::CopyFileAtomic(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return AssetError{"cannot open " + from + ": " + std::strerror(errno)};
    const std::string temp = TemporaryPathFor(to);
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        std::string why = std::strerror(errno);
        std::fclose(in);
        return AssetError{"cannot create " + temp + ": " + why};
    }
    // One mebibyte at a time, so memory use does not grow with the file and kMaxFileSize does not
    // apply.
    std::vector<char> piece(size_t{1} << 20);
    bool ok = true;
    while (ok) {
        const size_t got = std::fread(piece.data(), 1, piece.size(), in);
        if (got == 0) break;
        ok = std::fwrite(piece.data(), 1, got, out) == got;
    }
    // fread gives 0 both at the end and on an error; only ferror tells them apart.
    ok = !std::ferror(in) && ok;
    std::fclose(in);
    // fflush hands the stdio buffer to the kernel, and only then can fsync put it on disk. With
    // "&& ok" on the right, each call runs even after a failure, so the file is closed in any
    // case.
    ok = std::fflush(out) == 0 && ok;
    ok = ::fsync(::fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        return AssetError{"cannot copy " + from + " to " + to};
    }
    Synced(temp);
    return CommitTemporary(temp, to);
}

AssetResult<void> AssetFiles::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    const std::string temp = TemporaryPathFor(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return AssetError{"cannot create " + temp + ": " + std::strerror(errno)};
    // Empty input writes nothing, compares 0 == 0 and goes on to replace the target with an empty
    // file.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        return AssetError{"cannot write " + temp};
    }
    Synced(temp);
    return CommitTemporary(temp, path);
}

}  // namespace engine
