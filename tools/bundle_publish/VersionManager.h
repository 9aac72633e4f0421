#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetResult.h"
#include "engine/assets/VersionFile.h"

namespace poke::publish {

// Turns a folder of freshly built bundles ("res_bundle_<hash>" ...) into
// plainly named bundles and writes the version file for them, raising the
// version part of each bundle whose hash changed.
class VersionManager {
public:
    // `versionFilePath`: the version file read as the previous publish and
    // written anew. `firstBigVersion`: the major version of a first publish.
    explicit VersionManager(std::string versionFilePath, int firstBigVersion = 1)
        : mVersionFilePath(std::move(versionFilePath)), mFirstBigVersion(firstBigVersion) {}

    // Renames the bundle files of `_dirPath` to their plain names, collects
    // their hashes (SHA-256 of each file; the manifest bundle "Android" is
    // collected under its own name), then CheckVersionFile.
    engine::AssetResult<void> ArrangeBundlesHash(const std::string& _dirPath);
    // Writes the version file for the new list (see the class comment).
    engine::AssetResult<void> CheckVersionFile(
        const std::vector<engine::BundleHashItem>& _newBundlesItemList);
    // The empty version record, as indented JSON.
    static std::string CreateNullVersionFile();
    // Kept for callers of the publishing chain; the major version is a
    // setting of the publish (see BundlePublisher).
    void CreateBigVersionFile() {}

    // The bundles collected by the last ArrangeBundlesHash.
    const std::vector<engine::BundleHashItem>& BundlesHashItemList() const { return mBundlesHashItemList; }
    // The version file read last (nothing before a previous publish).
    const std::optional<engine::VersionFile>& Version() const { return mVersion; }
    // What CheckVersionFile wrote last.
    const engine::VersionFile& Written() const { return mWritten; }

    // Replaces the major version kept from the previous publish.
    void SetBigVersion(int bigVersion) { mBigVersionOverride = bigVersion; }

    static constexpr const char* mVersionFormat = "v.{0}.{1}.{2}";

private:
    std::string mVersionFilePath;
    int mFirstBigVersion;
    std::optional<int> mBigVersionOverride;
    std::vector<engine::BundleHashItem> mBundlesHashItemList;
    std::optional<engine::VersionFile> mVersion;
    engine::VersionFile mWritten;
};

}  // namespace poke::publish
