#pragma once

#include <string>

#include "engine/platform/Result.h"

namespace engine {

// A failed call into Lua: the error text and, for Lua errors, the traceback.
struct LuaError {
    std::string message;
    std::string traceback;
};

// The value of a call into Lua, or why there is none.
template <class T>
using LuaResult = Result<T, LuaError>;

}  // namespace engine
