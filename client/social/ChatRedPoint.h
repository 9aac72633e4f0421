#pragma once

#include <cstdint>
#include <functional>

#include "client/core/Singleton.h"

namespace poke {

// The unread chat counters behind the chat badges: world chat and table
// chat. Each line adds the current increment (1, or 0 while the world chat
// is open). Made on first use, released at logout. Main thread only.
class ChatRedPoint : public Singleton<ChatRedPoint> {
    friend class Singleton<ChatRedPoint>;

public:
    using Increment = std::function<int32_t()>;

    static int32_t DefaultChatAc();

    // One more world line; every badge refreshes.
    void AddWordChat();
    // One more table line; every badge refreshes.
    void AddGameChat();
    // With a function: it becomes the increment and both counters restart at
    // 0. Without: the increment is 1 again and the counters stay.
    void SetChatDataAction(Increment f);
    int32_t Unread() const;

    int32_t wordChat = 0;
    int32_t gameChat = 0;
    Increment mGetChat = &ChatRedPoint::DefaultChatAc;

private:
    ChatRedPoint() = default;
    int32_t Step() const;
};

}  // namespace poke
