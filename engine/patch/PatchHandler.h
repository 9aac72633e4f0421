#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/patch/PatchValue.h"

namespace engine {

// What a patch gave an operation: a value of its result type, or nothing.
template <class R>
class PatchCallResult {
public:
    explicit operator bool() const { return mValue.has_value(); }
    template <class V>
    void Set(V&& v) {
        if constexpr (std::is_reference_v<R>) {
            mValue.emplace(v);
        } else {
            mValue.emplace(std::forward<V>(v));
        }
    }
    R Take() {
        if constexpr (std::is_reference_v<R>) {
            return static_cast<R>(mValue->get());
        } else {
            return std::move(*mValue);
        }
    }

private:
    using Stored =
        std::conditional_t<std::is_reference_v<R>, std::reference_wrapper<std::remove_reference_t<R>>, R>;
    std::optional<Stored> mValue;
};

template <>
class PatchCallResult<void> {
public:
    explicit operator bool() const { return mRan; }
    void Set() { mRan = true; }
    void Take() {}

private:
    bool mRan = false;
};

// What an installed patch is to the operation it replaces: something that
// takes the packed arguments and gives a packed result. The scripting side
// implements it.
class PatchHandler {
public:
    virtual ~PatchHandler() = default;

    // Runs the patch with `args`; on success `result` holds a value of
    // `want` (nothing for PatchKind::None). A failure has been reported by
    // the handler itself.
    virtual bool Invoke(std::span<const PatchValue> args, const PatchType& want, PatchValue& result) = 0;

    // Packs `args`, runs the patch and converts its result to R; a failure
    // gives R's fallback value (see PatchFallback).
    template <class R, class... A>
    R Call(const A&... args) {
        auto result = TryCall<R>(args...);
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            if (result) return result.Take();
            if constexpr (std::is_reference_v<R>) {
                thread_local std::optional<std::remove_cv_t<std::remove_reference_t<R>>> fallback;
                fallback.reset();
                fallback.emplace();
                return static_cast<R>(*fallback);
            } else {
                return PatchFallback<R>();
            }
        }
    }

    // The same, empty when the patch gave nothing an R can be made of: for a
    // reference, no object of its type; for a type without a fallback value,
    // a failure. The operation then runs its own body.
    template <class R, class... A>
    PatchCallResult<R> TryCall(const A&... args) {
        std::array<PatchValue, sizeof...(A)> packed{PackPatchValue(args)...};
        PatchValue result;
        bool ok = Invoke(std::span<const PatchValue>(packed.data(), packed.size()), PatchTraitsOf<R>::kType,
                         result);
        PatchCallResult<R> out;
        if constexpr (std::is_void_v<R>) {
            (void)ok;
            out.Set();  // the patch ran instead of the body, whatever it gave
        } else if constexpr (std::is_reference_v<R>) {
            using U = std::remove_reference_t<R>;
            using B = std::remove_cv_t<U>;
            if (!ok) return out;
            if constexpr (PatchTraits<B>::kType.kind == PatchKind::Object) {
                thread_local std::shared_ptr<void> kept;  // a copy the patch made lives until the next one
                if (auto* r = std::get_if<PatchRef>(&result); r != nullptr && r->Is(RefType<B>())) {
                    // A borrowed result may be the copy kept for a nested call
                    // of this operation: keep that one rather than drop it.
                    if (r->owned) kept = r->owned;
                    out.Set(*static_cast<B*>(r->ptr));
                }
            } else {
                thread_local std::optional<B> held;
                held.reset();
                held.emplace(PatchTraits<B>::Unpack(std::move(result)));
                out.Set(*held);
            }
        } else {
            if (ok) {
                if constexpr (PatchTraits<R>::kType.kind == PatchKind::Object && !kHasPatchFallback<R>) {
                    if (patch_detail::RefOf<R>(result) == nullptr) return out;
                }
                if constexpr (patch_detail::kIsObjectPointer<R>) {
                    // A pointer into a message or copy the patch made: its owner
                    // lives until the next such result, as for references.
                    thread_local std::shared_ptr<const void> kept;
                    if (auto owner = OwnerOf(result)) kept = std::move(owner);
                }
                out.Set(PatchTraits<R>::Unpack(std::move(result)));
            } else if constexpr (kHasPatchFallback<R>) {
                out.Set(PatchFallback<R>());
            }
        }
        return out;
    }

private:
    static std::shared_ptr<const void> OwnerOf(const PatchValue& v) {
        if (auto* m = std::get_if<std::shared_ptr<google::protobuf::Message>>(&v)) return *m;
        if (auto* r = std::get_if<PatchRef>(&v)) return r->owned;
        return nullptr;
    }
};

}  // namespace engine
