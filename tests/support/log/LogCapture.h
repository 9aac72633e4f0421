#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace poke::test {

// Every line written through the engine's log while it lives, from any
// thread (client code logs through CustomDebug, which writes there too). The
// stderr echo is off meanwhile, so tests that log on purpose stay quiet.
class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };

    LogCapture() : mEcho(engine::Log::EchoEnabled()) {
        engine::Log::SetEcho(false);
        mId = engine::Log::AddCapture([this](const engine::LogEntry& e) {
            std::lock_guard lock(mMutex);
            mLines.push_back({e.type, e.message});
        });
    }
    ~LogCapture() {
        engine::Log::RemoveCapture(mId);
        engine::Log::SetEcho(mEcho);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(mMutex);
        return mLines;
    }
    // The texts of every line, or of the lines of one level.
    std::vector<std::string> Texts() const {
        std::lock_guard lock(mMutex);
        std::vector<std::string> out;
        for (const Line& l : mLines) out.push_back(l.text);
        return out;
    }
    std::vector<std::string> Texts(engine::LogType type) const {
        std::lock_guard lock(mMutex);
        std::vector<std::string> out;
        for (const Line& l : mLines)
            if (l.type == type) out.push_back(l.text);
        return out;
    }
    std::vector<std::string> Errors() const { return Texts(engine::LogType::Error); }

    // Lines (of any level, or of one) whose text contains `part`.
    int Count(std::string_view part) const {
        std::lock_guard lock(mMutex);
        int n = 0;
        for (const Line& l : mLines) n += l.text.find(part) != std::string::npos;
        return n;
    }
    int Count(engine::LogType type, std::string_view part = {}) const {
        std::lock_guard lock(mMutex);
        int n = 0;
        for (const Line& l : mLines) n += l.type == type && l.text.find(part) != std::string::npos;
        return n;
    }
    bool Has(std::string_view part) const { return Count(part) > 0; }
    bool Has(engine::LogType type, std::string_view part) const { return Count(type, part) > 0; }

    // Forgets what was captured so far.
    void Clear() {
        std::lock_guard lock(mMutex);
        mLines.clear();
    }

private:
    mutable std::mutex mMutex;
    std::vector<Line> mLines;
    bool mEcho = true;
    int mId = 0;
};

}  // namespace poke::test
