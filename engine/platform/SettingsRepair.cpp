#include "engine/platform/SettingsRepair.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm"};

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// rename() that fails with EEXIST instead of replacing `to`. Filesystems
// without RENAME_NOREPLACE get a check first (nothing else writes there).
int MoveNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (Exists(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string DamagedStoreName(const std::string& path, std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return path + ".damaged-" + stamp;
}

}  // namespace

Result<std::string> MoveDamagedStoreAside(const std::string& path,
                                          std::chrono::system_clock::time_point now) {
    if (!Exists(path)) return TextError{"failed to move " + path + " aside: there is no such file"};
    const std::string stamped = DamagedStoreName(path, now);
    for (int n = 1; n <= 100; ++n) {
        const std::string target = n == 1 ? stamped : stamped + "-" + std::to_string(n);
        // A name is free only when none of the three files of a copy holds it.
        bool taken = Exists(target);
        for (const char* suffix : kCompanions) taken = taken || Exists(target + suffix);
        if (taken) continue;
        // The log and the index go first: a new store must never start from
        // the damaged store's log.
        int err = 0;
        for (const char* suffix : kCompanions) {
            if (!Exists(path + suffix)) continue;
            if ((err = MoveNoReplace(path + suffix, target + suffix)) != 0) break;
        }
        if (err == 0) err = MoveNoReplace(path, target);
        if (err != 0)
            return TextError{"failed to move " + path + " to " + target + ": " + std::strerror(err)};
        return target;
    }
    return TextError{"failed to move " + path + " aside: every name for " + stamped + " is taken"};
}

}  // namespace engine
