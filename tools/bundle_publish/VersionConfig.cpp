/*
 * Converts the version file between its struct and JSON. Parse checks that each field is present
 * and of the right type before reading it, so a malformed file gives an AssetError instead of an
 * exception, and fields it does not know are ignored. The key names, including the spelling
 * "mBigVerionNum", must stay the same in ToJson and Parse.
 */
#include "tools/bundle_publish/VersionConfig.h"

#include <nlohmann/json.hpp>

namespace poke::publish {

std::string VersionConfig::ToJson() const {
    // Starts as an array so that a config without bundles writes [] rather than null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : mBundlesHashItemList) {
        nlohmann::ordered_json entry;
        entry["bundleName"] = item.bundleName;
        entry["hashCode"] = item.hashCode;
        list.push_back(std::move(entry));
    }
    // ordered_json keeps insertion order. Plain json sorts its keys and would put
    // mBundlesHashItemList before mVersionNum.
    nlohmann::ordered_json root;
    root["mBigVerionNum"] = mBigVerionNum;
    root["mVersionNum"] = mVersionNum;
    root["mBundlesHashItemList"] = std::move(list);
    return root.dump(4);
}

engine::AssetResult<VersionConfig> VersionConfig::Parse(std::string_view text) {
    // The false turns exceptions off: bad syntax comes back as a discarded value, tested next.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return engine::AssetError{"version file is not a JSON object"};
    VersionConfig config;
    auto big = root.find("mBigVerionNum");
    // Accepts 2, but neither 2.0 nor "2".
    if (big == root.end() || !big->is_number_integer())
        return engine::AssetError{"version file has no integer mBigVerionNum"};
    config.mBigVerionNum = big->get<int>();
    auto version = root.find("mVersionNum");
    if (version == root.end() || !version->is_string())
        return engine::AssetError{"version file has no mVersionNum text"};
    config.mVersionNum = version->get<std::string>();
    auto list = root.find("mBundlesHashItemList");
    if (list == root.end() || !list->is_array())
        return engine::AssetError{"version file has no mBundlesHashItemList"};
    for (const auto& entry : *list) {
        if (!entry.is_object()) return engine::AssetError{"version file bundle entry is not an object"};
        auto name = entry.find("bundleName");
        auto hash = entry.find("hashCode");
        // The end() tests come first because an end iterator must not be dereferenced. One bad
        // entry rejects the whole file.
        if (name == entry.end() || !name->is_string() || hash == entry.end() || !hash->is_string())
            return engine::AssetError{"version file bundle entry lacks bundleName or hashCode"};
        config.mBundlesHashItemList.emplace_back(name->get<std::string>(), hash->get<std::string>());
    }
    return config;
}

}  // namespace poke::publish
