#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "client/lobby/GameEntryBase.h"
#include "client/table/StageMgrBase.h"
#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The makers of the gin table's stage manager and view creator. The stages
// and the creator are their own modules and install their makers; without a
// maker the entry hands out none, and the controller then plays no stage.
struct Gin10TableMakers {
    std::function<std::shared_ptr<IGameStageMgr>()> stage;
    std::function<std::shared_ptr<IGameViewCreator>()> creator;
};

// The game entry of play method Play_Gin: the match reply and the gin
// tutorial enter the table through it.
class Gin10Entry : public enter::GameEntryBase {
public:
    Gin10Entry() { ENGINE_SLOT_CTOR(Gin10Entry); }
    std::shared_ptr<IGameViewCreator> GetCreator() override;
    std::shared_ptr<IGameStageMgr> GetState() override;
    // Enters the controller; always 0.
    int32_t Enter() override;

    static void SetMakers(Gin10TableMakers makers);
    static Gin10TableMakers GetMakers();
};

}  // namespace poke
