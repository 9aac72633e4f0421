#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetResult.h"
#include "engine/assets/VersionFile.h"
#include "tools/bundle_publish/BundleBuilder.h"

namespace poke::publish {

struct PublishOptions {
    std::string contentDir;  // laid out by asset key: holds client_res/ (and mainlogic/)
    std::string outDir;      // the publish folder: bundles, version_1.txt, version_md5
    // When set, also the packaged content folder: Android/<the five bundles>,
    // version_1.txt, and Resources/bigVer.txt and Resources/pack_ver.txt (the
    // built-in text resources "bigVer" and "pack_ver").
    std::optional<std::string> packagedDir;
    // Major version: kept from the previous publish unless given; 1 on a first publish.
    std::optional<int> bigVersion;
    // Text of "pack_ver"; the version text ("v.1.1.1") unless given.
    std::optional<std::string> packVersion;
};

struct PublishResult {
    engine::VersionFile version;       // the version file written
    std::vector<BuiltBundle> bundles;  // as built, before renaming
};

// One publish: build the bundles, give them their plain names, write the
// version file (numbers raised for changed bundles) and the digest list, and
// optionally the packaged folder. Files are replaced only once the new ones
// are complete; a failed publish leaves the previous one in place.
class BundlePublisher {
public:
    static constexpr const char* kVersionFileName = "version_1.txt";
    static engine::AssetResult<PublishResult> Publish(const PublishOptions& options);
};

}  // namespace poke::publish
