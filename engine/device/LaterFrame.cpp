/*
 * Keeps posted callbacks in one process-wide queue and runs each on a later frame. Post stamps the
 * work with the current frame count; the hook that the queue registers with the engine on first
 * use moves out the items with an older stamp and calls them in posting order.
 */
#include "engine/device/LaterFrame.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Item {
    int64_t frame;  // the frame it was posted in (or the last one begun)
    std::function<void()> work;
};

struct Queue {
    std::vector<Item> items;

    Queue() {
        auto& engine = Engine::Instance();
        engine.AddSystemHook(FramePhase::ActionQueue, [this] { Run(); }, 100);
        engine.AddResetHandler([this] { items.clear(); });
    }

    void Run() {
        const int64_t now = Time::frameCount();
        // Work posted while this pass runs belongs to this frame: it waits.
        std::vector<Item> due;
        // With now at 7, an item stamped 6 is moved out and one stamped 7 stays until frame 8.
        std::erase_if(items, [&](Item& item) {
            if (item.frame >= now) return false;
            due.push_back(std::move(item));
            return true;
        });
        // Runs from the local list, so a callback may post again without disturbing this loop.
        for (auto& item : due) {
            try {
                item.work();
            } catch (const std::exception& e) {
                Log::Fail("deliver a platform answer", e.what());
            } catch (...) {
                Log::Fail("deliver a platform answer", "unknown exception");
            }
        }
    }
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void LaterFrame::Post(std::function<void()> work) {
    if (!work) return;
    TheQueue().items.push_back({Time::frameCount(), std::move(work)});
}

size_t LaterFrame::Pending() { return TheQueue().items.size(); }

}  // namespace engine
