#pragma once

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The phone's screen as the client sets and reads it: resolution, full
// screen, sleep time-out, orientation and which sides it may rotate to. A
// desktop does not turn, so this screen is a stand-in: asked for an
// orientation whose shape (taller or wider) differs from its size, it swaps
// width and height once it has been polled the set number of times, as a
// phone turns a moment after being asked. It is not the drawing surface
// (engine/ui's UIScreen), but when it turns the surface turns with it, so
// the poll that sees the turn sees the UI laid out for it. Main thread; an
// engine reset brings back 1280 x 720 landscape with nothing set.
class DeviceScreen {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // One poll: a turn that is due happens before the size is read.
    static Size CurrentSize();

    static void SetResolution(int width, int height, bool fullScreen);
    static int ResolutionSets();
    static bool FullScreen();
    static void SetFullScreen(bool on);

    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;
    static int SleepTimeout();
    static void SetSleepTimeout(int value);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Rotation allowed to one side (AutoRotation itself is no side: ignored).
    static bool AutorotateTo(ScreenOrientation side);
    static void SetAutorotateTo(ScreenOrientation side, bool allowed);

    // Tests: the size now, and how many polls a turn waits (3 by default;
    // negative: never, a screen locked in its orientation).
    static void SetSizeForTests(int width, int height);
    static void SetTurnPollsForTests(int polls);
    static bool TurnPending();
};

}  // namespace engine
