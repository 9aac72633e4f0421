#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The plain error record: the text of what went wrong, written
// "failed to <what>: <why>" or as a short reason the caller puts in context.
struct TextError {
    std::string message;
};

// A value, or the error E saying why there is none. Expected failures are
// values, never out-parameters; each layer may name its own error record
// (AssetError, LuaError), every record has a `message`.
//
//     Result<int> Parse(std::string_view text);      // a value or a TextError
//     if (auto n = Parse(text)) use(*n); else log(n.error().message);
//     return TextError{"no digits"};                 // failing
template <class T, class E = TextError>
class [[nodiscard]] Result {
public:
    Result(T value) : mValue(std::move(value)) {}
    Result(E error) : mError(std::move(error)) {}
    // The error form from its text alone, for generic code.
    static Result Error(std::string why) { return Result(E{std::move(why)}); }

    bool ok() const { return mValue.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() & { return *mValue; }
    const T& value() const& { return *mValue; }
    T&& value() && { return std::move(*mValue); }
    T& operator*() & { return *mValue; }
    const T& operator*() const& { return *mValue; }
    T&& operator*() && { return std::move(*mValue); }
    T* operator->() { return &*mValue; }
    const T* operator->() const { return &*mValue; }
    T value_or(T fallback) const& { return mValue ? *mValue : std::move(fallback); }
    // Empty when the result holds a value.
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
    static Result Error(std::string why) { return Result(E{std::move(why)}); }

    bool ok() const { return !mFailed; }
    explicit operator bool() const { return ok(); }
    const E& error() const { return mError; }

private:
    bool mFailed = false;
    E mError;
};

}  // namespace engine
