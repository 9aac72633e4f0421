#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "client/lobby/GameEntryBase.h"
#include "client/table/StageMgrBase.h"
#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The three 13-card tables; they differ only in their stage manager and view creator.
enum class eGin13Table : int32_t { Points = 0, Pool = 1, Prix = 2 };

// The makers of one table's stage manager and view creator. The stages and
// creators are their own modules and install their makers; a table without a
// maker gets none, and the controller then plays no stage.
struct Gin13TableMakers {
    std::function<std::shared_ptr<IGameStageMgr>()> stage;
    std::function<std::shared_ptr<IGameViewCreator>()> creator;
};

class Gin13EntryBase : public enter::GameEntryBase {
public:
    explicit Gin13EntryBase(eGin13Table table) : mTable(table) { ENGINE_SLOT_CTOR(Gin13EntryBase, table); }
    std::shared_ptr<IGameViewCreator> GetCreator() override;
    std::shared_ptr<IGameStageMgr> GetState() override;
    // Enters the controller; always 0.
    int32_t Enter() override;

    static void SetMakers(eGin13Table table, Gin13TableMakers makers);
    // The makers installed so far, so one module can keep another's maker.
    static Gin13TableMakers GetMakers(eGin13Table table);
    // Puts the three entries into the lobby's game entry flow.
    static void InstallEntries();
    // Tests: every maker dropped.
    static void ResetForTests();

private:
    eGin13Table mTable;
};

// Points tables (game types 2 and 11), the 13-card tutorial and skipping its offer.
class Gin13Entry : public Gin13EntryBase {
public:
    Gin13Entry() : Gin13EntryBase(eGin13Table::Points) { ENGINE_SLOT_CTOR(Gin13Entry); }
};

// Pool tables (game types 5 and 12).
class Gin13PoolEntry : public Gin13EntryBase {
public:
    Gin13PoolEntry() : Gin13EntryBase(eGin13Table::Pool) { ENGINE_SLOT_CTOR(Gin13PoolEntry); }
};

// Tournament tables (game type 100).
class Gin13PRIXEntry : public Gin13EntryBase {
public:
    Gin13PRIXEntry() : Gin13EntryBase(eGin13Table::Prix) { ENGINE_SLOT_CTOR(Gin13PRIXEntry); }
};

}  // namespace poke
