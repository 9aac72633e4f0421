#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/lua/LuaRef.h"

namespace engine {

// A Lua function installed in a patch slot. An operation whose slot holds
// one hands it its arguments and returns its result instead of running its
// own body.
class PatchHandler : public std::enable_shared_from_this<PatchHandler> {
public:
    PatchHandler(const std::string& slotName, LuaRef function)
        : mWhere("patch " + slotName), mFunction(std::move(function)) {}

    // Calls the Lua function with `args` and converts its result to R. A Lua
    // error, an exception or a result that does not convert is reported to
    // the state's error hook and gives R's default value.
    template <class R, class... A>
    R Call(const A&... args) {
        // The patch may remove itself while it runs.
        std::shared_ptr<PatchHandler> keep = weak_from_this().lock();
        auto result = mFunction.CallAt<R>(mWhere, args...);
        if constexpr (std::is_void_v<R>) {
            (void)result;
        } else {
            if (!result) return R{};
            return std::move(*result);
        }
    }

    const LuaRef& Function() const { return mFunction; }

private:
    std::string mWhere;
    LuaRef mFunction;
};

}  // namespace engine
