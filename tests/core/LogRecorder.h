/*
 * Collects engine log entries in a list for as long as the object lives, with echo switched off
 * meanwhile, and lets a test copy or count them.
 */
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "client/core/LogType.h"
#include "engine/platform/Log.h"

namespace poke::test {

// Records every log line while it lives; thread-safe.
class LogRecorder {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogRecorder() {
        engine::Log::SetEcho(false);
        // The callback holds this object's address, which is why copying is deleted and the
        // destructor must remove it.
        mId = engine::Log::AddCapture([this](const engine::LogEntry& e) {
            std::lock_guard lock(mMutex);
            mLines.push_back({FromEngine(e.type), e.message});
        });
    }
    ~LogRecorder() {
        engine::Log::RemoveCapture(mId);
        engine::Log::SetEcho(true);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    std::vector<Line> Lines() const {
        std::lock_guard lock(mMutex);
        return mLines;
    }
    // Counts lines of exactly this type whose text contains the given part; an empty part matches
    // each line of the type.
    int Count(LogType type, const std::string& text) const {
        std::lock_guard lock(mMutex);
        int n = 0;
        for (const Line& l : mLines) n += (l.type == type && l.text.find(text) != std::string::npos);
        return n;
    }

private:
    mutable std::mutex mMutex;
    std::vector<Line> mLines;
    int mId = 0;
};

}  // namespace poke::test
