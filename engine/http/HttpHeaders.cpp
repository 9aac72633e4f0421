/*
 * Keeps fields in one vector and answers lookups by scanning from the front, folding only the
 * ASCII letters A to Z, whatever the locale.
 */
#include "engine/http/HttpHeaders.h"

#include <algorithm>

namespace engine {

namespace {
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool HttpHeaders::SameName(std::string_view a, std::string_view b) {
    // The sizes must match first, since std::equal reads `b` for as long as `a` runs.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

void HttpHeaders::Add(std::string name, std::string value) {
    mFields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(const std::string& name, std::string value) {
    std::erase_if(mFields, [&](const Field& f) { return SameName(f.first, name); });
    // The new field goes last, not into the old one's place.
    mFields.emplace_back(name, std::move(value));
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [n, v] : mFields) {
        if (SameName(n, name)) return v;
    }
    return std::nullopt;
}

}  // namespace engine
