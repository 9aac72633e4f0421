#pragma once

namespace poke {

// Makes the running 13-card controller the settlement boards' host.
void InstallControllerSettleHost();

}  // namespace poke
