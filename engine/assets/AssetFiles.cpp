#include "engine/assets/AssetFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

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

AssetResult<void> AssetFiles::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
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
