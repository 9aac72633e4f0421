#pragma once

#include <string>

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

private:
    static int Shoot(const std::string& file);
};

}  // namespace poke
