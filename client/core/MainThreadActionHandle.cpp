#include "client/core/MainThreadActionHandle.h"

#include "client/core/GuardedCall.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::recursive_mutex& MainThreadActionHandle::actionMultex() {
    ENGINE_SLOT_STATIC(MainThreadActionHandle, actionMultex);
    static std::recursive_mutex m;
    return m;
}

std::vector<MainThreadActionHandle::Action>& MainThreadActionHandle::mAcs_() {
    ENGINE_SLOT_STATIC(MainThreadActionHandle, mAcs_);
    static std::vector<Action> queue = [] {
        std::vector<Action> v;
        v.reserve(30);
        return v;
    }();
    return queue;
}

void MainThreadActionHandle::AddAction(Action ac) {
    ENGINE_SLOT_STATIC(MainThreadActionHandle, AddAction, ac);
    if (!ac) return;
    std::lock_guard lock(actionMultex());
    mAcs_().push_back(std::move(ac));
}

size_t MainThreadActionHandle::PendingCount() {
    ENGINE_SLOT_STATIC(MainThreadActionHandle, PendingCount);
    std::lock_guard lock(actionMultex());
    return mAcs_().size();
}

void MainThreadActionHandle::ClearForTest() {
    std::lock_guard lock(actionMultex());
    mAcs_().clear();
}

void MainThreadActionHandle::Start() {
    ENGINE_SLOT_OVERRIDE(MainThreadActionHandle, engine::Component, Start);
    // Start runs in the update phase, so the first drain is the next frame's.
    mHook = engine::Engine::Instance().AddHook(engine::FramePhase::ActionQueue, [] { Drain(); });
}

void MainThreadActionHandle::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(MainThreadActionHandle, engine::Component, OnDestroy);
    if (mHook) engine::Engine::Instance().RemoveHook(mHook);
    mHook = 0;
}

void MainThreadActionHandle::Drain() {
    ENGINE_SLOT_STATIC(MainThreadActionHandle, Drain);
    // Held for the whole pass: a worker posting now waits and its action runs
    // next frame; the main thread (re-entrant) may post into this pass.
    std::lock_guard lock(actionMultex());
    auto& queue = mAcs_();
    for (size_t i = 0; i < queue.size(); ++i) {
        Action ac = std::move(queue[i]);
        if (ac) GuardedCall(CaughtAs::Error, "run a main-thread action", ac);
    }
    queue.clear();
}

}  // namespace poke
