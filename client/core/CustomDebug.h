#pragma once

#include <fmt/format.h>

#include <concepts>
#include <exception>
#include <string>
#include <string_view>

#include "client/core/CompositeFormat.h"
#include "client/core/LogType.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}

namespace poke {

// The client's front end of the log: every line goes unchanged to the engine's
// log at one of three levels (exceptions have a fourth). Callable from any thread.
class CustomDebug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    // For a boundary that caught something that is not a std::exception.
    static void LogException(std::string_view what);
    // Assertions are not logged.
    static void LogAssertion(std::string_view p0_) {
        ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogAssertion, "(string_view)", p0_);
    }

    // A message is any value; its text form is logged.
    template <typename T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static void Log(const T& message) {
        Log(std::string_view(fmt::format("{}", message)));
    }
    template <typename T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static void LogWarning(const T& message) {
        LogWarning(std::string_view(fmt::format("{}", message)));
    }
    template <typename T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static void LogError(const T& message) {
        LogError(std::string_view(fmt::format("{}", message)));
    }

    // The context forms name a scene object; the log does not use it.
    static void Log(std::string_view message, const engine::GameObject* p1_) {
        ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, Log, "(string_view,GameObjectptr)", message, p1_);
        Log(message);
    }
    static void LogWarning(std::string_view message, const engine::GameObject* p1_) {
        ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogWarning, "(string_view,GameObjectptr)", message, p1_);
        LogWarning(message);
    }
    static void LogError(std::string_view message, const engine::GameObject* p1_) {
        ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogError, "(string_view,GameObjectptr)", message, p1_);
        LogError(message);
    }
    static void LogException(const std::exception& e, const engine::GameObject* p1_) {
        ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogException, "(exception,GameObjectptr)", e, p1_);
        LogException(e);
    }

    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Log(CompositeFormatArgs(format, args...));
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(CompositeFormatArgs(format, args...));
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(CompositeFormatArgs(format, args...));
    }
    template <typename... Args>
    static void LogAssertionFormat(std::string_view, const Args&...) {}

    // The forms that name a scene object: the capture does not use it.
    template <typename... Args>
    static void LogFormat(const engine::GameObject*, std::string_view format, const Args&... args) {
        LogFormat(format, args...);
    }
    template <typename... Args>
    static void LogWarningFormat(const engine::GameObject*, std::string_view format, const Args&... args) {
        LogWarningFormat(format, args...);
    }
    template <typename... Args>
    static void LogErrorFormat(const engine::GameObject*, std::string_view format, const Args&... args) {
        LogErrorFormat(format, args...);
    }
    static void LogAssertion(std::string_view p0_, const engine::GameObject* p1_) {
        ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogAssertion, "(string_view,GameObjectptr)", p0_, p1_);
    }
};

}  // namespace poke
