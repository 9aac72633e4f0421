#include "client/core/MainThreadActionHandle.h"

#include "client/core/GuardedCall.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
// The pass running on this thread, if any: its own list, which only this
// thread touches, and the action it is running.
struct RunningPass {
    std::vector<MainThreadActionHandle::Action> list;
    size_t next = 0;
};
thread_local RunningPass* tPass = nullptr;
}  // namespace

std::mutex& MainThreadActionHandle::actionMultex() {
    ENGINE_SLOT_STATIC(MainThreadActionHandle, actionMultex);
    static std::mutex m;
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
    if (tPass) {
        // Posted by an action: it runs after the rest of this pass.
        tPass->list.push_back(std::move(ac));
        return;
    }
    std::lock_guard lock(actionMultex());
    mAcs_().push_back(std::move(ac));
}

size_t MainThreadActionHandle::PendingCount() {
    ENGINE_SLOT_STATIC(MainThreadActionHandle, PendingCount);
    // Behind the action now running.
    size_t running = tPass ? tPass->list.size() - tPass->next - 1 : 0;
    std::lock_guard lock(actionMultex());
    return mAcs_().size() + running;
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
    if (tPass) return;  // the pass already running goes on with its list
    RunningPass pass;
    {
        std::lock_guard lock(actionMultex());
        pass.list.swap(mAcs_());
    }
    // Not under the lock: an action may wait for a worker that posts.
    tPass = &pass;
    for (; pass.next < pass.list.size(); ++pass.next) {
        Action ac = std::move(pass.list[pass.next]);
        GuardedCall(CaughtAs::Error, "run a main-thread action", ac);
    }
    tPass = nullptr;
    pass.list.clear();
    // Hand the storage back when nothing came in meanwhile, so a steady
    // trickle of posts does not allocate every frame.
    std::lock_guard lock(actionMultex());
    if (mAcs_().empty()) pass.list.swap(mAcs_());
}

}  // namespace poke
