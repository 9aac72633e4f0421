#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform's answers (a sign-in result, say) travel as a method name and
// one text to the single receiver the client installs, on a later frame than
// the call that caused them. Main thread.
class PlatformMessages {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    // Replaces the receiver; empty removes it. Messages go to the receiver
    // installed when they are delivered.
    static void SetReceiver(Receiver receiver);
    static bool HasReceiver();

    // Queues one answer. With no receiver at delivery it is dropped, logged by
    // method only: the text may carry an account token.
    static void Post(std::string method, std::string text);
};

}  // namespace engine
