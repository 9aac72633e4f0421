/*
 * Connects the three 13-card tables to the lobby's entry flow. Other modules deposit their makers
 * by table, and an entry looks them up only when its creator or stage is asked for, so makers may
 * be installed after the entries.
 */
#include "client/gin13/Gin13Entry.h"

#include <array>
#include <utility>

#include "client/gin13/Gin13Rummy.h"

namespace poke {

namespace {

// Built on first use, so it exists however early a module installs its makers. The eGin13Table
// values are the indexes, so the size has to grow with the enum.
std::array<Gin13TableMakers, 3>& Makers() {
    static std::array<Gin13TableMakers, 3> makers;
    return makers;
}

const Gin13TableMakers& MakersOf(eGin13Table table) { return Makers()[static_cast<size_t>(table)]; }

}  // namespace

std::shared_ptr<IGameViewCreator> Gin13EntryBase::GetCreator() {
    ENGINE_SLOT(Gin13EntryBase, GetCreator);
    const Gin13TableMakers& makers = MakersOf(mTable);
    return makers.creator ? makers.creator() : nullptr;
}

std::shared_ptr<IGameStageMgr> Gin13EntryBase::GetState() {
    ENGINE_SLOT(Gin13EntryBase, GetState);
    const Gin13TableMakers& makers = MakersOf(mTable);
    return makers.stage ? makers.stage() : nullptr;
}

int32_t Gin13EntryBase::Enter() {
    ENGINE_SLOT(Gin13EntryBase, Enter);
    Gin13Rummy::Instance().EnterGame();
    return 0;
}

// Replaces both makers of the table; a module that sets only one must first fetch the other with
// GetMakers.
void Gin13EntryBase::SetMakers(eGin13Table table, Gin13TableMakers makers) {
    ENGINE_SLOT_STATIC(Gin13EntryBase, SetMakers, table, makers);
    Makers()[static_cast<size_t>(table)] = std::move(makers);
}

Gin13TableMakers Gin13EntryBase::GetMakers(eGin13Table table) {
    ENGINE_SLOT_STATIC(Gin13EntryBase, GetMakers, table);
    return MakersOf(table);
}

void Gin13EntryBase::InstallEntries() {
    ENGINE_SLOT_STATIC(Gin13EntryBase, InstallEntries);
    using enter::eGameEntry;
    using enter::GameEntries;
    GameEntries::Install(eGameEntry::Gin13, [] { return std::make_unique<Gin13Entry>(); });
    GameEntries::Install(eGameEntry::Gin13Pool, [] { return std::make_unique<Gin13PoolEntry>(); });
    GameEntries::Install(eGameEntry::Gin13PRIX, [] { return std::make_unique<Gin13PRIXEntry>(); });
    // The lobby asks whether a table is open; the 13-card tables are the only ones this client has.
    GameEntries::SetTableFlags([] {
        // Read at each question, not when the entries are installed.
        LobbyTableFlags flags;
        flags.gin13 = Gin13Rummy::mIsInGame;
        return flags;
    });
}

void Gin13EntryBase::ResetForTests() {
    Makers() = {};
}

}  // namespace poke
