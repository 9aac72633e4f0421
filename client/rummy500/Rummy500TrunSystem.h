#pragma once

#include <any>
#include <cstdint>

#include "client/core/eMsg.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The turn system: it listens to the turn change and does nothing with it.
class Rummy500TrunSystem : public SystemBase {
    friend class SystemBase;

public:
    ~Rummy500TrunSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

protected:
    Rummy500TrunSystem();

private:
    bool mSubscribed_ = false;
};

}  // namespace poke
