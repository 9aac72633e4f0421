#pragma once

#include <any>
#include <array>
#include <cstdint>

#include "client/table/SystemBase.h"

namespace poke {

// The turn system: it listens to the turn change and does nothing with it;
// the turn lives in TeenPattiTurn and the heads and panel show it.
class TeenPattiTrunSystem : public SystemBase {
    friend class SystemBase;

public:
    ~TeenPattiTrunSystem() override;
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

protected:
    TeenPattiTrunSystem();

private:
    std::array<eMsg, 1> mMs;
    bool mSubscribed_ = false;
};

}  // namespace poke
