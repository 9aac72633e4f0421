#pragma once

#include "engine/platform/Log.h"

namespace poke {

// The log levels as the log writer names them, with their engine numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception".
const char* LogTypeName(LogType type);

LogType FromEngine(engine::LogType type);
engine::LogType ToEngine(LogType type);

}  // namespace poke
