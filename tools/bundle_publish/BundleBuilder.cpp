/*
 * Packs a content folder into one file per content bundle plus a manifest bundle. Build first
 * sorts all file contents into in-memory writers by asset key, then writes, hashes and renames one
 * bundle after another. The manifest comes last because it lists file names that are known only
 * once the hashes are. The first error ends the build, and files written up to then stay in
 * buildDir for the caller to remove.
 */
#include "tools/bundle_publish/BundleBuilder.h"

#include <filesystem>
#include <map>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "tools/bundle_publish/BundleLayout.h"
#include "tools/bundle_publish/FileDigest.h"

namespace poke::publish {

namespace fs = std::filesystem;

engine::AssetResult<std::vector<BuiltBundle>> BundleBuilder::Build(const std::string& contentDir,
                                                                   const std::string& buildDir) {
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) return engine::AssetError{"no content folder " + contentDir};
    fs::create_directories(buildDir, ec);
    if (ec) return engine::AssetError{"cannot create " + buildDir + ": " + ec.message()};

    std::map<std::string, engine::BundleWriter> writers;
    // Indexing the map creates the writer, so a bundle that receives no file is still written
    // below.
    for (const char* bundle : BundleLayout::kContentBundles) writers[bundle];
    fs::recursive_directory_iterator it(contentDir, ec), end;
    if (ec) return engine::AssetError{"cannot list " + contentDir + ": " + ec.message()};
    for (; it != end; it.increment(ec)) {
        if (ec) return engine::AssetError{"cannot list " + contentDir + ": " + ec.message()};
        // is_regular_file follows links, so a link to a file needs the second test to be left out.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        // "<contentDir>/client_res/a.txt" becomes "Assets/client_res/a.txt". generic_string gives
        // "/" on every platform, which BundleForKey relies on to split the key.
        const std::string key = "Assets/" + fs::relative(it->path(), contentDir, ec).generic_string();
        auto bundle = BundleLayout::BundleForKey(key);
        if (!bundle) continue;
        auto bytes = engine::AssetFiles::ReadFile(it->path().string());
        if (!bytes) return bytes.error();
        writers[*bundle].Add(key, std::move(*bytes));
    }

    std::vector<BuiltBundle> built;
    engine::BundleManifest manifest;
    for (const char* bundle : BundleLayout::kContentBundles) {
        const auto& writer = writers[bundle];
        // The final name contains the hash of the finished file, so the file needs a temporary
        // name until it can be hashed.
        const std::string staging = buildDir + "/" + bundle + ".building";
        if (auto written = writer.WriteTo(staging); !written) return written.error();
        auto hash = FileDigest::Sha256OfFile(staging);
        if (!hash) return hash.error();
        const std::string fileName = std::string(bundle) + "_" + *hash;
        fs::rename(staging, buildDir + "/" + fileName, ec);
        if (ec) return engine::AssetError{"cannot rename " + staging + ": " + ec.message()};
        manifest.AddBundle(fileName);
        built.push_back({bundle, fileName, writer.Count()});
    }
    engine::BundleWriter manifestBundle;
    manifestBundle.Add(engine::BundleManifest::kManifestEntry, manifest.ToJson());
    if (auto written = manifestBundle.WriteTo(buildDir + "/" + BundleLayout::kManifestBundle); !written)
        return written.error();
    built.push_back({BundleLayout::kManifestBundle, BundleLayout::kManifestBundle, 1});
    return built;
}

}  // namespace poke::publish
