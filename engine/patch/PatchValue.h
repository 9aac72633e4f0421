#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>

namespace google::protobuf {
class Descriptor;
class Message;
}

namespace engine {

// A client object handed to a patch: the object itself and its C++ type,
// named by the type of a pointer to it (that needs no complete class).
// An argument is borrowed for the length of the call; a value the patch
// side must keep (a copy of a result, a shared object) rides with its owner.
struct PatchRef {
    void* ptr = nullptr;
    const std::type_info* type = nullptr;
    std::shared_ptr<void> owned;      // set when the ref keeps the object alive
    std::weak_ptr<const void> token;  // for shared objects: expires with them
    bool shared = false;              // `token` tells whether the object lives

    bool Is(const std::type_info& t) const { return ptr != nullptr && type != nullptr && *type == t; }
};

// One argument or result of a patched operation, packed so that the class
// that owns the operation never sees the scripting side.
using PatchValue = std::variant<std::monostate, bool, int64_t, double, std::string,
                                std::shared_ptr<google::protobuf::Message>, PatchRef>;

enum class PatchKind { None, Bool, Int, Double, String, Message, Object };

// What a packed value must be to convert back to a C++ type. Integers carry
// the range of their C++ type, so a value out of range is refused where it
// is converted rather than wrapped; objects carry their C++ type.
struct PatchType {
    PatchKind kind = PatchKind::None;
    int64_t min = 0;
    int64_t max = 0;
    bool orNil = false;  // nil stands for "no value" (std::optional, null pointers)
    const std::type_info* refType = nullptr;
    // For a message of one generated type: that type's descriptor, so that a
    // message of another type is refused rather than read as an empty one.
    const google::protobuf::Descriptor* (*message)() = nullptr;
};

namespace patch_detail {

template <class T, class = void>
struct IsComplete : std::false_type {};
template <class T>
struct IsComplete<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

template <class T>
constexpr bool MessageCheck() {
    if constexpr (std::is_class_v<T> && IsComplete<T>::value) {
        return std::is_base_of_v<google::protobuf::Message, T> &&
               !std::is_same_v<T, google::protobuf::Message>;
    } else {
        return false;
    }
}
template <class T>
constexpr bool kIsMessage = MessageCheck<T>();

template <class T>
const google::protobuf::Descriptor* DescriptorOf() {
    return T::descriptor();
}
template <class T>
constexpr auto MessageDescriptor() -> const google::protobuf::Descriptor* (*)() {
    if constexpr (kIsMessage<T>) {
        return &DescriptorOf<T>;
    } else {
        return nullptr;
    }
}

template <class T>
constexpr bool kIsObjectPointer = std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>;

// Pointers to messages travel as messages (a copy), like the messages.
template <class T>
constexpr bool MessagePointerCheck() {
    if constexpr (kIsObjectPointer<T>) {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        if constexpr (std::is_same_v<P, google::protobuf::Message>) {
            return true;
        } else {
            return kIsMessage<P>;
        }
    } else {
        return false;
    }
}
template <class T>
constexpr bool kIsMessagePointer = MessagePointerCheck<T>();

// The name of an object type in a ref.
template <class T>
const std::type_info& RefType() {
    return typeid(std::remove_cv_t<T>*);
}

template <class T>
constexpr PatchType IntType() {
    constexpr int64_t kMin = std::is_unsigned_v<T> ? 0 : static_cast<int64_t>(std::numeric_limits<T>::min());
    constexpr int64_t kMax = sizeof(T) >= sizeof(int64_t)
                                 ? std::numeric_limits<int64_t>::max()
                                 : static_cast<int64_t>(std::numeric_limits<T>::max());
    return PatchType{PatchKind::Int, kMin, kMax};
}

template <class T>
const PatchRef* RefOf(const PatchValue& v) {
    auto* r = std::get_if<PatchRef>(&v);
    return r != nullptr && r->Is(typeid(std::remove_cv_t<T>*)) ? r : nullptr;
}

}  // namespace patch_detail

using patch_detail::RefType;

// What an object result is when the patch gives none: the default object,
// or for result types without one, their error form `T::Error(text)`.
template <class T>
constexpr bool kHasPatchFallback = std::is_default_constructible_v<T> || requires {
    T::Error(std::string());
};

template <class T>
T PatchFallback() {
    if constexpr (std::is_default_constructible_v<T>) {
        return T{};
    } else {
        return T::Error("the patch gave no value");
    }
}

// Every type without a form of its own: enums as integers, messages as
// messages, pointers and other objects as object references.
template <class T, class = void>
struct PatchTraits {
    static_assert(!std::is_reference_v<T>, "pack the referred type");
    using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;

