#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace google::protobuf {
class Message;
}

namespace engine {

// One argument or result of a patched operation, packed so that the class
// that owns the operation never sees the scripting side.
using PatchValue = std::variant<std::monostate, bool, int64_t, double, std::string,
                                std::shared_ptr<google::protobuf::Message>>;

enum class PatchKind { None, Bool, Int, Double, String, Message };

// What a packed value must be to convert back to a C++ type. Integers carry
// the range of their C++ type, so a value out of range is refused where it
// is converted rather than wrapped.
struct PatchType {
    PatchKind kind = PatchKind::None;
    int64_t min = 0;
    int64_t max = 0;
    bool orNil = false;  // nil stands for "no value" (std::optional)
};

template <class T, class = void>
struct PatchTraits;

template <>
struct PatchTraits<void> {
    static constexpr PatchType kType{};
};

template <>
struct PatchTraits<bool> {
    static constexpr PatchType kType{PatchKind::Bool};
    static PatchValue Pack(bool v) { return v; }
    static bool Unpack(PatchValue&& v) {
        auto* p = std::get_if<bool>(&v);
        return p != nullptr && *p;
    }
};

template <class T>
struct PatchTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr int64_t kMin =
        std::is_unsigned_v<T> ? 0 : static_cast<int64_t>(std::numeric_limits<T>::min());
    static constexpr int64_t kMax = sizeof(T) >= sizeof(int64_t)
                                        ? std::numeric_limits<int64_t>::max()
                                        : static_cast<int64_t>(std::numeric_limits<T>::max());
    static constexpr PatchType kType{PatchKind::Int, kMin, kMax};
    static PatchValue Pack(T v) { return static_cast<int64_t>(v); }
    static T Unpack(PatchValue&& v) {
        auto* p = std::get_if<int64_t>(&v);
        return p != nullptr ? static_cast<T>(*p) : T{};
    }
};

template <class T>
struct PatchTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr PatchType kType{PatchKind::Double};
    static PatchValue Pack(T v) { return static_cast<double>(v); }
    static T Unpack(PatchValue&& v) {
        auto* p = std::get_if<double>(&v);
        return p != nullptr ? static_cast<T>(*p) : T{};
    }
};

template <>
struct PatchTraits<std::string> {
    static constexpr PatchType kType{PatchKind::String};
    static PatchValue Pack(const std::string& v) { return v; }
    static std::string Unpack(PatchValue&& v) {
        auto* p = std::get_if<std::string>(&v);
        return p != nullptr ? std::move(*p) : std::string();
    }
};

// Arguments only: views and C strings travel as strings.
template <>
struct PatchTraits<std::string_view> {
    static PatchValue Pack(std::string_view v) { return std::string(v); }
};
template <>
struct PatchTraits<const char*> {
    static PatchValue Pack(const char* v) { return std::string(v != nullptr ? v : ""); }
};
template <std::size_t N>
struct PatchTraits<char[N]> {
    static PatchValue Pack(const char (&v)[N]) { return std::string(v); }
};

template <>
struct PatchTraits<std::shared_ptr<google::protobuf::Message>> {
    static constexpr PatchType kType{PatchKind::Message};
    static PatchValue Pack(const std::shared_ptr<google::protobuf::Message>& v) { return v; }
    static std::shared_ptr<google::protobuf::Message> Unpack(PatchValue&& v) {
        auto* p = std::get_if<std::shared_ptr<google::protobuf::Message>>(&v);
        return p != nullptr ? std::move(*p) : nullptr;
    }
};

// Nil when empty.
template <class T>
struct PatchTraits<std::optional<T>> {
    static constexpr PatchType kType = [] {
        PatchType t = PatchTraits<T>::kType;
        t.orNil = true;
        return t;
    }();
    static PatchValue Pack(const std::optional<T>& v) { return v ? PatchTraits<T>::Pack(*v) : PatchValue{}; }
    static std::optional<T> Unpack(PatchValue&& v) {
        if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
        return PatchTraits<T>::Unpack(std::move(v));
    }
};

template <class T>
PatchValue PackPatchValue(const T& v) {
    return PatchTraits<std::remove_cv_t<T>>::Pack(v);
}

}  // namespace engine
