/*
 * Turns a version record into JSON text and reads such text back, refusing whatever is not a
 * complete record. Parsing goes from the outside in: size, JSON syntax, the two top fields, then
 * the bundle list entry by entry. The first failed check logs its reason and ends the read, so a
 * caller never gets a half-filled record. The writer uses the same key names as the reader, and
 * both must change together.
 */
#include "client/content/update/VersionConfig.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Log.h"

namespace poke {

namespace {

std::optional<VersionConfig> Refuse(const std::string& why) {
    engine::Log::Warning("failed to read version file: " + why);
    return std::nullopt;
}

// Moves `at` past a run of digits and returns false if there was none. The number is not computed,
// so a long run cannot overflow.
bool ReadDigits(std::string_view text, size_t& at) {
    size_t begin = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > begin;
}

}  // namespace

bool VersionConfig::IsVersionText(std::string_view text) {
    ENGINE_SLOT_STATIC(VersionConfig, IsVersionText, text);
    if (text.substr(0, 2) != "v.") return false;
    size_t at = 2;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != '.') return false;
            ++at;
        }
        if (!ReadDigits(text, at)) return false;
    }
    // Trailing text is refused: "v.1.2.3" ends exactly here, while "v.1.2.3.4" and "v.1.2.3b"
    // leave characters over.
    return at == text.size();
}

std::string VersionConfig::ToJson() const {
    ENGINE_SLOT(VersionConfig, ToJson);
    // The ordered variant keeps insertion order; plain nlohmann::json would sort the keys by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : mBundlesHashItemList) {
        nlohmann::ordered_json entry;
        entry["bundleName"] = item.bundleName;
        entry["hashCode"] = item.hashCode;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["mBigVerionNum"] = mBigVerionNum;
    root["mVersionNum"] = mVersionNum;
    root["mBundlesHashItemList"] = std::move(list);
    return root.dump(4);
}

std::optional<VersionConfig> VersionConfig::Parse(std::string_view text) {
    ENGINE_SLOT_STATIC(VersionConfig, Parse, text);
    if (text.size() > kMaxTextSize) return Refuse("too large");
    // The last argument turns exceptions off, so bad syntax gives a discarded value instead of a
    // throw.
    auto root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return Refuse("not JSON");
    if (!root.is_object()) return Refuse("not an object");

    VersionConfig config;
    auto big = root.find("mBigVerionNum");
    if (big == root.end() || !big->is_number_integer()) return Refuse("no integer mBigVerionNum");
    // The parser stores non-negative integers as unsigned. They are compared as uint64_t first,
    // since a huge value read as int64_t could turn negative and pass: 2147483648 is refused here,
    // while -1 takes the other branch.
    if (big->is_number_unsigned()) {
        if (big->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            return Refuse("mBigVerionNum out of range");
    } else {
        int64_t value = big->get<int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return Refuse("mBigVerionNum out of range");
    }
    config.mBigVerionNum = big->get<int>();

    auto version = root.find("mVersionNum");
    if (version == root.end() || !version->is_string()) return Refuse("no text mVersionNum");
    config.mVersionNum = version->get<std::string>();
    if (!IsVersionText(config.mVersionNum)) return Refuse("version text is not v.N.N.N");

    auto list = root.find("mBundlesHashItemList");
    if (list == root.end() || !list->is_array()) return Refuse("no list mBundlesHashItemList");
    // An empty list is accepted, and repeated names are kept in file order.
    for (const auto& entry : *list) {
        if (!entry.is_object()) return Refuse("bundle entry is not an object");
        auto name = entry.find("bundleName");
        auto hash = entry.find("hashCode");
        if (name == entry.end() || !name->is_string() || hash == entry.end() || !hash->is_string())
            return Refuse("bundle entry without bundleName and hashCode");
        config.mBundlesHashItemList.emplace_back(name->get<std::string>(), hash->get<std::string>());
    }
    return config;
}

}  // namespace poke
