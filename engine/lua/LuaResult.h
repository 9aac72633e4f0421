#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A failed call into Lua: the error text and, for Lua errors, the traceback.
struct LuaError {
    std::string message;
    std::string traceback;
};

// The value of a call into Lua, or why there is none.
template <class T>
class [[nodiscard]] LuaResult {
public:
    LuaResult(T value) : mValue(std::move(value)) {}
    LuaResult(LuaError error) : mError(std::move(error)) {}

    bool ok() const { return mValue.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *mValue; }
    const T& value() const { return *mValue; }
    T& operator*() { return *mValue; }
    const T& operator*() const { return *mValue; }
    T* operator->() { return &*mValue; }
    const T* operator->() const { return &*mValue; }
    T value_or(T fallback) const { return mValue ? *mValue : std::move(fallback); }
    const LuaError& error() const { return mError; }

private:
    std::optional<T> mValue;
    LuaError mError;
};

template <>
class [[nodiscard]] LuaResult<void> {
public:
    LuaResult() = default;
    LuaResult(LuaError error) : mFailed(true), mError(std::move(error)) {}

    bool ok() const { return !mFailed; }
    explicit operator bool() const { return ok(); }
    const LuaError& error() const { return mError; }

private:
    bool mFailed = false;
    LuaError mError;
};

}  // namespace engine
