#include "client/content/CacheFileUtil.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string_view>
#include <system_error>

#include "client/core/CustomDebug.h"
#include "engine/assets/AssetFiles.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Paths.h"
#include "engine/time/Clock.h"

namespace poke {

namespace fs = std::filesystem;

namespace {

bool SafeSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// "name.txt" or "folder/name.txt": segments of letters, digits, '_', '-'
// and '.', none of them "." or "..".
bool SafeName(const std::string& name) {
    if (name.empty()) return false;
    size_t start = 0;
    while (true) {
        size_t end = name.find('/', start);
        const std::string_view segment =
            std::string_view(name).substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (!SafeSegmentChar(c)) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> CacheFileUtil::getSavePath(const std::string& path) {
    ENGINE_SLOT_STATIC(CacheFileUtil, getSavePath, path);
    if (!SafeName(path)) {
        CustomDebug::LogError("failed to use cache file \"" + path +
                              "\": not a plain name inside the cache folder");
        return std::nullopt;
    }
    return engine::Paths::PersistentDataPath() + "/cache/" + path;
}

std::optional<std::string> CacheFileUtil::ReadText(const std::string& full) {
    ENGINE_SLOT_STATIC(CacheFileUtil, ReadText, full);
    // Plain descriptors: cache files are small and read whole, and a stream
    // costs more system calls than the read itself.
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) LogReadFailure(full, "cannot be read");
        return std::nullopt;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        LogReadFailure(full, "cannot be read");
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        LogReadFailure(full, "it is a folder");
        return std::nullopt;
    }
    // One byte beyond the size, so the read that finds the end needs no growth.
    std::string text;
    text.resize(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1);
    size_t done = 0;
    while (true) {
        if (done == text.size()) text.resize(text.size() + 4096);  // grew since fstat, or not a regular file
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            LogReadFailure(full, "cannot be read");
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
        // A regular file read short has reached its end: no further call to learn it.
        if (S_ISREG(st.st_mode) && done < text.size()) break;
    }
    text.resize(done);
    return text;
}

void CacheFileUtil::WriteText(const std::string& full, const std::string& text) {
    ENGINE_SLOT_STATIC(CacheFileUtil, WriteText, full, text);
    std::error_code ec;
    const fs::path folder = fs::path(full).parent_path();
    if (!fs::exists(folder, ec)) {  // the folder is made on the first save only
        fs::create_directories(folder, ec);
        if (ec) {
            LogWriteFailure(full, ec.message());
            return;
        }
    }
    // Flushed to disk before the rename and the folder after it: a power loss keeps the old record or the new.
    if (auto written = engine::AssetFiles::WriteFileAtomic(full, text); !written)
        LogWriteFailure(full, written.error().message);
}

void CacheFileUtil::DeleteFile(const std::string& path) {
    ENGINE_SLOT_STATIC(CacheFileUtil, DeleteFile, path);
    auto full = getSavePath(path);
    if (!full) return;
    std::error_code ec;
    if (!fs::exists(*full, ec) || fs::is_directory(*full, ec)) return;
    if (!fs::remove(*full, ec) && ec)
        CustomDebug::LogError("failed to delete file:" + *full + "," + ec.message());
}

double CacheFileUtil::GetSaveTime(int day) {
    ENGINE_SLOT_STATIC(CacheFileUtil, GetSaveTime, day);
    return double(engine::Clock::Instance().UtcNowMs()) / 1000.0 + double(day) * 86400.0;
}

std::chrono::system_clock::time_point CacheFileUtil::GetDate(double time) {
    ENGINE_SLOT_STATIC(CacheFileUtil, GetDate, time);
    using Clock = std::chrono::system_clock;
    if (std::isnan(time)) return Clock::time_point{};
    // Clamped inside what the clock's tick count holds, so the cast is defined.
    const double limit = std::chrono::duration<double>(Clock::duration::max()).count() * 0.99;
    std::chrono::duration<double> seconds(std::clamp(time, -limit, limit));
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(seconds));
}

void CacheFileUtil::LogReadFailure(const std::string& full, const std::string& why) {
    ENGINE_SLOT_STATIC(CacheFileUtil, LogReadFailure, full, why);
    CustomDebug::LogError("file:" + full + "," + why);
}

void CacheFileUtil::LogWriteFailure(const std::string& full, const std::string& why) {
    ENGINE_SLOT_STATIC(CacheFileUtil, LogWriteFailure, full, why);
    CustomDebug::LogError("failed to save file:" + full + "," + why);
}

void CacheFileUtil::LogNullRecord() {
    ENGINE_SLOT_STATIC(CacheFileUtil, LogNullRecord);
    CustomDebug::LogError("need save type is null !");
}

}  // namespace poke
