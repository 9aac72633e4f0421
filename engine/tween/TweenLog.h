#pragma once

namespace engine {

// Marks the log line of an error raised inside a tween callback (getters,
// setters and custom eases included). The log writer looks for it.
inline constexpr const char* kTweenCallbackErrorMarker = "TweenCallbackError";

}  // namespace engine
