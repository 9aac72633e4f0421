/*
 * Maps log levels to their names and between the client's and the engine's enums. A value that
 * matches no case comes out as Log in each of the three functions.
 */
#include "client/core/LogType.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

const char* LogTypeName(LogType type) {
    ENGINE_SLOT_STATIC(poke, LogTypeName, type);
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    // Reached by a number cast to the enum that has no enumerator, such as 7.
    return "Log";
}

LogType FromEngine(engine::LogType type) {
    ENGINE_SLOT_STATIC(poke, FromEngine, type);
    switch (type) {
        case engine::LogType::Log: return LogType::Log;
        case engine::LogType::Warning: return LogType::Warning;
        case engine::LogType::Error: return LogType::Error;
        case engine::LogType::Exception: return LogType::Exception;
    }
    return LogType::Log;
}

engine::LogType ToEngine(LogType type) {
    ENGINE_SLOT_STATIC(poke, ToEngine, type);
    switch (type) {
        // Assert is folded into Error, so the round trip loses it: Assert goes out as Error and
        // FromEngine gives back Error.
        case LogType::Error:
        case LogType::Assert: return engine::LogType::Error;
        case LogType::Warning: return engine::LogType::Warning;
        case LogType::Log: return engine::LogType::Log;
        case LogType::Exception: return engine::LogType::Exception;
    }
    return engine::LogType::Log;
}

}  // namespace poke
