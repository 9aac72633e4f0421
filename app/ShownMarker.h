#pragma once

#include <string>

namespace engine {
class Renderer;
}

namespace poke {

// The client's own report of when a view was first drawn, for measuring
// start-up from outside: once the view's object is active at the drawing
// phase (a window run has just drawn it; a headless run draws that frame off
// screen), one line on stdout:
//   cardroom: shown NAME at MS ms (frames N, longest frame L ms)
// MS is monotonic milliseconds since the process started; L is the longest
// frame's own work until then (the frame pacing's wait left out). Set by
// `--set app.markShown=NAME[,NAME...]` (each view once, frames counted from
// the start). `--set app.markLogged=TEXT` adds, for the first log line
// containing TEXT:
//   cardroom: logged TEXT at MS ms
class ShownMarker {
public:
    static constexpr const char* kSetting = "app.markShown";

    // Milliseconds on the monotonic clock since the process began.
    static double MsSinceStart();
    // Watches for `viewName` under the UI root; once per run.
    static void Watch(engine::Renderer& renderer, const std::string& viewName);
    static constexpr const char* kLogSetting = "app.markLogged";
    // Watches the log for a line containing `text`; once per run.
    static void WatchLog(const std::string& text);
};

}  // namespace poke