    static constexpr PatchType MakeType() {
        if constexpr (std::is_enum_v<T>) {
            return patch_detail::IntType<std::underlying_type_t<T>>();
        } else if constexpr (patch_detail::kIsMessage<T>) {
            return PatchType{PatchKind::Message, 0, 0, false, nullptr, patch_detail::MessageDescriptor<T>()};
        } else if constexpr (patch_detail::kIsMessagePointer<T>) {
            return PatchType{
                PatchKind::Message, 0, 0, true, nullptr, patch_detail::MessageDescriptor<Pointee>()};
        } else if constexpr (patch_detail::kIsObjectPointer<T>) {
            return PatchType{PatchKind::Object, 0, 0, true, &typeid(Pointee*)};
        } else {
            return PatchType{PatchKind::Object, 0, 0, false, &typeid(T*)};
        }
    }
    static constexpr PatchType kType = MakeType();

    static PatchValue Pack(const T& v) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int64_t>(v);
        } else if constexpr (patch_detail::kIsMessage<T>) {
            return std::shared_ptr<google::protobuf::Message>(std::make_shared<T>(v));
        } else if constexpr (patch_detail::kIsMessagePointer<T>) {
            if (v == nullptr) return {};
            std::shared_ptr<Pointee> copy(v->New());
            copy->CopyFrom(*v);
            return std::shared_ptr<google::protobuf::Message>(std::move(copy));
        } else if constexpr (patch_detail::kIsObjectPointer<T>) {
            if (v == nullptr) return {};
            return PatchRef{const_cast<Pointee*>(v), &typeid(Pointee*), {}, {}};
        } else {
            return PatchRef{const_cast<T*>(&v), &typeid(T*), {}, {}};
        }
    }
    // A result the patch side keeps: objects are copied into the ref.
    static PatchValue PackOwned(T&& v) {
        if constexpr (std::is_class_v<T> && !patch_detail::kIsMessage<T> && std::is_move_constructible_v<T>) {
            auto copy = std::make_shared<T>(std::move(v));
            T* raw = copy.get();
            return PatchRef{raw, &typeid(T*), std::move(copy), {}};
        } else {
            return Pack(v);
        }
    }
    static T Unpack(PatchValue&& v) {
        if constexpr (std::is_enum_v<T>) {
            auto* p = std::get_if<int64_t>(&v);
            return p != nullptr ? static_cast<T>(*p) : T{};
        } else if constexpr (patch_detail::kIsMessage<T>) {
            auto* p = std::get_if<std::shared_ptr<google::protobuf::Message>>(&v);
            if (p != nullptr && *p != nullptr)
                if (auto* m = dynamic_cast<const T*>(p->get())) return *m;
            return T{};
        } else if constexpr (patch_detail::kIsMessagePointer<T>) {
            // The message stays with the packed value for the call.
            auto* p = std::get_if<std::shared_ptr<google::protobuf::Message>>(&v);
            if (p == nullptr || *p == nullptr) return nullptr;
            if constexpr (std::is_same_v<Pointee, google::protobuf::Message>) {
                return p->get();
            } else {
                return dynamic_cast<T>(p->get());
            }
        } else if constexpr (patch_detail::kIsObjectPointer<T>) {
            auto* r = patch_detail::RefOf<Pointee>(v);
            return r != nullptr ? static_cast<T>(r->ptr) : nullptr;
        } else {
            if constexpr (std::is_copy_constructible_v<T>) {
                if (auto* r = patch_detail::RefOf<T>(v)) return *static_cast<const T*>(r->ptr);
            } else if constexpr (std::is_move_constructible_v<T>) {
                // A move-only object (a sink's argument, a factory's result)
                // is handed on: the object the patch names gives it up.
                if (auto* r = patch_detail::RefOf<T>(v)) return std::move(*static_cast<T*>(r->ptr));
            }
            if constexpr (kHasPatchFallback<T>) {
                return PatchFallback<T>();
            } else {
                // Callers check the type first (see PatchHandler::TryCall).
                std::terminate();
            }
        }
    }
};

