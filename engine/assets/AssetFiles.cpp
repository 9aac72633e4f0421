#include "engine/assets/AssetFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <vector>

namespace engine {

AssetResult<std::string> AssetFiles::ReadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return AssetError{"no such file: " + path};
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return AssetError{"cannot read " + path + ": " + ec.message()};
    if (size > kMaxFileSize) return AssetError{"file too large: " + path};
    std::ifstream in(path, std::ios::binary);
    if (!in) return AssetError{"cannot open " + path};
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != bytes.size()) return AssetError{"short read of " + path};
    return bytes;
}

namespace {

// The pid of a "<name>.tmp<pid>" file name; nothing for any other name.
std::optional<pid_t> TemporaryOwner(const std::string& name) {
    const auto at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return std::nullopt;
    const char* begin = name.data() + at + 4;
    const char* end = name.data() + name.size();
    long long pid = 0;
    auto [stop, ec] = std::from_chars(begin, end, pid);
    if (ec != std::errc() || stop != end || begin == end || pid <= 0) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool ProcessAlive(pid_t pid) {
    // EPERM: it exists but belongs to someone else.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::string AssetFiles::TemporaryPathFor(const std::string& path) {
    return path + ".tmp" + std::to_string(::getpid());
}

AssetResult<void> AssetFiles::CommitTemporary(const std::string& temporary, const std::string& path) {
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        std::remove(temporary.c_str());
        return AssetError{"cannot replace " + path + ": " + why};
    }
    return {};
}

size_t AssetFiles::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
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
    std::vector<char> piece(size_t{1} << 20);
    bool ok = true;
    while (ok) {
        const size_t got = std::fread(piece.data(), 1, piece.size(), in);
        if (got == 0) break;
        ok = std::fwrite(piece.data(), 1, got, out) == got;
    }
    ok = !std::ferror(in) && ok;
    std::fclose(in);
    ok = std::fflush(out) == 0 && ok;
    ok = ::fsync(::fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        return AssetError{"cannot copy " + from + " to " + to};
    }
    return CommitTemporary(temp, to);
}

AssetResult<void> AssetFiles::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    const std::string temp = TemporaryPathFor(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return AssetError{"cannot create " + temp + ": " + std::strerror(errno)};
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        return AssetError{"cannot write " + temp};
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        std::remove(temp.c_str());
        return AssetError{"cannot replace " + path + ": " + why};
    }
    return {};
}

}  // namespace engine
