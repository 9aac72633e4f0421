#pragma once

#include <optional>
#include <string>
#include <vector>

namespace poke {

// The command line of the client, after engine::Config took its "--set" pairs.
struct AppOptions {
    bool help = false;
    // Quit after this many frames (a test option); none runs until a signal.
    std::optional<long> frames;
    // Write the settled start-up screen to this PNG file and quit.
    std::optional<std::string> screenshot;
    // The screenshot's screen size in pixels ("--size 2340x1080"); 1280x720 without it.
    int width = 1280;
    int height = 720;
    // Put up this sample screen once the configuration has booted (no server).
    std::optional<std::string> scene;
    // Step the running client by this script (app/Driver.h) and exit with its status.
    std::optional<std::string> drive;
    // Assets from the built-in folders instead of bundles.
    bool local = false;
    std::string error;  // not empty when the line could not be read

    static constexpr int kMaxSide = 8192;  // what the renderer draws at most

    static AppOptions Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace poke
