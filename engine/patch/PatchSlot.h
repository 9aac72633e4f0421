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
#include "engine/platform/Result.h"

namespace engine {

// How many patches this thread has installed (or left waiting for their
// slot). A patch runs only on the thread that installed it, so every other
// thread, and this one while it has none, takes the fast path: every slot
// line reads this first, one thread-local load and a branch, and the slot
// itself is not touched. Per thread, so no thread ever reads another's.
// Local-exec where the client is linked into executables (static libraries):
// the count sits at a fixed offset from the thread pointer, one instruction.
// Not with ENGINE_SHARED_LIBS: the count then lives in a shared object.
#if defined(__GNUC__) && !defined(ENGINE_SHARED_LIBS) && (!defined(__PIC__) || defined(__PIE__))
#define ENGINE_SLOT_TLS_ __attribute__((tls_model("local-exec")))
#else
#define ENGINE_SLOT_TLS_
#endif
ENGINE_SLOT_TLS_ extern thread_local constinit int tPatchesHere;
inline bool PatchesLive() noexcept {
    return tPatchesHere != 0;
}

// The operation a cold path is about to re-enter to run its own body: its
// slot line lets that one call through. A cold path never falls back into
// the operation it came from, so the fast path keeps no argument alive
// across a call and the operation compiles as it would without its slot.
ENGINE_SLOT_TLS_ extern thread_local constinit const void* tSlotBypass;

// Marks `tag` for the re-entry; clears it again if the re-entry never
// reached its slot line (an argument's move threw).
class SlotBypass {
public:
    explicit SlotBypass(const void* tag) noexcept : mTag(tag) { tSlotBypass = tag; }
    ~SlotBypass() {
        if (tSlotBypass == mTag) tSlotBypass = nullptr;
    }
    SlotBypass(const SlotBypass&) = delete;
    SlotBypass& operator=(const SlotBypass&) = delete;

private:
    const void* mTag;
};

// "Outer::Inner" and "Op" give "Outer.Inner.Op".
std::string SlotName(std::string_view owner, std::string_view op);

namespace patch_detail {
// How a slot line hands an argument to its cold path: scalars by value, the
// rest by reference to the operation's own object, so the call needs next to
// no moves (the operation already holds them that way).
template <class A>
using SlotPass = std::conditional_t<std::is_scalar_v<A>, A, std::remove_reference_t<A>&>;
}  // namespace patch_detail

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
// starts with one ENGINE_SLOT line that declares its slot and hands the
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
    // Runs the base with `args`, already converted to its argument types,
    // and gives its packed result; an error when there is no base.
    Result<PatchValue> CallBase(std::vector<PatchValue>& args);

    // For an override: the operation it overrides, run on the same object
    // (`patch.parent`). That call goes through the overridden operation's
    // own slot.
    template <class F>
    void SetParent(F operation) {
        mParent = MakeBase(std::move(operation));
    }
    const PatchBase* Parent() const { return mParent.get(); }
    Result<PatchValue> CallParent(std::vector<PatchValue>& args);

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
    PatchOp(std::string name, F base) : PatchSlot(std::move(name), base), mBody(std::move(base)) {}
    template <class P>
    PatchOp(std::string name, F base, P parent)
        : PatchSlot(std::move(name), MakeBase(base), MakeBase(std::move(parent))), mBody(std::move(base)) {}

    // What the installed patch gave, or nothing when the body is to run.
    template <class... A>
    PatchCallResult<Result> Dispatch(const A&... args) {
        if (auto* h = Installed()) return h->template TryCall<Result>(args...);
        return {};
    }

    // The call of the slot line's cold path: what the installed patch gave,
    // or else the operation's own body, entered again past its slot line
    // (`tag` names that line).
    template <class... A>
    Result Run(const void* tag, A&... args) {
        if (auto* h = Installed()) {
            if (auto r = h->template TryCall<Result>(std::as_const(args)...)) return r.Take();
        }
        return RunBody(tag, std::index_sequence_for<A...>{}, args...);
    }

private:
    // Each argument passed on as the operation declares it (values moved:
    // they are the operation's own copies, unused after this call).
    template <std::size_t... I, class... A>
    Result RunBody(const void* tag, std::index_sequence<I...>, A&... args) {
        using Args = typename patch_detail::Callable<F>::Args;
        SlotBypass bypass(tag);
        return mBody(static_cast<std::tuple_element_t<I, Args>&&>(args)...);
    }

