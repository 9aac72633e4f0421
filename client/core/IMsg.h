#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "client/core/eMsg.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// A bus subscriber. The bus keeps only a weak handle to it, so a subscriber
// destroyed without unsubscribing is skipped and forgotten.
class IMsg {
public:
    IMsg() = default;
    // A copy is a new subscriber with a handle of its own.
    IMsg(const IMsg&) : IMsg() {}
    IMsg& operator=(const IMsg&) { return *this; }
    virtual ~IMsg() = default;

    // True consumes the event and stops its delivery.
    virtual bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) = 0;

    std::weak_ptr<IMsg*> MsgHandle() const {
        ENGINE_SLOT(IMsg, MsgHandle);
        return mAlive;
    }

private:
    std::shared_ptr<IMsg*> mAlive = std::make_shared<IMsg*>(this);
};

}  // namespace poke
