#pragma once

#include <cstdint>

#include "client/core/Singleton.h"

namespace poke {

// The unread chat counters behind the chat badges: lobby chat and table chat.
// Made on first use, released at logout. Main thread only.
class ChatRedPoint : public Singleton<ChatRedPoint> {
    friend class Singleton<ChatRedPoint>;

public:
    // One more unread table chat; the table's chat badge refreshes.
    void AddGameChat();
    int32_t Unread() const;

    int32_t wordChat = 0;
    int32_t gameChat = 0;

private:
    ChatRedPoint() = default;
};

}  // namespace poke
