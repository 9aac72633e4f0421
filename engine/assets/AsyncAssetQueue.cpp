/*
 * Holds posted jobs in one queue, created on first use, which registers its own frame hook and
 * reset handler.
 */
#include "engine/assets/AsyncAssetQueue.h"

#include <vector>

#include "engine/time/Engine.h"

namespace engine {

namespace {

struct Queue {
    std::vector<std::function<void()>> jobs;

    Queue() {
        auto& engine = Engine::Instance();
        engine.AddSystemHook(FramePhase::Update, [this] { RunPass(); }, -1000);
        engine.AddResetHandler([this] { jobs.clear(); });
    }

    void RunPass() {
        // The pass works on its own vector, so a job may call Post without disturbing this loop.
        auto running = std::move(jobs);
        jobs.clear();
        for (auto& job : running) job();
    }
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void AsyncAssetQueue::Post(std::function<void()> job) { TheQueue().jobs.push_back(std::move(job)); }

size_t AsyncAssetQueue::PendingCount() { return TheQueue().jobs.size(); }

}  // namespace engine
