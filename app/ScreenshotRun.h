#pragma once

#include <string>
#include <vector>

namespace poke {

// `cardroom --screenshot FILE`: builds the start-up screen headless, runs the
// start-up resource update until the screen settles and writes it as a PNG.
class ScreenshotRun {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr int kMaxFrames = 300;

    // 0 when the PNG was written, 1 otherwise.
    static int Run(const std::string& file);

    // The folders holding client_res/...: the setting "content.builtinRoot",
    // else the first "assets" folder at or above the executable's folder,
    // then the build's own "assets" beside the executable when there is one.
    static std::vector<std::string> BuiltinRoots(const std::string& executableDir);

private:
    static int Shoot(const std::string& file, const std::vector<std::string>& roots);
};

}  // namespace poke
