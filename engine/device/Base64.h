#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648, "+/" and "=" padding).
std::string Base64Encode(std::string_view bytes);
// Strict: padded, standard alphabet, no other characters; nullopt otherwise.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
