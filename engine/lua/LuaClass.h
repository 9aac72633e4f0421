#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <utility>

#include "engine/lua/LuaClassRegistry.h"
#include "engine/lua/LuaFunction.h"
#include "engine/lua/LuaObject.h"

namespace engine {

namespace detail {

template <class Tuple>
struct TupleTail;
template <class Head, class... Tail>
struct TupleTail<std::tuple<Head, Tail...>> {
    using Type = std::tuple<Tail...>;
};

// Wraps `f(T& self, args...)`: self is the live object at index 1, the
// arguments start at `first`.
template <class T, class F>
LuaCallback MakeMember(const LuaClassInfo* cls, std::string name, F f, int first) {
    using Traits = CallableTraits<std::decay_t<F>>;
    using Rest = typename TupleTail<typename Traits::Args>::Type;
    std::string qualified = cls->name + "." + name;
    return LuaCallback::Body([cls, qualified = std::move(qualified), f = std::move(f),
                              first](lua_State* L) mutable -> LuaCallbackResult {
        std::shared_ptr<const void> keep;
        Result<void*> raw = CheckObject(L, 1, cls, keep);
        if (!raw) return TextError{"calling '" + qualified + "': " + raw.error().message};
        T& self = *static_cast<T*>(*raw);
        auto bound = [&](auto&&... args) -> decltype(auto) {
            return f(self, std::forward<decltype(args)>(args)...);
        };
        return Invoker<typename Traits::Result, Rest>::Run(L, first, first - 1, qualified, bound);
    });
}

}  // namespace detail

// Bridges the C++ class T to Lua under `fullName` ("poke." + class):
//   LuaClass<Seat>("poke.Seat")
//       .Method("Sit", [](Seat& s, int index) { return s.Sit(index); })
//       .Property("name", [](Seat& s) { return s.name; },
//                 [](Seat& s, std::string v) { s.name = std::move(v); });
// Objects are pushed as std::shared_ptr<T> or LuaBound<T>; a script that
// uses one after it is destroyed gets the Lua error "object is destroyed".
// Declare every member before a state pushes the first object of the class.
template <class T>
class LuaClass {
public:
    explicit LuaClass(std::string_view fullName) : mInfo(LuaClassRegistry::Instance().Declare<T>(fullName)) {}

    bool IsDeclared() const { return mInfo != nullptr; }

    template <class F>
    LuaClass& Method(const std::string& name, F f) {
        if (mInfo) {
            mInfo->methods[name] =
                std::make_unique<LuaCallback>(detail::MakeMember<T>(mInfo, name, std::move(f), 2));
        }
        return *this;
    }
    template <class G>
    LuaClass& Property(const std::string& name, G getter) {
        if (mInfo) {
            mInfo->getters[name] =
                std::make_unique<LuaCallback>(detail::MakeMember<T>(mInfo, name, std::move(getter), 2));
        }
        return *this;
    }
    template <class G, class S>
    LuaClass& Property(const std::string& name, G getter, S setter) {
        Property(name, std::move(getter));
        if (mInfo) {
            // __newindex has (self, key, value): the value is at index 3.
            mInfo->setters[name] =
                std::make_unique<LuaCallback>(detail::MakeMember<T>(mInfo, name, std::move(setter), 3));
        }
        return *this;
    }

private:
    LuaClassInfo* mInfo;
};

}  // namespace engine