    [[no_unique_address]] F mBody;
};

}  // namespace engine


// ---------------------------------------------------------------------------
// The slot line. Every operation of the client starts with one of these:
//
//   int32_t NGroup::NewSpan(int32_t type, int32_t l, int32_t r) {
//       ENGINE_SLOT(NGroup, NewSpan, type, l, r);
//
// The slot is named "NGroup.NewSpan"; the macro hands the patch the object
// first, then the arguments, and builds the base call (`patch.base`) from
// the arguments' declared types. Forms:
//   ENGINE_SLOT(Owner, Op, args...)                       member
//   ENGINE_SLOT_OVERLOAD(Owner, Op, "(int,bool)", args...) member overload; the text follows the name
//   ENGINE_SLOT_STATIC(Owner, Op, args...)                static member or free function (Owner: its namespace)
//   ENGINE_SLOT_STATIC_OVERLOAD(Owner, Op, "(...)", args...)
//   ENGINE_SLOT_OVERRIDE(Owner, Parent, Op, args...)      override; `patch.parent` runs Parent::Op
//   ENGINE_SLOT_OVERRIDE_OVERLOAD(Owner, Parent, Op, "(...)", args...)
//   ENGINE_SLOT_CTOR(Owner, members...)                   constructor ("Owner.ctor"), after the initialisers
//   ENGINE_SLOT_CTOR_OVERLOAD(Owner, "(...)", members...)
//   ENGINE_SLOT_CTOR_AFTER(Owner, args...)                constructor, last in its body: the body runs, then a patch
//   ENGINE_SLOT_ROUTINE(Owner, Op, args...)               member routine: a patch runs instead, the routine ends
//   ENGINE_SLOT_ROUTINE_STATIC(Owner, Op, args...)
// Operations that must never be patched carry ENGINE_NO_SLOT("why") instead.
//
// While no patch is installed anywhere the line is one relaxed load and a
// branch; the slot object, its registration and the call live in a cold,
// out-of-line lambda, so small operations still inline.

#define ENGINE_NO_SLOT(why)

#if defined(ENGINE_NO_PATCH_SLOTS)

#define ENGINE_SLOT(Owner, Op, ...)
#define ENGINE_SLOT_OVERLOAD(Owner, Op, Sig, ...)
#define ENGINE_SLOT_STATIC(Owner, Op, ...)
#define ENGINE_SLOT_STATIC_OVERLOAD(Owner, Op, Sig, ...)
#define ENGINE_SLOT_OVERRIDE(Owner, Parent, Op, ...)
#define ENGINE_SLOT_OVERRIDE_OVERLOAD(Owner, Parent, Op, Sig, ...)
#define ENGINE_SLOT_CTOR(Owner, ...)
#define ENGINE_SLOT_CTOR_OVERLOAD(Owner, Sig, ...)
#define ENGINE_SLOT_CTOR_AFTER(Owner, ...)
#define ENGINE_SLOT_ROUTINE(Owner, Op, ...)
#define ENGINE_SLOT_ROUTINE_STATIC(Owner, Op, ...)

#else

#define ENGINE_SLOT_CAT_(a, b) a##b
#define ENGINE_SLOT_CAT(a, b) ENGINE_SLOT_CAT_(a, b)
#define ENGINE_SLOT_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, N, ...) N
#define ENGINE_SLOT_COUNT(...) \
    ENGINE_SLOT_COUNT_(__VA_ARGS__ __VA_OPT__(, ) 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)

