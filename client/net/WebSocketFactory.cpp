/*
 * Supplies the transport for a connect attempt from a replaceable maker, or a new BeastWebSocket
 * if none is set; Set and Make share the maker under one mutex.
 */
#include "client/net/WebSocketFactory.h"

#include <mutex>

#include "engine/patch/PatchSlot.h"
#include "engine/ws/BeastWebSocket.h"

namespace poke {

namespace {
std::mutex& FactoryMutex() {
    static std::mutex m;
    return m;
}
WebSocketFactory::Maker& Slot() {
    static WebSocketFactory::Maker maker;
    return maker;
}
}  // namespace

void WebSocketFactory::Set(Maker maker) {
    ENGINE_SLOT_STATIC(WebSocketFactory, Set, maker);
    std::lock_guard lock(FactoryMutex());
    Slot() = std::move(maker);
}

std::shared_ptr<engine::IWebSocketTransport> WebSocketFactory::Make() {
    ENGINE_SLOT_STATIC(WebSocketFactory, Make);
    Maker maker;
    {
        std::lock_guard lock(FactoryMutex());
        // Copied so that the maker runs outside the lock and may itself call Set or Make.
        maker = Slot();
    }
    if (maker) return maker();
    return std::make_shared<engine::BeastWebSocket>();
}

void WebSocketFactory::ResetForTests() {
    Set({});
}

}  // namespace poke
