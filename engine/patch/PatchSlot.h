#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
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
    using Args = std::tuple<A...>;
};
template <class R, class... A>
struct Callable<R(A...)> : Callable<R (*)(A...)> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...) const> : Callable<R (*)(A...)> {};
template <class C, class R, class... A>
struct Callable<R (C::*)(A...)> : Callable<R (*)(A...)> {};

// One argument of the body, held for the call: objects taken by reference
// are the caller's own objects, everything else a converted value.
template <class A>
struct ArgHolder {
    using B = std::remove_cv_t<std::remove_reference_t<A>>;
    static constexpr bool kByRef = std::is_reference_v<A> && PatchTraits<B>::kType.kind == PatchKind::Object;
    // Views and C strings keep their text here, not in the one buffer their
    // conversion shares per thread: a body may take several.
    static constexpr bool kText = std::is_same_v<B, std::string_view> || std::is_same_v<B, const char*>;
    std::conditional_t<kByRef, B*, std::conditional_t<kText, std::string, B>> value;
    [[no_unique_address]] std::conditional_t<kText, B, std::monostate> view{};

    explicit ArgHolder(PatchValue&& v) : value(Take(std::move(v))) {}
    static auto Take(PatchValue&& v) {
        if constexpr (kText) {
            return PatchTraits<std::string>::Unpack(std::move(v));
        } else if constexpr (kByRef) {
            auto* r = std::get_if<PatchRef>(&v);
            return r != nullptr && r->Is(RefType<B>()) ? static_cast<B*>(r->ptr) : nullptr;
        } else {
            return PatchTraits<B>::Unpack(std::move(v));
        }
    }
    bool Ok() const {
        if constexpr (kByRef) {
            return value != nullptr;
        } else {
            return true;
        }
    }
    A Get() {
        if constexpr (kText) {
            // Taken here, after the holder has moved into place.
            if constexpr (std::is_same_v<B, std::string_view>) {
                view = value;
            } else {
                view = value.c_str();
            }
            return static_cast<A>(view);
        } else if constexpr (kByRef) {
            return static_cast<A>(*value);
        } else if constexpr (std::is_lvalue_reference_v<A>) {
            return value;
        } else {
            return std::move(value);
        }
    }
};

template <class R, class... Args, class F, std::size_t... I>
bool Apply(F& f, std::vector<PatchValue>& args, PatchValue& out, std::index_sequence<I...>) {
    std::tuple<ArgHolder<Args>...> held{ArgHolder<Args>(std::move(args[I]))...};
    if (!(std::get<I>(held).Ok() && ...)) return false;
    if constexpr (std::is_void_v<R>) {
        f(std::get<I>(held).Get()...);
        out = PatchValue{};
    } else {
        out = PackPatchResult<R>(f(std::get<I>(held).Get()...));
    }
    return true;
}

template <class R, class Tuple>
struct Binder;
template <class R, class... Args>
struct Binder<R, std::tuple<Args...>> {
    static std::vector<PatchType> Types() { return {PatchTraitsOf<Args>::kType...}; }
    template <class F>
    static bool Run(F& f, std::vector<PatchValue>& args, PatchValue& out) {
        if (args.size() != sizeof...(Args)) return false;
        return Apply<R, Args...>(f, args, out, std::index_sequence_for<Args...>{});
    }
};

}  // namespace patch_detail

// The operation's own body as the patch sees it through `patch.base`: the
// types it takes, the type it gives and a call with packed values.
struct PatchBase {
    std::vector<PatchType> args;
    PatchType result;
    // False when an argument does not name an object of its type.
    std::function<bool(std::vector<PatchValue>& args, PatchValue& out)> run;
};

// The patch slot of one operation, named "Class.Operation" (overloads get
// their parameter types, constructors are "Class.ctor"). Each operation
// starts with one ENGINE_PATCH line that declares its slot and hands the
// call to an installed patch; while the slot is empty that line costs one
// predictable branch. Members hand the patch their object first.
class PatchSlot {
public:
    // Registers the slot under `name`; a patch installed under that name
    // before the slot existed is taken over.
    explicit PatchSlot(std::string name);
    // With the operation's own body for `patch.base`.
    template <class F>
    PatchSlot(std::string name, F base) : PatchSlot(std::move(name), MakeBase(std::move(base)), nullptr) {}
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
        mBase = MakeBase(std::move(operation));
    }
    bool HasBase() const { return mBase != nullptr; }
    // Null when no base was set.
    const PatchBase* Base() const { return mBase.get(); }
    // Runs the base with `args`, already converted to its argument types;
    // false (with `error`) when there is no base.
    bool CallBase(std::vector<PatchValue>& args, PatchValue& result, std::string& error);

    // For an override: the operation it overrides, run on the same object
    // (`patch.parent`). That call goes through the overridden operation's
    // own slot.
    template <class F>
    void SetParent(F operation) {
        mParent = MakeBase(std::move(operation));
    }
    const PatchBase* Parent() const { return mParent.get(); }
    bool CallParent(std::vector<PatchValue>& args, PatchValue& result, std::string& error);

    // Used by the scripting side; calls from other threads than `thread`
    // run the operation's own body.
    void Install(std::shared_ptr<PatchHandler> handler, std::thread::id thread = std::this_thread::get_id());
    void Remove();
    const PatchHandler* Handler() const { return mOwned.get(); }

