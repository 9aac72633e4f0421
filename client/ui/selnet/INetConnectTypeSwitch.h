#pragma once

#include "client/net/INetEnvironment.h"

namespace poke {

// The server environment as the developer chooser reads and changes it
// (the game entry's current environment and its setter).
class INetConnectTypeSwitch {
public:
    virtual ~INetConnectTypeSwitch() = default;
    virtual eNetConnectType NetConnectType() = 0;
    virtual void SetNetConnectType(eNetConnectType type) = 0;
};

}  // namespace poke
