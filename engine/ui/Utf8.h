#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 helpers for widgets that count text the way the phone platform did,
// in UTF-16 units. Malformed bytes decode as U+FFFD, one unit each.
class Utf8 {
public:
    // Decodes the code point at `pos` and moves `pos` past it.
    static char32_t Next(std::string_view text, size_t& pos);
    static std::vector<char32_t> Decode(std::string_view text);
    static void Append(std::string& out, char32_t cp);
    static std::string Encode(const std::vector<char32_t>& cps);
    // 2 for code points above U+FFFF, else 1.
    static int Utf16Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }
    static size_t Utf16Length(std::string_view text);
    // The longest prefix of at most `maxUnits` UTF-16 units that ends on a
    // character boundary.
    static std::string TruncateUtf16(std::string_view text, size_t maxUnits);
};

}  // namespace engine
