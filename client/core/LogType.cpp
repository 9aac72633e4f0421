#include "client/core/LogType.h"

namespace poke {

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

LogType FromEngine(engine::LogType type) {
    switch (type) {
        case engine::LogType::Log: return LogType::Log;
        case engine::LogType::Warning: return LogType::Warning;
        case engine::LogType::Error: return LogType::Error;
        case engine::LogType::Exception: return LogType::Exception;
    }
    return LogType::Log;
}

engine::LogType ToEngine(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert: return engine::LogType::Error;
        case LogType::Warning: return engine::LogType::Warning;
        case LogType::Log: return engine::LogType::Log;
        case LogType::Exception: return engine::LogType::Exception;
    }
    return engine::LogType::Log;
}

}  // namespace poke
