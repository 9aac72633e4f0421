#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Who registered a handler and for which of its operations. Two handlers
// are equal when both match, so a module can remove exactly its own entry.
struct NetHandleKey {
    const void* owner = nullptr;
    std::string operation;

    bool operator==(const NetHandleKey&) const = default;
};

// One handler of received messages. An empty function is a missing handler:
// dispatch removes it when it meets it.
struct NetHandler {
    using Fn = std::function<void(S2CMsgData)>;

    NetHandleKey key;
    // Shared, so a delivery holds the function without copying it while the
    // handler may change the list it sits in.
    std::shared_ptr<const Fn> fn;

    NetHandler() = default;
    NetHandler(const void* owner, std::string operation, Fn f)
        : key{owner, std::move(operation)}, fn(f ? std::make_shared<const Fn>(std::move(f)) : nullptr) {
        ENGINE_SLOT_CTOR(NetHandler, owner, key.operation, fn);
    }

    bool IsMissing() const {
        ENGINE_SLOT(NetHandler, IsMissing);
        return !fn;
    }
    bool SameAs(const NetHandler& other) const {
        ENGINE_SLOT(NetHandler, SameAs, other);
        return key == other.key;
    }
};

}  // namespace poke
