#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 as 64 lower-case hexadecimal digits: the digests the version file
// records and the client checks bundles against. Empty when OpenSSL fails.
std::string Sha256Hex(std::string_view bytes);
// The same of a file's content, read in pieces; nothing when it cannot be read.
std::optional<std::string> Sha256HexOfFile(const std::string& path);

}  // namespace engine
