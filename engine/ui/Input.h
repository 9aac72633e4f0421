#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class KeyCode {
    None = 0,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    Count
};

// Keyboard and pointer state as the frame sees it. A renderer (or a test)
// injects key changes; GetKeyDown/GetKeyUp read true from the injection until
// the end of the frame that follows it (the back key is Escape released).
// Main thread.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static glm::vec2 mousePosition();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static void InjectKey(KeyCode key, bool down);
    static void SetMousePosition(glm::vec2 position);

    // Ends the frame's key edges (the frame loop's end-of-frame hook).
    static void EndFrame();
    static void Reset();
};

}  // namespace engine
