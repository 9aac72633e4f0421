#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetResult.h"

namespace poke::publish {

// One bundle file as the build wrote it.
struct BuiltBundle {
    std::string bundleName;  // "res_bundle"
    std::string fileName;    // "res_bundle_<sha256>"; "Android" for the manifest bundle
    size_t entryCount = 0;
};

// Builds the bundles of a content folder laid out by asset key (the folder
// that holds client_res/ stands for "Assets/"): every content bundle, even an
// empty one, as "<bundle>_<SHA-256 of the file>", then the manifest bundle
// "Android" listing those names. Same content, same bytes.
class BundleBuilder {
public:
    static engine::AssetResult<std::vector<BuiltBundle>> Build(const std::string& contentDir,
                                                               const std::string& buildDir);
};

}  // namespace poke::publish
