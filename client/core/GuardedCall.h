#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "client/core/CustomDebug.h"

namespace poke {

// How a boundary reports what it caught. An error line makes the log writer
// append the daily file at once; an exception line does not, but starts the
// once-a-run upload of the latest lines.
enum class CaughtAs { Error, Exception };

// The one catch point of the dispatch boundaries (server handlers, queued
// main-thread actions, view steps, HTTP callbacks, timers, release): runs
// `fn`; when it throws, logs "failed to <what>: <why>" at `level` and returns
// false so the caller goes on with the next item.
template <typename Fn>
bool GuardedCall(CaughtAs level, std::string_view what, Fn&& fn) noexcept {
    auto report = [&](std::string_view why) {
        std::string line = "failed to ";
        line += what;
        line += ": ";
        line += why;
        if (level == CaughtAs::Error) {
            CustomDebug::LogError(line);
        } else {
            CustomDebug::LogException(std::string_view(line));
        }
    };
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
    return false;
}

}  // namespace poke
