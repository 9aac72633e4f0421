/*
 * Reads JSON without throwing on bad input. QuietJsonParser builds the tree and keeps the message
 * of a syntax error; the member readers then check a value's kind before they convert it and
 * return the complaint as a Result. Integers go through ReadJsonInt, which holds the range check.
 * A reader that fails leaves its output as it was.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Result.h"

namespace poke {

// The library's tree builder, told not to throw: a damaged text is an
// expected input, and its message is kept for the caller to report.
template <class J>
struct QuietJsonParser : nlohmann::detail::json_sax_dom_parser<J> {
    explicit QuietJsonParser(J& root) : nlohmann::detail::json_sax_dom_parser<J>(root, false) {}
    // Hides the base's handler: the library calls it on the type handed to sax_parse, so the parse
    // must be given this type, not the base. Returning false stops the parse.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& ex) {
        error = ex.what();
        return false;
    }
    // Stays empty until parse_error runs.
    std::string error;
};

// Strict member readers for hand-edited files: a missing or null member
// keeps `out`; a member of another kind fails, naming the member.
template <class J>
engine::Result<void> ReadJsonMember(const J& o, const char* key, bool& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return {};
    if (!it->is_boolean()) return engine::TextError{std::string(key) + " is not true or false"};
    out = it->template get<bool>();
    return {};
}

template <class J>
engine::Result<void> ReadJsonMember(const J& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return {};
    if (!it->is_string()) return engine::TextError{std::string(key) + " is not a string"};
    out = it->template get<std::string>();
    return {};
}

template <class J>
engine::Result<void> ReadJsonMember(const J& o, const char* key, std::vector<std::string>& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return {};
    if (!it->is_array()) return engine::TextError{std::string(key) + " is not a list"};
    // Filled aside, so a bad entry late in the list leaves `out` untouched.
    std::vector<std::string> list;
    for (const J& e : *it) {
        if (!e.is_string()) return engine::TextError{std::string(key) + " holds an entry that is not a string"};
        list.push_back(e.template get<std::string>());
    }
    out = std::move(list);
    return {};
}

// An integer member within [lo, hi].
template <class J>
engine::Result<void> ReadJsonInt(const J& o, const char* key, int64_t lo, int64_t hi, int64_t& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return {};
    if (!it->is_number_integer()) return engine::TextError{std::string(key) + " is not an integer"};
    int64_t v = 0;
    // The library counts unsigned numbers as integers too. One above the int64 maximum would turn
    // negative in the cast and could pass the range check, so it is refused first.
    if (it->is_number_unsigned()) {
        const uint64_t u = it->template get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return engine::TextError{std::string(key) + " is out of range"};
        v = static_cast<int64_t>(u);
    } else {
        v = it->template get<int64_t>();
    }
    // Both ends are allowed: with 0..10, 10 passes and 11 fails.
    if (v < lo || v > hi) {
        return engine::TextError{std::string(key) + " " + std::to_string(v) + " is outside " + std::to_string(lo) +
                                 ".." + std::to_string(hi)};
    }
    out = v;
    return {};
}

template <class J>
engine::Result<void> ReadJsonMember(const J& o, const char* key, int32_t& out) {
    // Starts from the present value, so a missing member writes back the same number.
    int64_t v = out;
    auto r = ReadJsonInt(o, key, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v);
    if (r) out = static_cast<int32_t>(v);
    return r;
}

}  // namespace poke
