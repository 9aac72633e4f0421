#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace poke {

// One bundle of the version file: its plain name and the hash of its file.
struct BundleHashItem {
    BundleHashItem() = default;
    BundleHashItem(std::string name, std::string hash)
        : bundleName(std::move(name)), hashCode(std::move(hash)) {
        ENGINE_SLOT_CTOR(BundleHashItem, bundleName, hashCode);
    }

    std::string bundleName;
    std::string hashCode;

    bool operator==(const BundleHashItem&) const = default;
};

// The version file "version_1.txt" as the client reads it: major version,
// "v.<logic>.<config>.<res>" and the bundle list, in this order.
struct VersionConfig {
    int mBigVerionNum = -1;
    std::string mVersionNum;
    std::vector<BundleHashItem> mBundlesHashItemList;

    // Indented JSON, fields in declaration order.
    std::string ToJson() const;
    // Nothing (and a log line) for text that is not a whole version record
    // with a version text of the form "v.N.N.N".
    static std::optional<VersionConfig> Parse(std::string_view text);
    // "v." followed by three decimal numbers joined by ".".
    static bool IsVersionText(std::string_view text);

    // Files larger than this are not version files.
    static constexpr size_t kMaxTextSize = size_t{1} << 20;

    bool operator==(const VersionConfig&) const = default;
};

}  // namespace poke
