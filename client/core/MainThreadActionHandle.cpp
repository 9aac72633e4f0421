#include "client/core/MainThreadActionHandle.h"

#include "client/core/GuardedCall.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

std::recursive_mutex& MainThreadActionHandle::actionMultex() {
    ENGINE_PATCH("MainThreadActionHandle.actionMultex",
                 ([]() -> decltype(auto) { return poke::MainThreadActionHandle::actionMultex(); }));
    static std::recursive_mutex m;
    return m;
}

std::vector<MainThreadActionHandle::Action>& MainThreadActionHandle::mAcs_() {
    ENGINE_PATCH("MainThreadActionHandle.mAcs_",
                 ([]() -> decltype(auto) { return poke::MainThreadActionHandle::mAcs_(); }));
    static std::vector<Action> queue = [] {
        std::vector<Action> v;
        v.reserve(30);
        return v;
    }();
    return queue;
}

void MainThreadActionHandle::AddAction(Action ac) {
    ENGINE_PATCH("MainThreadActionHandle.AddAction",
                 ([](poke::MainThreadActionHandle::Action a0_) -> decltype(auto) {
                     return poke::MainThreadActionHandle::AddAction(std::move(a0_));
                 }),
                 ac);
    if (!ac) return;
    std::lock_guard lock(actionMultex());
    mAcs_().push_back(std::move(ac));
}

size_t MainThreadActionHandle::PendingCount() {
    ENGINE_PATCH("MainThreadActionHandle.PendingCount",
                 ([]() -> decltype(auto) { return poke::MainThreadActionHandle::PendingCount(); }));
    std::lock_guard lock(actionMultex());
    return mAcs_().size();
}

void MainThreadActionHandle::ClearForTest() {
    ENGINE_PATCH("MainThreadActionHandle.ClearForTest",
                 ([]() -> decltype(auto) { return poke::MainThreadActionHandle::ClearForTest(); }));
    std::lock_guard lock(actionMultex());
    mAcs_().clear();
}

void MainThreadActionHandle::Start() {
    ENGINE_PATCH_OVERRIDE(
        "MainThreadActionHandle.Start", ([](poke::MainThreadActionHandle& s_) -> decltype(auto) {
            return s_.poke::MainThreadActionHandle::Start();
        }),
        ([](poke::MainThreadActionHandle& s_) -> decltype(auto) { return s_.engine::Component::Start(); }),
        *this);
    // Start runs in the update phase, so the first drain is the next frame's.
    mHook = engine::Engine::Instance().AddHook(engine::FramePhase::ActionQueue, [] { Drain(); });
}

void MainThreadActionHandle::OnDestroy() {
    ENGINE_PATCH_OVERRIDE("MainThreadActionHandle.OnDestroy",
                          ([](poke::MainThreadActionHandle& s_) -> decltype(auto) {
                              return s_.poke::MainThreadActionHandle::OnDestroy();
                          }),
                          ([](poke::MainThreadActionHandle& s_) -> decltype(auto) {
                              return s_.engine::Component::OnDestroy();
                          }),
                          *this);
    if (mHook) engine::Engine::Instance().RemoveHook(mHook);
    mHook = 0;
}

void MainThreadActionHandle::Drain() {
    ENGINE_PATCH("MainThreadActionHandle.Drain",
                 ([]() -> decltype(auto) { return poke::MainThreadActionHandle::Drain(); }));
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