// The base's parameters, typed as the operation declares its arguments.
#define ENGINE_SLOT_P0()
#define ENGINE_SLOT_P1(a) , decltype(a) engine_p0_
#define ENGINE_SLOT_P2(a, b) ENGINE_SLOT_P1(a), decltype(b) engine_p1_
#define ENGINE_SLOT_P3(a, b, c) ENGINE_SLOT_P2(a, b), decltype(c) engine_p2_
#define ENGINE_SLOT_P4(a, b, c, d) ENGINE_SLOT_P3(a, b, c), decltype(d) engine_p3_
#define ENGINE_SLOT_P5(a, b, c, d, e) ENGINE_SLOT_P4(a, b, c, d), decltype(e) engine_p4_
#define ENGINE_SLOT_P6(a, b, c, d, e, f) ENGINE_SLOT_P5(a, b, c, d, e), decltype(f) engine_p5_
#define ENGINE_SLOT_P7(a, b, c, d, e, f, g) ENGINE_SLOT_P6(a, b, c, d, e, f), decltype(g) engine_p6_
#define ENGINE_SLOT_P8(a, b, c, d, e, f, g, h) ENGINE_SLOT_P7(a, b, c, d, e, f, g), decltype(h) engine_p7_
#define ENGINE_SLOT_P9(a, b, c, d, e, f, g, h, i) ENGINE_SLOT_P8(a, b, c, d, e, f, g, h), decltype(i) engine_p8_
#define ENGINE_SLOT_P10(a, b, c, d, e, f, g, h, i, j) \
    ENGINE_SLOT_P9(a, b, c, d, e, f, g, h, i), decltype(j) engine_p9_
#define ENGINE_SLOT_P11(a, b, c, d, e, f, g, h, i, j, k) \
    ENGINE_SLOT_P10(a, b, c, d, e, f, g, h, i, j), decltype(k) engine_p10_
#define ENGINE_SLOT_P12(a, b, c, d, e, f, g, h, i, j, k, l) \
    ENGINE_SLOT_P11(a, b, c, d, e, f, g, h, i, j, k), decltype(l) engine_p11_
#define ENGINE_SLOT_P13(a, b, c, d, e, f, g, h, i, j, k, l, m) \
    ENGINE_SLOT_P12(a, b, c, d, e, f, g, h, i, j, k, l), decltype(m) engine_p12_
#define ENGINE_SLOT_P14(a, b, c, d, e, f, g, h, i, j, k, l, m, n) \
    ENGINE_SLOT_P13(a, b, c, d, e, f, g, h, i, j, k, l, m), decltype(n) engine_p13_
#define ENGINE_SLOT_P15(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o) \
    ENGINE_SLOT_P14(a, b, c, d, e, f, g, h, i, j, k, l, m, n), decltype(o) engine_p14_
#define ENGINE_SLOT_P16(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p) \
    ENGINE_SLOT_P15(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o), decltype(p) engine_p15_
#define ENGINE_SLOT_PARAMS(...) ENGINE_SLOT_CAT(ENGINE_SLOT_P, ENGINE_SLOT_COUNT(__VA_ARGS__))(__VA_ARGS__)

// The base's call: each parameter passed on as declared (values moved).
#define ENGINE_SLOT_FW(n) static_cast<decltype(engine_p##n##_)&&>(engine_p##n##_)
#define ENGINE_SLOT_F0
#define ENGINE_SLOT_F1 ENGINE_SLOT_FW(0)
#define ENGINE_SLOT_F2 ENGINE_SLOT_F1, ENGINE_SLOT_FW(1)
#define ENGINE_SLOT_F3 ENGINE_SLOT_F2, ENGINE_SLOT_FW(2)
#define ENGINE_SLOT_F4 ENGINE_SLOT_F3, ENGINE_SLOT_FW(3)
#define ENGINE_SLOT_F5 ENGINE_SLOT_F4, ENGINE_SLOT_FW(4)
#define ENGINE_SLOT_F6 ENGINE_SLOT_F5, ENGINE_SLOT_FW(5)
#define ENGINE_SLOT_F7 ENGINE_SLOT_F6, ENGINE_SLOT_FW(6)
#define ENGINE_SLOT_F8 ENGINE_SLOT_F7, ENGINE_SLOT_FW(7)
#define ENGINE_SLOT_F9 ENGINE_SLOT_F8, ENGINE_SLOT_FW(8)
#define ENGINE_SLOT_F10 ENGINE_SLOT_F9, ENGINE_SLOT_FW(9)
#define ENGINE_SLOT_F11 ENGINE_SLOT_F10, ENGINE_SLOT_FW(10)
#define ENGINE_SLOT_F12 ENGINE_SLOT_F11, ENGINE_SLOT_FW(11)
#define ENGINE_SLOT_F13 ENGINE_SLOT_F12, ENGINE_SLOT_FW(12)
#define ENGINE_SLOT_F14 ENGINE_SLOT_F13, ENGINE_SLOT_FW(13)
#define ENGINE_SLOT_F15 ENGINE_SLOT_F14, ENGINE_SLOT_FW(14)
#define ENGINE_SLOT_F16 ENGINE_SLOT_F15, ENGINE_SLOT_FW(15)
#define ENGINE_SLOT_FWDS(...) ENGINE_SLOT_CAT(ENGINE_SLOT_F, ENGINE_SLOT_COUNT(__VA_ARGS__))

