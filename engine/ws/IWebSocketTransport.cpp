/*
 * Maps each transport state to a string literal, so callers have nothing to free and can keep the
 * pointer.
 */
#include "engine/ws/IWebSocketTransport.h"

namespace engine {

const char* WebSocketStateName(WebSocketState state) {
    switch (state) {
        case WebSocketState::None: return "None";
        case WebSocketState::Connecting: return "Connecting";
        case WebSocketState::Open: return "Open";
        case WebSocketState::Closing: return "Closing";
        case WebSocketState::Closed: return "Closed";
        case WebSocketState::Failed: return "Failed";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

}  // namespace engine
