#pragma once

#include <functional>
#include <memory>

#include "engine/ws/IWebSocketTransport.h"

namespace poke {

// Makes the transport of each connect attempt: Beast by default; tests put
// in-memory transports here.
class WebSocketFactory {
public:
    using Maker = std::function<std::shared_ptr<engine::IWebSocketTransport>()>;

    static void Set(Maker maker);
    static std::shared_ptr<engine::IWebSocketTransport> Make();
    static void ResetForTests();
};

}  // namespace poke
