/*
 * Passes each message on to the engine's log, with the called method deciding the severity it is
 * written at.
 */
#include "client/core/CustomDebug.h"

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Log.h"

namespace poke {

void CustomDebug::Log(std::string_view message) {
    ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, Log, "(string_view)", message);
    engine::Log::Write(engine::LogType::Log, message);
}

void CustomDebug::LogWarning(std::string_view message) {
    ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogWarning, "(string_view)", message);
    engine::Log::Write(engine::LogType::Warning, message);
}

void CustomDebug::LogError(std::string_view message) {
    ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogError, "(string_view)", message);
    engine::Log::Write(engine::LogType::Error, message);
}

void CustomDebug::LogException(const std::exception& e) {
    ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogException, "(exception)", e);
    // Only the what() text goes on, through the string_view overload, so both forms end in the
    // same write at Exception level. The view is used before this call returns, while e is still
    // alive.
    LogException(std::string_view(e.what()));
}

void CustomDebug::LogException(std::string_view what) {
    ENGINE_SLOT_STATIC_OVERLOAD(CustomDebug, LogException, "(string_view)", what);
    engine::Log::Write(engine::LogType::Exception, what);
}

}  // namespace poke
