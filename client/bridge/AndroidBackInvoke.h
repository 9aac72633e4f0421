#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/IGlobalData.h"
#include "client/core/IMsg.h"

namespace poke {

// The chain of back-key handlers, newest first, made as the global data item
// under eAndroidBack and kept for the whole run, logouts included. The bus
// keeps weak handles only, and so does the chain: a handler destroyed
// without unregistering is dropped on the next walk.
// Main thread only.
class AndroidBackInvoke : public IGlobalData {
public:
    int32_t getGlobalDataKey() override;

    // Puts `handler` in front; none, or one already in the chain, is ignored.
    static void Regist(IMsg* handler);
    // None is ignored.
    static void Unregist(IMsg* handler);
    // Offers eAndroidBack from the front until a handler consumes it; true
    // when one did.
    static bool DoBack();

    void RegistAndroidBack(IMsg* handler);
    void UnregistAndroidBack(IMsg* handler);
    bool InvokeBack();
    // Live handlers, newest first.
    std::vector<IMsg*> Handlers() const;

private:
    static std::shared_ptr<AndroidBackInvoke> Chain();
    static inline std::shared_ptr<AndroidBackInvoke> mInvoke;
    std::vector<std::weak_ptr<IMsg*>> ms;
};

}  // namespace poke
