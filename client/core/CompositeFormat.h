#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace poke {

// Fills a pattern with numbered placeholders ("{0} of {1}") from the arguments
// in order. A placeholder without an argument, or one that is malformed, is
// kept as written, so text from outside never breaks the call. "{{" and "}}"
// stand for single braces.
std::string CompositeFormat(std::string_view pattern, const std::vector<std::string>& args);

template <typename... Args>
std::string CompositeFormatArgs(std::string_view pattern, const Args&... args) {
    return CompositeFormat(pattern, std::vector<std::string>{fmt::format("{}", args)...});
}

}  // namespace poke
