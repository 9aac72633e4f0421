#pragma once

#include <string>

namespace engine {

// The folders the platform gives the application. Thread-safe.
class Paths {
public:
    // Writable folder that survives restarts; created on first use.
    // Default: $XDG_DATA_HOME/cardroom, else ~/.local/share/cardroom.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    // Read-only content shipped with the package.
    // Default: the folder "packaged" beside the executable.
    static std::string PackagedContentPath();
    static void SetPackagedContentPath(const std::string& path);

    // Back to the defaults above.
    static void RestoreDefaults();

    // Creates a new empty folder under the system temp folder and returns its
    // path (empty on failure). The caller removes it.
    static std::string MakeTempFolder(const std::string& prefix = "cardroom");
};

}  // namespace engine
