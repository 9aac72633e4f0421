/*
 * Keeps keyboard and mouse state in one static record that every call reaches through S().
 * Injection sets held keys and their press and release edges; the end-of-frame hook clears only
 * the edges.
 */
#include "engine/ui/Input.h"

#include <array>

#include "engine/time/Engine.h"

namespace engine {

namespace {

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    glm::vec2 mouse{0.f};
    bool multiTouch = true;
};

State& S() {
    static State state;
    // The hooks are registered once, on the first use of any input state.
    static bool hooked = [] {
        Engine::Instance().AddSystemHook(
            FramePhase::EndOfFrame, [] { Input::EndFrame(); }, 1000);
        Engine::Instance().AddResetHandler([] { Input::Reset(); });
        return true;
    }();
    (void)hooked;
    return state;
}

size_t Index(KeyCode key) {
    auto i = static_cast<size_t>(key);
    // Out-of-range keys share slot 0 with None. InjectKey never writes that slot, so they read as
    // not pressed.
    return i < kKeys ? i : 0;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return S().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return S().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up[Index(key)];
}
glm::vec2 Input::mousePosition() {
    return S().mouse;
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}

void Input::InjectKey(KeyCode key, bool down) {
    size_t i = Index(key);
    if (i == 0) return;
    auto& s = S();
    if (down) {
        // Only a change makes an edge, so repeated downs do not retrigger. Down and up within one
        // frame leave both edges set and the key not held.
        if (!s.held[i]) s.down[i] = true;
        s.held[i] = true;
    } else {
        if (s.held[i]) s.up[i] = true;
        s.held[i] = false;
    }
}

void Input::SetMousePosition(glm::vec2 position) {
    S().mouse = position;
}

void Input::EndFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
}

void Input::Reset() {
    auto& s = S();
    s = State{};
}

}  // namespace engine
