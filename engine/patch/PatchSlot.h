#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/patch/PatchHandler.h"
#include "engine/patch/PatchValue.h"

namespace engine {

namespace patch_detail {

template <class T>
struct Callable : Callable<decltype(&T::operator())> {};
template <class R, class... A>
struct Callable<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<std::remove_cv_t<std::remove_reference_t<A>>...>;
};
template <class R, class... A>
struct Callable<R(A...)> : Callable<R (*)(A...)> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...) const> : Callable<R (*)(A...)> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...)> : Callable<R (*)(A...)> {};

template <class R, class... Args, class F, std::size_t... I>
PatchValue Apply(F& f, std::vector<PatchValue>& args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        f(PatchTraits<Args>::Unpack(std::move(args[I]))...);
        return {};
    } else {
        return PackPatchValue(f(PatchTraits<Args>::Unpack(std::move(args[I]))...));
    }
}

template <class R, class Tuple>
struct Binder;
template <class R, class... Args>
struct Binder<R, std::tuple<Args...>> {
    static std::vector<PatchType> Types() { return {PatchTraits<Args>::kType...}; }
    template <class F>
    static PatchValue Run(F& f, std::vector<PatchValue>& args) {
        return Apply<R, Args...>(f, args, std::index_sequence_for<Args...>{});
    }
};

}  // namespace patch_detail

// The operation's own body as the patch sees it through `patch.base`: the
// types it takes, the type it gives and a call with packed values.
struct PatchBase {
    std::vector<PatchType> args;
    PatchType result;
    std::function<PatchValue(std::vector<PatchValue>& args)> run;
};

// The patch slot of one operation, named "Class.Operation" (overloads and
// constructors get a suffix of the caller's choice). Declare one static
// slot per operation and start the operation with ENGINE_PATCH_SLOT; while
// the slot is empty that line costs one predictable branch.
class PatchSlot {
public:
    // Registers the slot under `name`.
    explicit PatchSlot(std::string name);
    ~PatchSlot();
    PatchSlot(const PatchSlot&) = delete;
    PatchSlot& operator=(const PatchSlot&) = delete;

    const std::string& Name() const { return mName; }

    // The installed patch, or null when the operation runs its own body
    // (no patch, a base call from the patch, or a call from a thread other
    // than the one that installed the patch: scripts never run on a worker).
    PatchHandler* Installed() noexcept {
        PatchHandler* h = mHandler.load(std::memory_order_acquire);
        if (h == nullptr) [[likely]] {
            return nullptr;
        }
        if (mPatchThread.load(std::memory_order_relaxed) != std::this_thread::get_id()) return nullptr;
        if (mBypass) {
            mBypass = false;  // the base call runs the body once
            return nullptr;
        }
        return h;
    }

    // The operation itself as a callable of C++ types, for `patch.base`. The
    // call bypasses the patch once, so the callable may simply call the
    // operation.
    template <class F>
    void SetBase(F operation) {
        using Traits = patch_detail::Callable<std::decay_t<F>>;
        using Bind = patch_detail::Binder<typename Traits::Result, typename Traits::Args>;
        mBase = std::make_unique<PatchBase>();
        mBase->args = Bind::Types();
        mBase->result = PatchTraits<typename Traits::Result>::kType;
        mBase->run = [f = std::move(operation)](std::vector<PatchValue>& args) mutable {
            return Bind::Run(f, args);
        };
    }
    bool HasBase() const { return mBase != nullptr; }
    // Null when no base was set.
    const PatchBase* Base() const { return mBase.get(); }
    // Runs the base with `args`, already converted to its argument types;
    // false (with `error`) when there is no base.
    bool CallBase(std::vector<PatchValue>& args, PatchValue& result, std::string& error);

    // Used by the scripting side.
    void Install(std::shared_ptr<PatchHandler> handler);
    void Remove();
    const PatchHandler* Handler() const { return mOwned.get(); }

private:
    std::string mName;
    std::atomic<PatchHandler*> mHandler{nullptr};
    std::atomic<std::thread::id> mPatchThread{};
    std::shared_ptr<PatchHandler> mOwned;
    bool mBypass = false;
    std::unique_ptr<PatchBase> mBase;
};

}  // namespace engine

// First line of a patched operation: hands the call to the installed patch.
//   ENGINE_PATCH_SLOT(kSlotBar, int, x, y);   // in int Foo::Bar(int x, int y)
#define ENGINE_PATCH_SLOT(slot, R, ...)                          \
    if (auto* engine_patch_ = (slot).Installed()) [[unlikely]] { \
        return engine_patch_->Call<R>(__VA_ARGS__);              \
    }
