#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetResult.h"

namespace engine {

class AssetBundle;

// The dependency manifest kept in the manifest bundle (entry kManifestEntry):
//   {"bundles": [{"name": "res_bundle_<hash>", "dependencies": ["..."]}, ...]}
// Names are listed as the build wrote them (with their hash suffix); the order
// of the list is kept.
class BundleManifest {
public:
    static constexpr const char* kManifestEntry = "bundle_manifest.json";

    struct Entry {
        std::string name;
        std::vector<std::string> dependencies;  // direct ones
    };

    // Refuses text that is not a manifest, a name listed twice, and a
    // dependency on a bundle the manifest does not list.
    static AssetResult<BundleManifest> Parse(std::string_view text);
    static AssetResult<BundleManifest> ReadFrom(const AssetBundle& bundle);
    std::string ToJson() const;

    // Appends a bundle; an existing name has its dependencies replaced.
    void AddBundle(std::string name, std::vector<std::string> dependencies = {});

    std::vector<std::string> GetAllAssetBundles() const;
    // Direct dependencies; an error for a name the manifest does not list.
    AssetResult<std::vector<std::string>> GetDirectDependencies(std::string_view name) const;
    // Direct and indirect dependencies, nearest first, each once, never the
    // bundle itself (a cycle ends where it closes).
    AssetResult<std::vector<std::string>> GetAllDependencies(std::string_view name) const;

    const std::vector<Entry>& Entries() const { return mEntries; }

private:
    const Entry* Find(std::string_view name) const;
    std::vector<Entry> mEntries;
};

}  // namespace engine
