#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"

namespace engine {

// A script callback argument: a function, or nil for none (an empty
// pointer); anything else is the script's error, naming `what`.
inline LuaResult<std::shared_ptr<LuaRef>> ScriptCallback(LuaRef ref, const char* what) {
    if (!ref.IsValid()) return std::shared_ptr<LuaRef>();
    if (!ref.IsFunction()) return LuaError{std::string(what) + ": a function or nil expected", {}};
    return std::make_shared<LuaRef>(std::move(ref));
}

// Calls the script; a failure has been reported by its state's error hook,
// and a closed state makes the call a no-op.
template <class... A>
void CallScript(const std::shared_ptr<LuaRef>& cb, const A&... args) {
    if (!cb) return;
    auto done = cb->Call<void>(args...);
    (void)done;
}

// The callback as a C++ function; empty for none.
template <class... A>
std::function<void(A...)> ScriptFunction(std::shared_ptr<LuaRef> cb) {
    if (!cb) return {};
    return [cb = std::move(cb)](A... args) { CallScript(cb, args...); };
}

}  // namespace engine
