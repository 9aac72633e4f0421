#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetResult.h"

namespace poke::publish {

// One bundle of the version file: its plain name and the hash of its file.
struct BundleHashItem {
    BundleHashItem() = default;
    BundleHashItem(std::string name, std::string hash)
        : bundleName(std::move(name)), hashCode(std::move(hash)) {}
    std::string bundleName;
    std::string hashCode;
    bool operator==(const BundleHashItem&) const = default;
};

// The version file "version_1.txt": major version, "v.<logic>.<config>.<res>"
// and the bundle list, written in this order.
struct VersionConfig {
    int mBigVerionNum = -1;
    std::string mVersionNum;
    std::vector<BundleHashItem> mBundlesHashItemList;

    // Indented JSON, fields in declaration order.
    std::string ToJson() const;
    static engine::AssetResult<VersionConfig> Parse(std::string_view text);
};

}  // namespace poke::publish
