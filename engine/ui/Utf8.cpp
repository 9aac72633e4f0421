/*
 * Converts between UTF-8 bytes and code points, and measures or cuts text in UTF-16 units.
 * Decoding, measuring and truncating all step through the text with Next, so they agree on where
 * characters begin and how malformed bytes count. Encoding goes through Append.
 */
#include "engine/ui/Utf8.h"

namespace engine {

// The caller must ensure `pos` is below text.size(), as the first byte is read unchecked. The lead
// byte tells how many continuation bytes follow, and each adds six bits: E2 82 AC gives U+20AC.
char32_t Utf8::Next(std::string_view text, size_t& pos) {
    constexpr char32_t kBad = 0xFFFD;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++pos;
        return kBad;
    }
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so decoding resumes at the very next one: E2 82 41
            // yields U+FFFD twice, then 'A'.
            ++pos;
            return kBad;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Moved past the whole sequence before the range check, so an overlong form such as C0 80
    // gives one U+FFFD, not two.
    pos += extra + 1;
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
    return cp;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t cp : cps) Append(out, cp);
    return out;
}

size_t Utf8::Utf16Length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size();) n += Utf16Units(Next(text, pos));
    return n;
}

std::string Utf8::TruncateUtf16(std::string_view text, size_t maxUnits) {
    size_t units = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        char32_t cp = Next(text, pos);
        // A pair is never split: a one-unit letter followed by a two-unit emoji, cut at 2, leaves
        // just the letter.
        if (units + Utf16Units(cp) > maxUnits) return std::string(text.substr(0, start));
        units += Utf16Units(cp);
    }
    return std::string(text);
}

}  // namespace engine
