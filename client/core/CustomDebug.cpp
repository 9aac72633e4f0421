#include "client/core/CustomDebug.h"

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Log.h"

namespace poke {

void CustomDebug::Log(std::string_view message) {
    ENGINE_PATCH("CustomDebug.Log(string_view)", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::CustomDebug::Log(std::move(a0_));
                 }),
                 message);
    engine::Log::Write(engine::LogType::Log, message);
}

void CustomDebug::LogWarning(std::string_view message) {
    ENGINE_PATCH("CustomDebug.LogWarning(string_view)", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::CustomDebug::LogWarning(std::move(a0_));
                 }),
                 message);
    engine::Log::Write(engine::LogType::Warning, message);
}

void CustomDebug::LogError(std::string_view message) {
    ENGINE_PATCH("CustomDebug.LogError(string_view)", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::CustomDebug::LogError(std::move(a0_));
                 }),
                 message);
    engine::Log::Write(engine::LogType::Error, message);
}

void CustomDebug::LogException(const std::exception& e) {
    ENGINE_PATCH("CustomDebug.LogException(exception)", ([](const std::exception& a0_) -> decltype(auto) {
                     return poke::CustomDebug::LogException(a0_);
                 }),
                 e);
    LogException(std::string_view(e.what()));
}

void CustomDebug::LogException(std::string_view what) {
    ENGINE_PATCH("CustomDebug.LogException(string_view)", ([](std::string_view a0_) -> decltype(auto) {
                     return poke::CustomDebug::LogException(std::move(a0_));
                 }),
                 what);
    engine::Log::Write(engine::LogType::Exception, what);
}

}  // namespace poke
