#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetResult.h"

namespace engine {

// Whole-file reads and writes. A write goes to a temporary file beside the
// target and is renamed over it, so the target is either old or new, never half.
class AssetFiles {
public:
    static AssetResult<std::string> ReadFile(const std::string& path);
    static AssetResult<void> WriteFileAtomic(const std::string& path, std::string_view bytes);
    // Files larger than this are refused rather than read into memory.
    static constexpr size_t kMaxFileSize = size_t{1} << 30;
};

}  // namespace engine
