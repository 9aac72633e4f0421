#pragma once

#include <string>
#include <vector>

namespace engine {

// The social network's app requests (a message to friends of the player), as
// a desktop answers them: each request is logged and recorded, nothing is
// delivered and no result comes back. The record lasts until the next engine
// reset. Main thread.
class FacebookAppRequest {
public:
    struct Request {
        std::string message;
        std::vector<std::string> recipients;
        std::string data;
        std::string title;
    };

    static void Send(const std::string& message, const std::vector<std::string>& recipients, const std::string& data,
                     const std::string& title);
    // What was sent since the last engine reset, oldest first.
    static std::vector<Request> Sent();
};

}  // namespace engine