// The cold path's parameters: the arguments as the operation passes them on.
#define ENGINE_SLOT_Q0()
#define ENGINE_SLOT_Q1(a) , ::engine::patch_detail::SlotPass<decltype(a)> engine_a0_
#define ENGINE_SLOT_Q2(a, b) \
    ENGINE_SLOT_Q1(a), ::engine::patch_detail::SlotPass<decltype(b)> engine_a1_
#define ENGINE_SLOT_Q3(a, b, c) \
    ENGINE_SLOT_Q2(a, b), ::engine::patch_detail::SlotPass<decltype(c)> engine_a2_
#define ENGINE_SLOT_Q4(a, b, c, d) \
    ENGINE_SLOT_Q3(a, b, c), ::engine::patch_detail::SlotPass<decltype(d)> engine_a3_
#define ENGINE_SLOT_Q5(a, b, c, d, e) \
    ENGINE_SLOT_Q4(a, b, c, d), ::engine::patch_detail::SlotPass<decltype(e)> engine_a4_
#define ENGINE_SLOT_Q6(a, b, c, d, e, f) \
    ENGINE_SLOT_Q5(a, b, c, d, e), ::engine::patch_detail::SlotPass<decltype(f)> engine_a5_
#define ENGINE_SLOT_Q7(a, b, c, d, e, f, g) \
    ENGINE_SLOT_Q6(a, b, c, d, e, f), ::engine::patch_detail::SlotPass<decltype(g)> engine_a6_
#define ENGINE_SLOT_Q8(a, b, c, d, e, f, g, h) \
    ENGINE_SLOT_Q7(a, b, c, d, e, f, g), ::engine::patch_detail::SlotPass<decltype(h)> engine_a7_
#define ENGINE_SLOT_Q9(a, b, c, d, e, f, g, h, i) \
    ENGINE_SLOT_Q8(a, b, c, d, e, f, g, h), ::engine::patch_detail::SlotPass<decltype(i)> engine_a8_
#define ENGINE_SLOT_Q10(a, b, c, d, e, f, g, h, i, j) \
    ENGINE_SLOT_Q9(a, b, c, d, e, f, g, h, i), ::engine::patch_detail::SlotPass<decltype(j)> engine_a9_
#define ENGINE_SLOT_Q11(a, b, c, d, e, f, g, h, i, j, k) \
    ENGINE_SLOT_Q10(a, b, c, d, e, f, g, h, i, j), ::engine::patch_detail::SlotPass<decltype(k)> engine_a10_
#define ENGINE_SLOT_Q12(a, b, c, d, e, f, g, h, i, j, k, l) \
    ENGINE_SLOT_Q11(a, b, c, d, e, f, g, h, i, j, k), ::engine::patch_detail::SlotPass<decltype(l)> engine_a11_
#define ENGINE_SLOT_Q13(a, b, c, d, e, f, g, h, i, j, k, l, m) \
    ENGINE_SLOT_Q12(a, b, c, d, e, f, g, h, i, j, k, l), ::engine::patch_detail::SlotPass<decltype(m)> engine_a12_
#define ENGINE_SLOT_Q14(a, b, c, d, e, f, g, h, i, j, k, l, m, n) \
    ENGINE_SLOT_Q13(a, b, c, d, e, f, g, h, i, j, k, l, m), ::engine::patch_detail::SlotPass<decltype(n)> engine_a13_
#define ENGINE_SLOT_Q15(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o) \
    ENGINE_SLOT_Q14(a, b, c, d, e, f, g, h, i, j, k, l, m, n), ::engine::patch_detail::SlotPass<decltype(o)> engine_a14_
#define ENGINE_SLOT_Q16(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p) \
    ENGINE_SLOT_Q15(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o), ::engine::patch_detail::SlotPass<decltype(p)> engine_a15_
