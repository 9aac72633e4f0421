#pragma once

#include <string>
#include <vector>

namespace engine {

// Typed configuration values with defaults given at the reading site, e.g.
// Config::GetInt("net.logUploadPort", 18091). Overrides come from tests and
// from the command line ("--set key=value"). Thread-safe.
class Config {
public:
    static int GetInt(const std::string& key, int defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static void Set(const std::string& key, const std::string& value);
    static void Set(const std::string& key, int value);
    static void Clear(const std::string& key);
    static void ClearAll();

    // Takes every "--set key=value" (or "--set=key=value") pair out of the
    // arguments and returns the rest, program name first.
    static std::vector<std::string> ParseCommandLine(int argc, const char* const* argv);
};

}  // namespace engine
