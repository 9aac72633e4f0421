#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Level of one log line, numbered as the platform's log capture reports it
// (its value 1, assertions, is not used here).
enum class LogType { Error = 0, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Warning", "Log" or "Exception".
const char* LogTypeName(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
};

// The engine's log: every line written through it is handed to each
// registered capture callback on the thread that wrote it. Safe to use from
// any thread. A capture may log (its line re-enters the captures on the same
// thread), but only a few levels deep, so a capture that always logs cannot
// recurse without end.
class Log {
public:
    using Capture = std::function<void(const LogEntry&)>;

    // Writes one line to every capture (and echoes errors and exceptions to
    // stderr unless the echo is off).
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(std::string_view message, std::string_view stackTrace = {}) {
        Write(LogType::Exception, message, stackTrace);
    }
    // The line for bad outside data: "failed to <what>: <why>" at error level.
    static void Fail(std::string_view what, std::string_view why);

    // Registers a capture; returns its id for RemoveCapture. Thread-safe.
    static int AddCapture(Capture capture);
    // Once this returns, the capture runs on no other thread and is not
    // called again (a capture may remove itself).
    static void RemoveCapture(int id);
    static void ClearCaptures();

    // Turns the stderr echo of errors on or off (tests that log on purpose).
    static void SetEcho(bool on);
    static bool EchoEnabled();

    // How deep a capture's own lines are fed back into the captures.
    static constexpr int kMaxCaptureDepth = 4;
};

}  // namespace engine
