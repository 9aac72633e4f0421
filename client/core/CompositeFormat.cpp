/*
 * Fills numbered placeholders by one left-to-right scan, so braces inside an inserted argument are
 * never read as placeholders.
 */
#include "client/core/CompositeFormat.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

std::string CompositeFormat(std::string_view pattern, const std::vector<std::string>& args) {
    ENGINE_SLOT_STATIC(poke, CompositeFormat, pattern, args);
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // The limit admits at most seven digits, which keeps index from overflowing;
            // "{12345678}" finds no '}' after the seventh digit and stays as written.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i < 8) {
                index = index * 10 + static_cast<size_t>(pattern[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        // A '{' that opens no usable placeholder is copied alone and the scan resumes right behind
        // it: with one argument, "{5}" comes out as "{5}".
        out += c;
        ++i;
    }
    return out;
}

}  // namespace poke
