#include "client/core/CustomDebug.h"

#include "engine/platform/Log.h"

namespace poke {

void CustomDebug::Log(std::string_view message) { engine::Log::Write(engine::LogType::Log, message); }

void CustomDebug::LogWarning(std::string_view message) { engine::Log::Write(engine::LogType::Warning, message); }

void CustomDebug::LogError(std::string_view message) { engine::Log::Write(engine::LogType::Error, message); }

void CustomDebug::LogException(const std::exception& e) { LogException(std::string_view(e.what())); }

void CustomDebug::LogException(std::string_view what) { engine::Log::Write(engine::LogType::Exception, what); }

}  // namespace poke
