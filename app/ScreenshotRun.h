#pragma once

#include <string>

namespace engine {
class Renderer;
}  // namespace engine

namespace poke {

class BootSequence;

// `cardroom --screenshot FILE`: steps the frames headless, as fast as the
// start-up allows, until the screen has settled, and writes it as a PNG.
// What it shows was built the way every run builds it (StartScreen,
// BootSequence); this only drives the frames and takes the picture.
class ScreenshotRun {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr int kMaxFrames = 300;
    // The bound for a scene that plays towards what it shows.
    static constexpr int kMaxPlayingFrames = 3000;

    // Settled: the update stopped at a prompt, or the configuration has
    // booted (and a scene, if one was asked for, is up). 0 when the PNG was
    // written, 1 otherwise.
    // The screen is `width` x `height` pixels for the run and the picture,
    // its sides swapped when the phone has turned to the other shape.
    static int Run(const std::string& file, const BootSequence& boot, engine::Renderer& renderer,
                   int width = kWidth, int height = kHeight);
};

}  // namespace poke
