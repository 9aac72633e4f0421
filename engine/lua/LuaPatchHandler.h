#pragma once

#include <lua.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/lua/LuaRef.h"
#include "engine/patch/PatchHandler.h"
#include "engine/patch/PatchValue.h"

namespace engine {

// A Lua function installed in a patch slot. An operation whose slot holds
// one hands it its arguments and returns its result instead of running its
// own body.
class LuaPatchHandler : public PatchHandler, public std::enable_shared_from_this<LuaPatchHandler> {
public:
    LuaPatchHandler(const std::string& slotName, LuaRef function)
        : mWhere("patch " + slotName), mFunction(std::move(function)) {}

    // A Lua error, an exception or a result that does not convert is
    // reported to the state's error hook.
    bool Invoke(std::span<const PatchValue> args, const PatchType& want, PatchValue& result) override;

    const LuaRef& Function() const { return mFunction; }

    // The conversions between packed values and the Lua stack.
    static void Push(lua_State* L, const PatchValue& value);
    // Nullopt when the value at `index` is not of `type`.
    static std::optional<PatchValue> Pull(lua_State* L, int index, const PatchType& type);
    // "integer", "string", ... for error texts.
    static const char* KindName(PatchKind kind);
    // The same, with a message's full type name where it has one.
    static std::string TypeName(const PatchType& type);

private:
    std::string mWhere;
    LuaRef mFunction;
};

}  // namespace engine
