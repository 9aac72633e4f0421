#pragma once

#include <string>
#include <string_view>

#include "client/content/update/VersionConfig.h"

namespace poke {

// The empty version record and the reading of the version file in use.
class VersionManager {
public:
    // Major version -1, "v.0.0.0", the three bundles with empty hashes.
    static VersionConfig NullVersion();
    // The empty version record as indented JSON.
    static std::string CreateNullVersionFile();
    // A damaged version file reads as the empty version record, so that the
    // update chain replaces it instead of stopping on it.
    static VersionConfig ReadOrNull(std::string_view text);
};

}  // namespace poke
