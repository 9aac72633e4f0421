#pragma once

#include <cassert>
#include <exception>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaStack.h"

namespace engine {

// The body of a C++ function seen from Lua. It reads its arguments from the
// stack, pushes its results and returns how many, or returns the error. It
// never raises a Lua error itself: the trampoline does that once every C++
// object of the body is gone (Lua unwinds with longjmp).
using LuaCallbackResult = Result<int>;

class LuaCallback : public std::function<LuaCallbackResult(lua_State* L)> {
public:
    using Body = std::function<LuaCallbackResult(lua_State* L)>;
    using Body::Body;
    LuaCallback(Body body) : Body(std::move(body)) {}
};

namespace detail {

// Runs a body that follows the LuaCallback contract, turning its failures
// and C++ exceptions into Lua errors.
template <class Body>
int RunGuarded(lua_State* L, Body&& body) {
    int results = -1;
    bool failed = false;
    {
        std::string error;
        try {
#ifndef NDEBUG
            const int top = lua_gettop(L);
#endif
            LuaCallbackResult r = body(L);
            if (r) {
                results = *r;
                // A binding leaves exactly its results above what it was given.
                assert(lua_gettop(L) == top + results);
            } else {
                error = r.error().message;
            }
        } catch (const std::exception& e) {
            error = std::string("C++ exception: ") + e.what();
            results = -1;
        } catch (...) {
            error = "unknown C++ exception";
            results = -1;
        }
        if (results < 0) {
            failed = true;
            luaL_where(L, 1);
            lua_pushlstring(L, error.data(), error.size());
            lua_concat(L, 2);
        }
    }
    if (failed) return lua_error(L);
    return results;
}

// A plain C function written in the LuaCallback style.
template <LuaCallbackResult (*F)(lua_State*)>
int Guarded(lua_State* L) {
    return RunGuarded(L, F);
}

// Pushes a closure that runs `callback` (owned by the closure).
void PushCallback(lua_State* L, LuaCallback callback);
// Pushes a closure that runs `*callback`, which must outlive the state.
void PushStaticCallback(lua_State* L, const LuaCallback* callback);

template <class T>
struct CallableTraits : CallableTraits<decltype(&T::operator())> {};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A>
struct CallableTraits<R(A...)> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> : CallableTraits<R (*)(A...)> {};

std::string BadArgument(lua_State* L, int index, int argNumber, std::string_view function,
                        const char* expected);

template <class Arg>
Result<void> PullArg(lua_State* L, int index, int argNumber, std::string_view function,
                     std::optional<std::remove_cv_t<std::remove_reference_t<Arg>>>& out) {
    out = LuaStackOf<Arg>::Pull(L, index);
    if (!out) return TextError{BadArgument(L, index, argNumber, function, LuaStackOf<Arg>::kName)};
    return {};
}

template <class T>
struct IsLuaResult : std::false_type {};
template <class T>
struct IsLuaResult<LuaResult<T>> : std::true_type {
    using Value = T;
};

// Reads the arguments of `f` from `first` on, calls it and pushes its result.
template <class R, class... Args, class F, std::size_t... I>
LuaCallbackResult InvokeImpl(lua_State* L, int first, int argOffset, std::string_view name, F& f,
                             std::index_sequence<I...>) {
    (void)name;  // unused when there are no arguments
    std::tuple<std::optional<std::remove_cv_t<std::remove_reference_t<Args>>>...> pulled;
    Result<void> pulling;
    const bool ok = (static_cast<bool>(pulling = PullArg<Args>(L, first + static_cast<int>(I),
                                                               argOffset + static_cast<int>(I) + 1, name,
                                                               std::get<I>(pulled))) &&
                     ...);
    if (!ok) return pulling.error();
    if constexpr (std::is_void_v<R>) {
        f(std::move(*std::get<I>(pulled))...);
        return 0;
    } else if constexpr (IsLuaResult<R>::value) {
        // A failed result becomes a Lua error with its message.
        R r = f(std::move(*std::get<I>(pulled))...);
        if (!r) return TextError{r.error().message};
        if constexpr (std::is_void_v<typename IsLuaResult<R>::Value>) {
            return 0;
        } else {
            LuaStackOf<typename IsLuaResult<R>::Value>::Push(L, r.value());
            return 1;
        }
    } else {
        R r = f(std::move(*std::get<I>(pulled))...);
        LuaStackOf<R>::Push(L, r);
        return 1;
    }
}

template <class R, class Tuple>
struct Invoker;
template <class R, class... Args>
struct Invoker<R, std::tuple<Args...>> {
    template <class F>
    static LuaCallbackResult Run(lua_State* L, int first, int argOffset, std::string_view name, F& f) {
        return InvokeImpl<R, Args...>(L, first, argOffset, name, f, std::index_sequence_for<Args...>{});
    }
};

}  // namespace detail

// Turns a C++ callable into a LuaCallback: its arguments are read with
// `LuaStack` from stack index `first` on (a wrong type is a Lua error
// "bad argument #n to 'name' (integer expected, got string)") and its result
// is pushed. A callable that returns a LuaResult raises its error as a Lua
// error when it fails.
template <class F>
LuaCallback MakeLuaCallback(std::string name, F f, int first = 1) {
    using Traits = detail::CallableTraits<std::decay_t<F>>;
    return LuaCallback::Body([name = std::move(name), f = std::move(f), first](lua_State* L) mutable {
        return detail::Invoker<typename Traits::Result, typename Traits::Args>::Run(L, first, first - 1, name, f);
    });
}

}  // namespace engine
