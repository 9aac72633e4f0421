#pragma once

#include <array>
#include <span>
#include <type_traits>

#include "engine/patch/PatchValue.h"

namespace engine {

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
    // gives R's default value.
    template <class R, class... A>
    R Call(const A&... args) {
        std::array<PatchValue, sizeof...(A)> packed{PackPatchValue(args)...};
        PatchValue result;
        bool ok =
            Invoke(std::span<const PatchValue>(packed.data(), packed.size()), PatchTraits<R>::kType, result);
        if constexpr (std::is_void_v<R>) {
            (void)ok;
        } else {
            if (!ok) return R{};
            return PatchTraits<R>::Unpack(std::move(result));
        }
    }
};

}  // namespace engine
