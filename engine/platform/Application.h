#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Application-wide state the platform reports: quit, pause/resume, and the
// address opener. Main thread, except IsQuitRequested.
class Application {
public:
    using Listener = std::function<void()>;
    using PauseListener = std::function<void(bool paused)>;
    using UrlOpener = std::function<bool(const std::string& url)>;

    // Asks the frame loop to end: the quit listeners run once at the end of
    // the current frame and Run() returns.
    static void Quit();
    static bool IsQuitRequested();
    // Runs the quit listeners once per quit request (the frame loop calls it).
    static void DeliverQuit();

    // The platform reports that the app went to the background (true) or came
    // back (false); every pause listener is told at once.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Listeners survive ResetForTests; remove your own.
    static int AddQuitListener(Listener listener);
    static int AddPauseListener(PauseListener listener);
    static void RemoveListener(int id);

    // Hands an address to the desktop's opener (xdg-open, no shell). Only
    // http, https, market and mailto addresses are handed on; others are
    // refused with a log line. Returns whether the address was handed on.
    static bool OpenURL(const std::string& url);
    static bool IsAllowedUrl(const std::string& url);
    // Replaces the opener (tests record instead); empty restores xdg-open.
    static void SetUrlOpener(UrlOpener opener);
    // A recorder opener for tests; RecordedUrls() lists what it received.
    static void UseUrlRecorder();
    static std::vector<std::string> RecordedUrls();

    // Clears the quit and pause state (tests).
    static void ResetState();
};

}  // namespace engine