template <>
struct PatchTraits<void> {
    static constexpr PatchType kType{};
};

template <>
struct PatchTraits<bool> {
    static constexpr PatchType kType{PatchKind::Bool};
    static PatchValue Pack(bool v) { return v; }
    static PatchValue PackOwned(bool v) { return v; }
    static bool Unpack(PatchValue&& v) {
        auto* p = std::get_if<bool>(&v);
        return p != nullptr && *p;
    }
};

template <class T>
struct PatchTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr PatchType kType = patch_detail::IntType<T>();
    static PatchValue Pack(T v) { return static_cast<int64_t>(v); }
    static PatchValue PackOwned(T v) { return static_cast<int64_t>(v); }
    static T Unpack(PatchValue&& v) {
        auto* p = std::get_if<int64_t>(&v);
        return p != nullptr ? static_cast<T>(*p) : T{};
    }
};

template <class T>
struct PatchTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr PatchType kType{PatchKind::Double};
    static PatchValue Pack(T v) { return static_cast<double>(v); }
    static PatchValue PackOwned(T v) { return static_cast<double>(v); }
    static T Unpack(PatchValue&& v) {
        auto* p = std::get_if<double>(&v);
        return p != nullptr ? static_cast<T>(*p) : T{};
    }
};

template <>
struct PatchTraits<std::string> {
    static constexpr PatchType kType{PatchKind::String};
    static PatchValue Pack(const std::string& v) { return v; }
    static PatchValue PackOwned(std::string&& v) { return std::move(v); }
    static std::string Unpack(PatchValue&& v) {
        auto* p = std::get_if<std::string>(&v);
        return p != nullptr ? std::move(*p) : std::string();
    }
};

// Views and C strings travel as strings. A view or C string given back by a
// patch lives until the next such result on the thread.
template <>
struct PatchTraits<std::string_view> {
    static constexpr PatchType kType{PatchKind::String};
    static PatchValue Pack(std::string_view v) { return std::string(v); }
    static PatchValue PackOwned(std::string_view v) { return std::string(v); }
    static std::string_view Unpack(PatchValue&& v) {
        thread_local std::string held;
        held = PatchTraits<std::string>::Unpack(std::move(v));
        return held;
    }
};
template <>
struct PatchTraits<const char*> {
    static constexpr PatchType kType{PatchKind::String};
    static PatchValue Pack(const char* v) { return std::string(v != nullptr ? v : ""); }
    static PatchValue PackOwned(const char* v) { return Pack(v); }
    static const char* Unpack(PatchValue&& v) {
        thread_local std::string held;
        held = PatchTraits<std::string>::Unpack(std::move(v));
        return held.c_str();
    }
};
template <std::size_t N>
struct PatchTraits<char[N]> {
    static constexpr PatchType kType{PatchKind::String};
    static PatchValue Pack(const char (&v)[N]) { return std::string(v); }
};

