#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// Why an asset, bundle or file operation produced nothing.
struct AssetError {
    std::string message;
};

// A value, or the reason there is none.
template <class T>
class [[nodiscard]] AssetResult {
public:
    AssetResult(T value) : mValue(std::move(value)) {}
    AssetResult(AssetError error) : mError(std::move(error)) {}

    bool ok() const { return mValue.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() { return *mValue; }
    const T& value() const { return *mValue; }
    T& operator*() { return *mValue; }
    const T& operator*() const { return *mValue; }
    T* operator->() { return &*mValue; }
    const T* operator->() const { return &*mValue; }
    const AssetError& error() const { return mError; }

private:
    std::optional<T> mValue;
    AssetError mError;
};

template <>
class [[nodiscard]] AssetResult<void> {
public:
    AssetResult() = default;
    AssetResult(AssetError error) : mFailed(true), mError(std::move(error)) {}

    bool ok() const { return !mFailed; }
    explicit operator bool() const { return ok(); }
    const AssetError& error() const { return mError; }

private:
    bool mFailed = false;
    AssetError mError;
};

}  // namespace engine
