#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetResult.h"

namespace poke::publish {

// Digests of file content for the version file and the digest list.
class FileDigest {
public:
    // SHA-256, 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(std::string_view bytes);
    // MD5 as 16 upper-case hexadecimal pairs joined by "-" (47 characters).
    static std::string Md5Dashed(std::string_view bytes);
    static engine::AssetResult<std::string> Sha256OfFile(const std::string& path);
};

}  // namespace poke::publish
