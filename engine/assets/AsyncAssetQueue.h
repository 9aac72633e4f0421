#pragma once

#include <functional>

namespace engine {

// The work of asynchronous asset and bundle loads. A job posted in one frame
// runs in the next frame's update phase, before the components' updates; jobs
// run in posting order and one posted while the pass runs waits a frame more.
// Main thread only; a test reset or shutdown drops pending jobs.
class AsyncAssetQueue {
public:
    static void Post(std::function<void()> job);
    static size_t PendingCount();
};

}  // namespace engine
