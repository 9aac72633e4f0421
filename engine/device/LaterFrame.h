#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Runs work on a later frame than the one it was posted in, never inside the
// call that posted it: the platform's answers arrive asynchronously, and the
// client's code is written for that. Posted before any frame, it runs in the
// next one. Main thread. An engine reset drops what is waiting.
class LaterFrame {
public:
    static void Post(std::function<void()> work);
    static size_t Pending();
};

}  // namespace engine
