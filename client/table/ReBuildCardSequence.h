#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "client/core/IMsg.h"
#include "client/core/Singleton.h"
#include "client/table/ReBuildGameUtil.h"

namespace poke {

// After a reconnect replay, applies the hand order the server pushes
// (eUpdateCardSequence) from the start of a play stage until the settlement
// opens; while no replay has armed it, nothing listens. Released at logout.
// Main thread.
class ReBuildCardSequence : public Singleton<ReBuildCardSequence>, public IRebuildFunction, public IMsg {
    friend class Singleton<ReBuildCardSequence>;

public:
    // Receives the hand as eUpdateCardSequence carries it.
    using Action = std::function<void(const std::any&)>;

    void SetUpdateSequenceAction(Action action);
    void BeginRebuild() override;
    void EndRebuild() override;
    // Never consumes a message.
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    void UnregistEvent();
    void ReleaseIns() override;
    ~ReBuildCardSequence() override;

private:
    ReBuildCardSequence() = default;
    Action mAc_;
};

}  // namespace poke
