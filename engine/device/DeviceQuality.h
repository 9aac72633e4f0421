#pragma once

namespace engine {

// The rendering quality and run settings the client sets at start-up, kept
// as a record tests read (the desktop renderer draws as it always does), and
// the processor count the client chooses anti-aliasing by. Main thread; an
// engine reset brings back the defaults below.
class DeviceQuality {
public:
    // 0 (off), 2, 4 or 8 samples; any other value is refused and logged.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);
    // Frames per vertical blank: 0 (off) to 4; 1 by default.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // On by default.
    static bool Shadows();
    static void SetShadows(bool on);
    // Off by default.
    static bool RunInBackground();
    static void SetRunInBackground(bool on);

    // std::thread::hardware_concurrency() (at least 1) unless a test set it.
    static int ProcessorCount();
    static void SetProcessorCountForTests(int count);
};

}  // namespace engine
