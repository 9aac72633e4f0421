/*
 * Helpers that pump an HttpClient from a test: PollUntil repeats waiting and polling until a
 * condition holds or time runs out, and Fetch builds on it to turn one asynchronous request into a
 * returned result.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "engine/http/HttpClient.h"

namespace poke::test {

// Drives an HttpClient as a frame loop would, with a bounded real-time wait
// for loopback traffic.
inline bool PollUntil(engine::HttpClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds returns true without
    // polling.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.WaitForEvents(std::chrono::milliseconds(20));
        client.Poll();
    }
    return true;
}

inline engine::HttpResult Fetch(engine::HttpClient& client, engine::HttpRequest request) {
    std::optional<engine::HttpResult> result;
    client.Send(std::move(request), [&](engine::HttpResult r) { result = std::move(r); });
    EXPECT_TRUE(PollUntil(client, [&] { return result.has_value(); })) << "no completion in time";
    // After a time-out the caller still gets a failed result to inspect.
    return result.value_or(engine::HttpResult{engine::HttpFailure::Other, "no completion", 0, {}, {}});
}

}  // namespace poke::test
