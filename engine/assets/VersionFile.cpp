/*
 * Converts a version record to and from JSON text, and builds, checks and splits its version text.
 * Parse tests each field's presence and kind before reading it, so bad text yields the reason from
 * Refuse instead of a library exception. IsVersionText checks the form for both Parse and
 * VersionParts; only VersionParts also requires the numbers to fit an int.
 */
#include "engine/assets/VersionFile.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

AssetError Refuse(const char* why) {
    return AssetError{why};
}

// Moves `at` past a run of digits. No value is computed, so a number of any length passes.
bool ReadDigits(std::string_view text, size_t& at) {
    const size_t begin = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > begin;
}

}  // namespace

VersionFile VersionFile::Empty(const std::vector<std::string>& bundleNames) {
    VersionFile empty;
    empty.mBigVerionNum = -1;
    empty.mVersionNum = VersionText(0, 0, 0);
    for (const auto& name : bundleNames) empty.mBundlesHashItemList.emplace_back(name, "");
    return empty;
}

bool VersionFile::IsVersionText(std::string_view text) {
    // substr shortens its result for a text under two characters, so this needs no length check
    // first.
    if (text.substr(0, 2) != "v.") return false;
    size_t at = 2;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != '.') return false;
            ++at;
        }
        if (!ReadDigits(text, at)) return false;
    }
    // Refuses trailing text: in "v.1.2.3b" the digits end at 7 while the size is 8.
    return at == text.size();
}

std::optional<std::array<int, 3>> VersionFile::VersionParts(std::string_view text) {
    if (!IsVersionText(text)) return std::nullopt;
    std::array<int, 3> parts{};
    const char* at = text.data() + 2;
    const char* const end = text.data() + text.size();
    // The form is already checked, so a conversion can fail only on range.
    for (int& part : parts) {
        auto [next, ec] = std::from_chars(at, end, part);
        if (ec != std::errc()) return std::nullopt;  // more than an int holds
        at = next + 1;                               // over the "."
    }
    return parts;
}

std::string VersionFile::VersionText(int logic, int config, int res) {
    return "v." + std::to_string(logic) + "." + std::to_string(config) + "." + std::to_string(res);
}

std::string VersionFile::ToJson() const {
    // ordered_json keeps insertion order. Plain json would sort the keys and change the bytes
    // written.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : mBundlesHashItemList) {
        nlohmann::ordered_json entry;
        entry["bundleName"] = item.bundleName;
        entry["hashCode"] = item.hashCode;
        // An unknown size leaves the member out instead of writing null.
        if (item.size) entry["size"] = *item.size;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["mBigVerionNum"] = mBigVerionNum;
    root["mVersionNum"] = mVersionNum;
    root["mBundlesHashItemList"] = std::move(list);
    return root.dump(4);
}

AssetResult<VersionFile> VersionFile::Parse(std::string_view text) {
    if (text.size() > kMaxTextSize) return Refuse("too large");
    // The final false turns parse exceptions off; a syntax error comes back as a discarded value.
    auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return Refuse("not JSON");
    if (!root.is_object()) return Refuse("not an object");

    VersionFile file;
    auto big = root.find("mBigVerionNum");
    if (big == root.end() || !big->is_number_integer()) return Refuse("no integer mBigVerionNum");
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind has its own range test. 2147483647 passes, 2147483648 is refused; without the test
    // get<int>() would narrow it silently.
    if (big->is_number_unsigned()) {
        if (big->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return Refuse("mBigVerionNum out of range");
    } else {
        const int64_t value = big->get<int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return Refuse("mBigVerionNum out of range");
    }
    file.mBigVerionNum = big->get<int>();

    auto version = root.find("mVersionNum");
    if (version == root.end() || !version->is_string()) return Refuse("no text mVersionNum");
    file.mVersionNum = version->get<std::string>();
    // Form only: "v.99999999999.0.0" is accepted here, yet VersionParts returns nothing for it.
    if (!IsVersionText(file.mVersionNum)) return Refuse("version text is not v.N.N.N");

    auto list = root.find("mBundlesHashItemList");
    if (list == root.end() || !list->is_array()) return Refuse("no list mBundlesHashItemList");
    for (const auto& entry : *list) {
        if (!entry.is_object()) return Refuse("bundle entry is not an object");
        auto name = entry.find("bundleName");
        auto hash = entry.find("hashCode");
        if (name == entry.end() || !name->is_string() || hash == entry.end() || !hash->is_string())
            return Refuse("bundle entry without bundleName and hashCode");
        // The reference is good only until the next emplace_back, which may move the list's
        // storage.
        BundleHashItem& item =
            file.mBundlesHashItemList.emplace_back(name->get<std::string>(), hash->get<std::string>());
        // A size that is not a byte count is ignored like an unknown field.
        if (auto size = entry.find("size"); size != entry.end() && size->is_number_unsigned())
            item.size = size->get<uint64_t>();
    }
    return file;
}

}  // namespace engine