template <>
struct PatchTraits<std::shared_ptr<google::protobuf::Message>> {
    static constexpr PatchType kType{PatchKind::Message};
    static PatchValue Pack(const std::shared_ptr<google::protobuf::Message>& v) { return v; }
    static PatchValue PackOwned(std::shared_ptr<google::protobuf::Message>&& v) { return std::move(v); }
    static std::shared_ptr<google::protobuf::Message> Unpack(PatchValue&& v) {
        auto* p = std::get_if<std::shared_ptr<google::protobuf::Message>>(&v);
        return p != nullptr ? std::move(*p) : nullptr;
    }
};

// Shared objects: messages travel as messages; anything else as a reference
// that expires with its last owner. Nil is the null pointer.
template <class T>
struct PatchTraits<std::shared_ptr<T>,
                   std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, google::protobuf::Message>>> {
    using B = std::remove_cv_t<T>;
    static constexpr PatchType kType =
        patch_detail::kIsMessage<B>
            ? PatchType{PatchKind::Message, 0, 0, true, nullptr, patch_detail::MessageDescriptor<B>()}
            : PatchType{PatchKind::Object, 0, 0, true, &typeid(B*)};
    static PatchValue Pack(const std::shared_ptr<T>& v) {
        if (!v) return {};
        if constexpr (patch_detail::kIsMessage<B>) {
            return std::shared_ptr<google::protobuf::Message>(std::const_pointer_cast<B>(v));
        } else {
            return PatchRef{const_cast<B*>(v.get()), &typeid(B*), {}, std::weak_ptr<const void>(v), true};
        }
    }
    // A shared object given by value (a factory's result) may have no other
    // owner: the patch side holds a share until it gives the object back.
    static PatchValue PackOwned(std::shared_ptr<T>&& v) {
        if constexpr (!patch_detail::kIsMessage<B>) {
            if (v) {
                std::shared_ptr<B> owner = std::const_pointer_cast<B>(std::move(v));
                B* raw = owner.get();
                std::weak_ptr<const void> token(owner);
                return PatchRef{raw, &typeid(B*), std::move(owner), std::move(token), true};
            }
        }
        return Pack(v);
    }
    static std::shared_ptr<T> Unpack(PatchValue&& v) {
        if constexpr (patch_detail::kIsMessage<B>) {
            auto* p = std::get_if<std::shared_ptr<google::protobuf::Message>>(&v);
            return p != nullptr ? std::dynamic_pointer_cast<B>(*p) : nullptr;
        } else {
            auto* r = patch_detail::RefOf<B>(v);
            if (r == nullptr) return nullptr;
            if (r->owned) return std::shared_ptr<T>(r->owned, static_cast<B*>(r->ptr));
            if (auto keep = r->token.lock())
                return std::shared_ptr<T>(std::const_pointer_cast<void>(keep), static_cast<B*>(r->ptr));
            return nullptr;
        }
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
    static PatchValue PackOwned(std::optional<T>&& v) {
        return v ? PatchTraits<T>::PackOwned(std::move(*v)) : PatchValue{};
    }
    static std::optional<T> Unpack(PatchValue&& v) {
        if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
        return PatchTraits<T>::Unpack(std::move(v));
    }
};

template <class T>
using PatchTraitsOf = PatchTraits<std::remove_cv_t<std::remove_reference_t<T>>>;

template <class T>
PatchValue PackPatchValue(const T& v) {
    return PatchTraits<std::remove_cv_t<T>>::Pack(v);
}

// A result handed to the patch side: a value is kept, a reference borrowed.
template <class R>
PatchValue PackPatchResult(R&& v) {
    using B = std::remove_cv_t<std::remove_reference_t<R>>;
    if constexpr (std::is_lvalue_reference_v<R>) {
        return PatchTraits<B>::Pack(v);
    } else {
        return PatchTraits<B>::PackOwned(std::move(v));
    }
}

}  // namespace engine
