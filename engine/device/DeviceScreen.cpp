#include "engine/device/DeviceScreen.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/time/Engine.h"
#include "engine/ui/UIScreen.h"

namespace engine {
namespace {

struct ScreenData {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    int resolutionSets = 0;
    int sleepTimeout = DeviceScreen::kSystemSleep;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotate[4] = {false, false, true, true};  // portrait, upside down, left, right
    int turnPolls = 3;
    int pollsLeft = -1;  // -1: no turn pending
};

struct ScreenHolder {
    ScreenData data;
    ScreenHolder() {
        Engine::Instance().AddResetHandler([this] { data = {}; });
    }
};

ScreenData& State() {
    static ScreenHolder holder;
    return holder.data;
}

int SideIndex(ScreenOrientation side) {
    switch (side) {
        case ScreenOrientation::Portrait: return 0;
        case ScreenOrientation::PortraitUpsideDown: return 1;
        case ScreenOrientation::LandscapeLeft: return 2;
        case ScreenOrientation::LandscapeRight: return 3;
        case ScreenOrientation::AutoRotation: break;
    }
    return -1;
}

bool AnyAllowed(const ScreenData& s, bool tall) {
    return tall ? s.autorotate[0] || s.autorotate[1] : s.autorotate[2] || s.autorotate[3];
}

// Whether the size already has the shape the orientation wants. Under
// automatic rotation the screen keeps its shape while a side of that shape
// is allowed.
bool ShapeFits(const ScreenData& s) {
    const bool tall = s.width < s.height;
    switch (s.orientation) {
        case ScreenOrientation::Portrait:
        case ScreenOrientation::PortraitUpsideDown:
            return tall;
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight:
            return !tall;
        case ScreenOrientation::AutoRotation:
            return AnyAllowed(s, tall) || !AnyAllowed(s, !tall);
    }
    return true;
}

// A square screen has neither shape, so it never turns. A turn already under
// way keeps its count.
void PlanTurn() {
    auto& s = State();
    const bool needed = !ShapeFits(s) && s.width != s.height && s.turnPolls >= 0;
    if (!needed)
        s.pollsLeft = -1;
    else if (s.pollsLeft < 0)
        s.pollsLeft = s.turnPolls;
}

}  // namespace

DeviceScreen::Size DeviceScreen::CurrentSize() {
    auto& s = State();
    // The first turnPolls polls still see the old size.
    if (s.pollsLeft == 0) {
        std::swap(s.width, s.height);
        s.pollsLeft = -1;
        // The picture turns with the phone, before the caller sees the turn.
        UIScreen::TurnTo(s.width < s.height);
    } else if (s.pollsLeft > 0) {
        --s.pollsLeft;
    }
    return {s.width, s.height};
}

void DeviceScreen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::Fail("set the resolution", std::to_string(width) + " x " + std::to_string(height) + " is no size");
        return;
    }
    auto& s = State();
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
    ++s.resolutionSets;
    PlanTurn();
}

int DeviceScreen::ResolutionSets() { return State().resolutionSets; }
bool DeviceScreen::FullScreen() { return State().fullScreen; }
void DeviceScreen::SetFullScreen(bool on) { State().fullScreen = on; }

int DeviceScreen::SleepTimeout() { return State().sleepTimeout; }
void DeviceScreen::SetSleepTimeout(int value) { State().sleepTimeout = value; }

ScreenOrientation DeviceScreen::Orientation() { return State().orientation; }

void DeviceScreen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
    PlanTurn();
}

bool DeviceScreen::AutorotateTo(ScreenOrientation side) {
    const int i = SideIndex(side);
    return i >= 0 && State().autorotate[i];
}

void DeviceScreen::SetAutorotateTo(ScreenOrientation side, bool allowed) {
    const int i = SideIndex(side);
    if (i < 0) return;
    State().autorotate[i] = allowed;
    PlanTurn();
}

void DeviceScreen::SetSizeForTests(int width, int height) {
    auto& s = State();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    PlanTurn();
}

void DeviceScreen::SetTurnPollsForTests(int polls) { State().turnPolls = polls; }

bool DeviceScreen::TurnPending() { return State().pollsLeft >= 0; }

}  // namespace engine