#define ENGINE_SLOT_PASSED(...) ENGINE_SLOT_CAT(ENGINE_SLOT_Q, ENGINE_SLOT_COUNT(__VA_ARGS__))(__VA_ARGS__)
// The cold path's own names for the arguments.
#define ENGINE_SLOT_N0
#define ENGINE_SLOT_N1 , engine_a0_
#define ENGINE_SLOT_N2 ENGINE_SLOT_N1, engine_a1_
#define ENGINE_SLOT_N3 ENGINE_SLOT_N2, engine_a2_
#define ENGINE_SLOT_N4 ENGINE_SLOT_N3, engine_a3_
#define ENGINE_SLOT_N5 ENGINE_SLOT_N4, engine_a4_
#define ENGINE_SLOT_N6 ENGINE_SLOT_N5, engine_a5_
#define ENGINE_SLOT_N7 ENGINE_SLOT_N6, engine_a6_
#define ENGINE_SLOT_N8 ENGINE_SLOT_N7, engine_a7_
#define ENGINE_SLOT_N9 ENGINE_SLOT_N8, engine_a8_
#define ENGINE_SLOT_N10 ENGINE_SLOT_N9, engine_a9_
#define ENGINE_SLOT_N11 ENGINE_SLOT_N10, engine_a10_
#define ENGINE_SLOT_N12 ENGINE_SLOT_N11, engine_a11_
#define ENGINE_SLOT_N13 ENGINE_SLOT_N12, engine_a12_
#define ENGINE_SLOT_N14 ENGINE_SLOT_N13, engine_a13_
#define ENGINE_SLOT_N15 ENGINE_SLOT_N14, engine_a14_
#define ENGINE_SLOT_N16 ENGINE_SLOT_N15, engine_a15_
#define ENGINE_SLOT_NAMES(...) ENGINE_SLOT_CAT(ENGINE_SLOT_N, ENGINE_SLOT_COUNT(__VA_ARGS__))

#if defined(__GNUC__)
#define ENGINE_SLOT_COLD_ __attribute__((noinline, cold))
#define ENGINE_SLOT_NOINLINE_ __attribute__((noinline))
#else
#define ENGINE_SLOT_COLD_
#define ENGINE_SLOT_NOINLINE_
#endif

#define ENGINE_SLOT_SELF_ std::remove_pointer_t<decltype(this)>& engine_s_

// A member's own body, called on the class itself, never an override.
#define ENGINE_SLOT_MEMBER_BASE_(Owner, Op, ...)                                   \
    [](ENGINE_SLOT_SELF_ ENGINE_SLOT_PARAMS(__VA_ARGS__)) -> decltype(auto) {       \
        return engine_s_.Owner::Op(ENGINE_SLOT_FWDS(__VA_ARGS__));                  \
    }
#define ENGINE_SLOT_STATIC_PARAMS_(...) ENGINE_SLOT_STATIC_STRIP_(ENGINE_SLOT_PARAMS(__VA_ARGS__))
#define ENGINE_SLOT_STATIC_STRIP_(...) __VA_OPT__(ENGINE_SLOT_STATIC_STRIP2_(__VA_ARGS__))
#define ENGINE_SLOT_STATIC_STRIP2_(empty, ...) __VA_ARGS__
#define ENGINE_SLOT_STATIC_BASE_(Owner, Op, ...)                                             \
    [](ENGINE_SLOT_STATIC_PARAMS_(__VA_ARGS__)) -> decltype(auto) {                          \
        return Owner::Op(ENGINE_SLOT_FWDS(__VA_ARGS__));                                     \
    }

