#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/time/Engine.h"

namespace poke::test {

// Frame stepping without moving the clock, until `done` or a real-time
// bound: for peers on real sockets, whose answers take real time.
inline bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine::Engine::Instance().Step(0.0);
        std::this_thread::yield();
    }
    return true;
}

// A whole file's text; empty when it cannot be read.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace poke::test
