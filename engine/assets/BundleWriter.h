#pragma once

#include <map>
#include <string>

#include "engine/assets/AssetResult.h"

namespace engine {

// Writes a bundle file (zip archive) that depends on nothing but its entries:
// entries sorted by name, one fixed timestamp, fixed attributes and
// compression, so the same entries always give the same bytes.
class BundleWriter {
public:
    // Adds an entry, replacing one of the same name.
    void Add(std::string entryName, std::string bytes);
    size_t Count() const { return mEntries.size(); }

    // Writes to a temporary file beside `path`, then renames it into place.
    AssetResult<void> WriteTo(const std::string& path) const;

private:
    std::map<std::string, std::string> mEntries;
};

}  // namespace engine
