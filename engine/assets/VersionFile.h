#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetResult.h"

namespace engine {

// One bundle of the version file: its plain name and the hash of its file.
struct BundleHashItem {
    BundleHashItem() = default;
    BundleHashItem(std::string name, std::string hash)
        : bundleName(std::move(name)), hashCode(std::move(hash)) {}

    std::string bundleName;
    std::string hashCode;
    // Length of the file in bytes; optional, older files and servers lack it.
    std::optional<uint64_t> size;

    bool operator==(const BundleHashItem&) const = default;
};

// The version file ("version_1.txt") of a set of bundles, the one reader and
// writer of its format, shared by the client that reads it and the publishing
// tool that writes it:
//   {"mBigVerionNum": <int>, "mVersionNum": "v.<logic>.<config>.<res>",
//    "mBundlesHashItemList": [{"bundleName": "...", "hashCode": "...", "size": <bytes, optional>}, ...]}
// Which bundles it lists is the content's business, not the format's.
struct VersionFile {
    int mBigVerionNum = -1;
    std::string mVersionNum;
    std::vector<BundleHashItem> mBundlesHashItemList;

    // Larger texts are not version files.
    static constexpr size_t kMaxTextSize = size_t{1} << 20;

    // The record that stands for "nothing published yet": major version -1,
    // "v.0.0.0", the given bundles without hashes.
    static VersionFile Empty(const std::vector<std::string>& bundleNames);

    // JSON indented by four spaces, the fields in the order above; existing
    // files and the servers' copies depend on these exact bytes.
    std::string ToJson() const;
    // The record, or why the text is not one: not JSON, a field missing or of
    // the wrong kind, a major version outside int, a version text not of the
    // form "v.N.N.N". Fields it does not know are ignored.
    static AssetResult<VersionFile> Parse(std::string_view text);

    // "v." followed by three decimal numbers joined by ".".
    static bool IsVersionText(std::string_view text);
    // {logic, config, res} of a version text; nothing for one that is not
    // v.N.N.N or whose numbers do not fit an int.
    static std::optional<std::array<int, 3>> VersionParts(std::string_view text);
    static std::string VersionText(int logic, int config, int res);

    bool operator==(const VersionFile&) const = default;
};

}  // namespace engine
