#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "client/core/CustomDebug.h"

namespace poke {

// The one catch point of the dispatch boundaries (server handlers, HTTP
// callbacks, Lua calls, view steps, release): runs `fn`, and when it throws,
// logs the exception with the boundary's name and returns false so the caller
// goes on with the next item.
template <typename Fn>
bool GuardedCall(std::string_view boundary, Fn&& fn) noexcept {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        CustomDebug::LogException(std::string(boundary) + ": " + e.what());
    } catch (...) {
        CustomDebug::LogException(std::string(boundary) + ": unknown exception");
    }
    return false;
}

}  // namespace poke
