#pragma once

#include <string>
#include <string_view>

namespace poke {

// Cache names of head addresses.
class HashStrCreator {
public:
    // The lower-case hexadecimal SHA-1 of the text's UTF-8 bytes (40 characters).
    static std::string Hash(std::string_view str);
};

}  // namespace poke
