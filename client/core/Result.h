#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace poke {

// An expected failure as a value: either a T or the text of what went wrong.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : mData(std::in_place_index<0>, std::move(value)) {}

    static Result Error(std::string why) { return Result(ErrorTag{}, std::move(why)); }

    bool Ok() const { return mData.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<0>(mData); }
    const T& Value() const& { return std::get<0>(mData); }
    T&& Value() && { return std::get<0>(std::move(mData)); }
    T ValueOr(T fallback) const { return Ok() ? std::get<0>(mData) : std::move(fallback); }

    // Empty text when the result holds a value.
    const std::string& Error() const {
        static const std::string kNone;
        return Ok() ? kNone : std::get<1>(mData);
    }

private:
    struct ErrorTag {};
    Result(ErrorTag, std::string why) : mData(std::in_place_index<1>, std::move(why)) {}
    std::variant<T, std::string> mData;
};

// The form for operations that give nothing back but may fail.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    static Result Error(std::string why) { return Result(std::move(why)); }

    bool Ok() const { return !mError.has_value(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const {
        static const std::string kNone;
        return mError ? *mError : kNone;
    }

private:
    explicit Result(std::string why) : mError(std::move(why)) {}
    std::optional<std::string> mError;
};

}  // namespace poke
