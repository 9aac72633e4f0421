#pragma once

#include <string>
#include <string_view>

#include "engine/assets/VersionFile.h"

namespace poke {

// The client's side of the version file: the empty record of its bundles and
// the reading of the version file in use.
class VersionManager {
public:
    // Major version -1, "v.0.0.0", the three bundles with empty hashes.
    static engine::VersionFile NullVersion();
    // The empty version record as the version file writes it.
    static std::string CreateNullVersionFile();
    // A damaged version file (logged) reads as the empty version record, so
    // that the update chain replaces it instead of stopping on it.
    static engine::VersionFile ReadOrNull(std::string_view text);
};

}  // namespace poke
