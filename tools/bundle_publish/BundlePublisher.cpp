/*
 * Runs one publish, doing the building in a staging folder inside outDir. BundleBuilder writes the
 * hashed bundles there, VersionManager gives them plain names and writes the version file beside
 * them, and the results are then moved into outDir. The digest list and the optional packaged
 * folder are made from the moved files, so these steps cannot change places. The first failing
 * step ends the publish and its error is returned.
 */
#include "tools/bundle_publish/BundlePublisher.h"

#include <filesystem>

#include "engine/assets/AssetFiles.h"
#include "tools/bundle_publish/BundleLayout.h"
#include "tools/bundle_publish/MD5Creator.h"
#include "tools/bundle_publish/VersionManager.h"

namespace poke::publish {

namespace fs = std::filesystem;

namespace {

engine::AssetResult<void> CopyFile(const std::string& from, const std::string& to) {
    auto bytes = engine::AssetFiles::ReadFile(from);
    if (!bytes) return bytes.error();
    return engine::AssetFiles::WriteFileAtomic(to, *bytes);
}

// A folder that already exists is no error, so repeated publishes can call this freely.
engine::AssetResult<void> MakeFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) return engine::AssetError{"cannot create " + path + ": " + ec.message()};
    return {};
}

engine::AssetResult<void> WritePackaged(const std::string& outDir, const PublishOptions& options,
                                        const engine::VersionFile& version) {
    // packagedDir must be set: it is dereferenced unchecked, and Publish calls this only when it
    // has a value.
    const std::string& packaged = *options.packagedDir;
    if (auto made = MakeFolder(packaged + "/Android"); !made) return made;
    if (auto made = MakeFolder(packaged + "/Resources"); !made) return made;
    std::vector<std::string> names{BundleLayout::kManifestBundle};
    for (const char* bundle : BundleLayout::kContentBundles) names.emplace_back(bundle);
    for (const auto& name : names)
        if (auto copied = CopyFile(outDir + "/" + name, packaged + "/Android/" + name); !copied) return copied;
    const std::string versionFile = std::string("/") + BundlePublisher::kVersionFileName;
    if (auto copied = CopyFile(outDir + versionFile, packaged + versionFile); !copied) return copied;
    if (auto w = engine::AssetFiles::WriteFileAtomic(packaged + "/Resources/bigVer.txt",
                                                     std::to_string(version.mBigVerionNum));
        !w)
        return w;
    // A given packVersion is written as it stands; otherwise the text is the version just written,
    // such as "v.1.1.1".
    return engine::AssetFiles::WriteFileAtomic(packaged + "/Resources/pack_ver.txt",
                                               options.packVersion.value_or(version.mVersionNum));
}

}  // namespace

engine::AssetResult<PublishResult> BundlePublisher::Publish(const PublishOptions& options) {
    std::error_code ec;
    if (!fs::is_directory(options.contentDir, ec))
        return engine::AssetError{"no content folder " + options.contentDir};
    if (auto made = MakeFolder(options.outDir); !made) return made.error();
    // Staging sits under outDir so that the renames below stay within one file system; fs::rename
    // cannot move a file across two.
    const std::string staging = options.outDir + "/.staging";
    // Bundles left by an interrupted run would otherwise be picked up by ArrangeBundlesHash next
    // to the new ones, two files for one plain name.
    fs::remove_all(staging, ec);
    if (auto made = MakeFolder(staging); !made) return made.error();
    // Whatever happens below, the half-made bundles go.
    struct RemoveStaging {
        // A reference, so the guard must be declared after the string it names; locals are
        // destroyed in reverse order.
        const std::string& path;
        ~RemoveStaging() {
            // The error_code overload keeps the destructor from throwing, and a failed cleanup
            // does not change the publish result.
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } removeStaging{staging};

    auto built = BundleBuilder::Build(options.contentDir, staging);
    if (!built) return built.error();

    // The previous version file is the base of the numbering; work on a copy.
    const std::string versionFile = options.outDir + "/" + kVersionFileName;
    // The numbering reads and overwrites this copy, so an error before the move leaves the
    // published version file as it was.
    const std::string stagedVersion = staging + "/" + kVersionFileName;
    if (fs::exists(versionFile, ec))
        if (auto copied = CopyFile(versionFile, stagedVersion); !copied) return copied.error();
    // The 1 counts only on a first publish; later ones keep the number in the copied file. An
    // explicit bigVersion is also set as an override, so it wins in both cases.
    VersionManager versions(stagedVersion, options.bigVersion.value_or(1));
    if (options.bigVersion) versions.SetBigVersion(*options.bigVersion);
    // From here on the staging folder holds plain names, which the move below looks for.
    if (auto arranged = versions.ArrangeBundlesHash(staging); !arranged) return arranged.error();

    // Bundles first, the version file last: a reader never sees a version
    // file that names bundles not yet in place.
    std::vector<std::string> names{BundleLayout::kManifestBundle};
    for (const char* bundle : BundleLayout::kContentBundles) names.emplace_back(bundle);
    names.emplace_back(kVersionFileName);
    for (const auto& name : names) {
        fs::rename(staging + "/" + name, options.outDir + "/" + name, ec);
        if (ec) return engine::AssetError{"cannot move " + name + " into place: " + ec.message()};
    }

    // Runs after the move so that the list covers the new bundles and the version file. The
    // staging folder is still there, but only regular files are listed.
    if (auto digests = MD5Creator::WriteMd5(options.outDir); !digests) return digests.error();
    if (options.packagedDir)
        if (auto packaged = WritePackaged(options.outDir, options, versions.Written()); !packaged)
            return packaged.error();
    return PublishResult{versions.Written(), std::move(*built)};
}

}  // namespace poke::publish
