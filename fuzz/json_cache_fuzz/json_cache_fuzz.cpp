// Cache files as they may be found on disk: damaged, cut short or written by
// something else. Every read gives a record (defaults when nothing could be
// read), never a crash, and a record read back after saving is the same.
// Input: an optional first line "#<name>" used as the cache file name, then
// the file's content.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <unistd.h>

#include "client/content/CacheFileUtil.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "tests/content/CacheRecords.h"

namespace {

using poke::CacheFileUtil;
using poke::test::LoginRecord;
using poke::test::MaintainRecord;

std::string gCache;
std::string gFile;  // the cache file every input is written to

template <class T>
void ReadSaveRead(const std::string& name) {
    T first = CacheFileUtil::ReadFile<T>(name);
    CacheFileUtil::SaveFile(first, "roundtrip.txt");
    T again = CacheFileUtil::ReadFile<T>("roundtrip.txt");
    if (!(again == first)) std::abort();
}

// A folder in memory where the machine offers one (the files are written and
// read for every input; a disk makes that the whole cost), else a temp folder.
std::string MakeRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) {
        char pattern[] = "/dev/shm/json_cache_fuzz-XXXXXX";
        if (::mkdtemp(pattern)) return pattern;
    }
    return engine::Paths::MakeTempFolder("json_cache_fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    std::string root = MakeRoot();
    if (root.empty()) std::abort();
    engine::Paths::SetPersistentDataPath(root);
    static std::string sRoot = root;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(sRoot, ec);
    });
    gCache = root + "/cache";
    gFile = gCache + "/logincache.txt";
    std::filesystem::create_directories(gCache);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string name = "logincache.txt";
    if (!input.empty() && input[0] == '#') {
        size_t eol = input.find('\n');
        std::string asked = input.substr(1, eol == std::string::npos ? std::string::npos : eol - 1);
        input = eol == std::string::npos ? std::string() : input.substr(eol + 1);
        // Names are tried for reading only; the file itself is always written here.
        (void)CacheFileUtil::ReadFile<LoginRecord>(asked);
    }
    {
        // A plain descriptor: a stream's buffer would be most of an input's allocations.
        const int fd = ::open(gFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) std::abort();
        for (size_t done = 0; done < input.size();) {
            const ssize_t n = ::write(fd, input.data() + done, input.size() - done);
            if (n <= 0) std::abort();
            done += static_cast<size_t>(n);
        }
        ::close(fd);
    }
    ReadSaveRead<LoginRecord>(name);
    ReadSaveRead<MaintainRecord>(name);
    return 0;
}