protected:
    // Registers only once the bodies are in place: a slot first used on a
    // worker thread is visible to the scripts' thread as soon as it registers.
    PatchSlot(std::string name, std::unique_ptr<PatchBase> base, std::unique_ptr<PatchBase> parent);

private:
    std::string mName;
    std::atomic<PatchHandler*> mHandler{nullptr};
    std::atomic<std::thread::id> mPatchThread{};
    std::shared_ptr<PatchHandler> mOwned;

protected:
    template <class F>
    static std::unique_ptr<PatchBase> MakeBase(F operation) {
        using Traits = patch_detail::Callable<std::decay_t<F>>;
        using Bind = patch_detail::Binder<typename Traits::Result, typename Traits::Args>;
        auto base = std::make_unique<PatchBase>();
        base->args = Bind::Types();
        base->result = PatchTraitsOf<typename Traits::Result>::kType;
        base->run = [f = std::move(operation)](std::vector<PatchValue>& args, PatchValue& out) mutable {
            return Bind::Run(f, args, out);
        };
        return base;
    }

private:
    bool mBypass = false;
    std::unique_ptr<PatchBase> mBase;
    std::unique_ptr<PatchBase> mParent;
};

// The result type of the operation a slot with a base belongs to.
template <class Slot>
using PatchResultOf = typename std::remove_cvref_t<Slot>::Result;

// A slot that knows its operation's own body, and with it the result type.
template <class F>
class PatchOp : public PatchSlot {
public:
    using Result = typename patch_detail::Callable<F>::Result;
    PatchOp(std::string name, F base) : PatchSlot(std::move(name), std::move(base)) {}
    template <class P>
    PatchOp(std::string name, F base, P parent)
        : PatchSlot(std::move(name), MakeBase(std::move(base)), MakeBase(std::move(parent))) {}
};

}  // namespace engine

// First line of a patched operation: hands the call to the installed patch.
//   ENGINE_PATCH_SLOT(kSlotBar, int, x, y);   // in int Foo::Bar(int x, int y)
#define ENGINE_PATCH_SLOT(slot, R, ...)                          \
    if (auto* engine_patch_ = (slot).Installed()) [[unlikely]] { \
        return engine_patch_->Call<R>(__VA_ARGS__);              \
    }

// The slot line of an operation, with its own body for `patch.base`:
//   int Foo::Bar(int x) const {
//       ENGINE_PATCH("Foo.Bar", ([](const Foo& self, int x) -> decltype(auto) { return self.Foo::Bar(x); }),
//                    *this, x);
// The base calls the class's own body, never an override.
#define ENGINE_PATCH(name, base, ...)                                                                 \
    static ::engine::PatchOp engine_slot_{name, base};                                                \
    if (auto* engine_patch_ = engine_slot_.Installed()) [[unlikely]] {                                \
        if (auto engine_result_ =                                                                     \
                engine_patch_->TryCall<::engine::PatchResultOf<decltype(engine_slot_)>>(__VA_ARGS__)) \
            return engine_result_.Take();                                                             \
    }

// An override: also the operation it overrides, for `patch.parent`.
#define ENGINE_PATCH_OVERRIDE(name, base, parent, ...)                                                \
    static ::engine::PatchOp engine_slot_{name, base, parent};                                        \
    if (auto* engine_patch_ = engine_slot_.Installed()) [[unlikely]] {                                \
        if (auto engine_result_ =                                                                     \
                engine_patch_->TryCall<::engine::PatchResultOf<decltype(engine_slot_)>>(__VA_ARGS__)) \
            return engine_result_.Take();                                                             \
    }

// Constructors run their members' initialisers, then a patch instead of
// their body.
#define ENGINE_PATCH_CTOR(name, ...)                                   \
    static ::engine::PatchSlot engine_slot_{name};                     \
    if (auto* engine_patch_ = engine_slot_.Installed()) [[unlikely]] { \
        engine_patch_->Call<void>(__VA_ARGS__);                        \
        return;                                                        \
    }

// Routines: a patch runs instead of the routine, which then ends at once.
#define ENGINE_PATCH_ROUTINE(name, ...)                                \
    static ::engine::PatchSlot engine_slot_{name};                     \
    if (auto* engine_patch_ = engine_slot_.Installed()) [[unlikely]] { \
        engine_patch_->Call<void>(__VA_ARGS__);                        \
        co_return;                                                     \
    }