#define ENGINE_SLOT(Owner, Op, ...)                                                                   \
    ENGINE_SLOT_MEMBER_(::engine::SlotName(#Owner, #Op), ENGINE_SLOT_MEMBER_BASE_(Owner, Op, __VA_ARGS__), \
                        __VA_ARGS__)
#define ENGINE_SLOT_OVERLOAD(Owner, Op, Sig, ...)                                                          \
    ENGINE_SLOT_MEMBER_(::engine::SlotName(#Owner, #Op) + Sig, ENGINE_SLOT_MEMBER_BASE_(Owner, Op, __VA_ARGS__), \
                        __VA_ARGS__)
#define ENGINE_SLOT_STATIC(Owner, Op, ...)                                                                   \
    ENGINE_SLOT_STATIC_(::engine::SlotName(#Owner, #Op), ENGINE_SLOT_STATIC_BASE_(Owner, Op, __VA_ARGS__), \
                        __VA_ARGS__)
#define ENGINE_SLOT_STATIC_OVERLOAD(Owner, Op, Sig, ...)                                                          \
    ENGINE_SLOT_STATIC_(::engine::SlotName(#Owner, #Op) + Sig, ENGINE_SLOT_STATIC_BASE_(Owner, Op, __VA_ARGS__), \
                        __VA_ARGS__)
#define ENGINE_SLOT_OVERRIDE(Owner, Parent, Op, ...)                                                      \
    ENGINE_SLOT_OVERRIDE_(::engine::SlotName(#Owner, #Op), ENGINE_SLOT_MEMBER_BASE_(Owner, Op, __VA_ARGS__), \
                          ENGINE_SLOT_MEMBER_BASE_(Parent, Op, __VA_ARGS__), __VA_ARGS__)
#define ENGINE_SLOT_OVERRIDE_OVERLOAD(Owner, Parent, Op, Sig, ...)                                  \
    ENGINE_SLOT_OVERRIDE_(::engine::SlotName(#Owner, #Op) + Sig,                                     \
                          ENGINE_SLOT_MEMBER_BASE_(Owner, Op, __VA_ARGS__),                          \
                          ENGINE_SLOT_MEMBER_BASE_(Parent, Op, __VA_ARGS__), __VA_ARGS__)

// The cold path takes the object and the arguments the way the operation
// got them and always returns the operation's result: the patch's, or the
// body's through a re-entry past the slot line (the tag is that line's
// mark). Since nothing falls back from a call into the body, the fast path
// keeps no argument alive across one, and the call is often a tail jump.
// The slot object lives in an inner lambda of its own, since a guarded
// static in the cold path keeps the compiler from shrink-wrapping the
// operation. Both keep the operation small enough to be inlined as it
// would be without its slot.
#define ENGINE_SLOT_MEMBER_COLD_(...)                                                        \
    [](std::remove_pointer_t<decltype(this)>* engine_self_ ENGINE_SLOT_PASSED(__VA_ARGS__)) \
        ENGINE_SLOT_COLD_ -> decltype(auto)
#define ENGINE_SLOT_STATIC_COLD_(...) \
    [](ENGINE_SLOT_STATIC_STRIP_(ENGINE_SLOT_PASSED(__VA_ARGS__))) ENGINE_SLOT_COLD_ -> decltype(auto)
#define ENGINE_SLOT_ENTRY_(cold, call, ...)                          \
    if (::engine::PatchesLive()) [[unlikely]] {                     \
        static constinit const char engine_tag_ = 0;                \
        if (::engine::tSlotBypass != &engine_tag_) return cold call; \
        ::engine::tSlotBypass = nullptr;                            \
    }
#define ENGINE_SLOT_MEMBER_(name, base, ...)                                                             \
    ENGINE_SLOT_ENTRY_(ENGINE_SLOT_MEMBER_COLD_(__VA_ARGS__) {                                           \
        return [&]() ENGINE_SLOT_NOINLINE_ -> decltype(auto) {                                           \
            static ::engine::PatchOp engine_slot_(name, base);                                           \
            return engine_slot_.Run(&engine_tag_, *engine_self_ ENGINE_SLOT_NAMES(__VA_ARGS__));         \
        }();                                                                                             \
    }, (this __VA_OPT__(, ) __VA_ARGS__))
#define ENGINE_SLOT_OVERRIDE_(name, base, parent, ...)                                                   \
    ENGINE_SLOT_ENTRY_(ENGINE_SLOT_MEMBER_COLD_(__VA_ARGS__) {                                           \
        return [&]() ENGINE_SLOT_NOINLINE_ -> decltype(auto) {                                           \
            static ::engine::PatchOp engine_slot_(name, base, parent);                                   \
            return engine_slot_.Run(&engine_tag_, *engine_self_ ENGINE_SLOT_NAMES(__VA_ARGS__));         \
        }();                                                                                             \
    }, (this __VA_OPT__(, ) __VA_ARGS__))
#define ENGINE_SLOT_STATIC_(name, base, ...)                                                             \
    ENGINE_SLOT_ENTRY_(ENGINE_SLOT_STATIC_COLD_(__VA_ARGS__) {                                           \
        return [&]() ENGINE_SLOT_NOINLINE_ -> decltype(auto) {                                           \
            static ::engine::PatchOp engine_slot_(name, base);                                           \
            return engine_slot_.Run(&engine_tag_ ENGINE_SLOT_NAMES(__VA_ARGS__));                        \
        }();                                                                                             \
    }, (__VA_ARGS__))

// Runs an installed patch with no base; true when one ran.
#define ENGINE_SLOT_BARE_MEMBER_(name, ...)                                                                      \
    (::engine::PatchesLive() && ENGINE_SLOT_MEMBER_COLD_(__VA_ARGS__) {                                          \
        return [&]() ENGINE_SLOT_NOINLINE_ {                                                                     \
            static ::engine::PatchSlot engine_slot_{name};                                                       \
            auto* engine_patch_ = engine_slot_.Installed();                                                      \
            if (engine_patch_ != nullptr) engine_patch_->Call<void>(*engine_self_ ENGINE_SLOT_NAMES(__VA_ARGS__)); \
            return engine_patch_ != nullptr;                                                                     \
        }();                                                                                                     \
    }(this __VA_OPT__(, ) __VA_ARGS__))
#define ENGINE_SLOT_BARE_STATIC_(name, ...)                                                 \
    (::engine::PatchesLive() && ENGINE_SLOT_STATIC_COLD_(__VA_ARGS__) {                     \
        return [&]() ENGINE_SLOT_NOINLINE_ {                                                \
            static ::engine::PatchSlot engine_slot_{name};                                  \
            auto* engine_patch_ = engine_slot_.Installed();                                 \
            if (engine_patch_ != nullptr)                                                   \
                engine_patch_->Call<void>(ENGINE_SLOT_STATIC_STRIP_(ENGINE_SLOT_NAMES(__VA_ARGS__))); \
            return engine_patch_ != nullptr;                                                \
        }();                                                                                \
    }(__VA_ARGS__))

// Constructors run their members' initialisers, then a patch instead of
// their body.
#define ENGINE_SLOT_CTOR(Owner, ...) \
    if (ENGINE_SLOT_BARE_MEMBER_(::engine::SlotName(#Owner, "ctor"), __VA_ARGS__)) [[unlikely]] return
#define ENGINE_SLOT_CTOR_OVERLOAD(Owner, Sig, ...) \
    if (ENGINE_SLOT_BARE_MEMBER_(::engine::SlotName(#Owner, "ctor") + Sig, __VA_ARGS__)) [[unlikely]] return
// Constructors whose body runs first and then hands the finished object and
// the arguments to a patch: the line stands last in the body, so a return
// before it would skip the patch (the checker refuses one).
#define ENGINE_SLOT_CTOR_AFTER(Owner, ...) \
    static_cast<void>(ENGINE_SLOT_BARE_MEMBER_(::engine::SlotName(#Owner, "ctor"), __VA_ARGS__))
// Routines: a patch runs instead of the routine, which then ends at once.
#define ENGINE_SLOT_ROUTINE(Owner, Op, ...) \
    if (ENGINE_SLOT_BARE_MEMBER_(::engine::SlotName(#Owner, #Op), __VA_ARGS__)) [[unlikely]] co_return
#define ENGINE_SLOT_ROUTINE_STATIC(Owner, Op, ...) \
    if (ENGINE_SLOT_BARE_STATIC_(::engine::SlotName(#Owner, #Op), __VA_ARGS__)) [[unlikely]] co_return

#endif  // ENGINE_NO_PATCH_SLOTS

// A slot object of one's own (tests, file-scope slots):
//   ENGINE_PATCH_SLOT(kSlotBar, int, x, y);   // in int Foo::Bar(int x, int y)
#define ENGINE_PATCH_SLOT(slot, R, ...)                          \
    if (auto* engine_patch_ = (slot).Installed()) [[unlikely]] { \
        return engine_patch_->Call<R>(__VA_ARGS__);              \
    }
