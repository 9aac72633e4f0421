#pragma once

#include <optional>
#include <utility>

namespace engine {

// A value, or the error E saying why there is none. Expected failures are
// values; each layer names its own error record (AssetError, LuaError).
template <class T, class E>
class [[nodiscard]] Result {
public:
    Result(T value) : mValue(std::move(value)) {}
    Result(E error) : mError(std::move(error)) {}

    bool ok() const { return mValue.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *mValue; }
    const T& value() const { return *mValue; }
    T& operator*() { return *mValue; }
    const T& operator*() const { return *mValue; }
    T* operator->() { return &*mValue; }
    const T* operator->() const { return &*mValue; }
    T value_or(T fallback) const { return mValue ? *mValue : std::move(fallback); }
    const E& error() const { return mError; }

private:
    std::optional<T> mValue;
    E mError;
};

template <class E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    Result(E error) : mFailed(true), mError(std::move(error)) {}

    bool ok() const { return !mFailed; }
    explicit operator bool() const { return ok(); }
    const E& error() const { return mError; }

private:
    bool mFailed = false;
    E mError;
};

}  // namespace engine
