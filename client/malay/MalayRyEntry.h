#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/lobby/GameEntryBase.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The entries of a Malay table, three or four seats: each builds the round's
// data object and systems and starts stage 0. The systems belong to the
// round, not to the entry; they are freed only after the eGameOver delivery
// that ends them has returned. Main thread.
class MalayRyEntryBase : public enter::GameEntryBase {
public:
    // A system the round holds that is made above or beside this file.
    using SystemMaker = std::function<std::unique_ptr<IMsg>()>;

    // The data object, the systems in delivery order, then stage 0; none.
    std::shared_ptr<IGameViewCreator> GetCreator() override;
    // None: the stage machine is one of the round's systems.
    std::shared_ptr<IGameStageMgr> GetState() override;
    // The table's music; 0.
    int32_t Enter() override;

    bool IsFourTable() const {
        ENGINE_SLOT(MalayRyEntryBase, IsFourTable);
        return mFour;
    }

    // The entry of a table with that many seats (four or three).
    static std::unique_ptr<MalayRyEntryBase> Make(bool four);
    // The table buttons' system, made between the pop-up and the player
    // systems; none: the round has no buttons.
    static void SetButtonSystemMaker(SystemMaker maker);
    // The systems of the running round in the order they were made; none
    // once its eGameOver came.
    static std::vector<std::string> HeldSystems();
    // Tests: the running round's systems and the button maker dropped.
    static void ResetForTests();

protected:
    explicit MalayRyEntryBase(bool four) : mFour(four) { ENGINE_SLOT_CTOR(MalayRyEntryBase, four); }

private:
    bool mFour;
};

class MalayRyEntry_3 : public MalayRyEntryBase {
public:
    MalayRyEntry_3() : MalayRyEntryBase(false) { ENGINE_SLOT_CTOR(MalayRyEntry_3); }
};

class MalayRyEntry_4 : public MalayRyEntryBase {
public:
    MalayRyEntry_4() : MalayRyEntryBase(true) { ENGINE_SLOT_CTOR(MalayRyEntry_4); }
};

}  // namespace poke
