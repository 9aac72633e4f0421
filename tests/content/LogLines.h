/*
 * Collects the text of error entries from construction to destruction, with the log's echo
 * switched off meanwhile.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace poke::test {

// Error lines logged while it lives (main thread tests).
class ErrorLines {
public:
    ErrorLines() {
        engine::Log::SetEcho(false);
        mId = engine::Log::AddCapture([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Error) lines.push_back(e.message);
        });
    }
    ~ErrorLines() {
        engine::Log::RemoveCapture(mId);
        engine::Log::SetEcho(true);
    }
    // The registered callback holds this object's address, and a copy would remove the same
    // capture a second time.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> lines;

private:
    int mId = 0;
};

}  // namespace poke::test
